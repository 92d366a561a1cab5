/*
 * Turns a typed code into a part number, and a part into the cost and price offered for it.
 * partOrBlank() supplies a row even for an unknown part, so defaultCost() and levelPrice() can
 * read their columns without testing for one. Both choose the column by a setting or by the
 * customer's level.
 */
#include "documents/rules/prices.h"

#include "common/formats.h"
#include "common/options/documents.h"
#include "common/options/general.h"
#include "documents/rules/totals.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"

namespace workshop {

using st::goods;

std::optional<QString> partNumberFor(const Installation& installation, const QString& typed)
{
    if (isBlank(typed))
        return std::nullopt;
    // A barcode that is not found is no failure: the code is then tried as a part number.
    if (installation.settings[option::partsMatchByBarcode])
        if (const auto part = installation.store.find(goods.gbarcode, typed))
            return (*part)[goods.goodno];
    return installation.store.has(goods.goodno, typed) ? std::optional(trimmedRight(typed)) : std::nullopt;
}

Row partOrBlank(const Reader& reader, const QString& goodno)
{
    return reader.find(goods.goodno, goodno).value_or(Row(goods));
}

Decimal defaultCost(const Settings& settings, const Row& part)
{
    switch (settings[option::costSource]) {
    case CostSource::Standard:
        return roundedPrice(settings, part[goods.scost]);
    case CostSource::MovingAverage:
        return roundedPrice(settings, part[goods.cost]);
    case CostSource::LastPurchase:
        return roundedPrice(settings, part[goods.inprice]);
    }
    // A setting outside the three sources gives a cost of 0.
    return 0;
}

Decimal levelPrice(const Reader& reader, const Row& part, const QString& ctmno)
{
    const std::array prices{&goods.listprice,  &goods.listprice1, &goods.listprice2,
                            &goods.listprice3, &goods.listprice4, &goods.listprice5};
    // A negative level becomes a huge size_t, so the single test against size() sends it, like 6
    // and above, to listprice. Level 2 reads listprice2.
    const size_t level = reader.lookUp(st::ctm.outside, st::ctm.ctmno, ctmno).toInt();
    return part[*prices[level < prices.size() ? level : 0]];
}

QString sscost(const Settings& settings, const Decimal& cost)
{
    // A line that has no cost yet, as a new one, shows nothing rather than the symbol of 0.
    if (cost.isZero())
        return {};
    return ntop(cost, settings[option::costSymbols], settings[option::priceDecimals].toInt());
}

} // namespace workshop
