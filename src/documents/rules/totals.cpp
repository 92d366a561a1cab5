/*
 * Computes amounts from the lines up: subtotals are rounded line by line, their sum becomes the
 * header's amount, and tax and total follow from that. setAmount() handles tax on top of the
 * amount, while includeTax() takes the tax out of prices that held it. shareTax() goes the other
 * way and splits the header's tax over the lines so that the shares add up to it.
 */
#include "documents/rules/totals.h"

#include "common/options/documents.h"
#include "common/options/general.h"

#include <algorithm>

namespace workshop {

Decimal roundedAmount(const Settings& settings, const Decimal& amount)
{
    return amount.rounded(settings[option::amountDecimals].toInt());
}

Decimal roundedPrice(const Settings& settings, const Decimal& price)
{
    return price.rounded(settings[option::priceDecimals].toInt());
}

Decimal lineSubtotal(const Settings& settings, const PricedLine& fields, const Row& line)
{
    return roundedAmount(settings, line[fields.tradeqty] * line[fields.saleprice]);
}

Decimal sumOfSubtotals(const Settings& settings, const PricedLine& fields, const RowSet& lines)
{
    Decimal sum;
    // The sum is of rounded subtotals, so it agrees with the lines as they are shown one by one.
    for (const Row& line : lines)
        sum += lineSubtotal(settings, fields, line);
    return sum;
}

Decimal taxRate(const Settings& settings, const Decimal& taxrate)
{
    // A rate of 0 counts as not given, so it yields the standard rate and not freedom from tax.
    return settings[option::ownTaxRate] && !taxrate.isZero() ? taxrate : standardTaxRate;
}

Decimal defaultTaxRate(const Settings& settings)
{
    return taxRate(settings, settings[option::defaultTaxRate]);
}

Decimal computedTax(const GoodsHeader& fields, const Row& header, const Decimal& rate)
{
    // Only tax added on top is computed: 1000 at 5 per cent gives 50. Tax already included gives 0
    // here.
    return header[fields.taxmark] == taxAdded ? header[fields.amount].percent(rate).rounded(0) : 0;
}

bool hasTypedTax(const Settings& settings, const GoodsHeader& fields, const Row& header, const Decimal& rate)
{
    const Decimal tax = header[fields.tax];
    return settings[option::taxMayBeTyped] && !tax.isZero() && tax != computedTax(fields, header, rate);
}

void setAmount(const Settings& settings, const GoodsHeader& fields, Row& header, const Decimal& amount,
               const Decimal& rate, Tax tax)
{
    // Must be asked before the amount changes. With amount 1000 and a computed tax of 50, a new
    // amount of 2000 would make 50 look typed, as the computed tax is then 100.
    const bool wasTyped = hasTypedTax(settings, fields, header, rate);
    header.set(fields.amount, amount);
    if (tax == Tax::Computed || !wasTyped)
        header.set(fields.tax, computedTax(fields, header, rate));
    addUpTotal(fields, header);
}

void addUpTotal(const GoodsHeader& fields, Row& header)
{
    header.set(fields.tamount, header[fields.amount] + header[fields.tax]);
}

void pricesWithoutTax(const Settings& settings, RowSet& lines, const Number& price)
{
    const int decimals = settings[option::priceDecimals].toInt();
    // Multiplying first leaves one division, and so one rounding: 105 becomes 10500 / 105 = 100.
    for (Row& line : lines)
        line.set(price, (line[price] * 100).dividedBy(100 + standardTaxRate, decimals));
}

void untaxedTotals(const GoodsHeader& fields, Row& header, const Decimal& included, const Decimal& untaxed)
{
    header.set(fields.amount, untaxed)
        .set(fields.tax, (included - untaxed).rounded(0))
        .set(fields.tamount, included)
        .set(fields.taxmark, taxAdded);
}

void includeTax(const Settings& settings, const GoodsHeader& header, const PricedLine& line, Record& document)
{
    RowSet& lines = document.lines();
    // Summed before the prices lose their tax, as this is the total that must survive. For 3
    // pieces at 35 it is 105; at 2 price decimals and 0 amount decimals the price becomes 33.33,
    // the amount 100 and the tax 5.
    const Decimal included = sumOfSubtotals(settings, line, lines);
    pricesWithoutTax(settings, lines, line.saleprice);
    untaxedTotals(header, document.header, included, sumOfSubtotals(settings, line, lines));
}

void shareTax(const Settings& settings, const TaxedLine& fields, RowSet& lines, const Decimal& taxmark,
              const Decimal& rate, const Decimal& tax)
{
    const bool isTaxed = taxmark == taxAdded || taxmark == taxIncluded;
    // Tax on top is a share of 100, tax included a share of 100 plus the rate: at 5 per cent, 100
    // and 105 both bear 5.
    const Decimal subtotalInPercent = taxmark == taxIncluded ? rate + 100 : 100;
    const int decimals = settings[option::amountDecimals].toInt();
    for (Row& line : lines) {
        const Decimal subtotal = lineSubtotal(settings, fields.priced, line);
        line.set(fields.taxrate, rate);
        line.set(fields.taxamt, isTaxed ? (subtotal * rate).dividedBy(subtotalInPercent, decimals) : 0);
    }

    const auto first = std::ranges::find_if(lines, [&](const Row& line) {
        return !line[fields.priced.tradeqty].isZero() && !line[fields.priced.saleprice].isZero();
    });
    // Rounded shares can miss the header's tax. Three lines of 33 at 5 per cent and 0 decimals get
    // 2 each, 6 in all; for a tax of 5 the first becomes 2 + 5 - 6 = 1. Where no line has both a
    // quantity and a price, the difference is not placed.
    if (isTaxed && first != lines.end())
        first->set(fields.taxamt, (*first)[fields.taxamt] + tax - lines.sum(fields.taxamt));
}

} // namespace workshop
