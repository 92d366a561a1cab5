/*
 * Edits a layout in memory and keeps the states needed to undo and redo each edit. Edits to the
 * layout pass through change(), which saves the earlier layout together with its selection and
 * drops the redo states. Adding, copying and removing select the resulting place afterwards, so an
 * undo returns to the selection from before. The selection also decides where new parts go, and
 * moving it to another part ends the running step.
 */
#include "reports/designer/layout_draft.h"

#include "reports/pages/pages.h"

namespace workshop {
namespace {

using Item = Layout::Item;

// Joins several lambdas into one visitor, so that each type of list element can have its own case.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

double toHundredths(double length)
{
    return std::round(length * 100) / 100;
}

// A height of 0 stands for a single line of text when freePlaceIn looks for room.
QSizeF startingSize(Item::Kind kind)
{
    switch (kind) {
    case Item::Kind::Text:
        return {40, 0};
    case Item::Kind::Line:
        return {60, 0};
    case Item::Kind::Picture:
        return {24, 24};
    case Item::Kind::Chart:
        return {150, 70};
    default:
        return {40, 12};
    }
}

/// Below the other items where the band grows with them; else at its top, where it is sure to show.
double freePlaceIn(const Layout& layout, const Layout::Band& band, double height)
{
    const double line = PageText{.size = layout.size}.lineHeight();
    double bottom = 0;
    for (const Item& item : band.items)
        bottom = std::max(bottom, item.y + (item.height > 0 ? item.height : line));
    // Rounds up and leaves a gap of 1: a lowest edge at 12.3 gives 14, and an empty band gives 1.
    bottom = std::ceil(bottom) + 1;
    // In a band 20 high, a chart of 70 at 14 would end at 84, so it goes to 1 instead.
    return band.height == 0 || bottom + std::max(height, line) <= band.height ? bottom : 1;
}

// Rounded up, so widths of 20 and 25 give 23; without columns it is the default width of a column.
double averageWidth(const std::vector<Layout::Column>& columns)
{
    double sum = 0;
    for (const Layout::Column& column : columns)
        sum += column.width;
    return columns.empty() ? Layout::Column().width : std::ceil(sum / static_cast<double>(columns.size()));
}

} // namespace

void LayoutDraft::select(LayoutPart part)
{
    // Selecting the same part again leaves the step open, so edits that belong together are still
    // undone as one.
    if (std::exchange(m_now.selected, part) != part)
        endStep();
}

const Layout::Column* LayoutDraft::column() const
{
    const auto [section, index] = selected();
    // The pointer leads into the draft's own layout and must not be kept across a change, undo or
    // redo. A negative index means that the section is selected but none of its elements.
    return section == Section::Columns && index >= 0 ? &layout().columns[index] : nullptr;
}

const Item* LayoutDraft::item() const
{
    const auto [section, index] = selected();
    return isBand(section) && index >= 0 ? &bandOf(layout(), section).items[index] : nullptr;
}

void LayoutDraft::change(const std::function<void(Layout&)>& how, const QString& step)
{
    State before = m_now;
    how(m_now.layout);
    // An edit without effect leaves no undo state and keeps what can be redone.
    if (m_now.layout == before.layout)
        return;
    // Only the first change of a named step saves a state: three keystrokes under one step are
    // undone at once. Changes without a step are undone one by one.
    if (step.isEmpty() || step != m_step)
        m_past.push_back(std::move(before));
    m_step = step;
    m_future.clear();
}

void LayoutDraft::replace(const Layout& layout)
{
    change([&](Layout& draft) { draft = layout; });
    // The old index may not exist in the new layout, so nothing stays selected.
    select({});
}

void LayoutDraft::travel(std::vector<State>& from, std::vector<State>& to)
{
    if (from.empty())
        return;
    to.push_back(std::exchange(m_now, from.back()));
    from.pop_back();
    // Otherwise the next change under the same step would join it without saving the state just
    // restored, and that state could not be reached again.
    endStep();
}

template <class Fill>
void LayoutDraft::insert(Section section, Fill fill)
{
    const bool follows = section == selected().section && selected().index >= 0;
    // With the second of three columns selected, at index 1, the new one goes to 2; with another
    // section selected it goes to the end.
    const int index = follows ? selected().index + 1 : countIn(layout(), section);
    change([&](Layout& layout) {
        visitList(layout, section, [&](auto& list) { fill(*list.emplace(list.begin() + index)); });
    });
    select({section, index});
}

Section LayoutDraft::homeOf(bool isField) const
{
    const Section section = selected().section;
    // A selected band takes fields and items alike, but a list takes only fields. With isField
    // false the result is therefore a band, as addItem and addChart require.
    if (isBand(section) || (isField && isList(section)))
        return section;
    // A layout without columns but with items in its detail band prints its rows through those
    // items, so additions go there too.
    if (layout().columns.empty() && !layout().detail.items.empty())
        return Section::Detail;
    return isField ? Section::Columns : Section::PageHeader;
}

void LayoutDraft::addField(const QString& name, const QString& caption)
{
    const Section section = homeOf(true);
    const QString text = '{' + name + '}';
    // Here addItem arrives at the same band, because homeOf gives one answer for fields and items
    // whenever that answer is a band.
    if (isBand(section))
        return addItem(Item::Kind::Text, text);
    // Measured before insert, which puts a default column into the list before filling it.
    const double width = averageWidth(layout().columns);
    // For ctmno, a group or entry gets the formula {ctmno} with the caption, a column the bare
    // name, and a signature the caption alone. The empty case for items is there because the
    // visitor has to accept each type of list; bands have already returned above.
    insert(section,
           Overloaded{
               [&](Layout::Column& column) {
                   column = {caption, name, width};
               },
               [&](Layout::Group& group) {
                   group = {name, caption + ' ' + text};
               },
               [&](Layout::Entry& entry) {
                   entry = {caption, text};
               },
               [&](QString& line) { line = section == Section::Signatures ? caption : caption + ' ' + text; },
               [](Item&) {},
           });
}

void LayoutDraft::addItem(Item::Kind kind, const QString& text)
{
    const Section section = homeOf(false);
    const QSizeF size = startingSize(kind);
    // The width leaves 1 free on both sides but never falls below 1: in a band 30 wide, a text of
    // 40 becomes 28.
    const Item added{kind,
                     1,
                     freePlaceIn(layout(), bandOf(layout(), section), size.height()),
                     std::min(size.width(), std::max(bandWidth(layout(), section) - 2, 1.0)),
                     size.height(),
                     text};
    insert(section, Overloaded{[&](Item& item) { item = added; }, [](auto&) {}});
}

void LayoutDraft::addChart(const QString& category, const QString& series, const QString& name)
{
    const Section section = homeOf(false);
    Item added{Item::Kind::Chart, 1};
    added.height = startingSize(Item::Kind::Chart).height();
    added.y = freePlaceIn(layout(), bandOf(layout(), section), added.height);
    added.width =
        std::min(startingSize(Item::Kind::Chart).width(), std::max(bandWidth(layout(), section) - 2, 1.0));
    added.category = category;
    added.series = series;
    added.legend = name;
    insert(section, Overloaded{[&](Item& item) { item = added; }, [](auto&) {}});
}

void LayoutDraft::duplicate()
{
    const auto [section, index] = selected();
    if (index < 0)
        return;
    change([&, section = section, index = index](Layout& layout) {
        visitList(layout, section, [&](auto& list) {
            const auto copy = list[index];
            list.insert(list.begin() + index + 1, copy);
        });
        if (isBand(section))
            bandOf(layout, section).items[index + 1].y += 5; // or it would hide behind its twin
    });
    select({section, index + 1});
}

void LayoutDraft::remove()
{
    const LayoutPart part = selected();
    if (part.index < 0)
        return;
    change([&](Layout& layout) {
        visitList(layout, part.section, [&](auto& list) { list.erase(list.begin() + part.index); });
    });
    // Selects the element that moved up, or the new last one: after removing index 2 of three it
    // is 1. When the list is empty the index becomes -1, which leaves only the section selected.
    select({part.section, std::min(part.index, countIn(layout(), part.section) - 1)});
}

bool LayoutDraft::canMoveBy(int places) const
{
    const auto [section, index] = selected();
    return index >= 0 && index + places >= 0 && index + places < countIn(layout(), section);
}

void LayoutDraft::moveBy(int places, const QString& step)
{
    if (!canMoveBy(places))
        return;
    const LayoutPart part = selected();
    const auto move = [&](auto& list) {
        const auto moved = list[part.index];
        list.erase(list.begin() + part.index);
        // The target counts in the list without the moved element: in A B C D, moving B by 2 gives
        // A C D B.
        list.insert(list.begin() + part.index + places, moved);
    };
    change([&](Layout& layout) { visitList(layout, part.section, move); }, step);
    // Set directly, because select() would end the step and split a series of moves into separate
    // undos.
    m_now.selected.index += places;
}

void LayoutDraft::place(QRectF box, const QString& step)
{
    const LayoutPart part = selected();
    // Positions count from the band's corner, so the left margin is taken off; on paper 210 wide
    // with a margin of 10, x stops at 198 and 2 remain within the edge.
    const double rightmost = std::max(layout().paper.millimetres().width() - layout().paper.left - 2, 0.0);
    change(
        [&](Layout& layout) {
            // Needs a placed item to be selected, as the index is used unchecked.
            Item& item = bandOf(layout, part.section).items[part.index];
            // Rounding to hundredths means that a smaller movement may leave the layout equal, and
            // then change() records nothing.
            item.x = toHundredths(std::clamp(box.x(), 0.0, rightmost));
            item.y = toHundredths(std::max(box.y(), 0.0));
            item.width = toHundredths(std::max(box.width(), 0.0));
            item.height = toHundredths(std::max(box.height(), 0.0));
        },
        step);
}

} // namespace workshop
