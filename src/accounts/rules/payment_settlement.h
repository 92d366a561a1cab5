// Payments to a supplier: what is open on its purchases and returns, sharing the money out, and storing it.
#pragma once

#include "documents/rules/settlement_kind.h"

namespace workshop {

inline const DocumentKind& payments = catalogue::payment;

/// Cash, cheque, discount, prepaid amount and returns settle purchases; returns are offset whole.
extern const SettlementKind paymentSettlement;

/// Replaces both kinds of lines: one without amounts for each purchase of the payment's supplier that is open
/// or overpaid, and one unticked for each of its returns that no payment has offset, in the order of their
/// numbers. With a billing month, only documents of that month or of a month that begins with it. Where
/// documents carry a currency, only those in the payment's; a blank currency is the home currency.
void loadOpenPurchases(const Installation& installation, Record& payment);

} // namespace workshop
