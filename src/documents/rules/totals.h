// The amounts of lines, a header's amount, tax and total, and each line's share of the tax.
#pragma once

#include "common/settings.h"
#include "schema/shapes/headers.h"
#include "schema/shapes/lines.h"
#include "store/record.h"
#include "store/row.h"

namespace workshop {

/// The values of `taxmark`. Any other bears no tax.
inline constexpr int taxAdded = 1;
inline constexpr int taxIncluded = 2;
/// Per cent.
inline constexpr Decimal standardTaxRate = 5;

/// Rounded to the installation's decimals for amounts, or for unit prices.
Decimal roundedAmount(const Settings& settings, const Decimal& amount);
Decimal roundedPrice(const Settings& settings, const Decimal& price);

/// Quantity times price, as an amount.
Decimal lineSubtotal(const Settings& settings, const PricedLine& fields, const Row& line);
Decimal sumOfSubtotals(const Settings& settings, const PricedLine& fields, const RowSet& lines);

/// The rate that applies to a document whose `taxrate` is given: its own when documents may have one and it
/// is not 0, else the standard rate.
Decimal taxRate(const Settings& settings, const Decimal& taxrate);
/// The `taxrate` of a new document.
Decimal defaultTaxRate(const Settings& settings);
/// What is added on top of the header's amount at `rate`, in whole units.
Decimal computedTax(const GoodsHeader& fields, const Row& header, const Decimal& rate);

/// Where tax may be typed, a tax that is neither 0 nor the one computed for the header's amount.
bool hasTypedTax(const Settings& settings, const GoodsHeader& fields, const Row& header, const Decimal& rate);

enum class Tax {
    Computed,
    KeepTyped ///< a tax that was typed for the amount so far stays
};

/// Gives the header a new amount, and the tax and total that go with it.
void setAmount(const Settings& settings, const GoodsHeader& fields, Row& header, const Decimal& amount,
               const Decimal& rate, Tax tax);
/// After a tax was typed: the total is the amount plus that tax.
void addUpTotal(const GoodsHeader& fields, Row& header);

/// Prices that included the tax, without it: each divided by 1 plus the standard rate, to the price decimals.
void pricesWithoutTax(const Settings& settings, RowSet& lines, const Number& price);
/// The header of lines whose prices no longer include the tax: the amount `untaxed`, the tax what `included`
/// held over it in whole units, the total `included` as it was, and the tax added on top.
void untaxedTotals(const GoodsHeader& fields, Row& header, const Decimal& included, const Decimal& untaxed);
/// Both, for a document whose amount is the sum of its lines' subtotals.
void includeTax(const Settings& settings, const GoodsHeader& header, const PricedLine& line,
                Record& document);

/// Lines that store a share of the tax.
struct TaxedLine {
    template <class Line>
    TaxedLine(const Line& line) : priced(line), taxrate(line.taxrate), taxamt(line.taxamt)
    {
    }
    const PricedLine& priced;
    const Number& taxrate;
    const Number& taxamt;
};

/// Gives each line the rate and the tax on, or in, its subtotal. What these shares leave of `tax` goes to the
/// first line that has a value. Without tax added or included, every share is 0.
void shareTax(const Settings& settings, const TaxedLine& fields, RowSet& lines, const Decimal& taxmark,
              const Decimal& rate, const Decimal& tax);

} // namespace workshop
