// The options of repair orders, estimates and their receipts.
#pragma once

#include "common/options/documents.h"

namespace workshop {

/// 現金,刷卡 or 113.05.01,現金1000,刷卡500. Any other mark gives the amounts without the date.
enum class PaymentText { Names, DateAndAmounts };

namespace option {

inline constexpr Choice<NumberingMode> orderNumbering{Sysmark::Five, 1};
inline constexpr TextOption orderLetter{Sysmark::Five, 2};
inline constexpr Choice<NumberingMode> repairReceiptNumbering{Sysmark::Five, 3};
inline constexpr TextOption repairReceiptLetter{Sysmark::Five, 4};
inline constexpr Choice<NumberingMode> estimateNumbering{Sysmark::Seven, 115};
inline constexpr TextOption estimateLetter{Sysmark::Seven, 116};
inline constexpr Choice<PriceSource> estimatePriceSource{Sysmark::Seven, 117};

/// The part under which an order goes to the e-invoice program as one line, and what leads that file's name.
inline constexpr TextOption invoicePart{Sysmark::Seven, 122, 20};
inline constexpr TextOption invoiceFolder{Sysmark::Seven, 142, 60};

/// Entering a plate also takes the owner's tax flag, as entering the owner always does.
inline constexpr Flag plateSetsOwnersTax{Sysmark::Five, 31};
/// Entering a plate brings up the check items of the vehicle's last visit.
inline constexpr Flag showLastCheckItems{Sysmark::Two, 167};
inline constexpr Flag orderListStartsAtEnd{Sysmark::Five, 27};
inline constexpr FlagUnless showLineReceiptDate{Sysmark::Five, 24};
inline constexpr FlagUnless showLineWarrantyDate{Sysmark::Five, 25};
/// Otherwise an order's history lists the visits in the order in which they were stored.
inline constexpr Flag historyNewestFirst{Sysmark::Five, 28, '0'};
inline constexpr Choice<PaymentText> paymentText{Sysmark::Five, 30};

} // namespace option
} // namespace workshop
