// Selling in sales units: a line is typed as a quantity and a price in a sales unit, and stored as well in
// the part's stock unit, so that stock and every reader of the lines count in stock units. One sales unit may
// be typed in whole units and sixteenths.
#pragma once

#include "documents/rules/goods_entry.h"

namespace workshop {

/// The lines of the slip in sales units: as those of the standard slip, but a part that is entered prices the
/// line in its sales unit, which is the part's pack unit unless one was chosen, and converts it.
extern const GoodsEntryKind salesUnitEntry;

/// The price of one sales unit that a part is offered at, by the sales price rule; under the latest price,
/// the customer's latest price of one sales unit of the part.
Decimal unitDefaultPrice(const GoodsEntry& entry, const Row& part);

/// So many stock units make so many sales units.
struct Conversion {
    Decimal stock;
    Decimal sales;
};

/// Whether `unit` is the one typed in sixteenths, whether or not that reading is on.
bool isSixteenthsUnit(const Settings& settings, const QString& unit);
/// W.FF, whole units and a count of sixteenths, as a quantity: 3.05 is 3.3125, -3.05 is -3.3125. A third
/// decimal is not read.
Decimal fromSixteenths(const Decimal& typed);
/// A quantity as W.FF, to the nearest sixteenth.
Decimal toSixteenths(const Decimal& quantity);

/// The line's sales quantity as a number of sales units.
Decimal salesQuantity(const Settings& settings, const Row& line);

/// The conversion of a part's sales unit: the stock unit and a blank unit are 1 to 1; else the first
/// conversion row of the part's stock unit and that unit; else the part's own pack unit, which is its factor
/// to 1. Nothing for any other unit.
std::optional<Conversion> conversionOf(const Reader& reader, const QString& goodno, const QString& unit);

/// Gives the line these conversion values (a sales value of 0 counts as 1), and works out from them its
/// quantity and price in stock units.
void convertLine(const Settings& settings, Row& line, const Conversion& conversion);
/// The same with the line's own conversion values.
void convertLine(const Settings& settings, Row& line);
/// After its quantity, price or unit was entered: converts by the conversion of the line's unit; a unit that
/// has none leaves the line as it was.
void unitLineEntered(const Installation& installation, Row& line);
/// A line whose quantity and price are in stock units (a batch-filled line, a copied quotation's line) is
/// brought in at 1 to 1 in the stock unit, with that quantity and that price.
void inStockUnits(Row& line);
/// The same for every line that has a part and a quantity in stock units but no sales quantity; false when
/// there is none.
bool bringInStockUnitLines(RowSet& lines);
/// A quantity counted in stock units, as the sales quantity of the line's own conversion.
void countedInStockUnits(const Settings& settings, Row& line, const Decimal& total);

/// What the line charges: in the sixteenths unit, its stock price times its stock quantity; else its sales
/// quantity times its sales price.
Decimal unitLineAmount(const Settings& settings, const Row& line);
Decimal unitSubtotal(const Settings& settings, const RowSet& lines);
/// The header's amount from the lines' amounts, and the tax and total that go with it.
void recalculateUnitSlip(const Installation& installation, Record& slip, bool keepsTypedTax);

/// Prices that include the tax become prices without it, as on the standard slip.
void includeTaxInUnitPrices(const Installation& installation, Record& slip);

/// Makes the slip what is stored: lines in stock units brought in, lines without a part or a sales quantity
/// dropped, the rest numbered, put in order and converted by the conversion of their unit. Refuses a unit
/// that has none.
void completeUnitSlip(const Installation& installation, Record& slip);
QString saveUnitSlip(Installation& installation, Record slip);

} // namespace workshop
