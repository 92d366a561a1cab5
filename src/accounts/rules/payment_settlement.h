// Payments to a supplier: what is open on its purchases and returns, sharing the money out, and storing it.
#pragma once

#include "documents/rules/catalogue.h"

namespace workshop {

inline const DocumentKind& payments = catalogue::payment;

/// `totpay` from cash, cheque, discount, prepaid amount and returns.
void totalPayment(Row& payment);

/// Replaces both kinds of lines: one without amounts for each purchase of the payment's supplier that is open
/// or overpaid, and one unticked for each of its returns that no payment has offset, in the order of their
/// numbers. With a billing month, only documents of that month or of a month that begins with it. Where
/// documents carry a currency, only those in the payment's; a blank currency is the home currency.
void loadOpenPurchases(const Installation& installation, Record& payment);

/// Shares the payment's total out as a receipt's is shared out, over the purchases only.
void allocatePayment(const Reader& reader, Record& payment);

/// Whether the purchase lines that will be stored come to the payment's total. Returns take no part.
bool isPaymentFullyAllocated(const Settings& settings, Record payment);

/// Returns the number under which the payment is stored. Lines without a document, purchases without an
/// amount and unticked returns are not stored. See saveDocument() for the refusals, and the catalogue for
/// those of a return that another payment holds.
QString savePayment(Installation& installation, Record payment);
/// False when it was gone already.
bool deletePayment(Installation& installation, const Row& header);

} // namespace workshop
