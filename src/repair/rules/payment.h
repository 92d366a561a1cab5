// Receipts against repair orders: what storing one does, the payment at checkout, and how an order was paid.
#pragma once

#include "documents/rules/settlement_kind.h"

namespace workshop {

inline const DocumentKind& repairReceipts = catalogue::repairReceipt;

/// Cash, cheque, discount, prepaid amount and card settle repair orders.
extern const SettlementKind repairReceiptSettlement;

/// The receipt that the payment window starts from, its number previewed and its amounts 0. Refuses when
/// receipts are not numbered serially, and when nothing is open on the order.
Row startPayment(Installation& installation, const QString& tradeno);
/// Stores the receipt with one allocation of its whole total to the order as that is stored now, and returns
/// its number. Any amount is accepted: nothing, a part, or more than is open.
QString payOrder(Installation& installation, const QString& tradeno, const Row& receipt);

/// How the order's first receipt was paid, such as "現金,刷卡"; empty when it has none.
QString getpayment(const Installation& installation, const QString& tradeno);
/// The same, calling a prepaid amount a remittance.
QString getpayment2(const Installation& installation, const QString& tradeno);

} // namespace workshop
