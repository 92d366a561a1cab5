/*
 * Supplies the benchmarks with repeatable orders to work on and with a timer that checks what it
 * timed. Orders and parts are drawn by round number from sorted lists, so the same data gives the
 * same choices. The timer fails the run if an unexpected message came up or nothing was painted,
 * since such a time would measure something else.
 */
#include "bench/workstation.h"

#include "bench/measure.h"
#include "repair/rules/order.h"
#include "schema/repair/orders.h"
#include "schema/trade/parts.h"

namespace workshop::bench {
namespace {

using rv::orvitem;
using rv::outrv;

class PaintWatch : public QObject {
public:
    // Sees the events of the whole application for as long as it lives.
    PaintWatch() { qApp->installEventFilter(this); }
    bool sawPainting = false;

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        sawPainting |= event->type() == QEvent::Paint;
        return false;
    }
};

/// Successive draws fall far apart.
Row drawnFrom(const Store& store, const Query& rows, int draw)
{
    // The query must match at least one row, and be sorted for the draws to repeat. With 1000
    // rows, draws 0, 1 and 2 take positions 729, 458 and 187. The ULL suffix keeps the product
    // from overflowing an int.
    const std::vector<RowId> ids = store.ids(rows);
    return store.first(rows.where(hasId(*rows.table, ids.at((draw + 1) * 104'729ULL % ids.size())))).value();
}

} // namespace

Answer DecliningPrompter::ask(const Message& message)
{
    // The text is kept for the caller to report, as throwing here would cut through the screen's
    // own code.
    if (!message.text.contains("是否繼續"))
        unexpected << message.text;
    return Answer::No;
}

double Workstation::time(const std::function<void()>& action) const
{
    const PaintWatch watch;
    const double taken = millisecondsOf(action);
    // The list is not emptied here, so a message from before the action fails the timing too.
    require(prompter.unexpected.isEmpty(), "nothing would say " + prompter.unexpected.join(' '));
    require(watch.sawPainting, "the screen would be painted");
    return taken;
}

Row Workstation::someOrder(int round) const
{
    return drawnFrom(store, from(outrv).orderBy({outrv.tradeno}), round);
}

Record Workstation::tenLineOrder(int round) const
{
    using st::dgoods;
    constexpr int lines = 10;
    const Row earlier = someOrder(round);
    Record order = newDocument(repairOrders.document);
    order.header.set(outrv.tradedate, installation.today)
        .set(outrv.carno, earlier[outrv.carno])
        .set(outrv.ctmno, earlier[outrv.ctmno]);
    for (int line = 1; line <= lines; ++line) {
        // Round 0 uses draws 1 to 10 and round 1 draws 11 to 20, so no draw number is used twice.
        const Row stocked = drawnFrom(store, from(dgoods).orderBy({dgoods.goodno}), round * lines + line);
        order.lines()
            .append()
            .set(orvitem.line_no, line)
            .set(orvitem.goodno, stocked[dgoods.goodno])
            .set(orvitem.stno, stocked[dgoods.stno])
            .set(orvitem.tradeqty, 1)
            .set(orvitem.saleprice, 100)
            .set(orvitem.gamount, 100);
    }
    return order;
}

void Workstation::discard(const QString& number)
{
    const auto header = store.find(outrv.tradeno, number);
    // The deletion itself happens inside this condition, and only if the order was found.
    require(header && deleteOrder(installation, *header), "the order " + number + " would be stored");
}

void pointAtSortByOwner(Driver& person)
{
    person.click("排序欄位").key(Qt::Key_Down).key(Qt::Key_Down).key(Qt::Key_Down);
}

} // namespace workshop::bench
