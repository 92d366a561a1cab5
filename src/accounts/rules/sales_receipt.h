// Receipts against sales: what a customer has open on sales and returns, sharing the money out, and storing
// it.
#pragma once

#include "documents/rules/settlement_kind.h"

namespace workshop {

inline const DocumentKind& salesReceipts = catalogue::salesReceipt;

/// Cash, cheque, discount, prepaid amount and returns settle sales; returns are offset whole.
extern const SettlementKind salesReceiptSettlement;

/// Replaces both kinds of lines: one without amounts for each sale of the receipt's customer that is open or
/// overpaid, and one unticked for each of its returns that no receipt has offset, in the order of their
/// numbers. With a billing month, sales of that month or before (a blank month included) and returns of that
/// month alone. Where documents carry a currency, only those in the receipt's; a blank one is the home
/// currency.
void loadOpenSales(const Installation& installation, Record& receipt);

} // namespace workshop
