/*
 * Turns a declared layout into Qt widgets. An Element holds a builder function that build() runs
 * against a screen; containers build their children in order and pass up whether the result wants
 * to grow across or down. Rows and stacks use those flags, or an explicit share, to divide the
 * spare room, while a Group reads the cells of an Across and lines them up in one grid.
 */
#include "framework/form.h"

#include "framework/form_controls.h"
#include "framework/screen.h"

#include <QTabBar>
#include <QTabWidget>

namespace workshop {
namespace {

constexpr int spacing = 8;

/// Outside a group a field carries its label with it.
QWidget* withLabel(const Element::Built& built)
{
    if (!built.label)
        return built.widget;
    auto* pair = new QWidget;
    auto* layout = new QHBoxLayout(pair);
    layout->setContentsMargins({});
    layout->addWidget(built.label);
    layout->addWidget(built.widget, 1);
    return pair;
}

Element::Built buildInLine(Screen& screen, const Elements& elements, QBoxLayout::Direction direction)
{
    const bool across = direction == QBoxLayout::LeftToRight;
    Element::Built whole{.widget = new QWidget};
    auto* layout = new QBoxLayout(direction, whole.widget);
    layout->setContentsMargins({});
    layout->setSpacing(spacing);
    bool filled = false;
    for (const Element& element : elements) {
        const auto built = element.build(screen);
        // A declared share wins; otherwise the growth flag serves as a share of 1 or 0.
        const int share = element.share().value_or(across ? built.growsAcross : built.growsDown);
        layout->addWidget(withLabel(built), share);
        filled |= share > 0;
        whole.growsAcross |= built.growsAcross;
        // A row grows down if one of its parts does; a stack does so once a part has a share of
        // the height.
        whole.growsDown |= across ? built.growsDown : share > 0;
    }
    // With no part to take the spare room, an empty stretch takes it and keeps the parts together
    // at the start.
    if (!filled)
        layout->addStretch();
    return whole;
}

/// Each field takes two columns of the layout: its label and its box.
void placeRow(QGridLayout& grid, int row, const std::vector<Element::Built>& cells, int columns)
{
    int column = 0;
    for (const auto& cell : cells) {
        // The last cell takes what is left: with 6 columns, a row of two cells with span 1 gets 2
        // and then 4, so the second box covers 3 columns beside its label.
        const int width = &cell == &cells.back() ? columns - column : 2 * cell.span;
        if (cell.label) {
            cell.label->setContentsMargins(column > 0 ? spacing : 0, 0, 0, 0);
            grid.addWidget(cell.label, row, column, cell.growsDown ? Qt::AlignTop : Qt::Alignment());
            grid.addWidget(cell.widget, row, column + 1, 1, width - 1);
        } else {
            grid.addWidget(cell.widget, row, column, 1, width,
                           cell.growsAcross ? Qt::Alignment() : Qt::AlignLeft);
        }
        if (cell.growsDown)
            grid.setRowStretch(row, 1);
        column += width;
    }
}

Element::Built buildGroup(Screen& screen, const QString& title, const Elements& rows)
{
    Element::Built whole{.widget = new QFrame, .growsAcross = true};
    whole.widget->setObjectName("card");
    auto* layout = new QVBoxLayout(whole.widget);
    layout->setContentsMargins(12, title.isEmpty() ? 10 : 6, 12, 10);
    layout->setSpacing(4);
    if (!title.isEmpty()) {
        auto* heading = new QLabel(title);
        heading->setObjectName("heading");
        layout->addWidget(heading);
    }

    std::vector<std::vector<Element::Built>> built;
    int columns = 0;
    for (const Element& row : rows) {
        int width = 0;
        auto& cells = built.emplace_back();
        // The cells of an Across are built one by one instead of as a whole, so that their labels
        // land in the shared grid. Spans of 1 and 2 make a row 2 + 4 = 6 columns wide, and the
        // widest row sets the grid.
        for (const Element& cell : row.cells().empty() ? Elements{row} : row.cells()) {
            width += 2 * cells.emplace_back(cell.build(screen)).span;
            whole.growsDown |= cells.back().growsDown;
        }
        columns = std::max(columns, width);
    }

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(spacing);
    grid->setVerticalSpacing(5);
    layout->addLayout(grid, whole.growsDown);
    for (size_t row = 0; row < built.size(); ++row)
        placeRow(*grid, row, built[row], columns);
    // Labels start in even columns; the odd ones take the spare width, so that the labels stay
    // narrow and the boxes grow.
    for (int column = 1; column < columns; column += 2)
        grid->setColumnStretch(column, 1);
    if (!whole.growsDown)
        layout->addStretch();
    return whole;
}

/// The row of tabs is a stop of its own, where the arrow keys turn the pages.
class TabsControl : public Control {
public:
    explicit TabsControl(Screen&) {}
    QWidget* widget() const override { return pages->tabBar(); }
    bool canEnter() const override { return true; }
    bool takesEnter() const override { return false; }

    QTabWidget* const pages = new QTabWidget;
};

Element::Built buildPages(Screen& screen, const std::vector<Pages::Page>& pages)
{
    auto& tabs = screen.make<TabsControl>();
    tabs.pages->setFocusPolicy(Qt::NoFocus);
    // The tabs are placed before the pages are built, so they come ahead of the controls on those
    // pages.
    screen.place(tabs);
    Element::Built whole{.widget = tabs.pages, .growsAcross = true};
    for (const auto& page : pages) {
        const auto built = page.content.build(screen);
        whole.growsDown |= built.growsDown;
        tabs.pages->addTab(withLabel(built), page.title);
    }
    return whole;
}

Element::Built plain(QWidget* widget)
{
    const auto grows = widget->sizePolicy().expandingDirections();
    return {.widget = widget,
            .growsAcross = grows.testFlag(Qt::Horizontal),
            .growsDown = grows.testFlag(Qt::Vertical)};
}

} // namespace

Element::Element(const Input& input)
    : m_builder([input](Screen& screen) { return buildField(screen, input); })
{
}

Element::Element(const Button& button)
    : m_builder(
          [button](Screen& screen) { return Built{.widget = screen.addButton(button, ButtonLook::Plain)}; })
{
}

// Holds a reference where the input and button builders hold copies, so the control must still
// exist when the element is built.
Element::Element(Control& control)
    : m_builder([&control](Screen& screen) {
          screen.place(control);
          return plain(control.widget());
      })
{
}

// Each build hands out the same widget, so such an element belongs in one place of one form.
Element::Element(QWidget* widget) : m_builder([widget](Screen&) { return plain(widget); }) {}

Element Element::stretch(int share) const
{
    Element copy = *this;
    copy.m_share = share;
    return copy;
}

Across::Across(Elements cells)
    : Element(
          Builder([cells](Screen& screen) { return buildInLine(screen, cells, QBoxLayout::LeftToRight); }))
{
    // The builder above already has its own copy; this one is for Group, which arranges the cells
    // itself.
    m_cells = std::move(cells);
}

Stack::Stack(Elements rows)
    : Element(Builder([rows](Screen& screen) { return buildInLine(screen, rows, QBoxLayout::TopToBottom); }))
{
}

Group::Group(const QString& title, Elements rows)
    : Element(Builder([title, rows](Screen& screen) { return buildGroup(screen, title, rows); }))
{
}

Pages::Pages(std::vector<Page> pages)
    : Element(Builder([pages = std::move(pages)](Screen& screen) { return buildPages(screen, pages); }))
{
}

Element buttonColumn(const Elements& buttons)
{
    const Element::Builder build = [buttons](Screen& screen) {
        const auto built = Stack(buttons).build(screen);
        built.widget->setObjectName("buttonColumn");
        return built;
    };
    // A share of 0 keeps the column at its own width beside parts that grow.
    return Element(build).stretch(0);
}

Element note(const QString& text)
{
    return Element(Element::Builder([text](Screen&) {
        auto* label = new QLabel(text);
        label->setObjectName("note");
        return Element::Built{.widget = label};
    }));
}

Element gap()
{
    // The share of 1 counts in a row or a stack; a Group does not read shares, so there it is
    // simply an empty cell.
    return Element(Element::Builder([](Screen&) { return Element::Built{.widget = new QWidget}; }))
        .stretch(1);
}

} // namespace workshop
