/*
 * Reads the quantity figures of a goods line, rounds them as the settings ask, and works out the
 * total from packs or from factors. A caller starts with inPacks() or asFactors(), may change the
 * members, then calls the matching addUpPacks() or multiplyFactors(), and finally storeIn(). The
 * line stays as it was until that last step.
 */
#include "parts/rules/counted_quantity.h"

#include "common/options/general.h"
#include "common/options/parts.h"
#include "core/error.h"
#include "schema/repair/orders.h"

namespace workshop {
namespace {

Decimal roundedQuantity(const Settings& settings, const Decimal& quantity)
{
    return quantity.rounded(settings[option::quantityDecimals].toInt());
}

Refusal tooLarge()
{
    return Refusal("W數量超出欄位的位數");
}

Decimal checkedTotal(const Settings& settings, const Decimal& exact)
{
    const Decimal total = roundedQuantity(settings, exact);
    // Tested after rounding, which can add a digit: at two decimals 999.996 becomes 1000.00.
    if (!rv::orvitem.tradeqty.holds(total))
        throw tooLarge();
    return total;
}

CountedQuantity readFrom(const GoodsLine& fields, const Row& line)
{
    // The values are matched by position, so they must follow the order of the struct's members.
    return {line[fields.tradeqty], line[fields.pqty1],  line[fields.pqty2],
            line[fields.pqty4],    line[fields.pquan1], line[fields.pquan2]};
}

} // namespace

CountedQuantity CountedQuantity::inPacks(const Settings& settings, const GoodsLine& fields, const Row& line)
{
    CountedQuantity counted = readFrom(fields, line);
    for (Decimal* count : {&counted.tradeqty, &counted.pqty1, &counted.pqty2, &counted.pqty4})
        *count = roundedQuantity(settings, *count);
    return counted;
}

CountedQuantity CountedQuantity::asFactors(const Settings& settings, const GoodsLine& fields, const Row& line)
{
    CountedQuantity counted = readFrom(fields, line);
    counted.tradeqty = 0;
    const option::Factor* declared = option::quantityFactors;
    // `declared` moves along with the factors, so both orders must agree.
    for (Decimal* factor : counted.factors()) {
        *factor =
            isBlank(settings[declared->name]) ? 1 : factor->rounded(settings[declared->decimals].toInt());
        ++declared;
    }
    return counted;
}

void CountedQuantity::addUpPacks(const Settings& settings)
{
    // Two packs of 12, three of 6 and 4 loose pieces make 24 + 18 + 4 = 46.
    tradeqty = checkedTotal(settings, pqty1 * pquan1 + pqty2 * pquan2 + pqty4);
}

void CountedQuantity::multiplyFactors(const Settings& settings)
{
    Decimal product = 1;
    try {
        for (const Decimal* factor : factors())
            product *= *factor;
    } catch (const Error&) {
        // A product too big for Decimal gets the same message as one too wide for the column.
        throw tooLarge();
    }
    tradeqty = checkedTotal(settings, product);
}

void CountedQuantity::storeIn(const GoodsLine& fields, Row& line) const
{
    line.set(fields.tradeqty, tradeqty).set(fields.pqty1, pqty1).set(fields.pqty2, pqty2);
    line.set(fields.pqty4, pqty4).set(fields.pquan1, pquan1).set(fields.pquan2, pquan2);
}

} // namespace workshop
