/*
 * Runs the windows in which one row of a list is chosen. A PickList only describes the list;
 * make() builds its window for opening by name, while the pick functions build one on the stack,
 * run it and read the result before it goes. The choice travels through choose(), which turns a
 * cell of the current row into text and finishes the window with it.
 */
#include "framework/pick_list.h"

namespace workshop {
namespace {

class PickWindow : public ListWindow {
public:
    template <class Rows>
    PickWindow(const Opening& opening, const PickList& declared, Rows rows)
        : ListWindow(opening, declared.caption, declared.columns)
    {
        // This replaces the handler set by ListWindow, for Enter and double-clicks. confirm()
        // still hands back the first column.
        if (declared.secondColumnToo)
            list.onChoose = [this] { choose(list.currentColumn() == 1 ? 1 : 0); };
        std::vector<Button> others;
        if (declared.quickAdd)
            others.push_back(button("新 增", [this, &declared] { add(declared.quickAdd); })
                                 .icon("add")
                                 .opens(declared.quickAdd));
        setDialog(list, others);
        list.show(std::move(rows));
    }

private:
    void add(const QString& screen)
    {
        const auto added = open(screen);
        // When the other screen hands back nothing, the list closes too, as cancelled.
        added ? finish(*added) : reject();
    }
};

} // namespace

ListWindow::ListWindow(const Opening& opening, const QString& caption, const Inputs& columns)
    : Dialog(opening, caption), list(make<ListGrid>(columns))
{
    list.onChoose = [this] { confirm(); };
    setPreferredSize(440, 480);
}

void ListWindow::confirm()
{
    choose(0);
}

void ListWindow::choose(int column)
{
    const auto row = list.current();
    finish(row ? toText(list.entryAt(column).valueIn(&*row), installation().dateFormat()) : QString());
}

std::unique_ptr<Screen> PickList::make(const Opening& opening) const
{
    return std::make_unique<PickWindow>(opening, *this, source(opening.value));
}

std::optional<QString> PickList::pick(Screen& opener, const Query& rows) const
{
    PickWindow window(opener.child(name), *this, rows);
    return window.run() ? window.pKeyvalue : std::nullopt;
}

std::optional<Row> PickList::pickRow(Screen& opener, const Query& rows) const
{
    PickWindow window(opener.child(name), *this, rows);
    return window.run() ? window.list.current() : std::nullopt;
}

std::optional<Row> PickList::pickRow(Screen& opener, RowSet rows) const
{
    PickWindow window(opener.child(name), *this, std::move(rows));
    return window.run() ? window.list.current() : std::nullopt;
}

std::optional<QString> PickList::pickIfSeveral(Screen& opener, const Query& rows) const
{
    // Two rows are enough to tell one from several, so at most two are read and the order is
    // dropped. A limit of 50 or none becomes 2, while a limit of 1 stays 1.
    const RowSet firstTwo =
        opener.store().rows(rows.orderBy({}).limit(std::min(rows.rowLimit.value_or(2), 2)));
    if (firstTwo.size() > 1)
        return pick(opener, rows);
    return firstTwo.isEmpty() ? std::nullopt
                              : std::optional(toText(firstTwo[0].value(*columns.front().spec().column)));
}

} // namespace workshop
