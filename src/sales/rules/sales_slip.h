// Sales slips: what a line takes from its part, what a new slip and a chosen customer fill in, and storing
// and deleting a slip with its stock and credit.
#pragma once

#include "documents/rules/catalogue.h"
#include "documents/rules/goods_entry.h"

namespace workshop {

inline const DocumentKind& salesSlips = catalogue::salesSlip;

/// The lines of a slip as goods lines: priced by the sales price rule, costed at the standard or the average
/// cost in the slip's currency, and stamped with the slip's date, customer, currency and rate.
extern const GoodsEntryKind salesSlipEntry;

/// The goods lines of a sales slip of either screen: all but how a line is filled and whether batch discounts
/// apply are the same.
GoodsEntryKind salesGoodsEntry(void (*fillLine)(const GoodsEntry&, const Row& part, Row& line),
                               bool discountsPrices);

/// What the customer paid for the part before, the latest first: the lines of its earlier slips.
Query salesHistory(const QString& goodno, const QString& ctmno);

/// The standard cost under the standard cost rule, the average cost under every other, in the currency of
/// `header` (a rate of 0 counts as 1) and rounded as a price.
Decimal salesCost(const Settings& settings, const Row& part, const Row& header);
/// The price that a part would be given on a line of the slip's customer by the sales price rule, where the
/// latest price counts even when it is 0, and the level price even when the level has none.
Decimal scannedPrice(const GoodsEntry& entry, const Row& part);

/// The part whose number is the scanned code, or else the first, by number, whose barcode it is.
std::optional<Row> scannedPart(const Reader& reader, const QString& code);

/// The working date, the tax type of a new slip, its currency and a rate of 1.
void startSlip(const Installation& installation, Row& header);

/// What the customer of `header` fills in once it is chosen: the payment terms always; the salesperson, the
/// address and the billing month only where they are blank. An unknown or blank customer fills in nothing.
void fillFromCustomer(const Installation& installation, Row& header, bool fillsSalesperson = true);
/// What the address box tells of the customer's three addresses: "#1" and the first 15 characters of the
/// first, and so on, a line each; empty for a customer who is not on file.
QString addressTip(const Reader& reader, const QString& ctmno);
/// "#1", "#2" or "#3" stands for the customer's first, second or third address.
QString expandAddress(const Reader& reader, const QString& ctmno, const QString& typed);

/// What a part is worth to the slip's customer before any discount: the level price where the installation
/// has levels, else the list price.
Decimal referencePrice(const Installation& installation, const Row& header, const QString& goodno);
/// Gives each line of a part without a price (`price`) the slip's discount of its reference price.
void discountUnpricedLines(const Installation& installation, Record& slip, const Number& price);
/// Makes the slip what is stored: a line without a number takes its place in the grid, lines without a part
/// or a quantity are dropped, the rest put in the order of their numbers and numbered 1, 2, 3 …, and an
/// empty date becomes the working date.
void completeSlip(const Installation& installation, Record& slip);

/// Returns the number under which the slip is stored. See saveDocument() for the refusals.
QString saveSlip(Installation& installation, Record slip);
/// False when it was gone already. Refuses a slip that a stored receipt settles.
bool deleteSlip(Installation& installation, const Row& header);

} // namespace workshop
