/*
 * Sells a paired goods alongside the one just touched. The promotion rows are filtered by date and
 * time, the person picks one by its number, and the step from pairingPromotion appends the result
 * to the host's sale as one line, or as two when the benefit is a discount. It relies on the
 * pipeline having set the touched line's key and the sold quantity, so it runs as a step after the
 * line write.
 */
#include "touch/rules/tile_promotion.h"

#include "common/installation.h"
#include "schema/trade/parts.h"
#include "touch/rules/touch_source.h"
#include "touch/rules/touch_tables.h"

namespace workshop::touch {

RowSet pairingCandidates(TouchSource& source, std::vector<Match> whose, const SaleHeader& header)
{
    // The list arrives by value, so this extra condition stays in the call's own copy.
    whose.push_back(is(ts::promo.promtype, 2));
    RowSet candidates = source.rows(
        {&ts::promo, whose, {Order(ts::promo.pedate), Order(ts::promo.pbtime), Order(ts::promo.promtype)}});
    // Dates and times are tested apart, so the window repeats daily: 3 to 5 May from 10:00 to
    // 12:00 holds at 11:00 on 4 May but not at 13:00. Text comparison needs both times in the same
    // zero-padded form.
    candidates.removeIf([&](const Row& row) {
        const QString time = header.tradetime;
        return !(row[ts::promo.pbdate] <= header.tradedate && header.tradedate <= row[ts::promo.pedate] &&
                 row[ts::promo.pbtime] <= time && time <= row[ts::promo.petime]);
    });
    return candidates;
}

std::optional<Row> choosePairing(TouchHost& host, const RowSet& candidates)
{
    if (candidates.isEmpty())
        return std::nullopt;
    std::vector<QString> numbers;
    for (const Row& row : candidates)
        numbers.push_back(row[ts::promo.promono]);
    const QString chosen = host.choosePairing(numbers).trimmed();
    if (chosen.isEmpty())
        return std::nullopt;
    // Both sides are trimmed, so padding in the stored number cannot hide a match. With duplicate
    // numbers the first row in the offered order wins.
    for (const Row& row : candidates)
        if (row[ts::promo.promono].trimmed() == chosen)
            return row;
    return std::nullopt;
}

ExtraStep pairingPromotion()
{
    return {
        11, [](TileTouch& t) {
            if (t.onServer || !t.context.parameters.on(tilePairing))
                return;
            TouchHost& host = t.context.touch.host;
            Sale& sale = host.sale();
            // The promotions are kept under the tile's own code, whichever goods it resolved to.
            const std::optional<Row> chosen = choosePairing(
                host, pairingCandidates(*t.source, {is(ts::promo.goodno, t.code)}, sale.header));
            if (!chosen)
                return;
            const Decimals decimals = decimalsOf(t.context.touch.installation);
            const QString goodno = (*chosen)[ts::promo.goodno2].trimmed();
            const std::optional<Row> paired = t.source->first({&st::goods, {is(st::goods.goodno, goodno)}});
            const bool special = (*chosen)[ts::promo.promt2] == Decimal(1);
            SaleLine line;
            line.pkno = sale.nextKey();
            line.line_no = sale.nextLineNumber();
            line.goodno = goodno;
            line.goodname2 = paired ? (*paired)[st::goods.goodname].trimmed() : QString();
            line.tradeqty = t.quantity;
            // With promt2 at 1 the paired goods costs mprice and the step ends after this line.
            // Otherwise it keeps its list price, and mdis follows on a line of its own: list price
            // 100 with mdis 20 gives lines priced 100 and -20. A goods that is not found still
            // gets a line, with no name and a zero cost.
            line.saleprice = line.saleprice2 = line.beforePromotion =
                special ? (*chosen)[ts::promo.mprice] : (paired ? (*paired)[st::goods.listprice] : Decimal());
            line.cost = paired ? (*paired)[st::goods.cost] : Decimal();
            // A nonzero pairedWith keeps accumulationLine from adding later touches of the same
            // goods to this line.
            line.pairedWith = t.touched;
            line.gamount = line.amount(decimals.amount);
            sale.lines.push_back(line);
            if (special)
                return;
            const Decimal mdis = (*chosen)[ts::promo.mdis];
            SaleLine discount;
            discount.pkno = sale.nextKey();
            discount.line_no = line.line_no + Decimal::fromScaled(1, 1);
            discount.goodno = t.context.parameters.at(pairingDiscountGoods).trimmed();
            const std::optional<Row> item =
                t.source->first({&st::goods, {is(st::goods.goodno, discount.goodno)}});
            discount.goodname2 = item ? (*item)[st::goods.goodname].trimmed() : QString("搭配促銷單品折讓");
            discount.tradeqty = t.quantity;
            // The price carries the minus sign while the quantity stays that of the touch, so the
            // discount grows with the units sold.
            discount.saleprice = discount.saleprice2 = discount.beforePromotion = -mdis;
            discount.okind = kind::discount;
            discount.rem = "搭配促銷單品折讓(" + mdis.toString(decimals.price) + "元)";
            discount.pairedWith = t.touched;
            discount.gamount = discount.amount(decimals.amount);
            sale.lines.push_back(discount);
        }};
}

} // namespace workshop::touch
