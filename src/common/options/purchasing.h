// The options of purchases, purchase returns and purchase requests.
#pragma once

#include "common/options/documents.h"

namespace workshop {

/// Where the price of a new purchase or return line comes from: the part's cost in the document's currency,
/// or what the supplier charged last time. Any other choice leaves the price to be typed.
enum class PurchasePrice { Cost, LastPurchase };

namespace option {

inline constexpr Choice<NumberingMode> purchaseNumbering{Sysmark::Main, 242};
inline constexpr Choice<NumberingMode> purchaseReturnNumbering{Sysmark::Main, 264};
inline constexpr TextOption purchaseReturnLetter{Sysmark::Main, 288};
/// Requests are numbered by serial or typed; any other mode is taken as typed.
inline constexpr Choice<NumberingMode> requestNumbering{Sysmark::Main, 377};
inline constexpr TextOption requestLetter{Sysmark::Main, 378};

inline constexpr Choice<PurchasePrice> purchasePrice{Sysmark::Two, 162};
inline constexpr Choice<PurchasePrice> purchaseReturnPrice{Sysmark::Main, 291};

/// The blank lines that follow lines copied in from another document; 20 when it reads as 0.
inline constexpr NumberOption blankLinesAfterCopy{Sysmark::Three, 35, 2};

} // namespace option
} // namespace workshop
