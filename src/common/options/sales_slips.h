// The options of sales slips, the counter checkout and selling in sales units.
#pragma once

#include "common/options/documents.h"
#include "common/options/general.h"
#include "common/options/trade.h"

namespace workshop::option {

// The numbering, the receipt letter, the currency of a new slip (homeCurrency), the sixteenths and the
// warnings are in trade.h and general.h.

/// The slip's own discount prices the lines that have none; no price is proposed then.
inline constexpr Flag headerDiscountOn{Sysmark::Main, 271, '4'};

/// A line of a part takes no pack factors from it: the quantity is worked out as a product of factors.
inline constexpr Flag linesWithoutPackFactors{Sysmark::Three, 1};

} // namespace workshop::option
