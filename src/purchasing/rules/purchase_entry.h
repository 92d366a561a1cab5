// What is filled in while a purchase, a return or a request is entered: the supplier's terms, the rate of
// a currency, net prices from prices with tax, and a return's lines copied from a purchase.
#pragma once

#include "common/criteria.h"
#include "purchasing/rules/purchase.h"

namespace workshop {

/// From a supplier that is on file: the address and the billing month where they are blank, and, where the
/// kind takes them, the terms always and the currency where it is blank. False for a supplier not on file.
bool fillFromSupplier(const Installation& installation, const PurchaseKind& kind, Row& header);

/// "貨到", or "月結" and the days that the cheques run: 月結 30 天內期票.
QString paymentTerms(const Row& supplier);

/// After another currency was chosen: the header takes its rate, unless the rate was typed, that is, differs
/// from what `previous` brought.
void currencyChosen(const Reader& reader, const Settings& settings, const GoodsHeader& fields, Row& header,
                    const QString& previous);

/// Prices with tax become prices without: the amount is what the lines come to then, the tax what they
/// came to less that, and the tax is added from now on.
void pricesToNet(const Installation& installation, const PurchaseKind& kind, Record& document);

/// What the supplier charged for the part on earlier purchases, the latest first.
Query supplierPrices(const QString& goodno, const QString& supno);

/// Documents as the searches and pick lists show them: number, date, supplier, its name, total and `last`,
/// of a period and, unless it is blank, of one supplier.
Query supplierDocuments(const GoodsHeader& header, const Column& last);
Query supplierDocuments(const GoodsHeader& header, const Column& last, const Range<Date>& period,
                        const QString& supno);

/// The purchase's lines, as a return's; prices of 0 at the return's default. Empty when it has none. The
/// return takes the purchase's currency and rate, and, where it has no supplier, its supplier and address.
std::vector<Row> linesOfPurchase(const Installation& installation, Record& purchaseReturn,
                                 const QString& purchase);
/// In place of the return's lines: `taken`, then the installation's blank lines, numbered from 1.
void replaceLines(const Installation& installation, Record& purchaseReturn, const std::vector<Row>& taken);

} // namespace workshop
