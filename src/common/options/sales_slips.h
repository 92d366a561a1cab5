// The options of sales slips, the counter checkout and selling in sales units.
#pragma once

#include "common/options/documents.h"

namespace workshop::option {

inline constexpr Choice<NumberingMode> salesNumbering{Sysmark::Main, 241};
inline constexpr TextOption salesLetter{Sysmark::Main, 284};
/// The letter of receipts against sales, the checkout's among them.
inline constexpr TextOption salesReceiptLetter{Sysmark::Main, 285};
/// The currency of a new slip; blank is the home currency.
inline constexpr TextOption salesCurrency{Sysmark::Main, 335, 3};

/// The slip's own discount prices the lines that have none; no price is proposed then.
inline constexpr Flag headerDiscountOn{Sysmark::Main, 271, '4'};

/// Quantities in the unit named here are typed as whole units and sixteenths: 3.05 is 3 and 5/16.
inline constexpr Flag sixteenthsOn{Sysmark::Main, 306};
inline constexpr TextOption sixteenthsUnit{Sysmark::Main, 307, 4};

/// The warnings of a line that takes stock below its safety level, and of a price below cost.
inline constexpr FlagUnless warnBelowSafetyStock{Sysmark::Main, 372, '1'};
inline constexpr FlagUnless warnBelowCost{Sysmark::Main, 373, '1'};

/// A line of a part takes no pack factors from it: the quantity is worked out as a product of factors.
inline constexpr Flag linesWithoutPackFactors{Sysmark::Three, 1};

/// Empty lines offered after lines were brought in; 0 gives 20.
inline constexpr NumberOption blankLinesAfterCopy{Sysmark::Three, 35, 2};

} // namespace workshop::option
