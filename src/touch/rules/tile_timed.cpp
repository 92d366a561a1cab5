/*
 * Supplies steps that a tile profile can hang into the shared pipeline for goods sold by time. One
 * refuses stopped goods before anything is written, one copies the minutes per unit to the new
 * line, and one adds up the whole sale from those copies, so the line step must come before the
 * total. The second-screen step runs last, on the current line and the finished totals.
 */
#include "touch/rules/tile_timed.h"

#include "common/installation.h"
#include "schema/trade/parts.h"
#include "touch/rules/display.h"
#include "touch/rules/tile_tables.h"
#include "touch/rules/touch_source.h"

namespace workshop::touch {

ExtraStep stoppedGoods()
{
    return {
        2, [](TileTouch& t) {
            // The code is looked up as a goods number only, since barcodes are not resolved until
            // later. Setting stopped makes run return before the sale changes.
            const std::optional<Row> goods = t.source->first({&st::goods, {is(st::goods.goodno, t.code)}});
            if (goods && (*goods)[st::goods.stopmark] == Decimal(1)) {
                t.context.touch.installation.msgbox("S 此品項目前停用狀態,請選擇其它品項");
                t.stopped = true;
            }
        }};
}

ExtraStep unitTime()
{
    return {11, [](TileTouch& t) {
                // Goods without an added row get 0 minutes, so they add nothing to the total.
                if (SaleLine* line = t.touched ? t.context.touch.host.sale().byKey(t.touched) : nullptr)
                    line->tunitqty = t.added ? (*t.added)[ts::goodsadd.tunitqty] : Decimal();
            }};
}

ExtraStep totalTime()
{
    return {21, [](TileTouch& t) {
                const int decimals = decimalsOf(t.context.touch.installation).quantity;
                Decimal minutes;
                // The sum is rebuilt from all lines, so raised quantities are included: 2 units of
                // 45 minutes add 90.
                for (const SaleLine& line : t.context.touch.host.sale().lines)
                    minutes += (line.tradeqty * line.tunitqty).rounded(decimals);
                t.totals.minutes = minutes.rounded(decimals);
            }};
}

ExtraStep secondScreenSummary(Place on, Place off, bool countsQuantity)
{
    // The places and the flag are captured by value because the step runs long after this function
    // has returned.
    return {23, [=](TileTouch& t) {
                if (!t.context.parameters.on(on) || !t.context.parameters.on(off, '0'))
                    return;
                const Sale& sale = t.context.touch.host.sale();
                // An empty sale has a current index of -1, so the index is checked before it is
                // used.
                const SaleLine* line = sale.current >= 0 && sale.current < int(sale.lines.size())
                                           ? &sale.lines[size_t(sale.current)]
                                           : nullptr;
                if (!line)
                    return;
                const Decimals decimals = decimalsOf(t.context.touch.installation);
                const int count = countsQuantity ? t.totals.quantity.toInt() : t.totals.lines;
                t.context.touch.display.onSecondScreen([&](SecondScreen& screen) {
                    screen.showSummary(line->goodname2, *line, count, t.totals.total(), decimals);
                    screen.resynchronise(sale);
                });
            }};
}

Decimal unitTimeOf(TouchSource& source, const QString& goodno)
{
    const std::optional<Row> added = source.first({&ts::goodsadd, {is(ts::goodsadd.goodno, goodno)}});
    return added ? (*added)[ts::goodsadd.tunitqty] : Decimal();
}

QString hoursText(const Decimal& minutes)
{
    // 225 minutes divided by 60 gives "(3.75)": decimal hours, not hours and minutes.
    return "(" + minutes.dividedBy(60, 2).toString(2) + ")";
}

} // namespace workshop::touch
