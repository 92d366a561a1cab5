// Receipts against sales: what a customer has open on sales and returns, sharing the money out, and storing
// it.
#pragma once

#include "documents/rules/catalogue.h"

namespace workshop {

inline const DocumentKind& salesReceipts = catalogue::salesReceipt;

/// `totpay` from cash, cheque, discount, prepaid amount and returns.
void totalSalesReceipt(Row& receipt);

/// Replaces both kinds of lines: one without amounts for each sale of the receipt's customer that is open or
/// overpaid, and one unticked for each of its returns that no receipt has offset, in the order of their
/// numbers. With a billing month, sales of that month or before (a blank month included) and returns of that
/// month alone. Where documents carry a currency, only those in the receipt's; a blank one is the home
/// currency.
void loadOpenSales(const Installation& installation, Record& receipt);

/// Shares the receipt's total out over the sales, discount first, as a repair receipt's is shared out.
void allocateSalesReceipt(const Reader& reader, Record& receipt);

/// Whether the sales lines that will be stored come to the receipt's total. Returns take no part.
bool isSalesReceiptFullyAllocated(const Settings& settings, Record receipt);

/// Returns the number under which the receipt is stored. Lines without a document, sales without an amount
/// and unticked returns are not stored. See saveDocument() for the refusals, and the catalogue for those of
/// a return that another receipt holds.
QString saveSalesReceipt(Installation& installation, Record receipt);
/// False when it was gone already.
bool deleteSalesReceipt(Installation& installation, const Row& header);

} // namespace workshop
