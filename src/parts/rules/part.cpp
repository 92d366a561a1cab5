/*
 * Holds the rules that other code shares about a part's numbering, stock and costs. The settings
 * decide which cost baseCost reads and how priceAtRate rounds.
 */
#include "parts/rules/part.h"

#include "common/options/documents.h"
#include "common/options/parts.h"
#include "documents/rules/totals.h"
#include "schema/trade/counters.h"

namespace workshop {

using st::goods;

const Numbering partNumbers{option::partNumbering, option::partLetter, goods.goodno, st::stseqno.goodseqno};

Query stockByWarehouse(const QString& goodno)
{
    return from(st::dgoods).where(st::dgoods.goodno == goodno).orderBy({st::dgoods.stno});
}

QStringList partCostFields()
{
    return {"cost", "scost", "inprice", "lastcost", "artcost", "mancost", "manucost", "oemcost", "totcost"};
}

Decimal baseCost(const Reader& reader, const Settings& settings, const QString& goodno)
{
    const bool standard = settings[option::costSource] == CostSource::Standard;
    return reader.lookUp(standard ? goods.scost : goods.cost, goods.goodno, goodno);
}

Decimal priceAtRate(const Settings& settings, const Decimal& base, const Decimal& rate)
{
    // Rounded before the test, since rounding up can add a digit. A base of 50 at a rate of 120
    // gives 60 before rounding; a result too long for listprice is refused, not cut.
    const Decimal price = roundedPrice(settings, base.percent(rate));
    if (!goods.listprice.holds(price))
        throw Refusal("W金額超出欄位的位數");
    return price;
}

} // namespace workshop
