/*
 * Builds the strips of a report's table: captions, rows, group headings, totals and fillers. The
 * constructor settles once, for the whole report, which columns are shown and where their edges
 * lie, and the other methods read that. Each strip is measured from its own top, and the paginator
 * stacks them down the page. Rows, totals and fillers make their texts with cell() and then pass
 * through settle(), which fits the texts and sets the height, so rules and fills that depend on
 * the height come after it.
 */
#include "reports/pages/table_strips.h"

namespace workshop {
namespace {

// Holds for columns marked `sum` too, because the constructor writes a total for them.
bool isTotalled(const Layout::Column& column)
{
    return !column.total.isEmpty();
}

} // namespace

TableStrips::TableStrips(Composition& page, const Place& whole) : m_page(page)
{
    LayoutValues& values = page.values;
    double weights = 0;
    // m_columns, m_alignments and m_indexes grow together and share an index, which differs from
    // the layout's once a column is left out.
    for (int index = 0; index < std::ssize(page.layout.columns); ++index) {
        // A copy, so the total filled in below leaves the layout as it was.
        Layout::Column column = page.layout.columns[index];
        if (values.isWithheld(column.field) || values.isWithheld(column.total) ||
            !values.holds(column.when, whole))
            continue;
        const bool isNumber = values.field(column.field, column.format, whole).isNumber();
        if (column.sum && column.total.isEmpty())
            column.total = "sum(" + column.field + ")";
        m_alignments.push_back(alignmentOf(column.align, isNumber || !column.format.isEmpty()));
        weights += column.width;
        m_columns.push_back(column);
        m_indexes.push_back(index);
    }
    if (isEmpty())
        return;
    m_edges = {page.area.left()};
    // Only the columns kept count in `weights`, so they fill the width: weights 1 and 3 on 180 mm
    // give 45 and 135 mm. There is one more edge than there are columns.
    for (const Layout::Column& column : m_columns)
        m_edges.push_back(m_edges.back() + page.area.width() * column.width / weights);
}

bool TableStrips::hasTotals() const
{
    return std::ranges::any_of(m_columns, isTotalled);
}

double TableStrips::naturalRowHeight() const
{
    return PageText{.size = m_page.layout.size}.lineHeight() + 2 * house::rowPadding;
}

PageText TableStrips::cell(Printed printed, int column, int span) const
{
    // `column + span` is the right edge of the last column covered, so it may be at most the
    // number of columns.
    PageText text = m_page.text(std::move(printed), m_edges[column] + house::cellPadding, house::rowPadding,
                                m_edges[column + span] - m_edges[column] - 2 * house::cellPadding);
    text.column = column;
    text.span = span;
    text.align = m_alignments[column];
    return text;
}

bool TableStrips::staysOnOneLine(const PageText& text) const
{
    return !std::holds_alternative<QString>(text.value) || m_columns[text.column].fit == Layout::Fit::Shrink;
}

/// Fits the texts and gives the strip its height.
void TableStrips::settle(Strip& strip, double height) const
{
    // A height above 0 is fixed and the texts shrink to it; with 0 the strip starts at the natural
    // height and grows with its tallest wrapped text.
    strip.height = height > 0 ? height : naturalRowHeight();
    for (PageText& text : strip.texts) {
        if (height > 0) {
            text.box.setHeight(height - 0.3);
            m_page.type.shrink(text, !staysOnOneLine(text));
            text.box.moveTop((height - text.height()) / 2);
        } else if (staysOnOneLine(text)) {
            m_page.fitOnOneLine(text);
        } else {
            m_page.type.wrap(text);
            // Centred in the natural height, not the strip's, so that a single line stays level
            // with the first line of a taller neighbour, and the order of the cells does not
            // matter.
            if (text.lineCount() == 1)
                text.box.moveTop((naturalRowHeight() - text.height()) / 2);
            strip.height = std::max(strip.height, text.height() + 2 * house::rowPadding);
        }
    }
}

Strip TableStrips::captions(const Place& place)
{
    Strip strip{Strip::Captions};
    // A strip of no height is dropped when the page is put together.
    if (isEmpty())
        return strip;
    for (int i = 0; i < std::ssize(m_columns); ++i) {
        PageText& text =
            strip.texts.emplace_back(cell({m_page.values.text(m_columns[i].title, place).text}, i));
        text.bold = true;
        text.colour = house::accent;
        m_page.type.wrap(text);
        strip.height = std::max(strip.height, text.height() + 2.4);
        // The part names the column by its place in the layout: with the second of three columns
        // left out, i = 1 stands for index 2.
        strip.parts.push_back(
            {{Section::Columns, m_indexes[i]}, {m_edges[i], 0, m_edges[i + 1] - m_edges[i], 0}});
    }
    // A second pass, since the height is known only after every caption is wrapped.
    for (PageText& text : strip.texts)
        text.box.moveTop((strip.height - text.height()) / 2);
    strip.shapes = {
        {PageShape::Fill, {m_page.area.left(), 0, m_page.area.width(), strip.height}, house::tint},
        m_page.ruleAcross(strip.height, house::accent, house::hairline)};
    return strip;
}

Strip TableStrips::row(const Place& place, double height, bool startsRun)
{
    LayoutValues& values = m_page.values;
    Strip strip{Strip::Row};
    strip.texts.reserve(m_columns.size());
    const bool bold = !m_page.layout.boldWhen.isEmpty() && values.holds(m_page.layout.boldWhen, place);
    // Read only when `repeats` is still true, so never for a row that starts a run, which may have
    // no row above it.
    Place above = place;
    --above.row;
    bool repeats = !startsRun;
    for (int i = 0; i < std::ssize(m_columns); ++i) {
        const Layout::Column& column = m_columns[i];
        Printed printed = values.field(column.field, column.format, place);
        // Once one such column differs from the row above, those to its right print again even if
        // they are equal: after "North, Ann", the row "South, Ann" shows both.
        if (column.once)
            repeats = repeats && values.field(column.field, column.format, above).text == printed.text;
        const bool zero = column.blankZero && printed.isNumber() && isBlank(printed.value);
        if (!printed.text.isEmpty() && !zero && !(column.once && repeats))
            strip.texts.emplace_back(cell(std::move(printed), i)).bold = bold;
    }
    settle(strip, height);
    // The rule is the row's only shape; the paginator clears the shapes when a detail band follows
    // and draws the rule below that instead.
    strip.shapes = {m_page.ruleAcross(strip.height, house::rule, house::hairline)};
    return strip;
}

Strip TableStrips::groupHeading(const QString& text, int level)
{
    Strip strip{Strip::Row};
    PageText heading = m_page.text({text}, m_page.area.left() + house::cellPadding, level == 0 ? 2.4 : 1.2,
                                   m_page.area.width() - 2 * house::cellPadding);
    heading.bold = true;
    heading.colour = level == 0 ? house::accent : house::ink;
    heading.column = 0;
    heading.span = static_cast<int>(m_columns.size());
    m_page.type.wrap(heading);
    // Without columns the heading is no table strip, so Strip::lines() splits its texts by
    // position.
    strip.kind = isEmpty() ? Strip::Free : Strip::Row;
    strip.height = heading.box.bottom() + house::rowPadding;
    strip.texts = {heading};
    strip.parts = {{{Section::Groups, level}, heading.box}};
    strip.shapes = {m_page.ruleAcross(strip.height, house::rule, house::hairline)};
    return strip;
}

Strip TableStrips::total(const QString& label, const Place& place, bool isGrand)
{
    Strip strip{Strip::Total};
    // Equals the number of columns when none is totalled; the label then spans them all and the
    // loop below does nothing. With totals in the third and fifth columns, the label spans the
    // first two and the fourth stays blank. A total in the first column leaves no room for the
    // label.
    const auto firstTotalled =
        static_cast<int>(std::ranges::find_if(m_columns, isTotalled) - m_columns.begin());
    if (firstTotalled > 0)
        strip.texts.emplace_back(cell({m_page.values.text(label, place).text}, 0, firstTotalled)).align =
            Qt::AlignLeft;
    for (int i = firstTotalled; i < std::ssize(m_columns); ++i)
        if (isTotalled(m_columns[i]))
            strip.texts.push_back(
                cell(m_page.values.field(m_columns[i].total, m_columns[i].format, place), i));
    for (PageText& text : strip.texts)
        text.bold = true;
    // A fixed height, so long figures shrink and do not make the strip taller.
    settle(strip, naturalRowHeight() + (isGrand ? 1 : 0));
    if (isGrand)
        strip.shapes = {
            {PageShape::Fill, {m_page.area.left(), 0, m_page.area.width(), strip.height}, house::tint},
            m_page.ruleAcross(0, house::accent, house::firmLine)};
    else
        strip.shapes = {m_page.ruleAcross(0, house::muted, house::hairline)};
    return strip;
}

Strip TableStrips::filler(const QString& remark, double height)
{
    Strip strip{Strip::Row};
    if (!remark.isEmpty()) {
        // Spans every column, so a remark needs a table with at least one.
        PageText& text = strip.texts.emplace_back(cell({remark}, 0, static_cast<int>(m_columns.size())));
        text.align = Qt::AlignHCenter;
        text.colour = house::muted;
    }
    settle(strip, height);
    strip.shapes = {m_page.ruleAcross(strip.height, house::rule, house::hairline)};
    return strip;
}

} // namespace workshop
