/*
 * Lets goods be sold in several units, where each unit is a goods number of its own that a
 * goodsadd row ties to its base goods. unitsOf collects those units, and the step from unitChoice
 * puts the picked number into the touch, so that what runs later works on the chosen unit. The
 * remaining steps take the promotion price, base goods, base quantity and commission shares from
 * the touch's goodsadd row. The steps share no state but the TileTouch handed to them, and each
 * leaves it alone when its conditions fail.
 */
#include "touch/rules/tile_units.h"

#include "common/installation.h"
#include "schema/trade/parts.h"
#include "touch/rules/tile_tables.h"
#include "touch/rules/touch_source.h"

#include <algorithm>

namespace workshop::touch {

namespace {

// A missing row or a pqty of 0 counts as 1, so a multiplied quantity is never wiped out: 3 sold at
// pqty 12 make 36 base units, 3 sold at pqty 0 stay 3.
Decimal unitsIn(const std::optional<Row>& added)
{
    const Decimal pqty = added ? (*added)[ts::goodsadd.pqty] : Decimal();
    return pqty.isZero() ? Decimal(1) : pqty;
}

} // namespace

std::vector<TileUnit> unitsOf(TouchSource& source, const QString& goodno)
{
    std::vector<QString> numbers;
    if (source.first({&st::goods, {is(st::goods.goodno, goodno)}}))
        numbers.push_back(goodno);
    // A goodsadd row may name the goods as its own base; skipping it keeps the goods from being
    // listed twice.
    for (const Row& unit : source.rows({&ts::goodsadd, {is(ts::goodsadd.pgoodno, goodno)}}))
        if (const QString number = unit[ts::goodsadd.goodno].trimmed(); number != goodno)
            numbers.push_back(number);
    // The numbers are text, so "10" sorts before "9".
    std::sort(numbers.begin(), numbers.end());
    // The touched goods' own unit is read once and goes into every entry, beside the entry's own
    // unit; it is empty when the goods has no row.
    const std::optional<Row> own = source.first({&st::goods, {is(st::goods.goodno, goodno)}});
    const QString ounit = own ? (*own)[st::goods.unit].trimmed() : QString();
    std::vector<TileUnit> units;
    for (const QString& number : numbers) {
        const std::optional<Row> goods = source.first({&st::goods, {is(st::goods.goodno, number)}});
        // A goodsadd row can point to a number without a goods row; such a unit has no name to
        // offer and is left out.
        if (!goods)
            continue;
        const std::optional<Row> added = source.first({&ts::goodsadd, {is(ts::goodsadd.goodno, number)}});
        units.push_back({number, (*goods)[st::goods.goodname].trimmed(), (*goods)[st::goods.unit].trimmed(),
                         added ? (*added)[ts::goodsadd.pgoodno].trimmed() : QString(), unitsIn(added),
                         ounit});
    }
    return units;
}

ExtraStep unitChoice(Place local, Place server, bool localUnits)
{
    // The places and the flag are captured by value, because the step runs after this call has
    // returned.
    return {5, [=](TileTouch& t) {
                const TileParameters& parameters = t.context.parameters;
                if (!parameters.on(t.onServer ? server : local))
                    return;
                const bool fromServer = t.onServer && !localUnits;
                TouchSource& source = fromServer ? *t.source : t.context.touch.source;
                std::vector<TileUnit> units;
                try {
                    units = unitsOf(source, t.goodno);
                } catch (const ServerFailure&) {
                    // The added "002" tells a failure of this step from other failures with the
                    // same message.
                    throw ServerFailure(noChannel + "002");
                }
                // With one unit or none there is nothing to choose, so the dialog stays closed and
                // the goods number stays as touched.
                if (units.size() > 1)
                    t.goodno = t.context.tileHost.chooseUnit(t.goodno, units).trimmed();
            }};
}

ExtraStep goodsPromotionPrice()
{
    return {7, [](TileTouch& t) {
                if (t.onServer || !t.added)
                    return;
                const Date today(t.now.date());
                const Date first = (*t.added)[ts::goodsadd.bpdate], last = (*t.added)[ts::goodsadd.epdate];
                const Decimal price = (*t.added)[ts::goodsadd.promprice];
                // Both end days count: a promotion from the 1st to the 10th still holds on the
                // 10th. A price of 0 or an empty last day means no promotion, and the line price
                // found earlier stands.
                if (!price.isZero() && !last.isEmpty() && first <= today && today <= last)
                    t.linePrice = price;
            }};
}

ExtraStep baseUnits()
{
    return {11, [](TileTouch& t) {
                SaleLine* line = t.touched ? t.context.touch.host.sale().byKey(t.touched) : nullptr;
                if (!line)
                    return;
                // Goods without a goodsadd row get an empty base number, which also clears one
                // left on the line.
                line->goodno2 = t.added ? (*t.added)[ts::goodsadd.pgoodno].trimmed() : QString();
                // Kept current on every change of quantity, not only on a new line.
                line->wtradeqty = line->tradeqty * unitsIn(t.added);
            }};
}

ExtraStep commissionShares(Place first, Place second)
{
    return {11, [=](TileTouch& t) {
                SaleLine* line = t.touched ? t.context.touch.host.sale().byKey(t.touched) : nullptr;
                if (!line || t.accumulated || !t.added || !t.context.parameters.on(first) ||
                    !t.context.parameters.on(second))
                    return;
                // The order matters, as share i is written to rate i. The loop below runs by the
                // size of the line's rates, so that size must not exceed the entries listed here.
                const Number* shares[] = {&ts::goodsadd.gdrate1, &ts::goodsadd.gdrate2, &ts::goodsadd.gdrate3,
                                          &ts::goodsadd.gdrate4, &ts::goodsadd.gdrate5};
                for (size_t i = 0; i < line->rates.size(); ++i)
                    line->rates[i] = (*t.added)[*shares[i]];
            }};
}

} // namespace workshop::touch
