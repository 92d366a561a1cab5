// The options that all documents share: tax, prices, costs, the billing month and numbering.
#pragma once

#include "common/numbering.h"

namespace workshop {

enum class TaxType { Added, Included, Exempt };
enum class PriceSource { ListPrice, LastPrice, PriceLevel };
enum class CostSource { Standard, MovingAverage, LastPurchase };

namespace option {

inline constexpr Choice<TaxType> defaultTaxType{Sysmark::Main, 279};
inline constexpr Flag taxMayBeTyped{Sysmark::Two, 121};
/// Each document carries its own rate, which starts as the default rate.
inline constexpr Flag ownTaxRate{Sysmark::Three, 44, '!'};
inline constexpr NumberOption defaultTaxRate{Sysmark::Three, 39, 5};

/// A code typed on a line is tried as a barcode before it is tried as a part number.
inline constexpr Flag partsMatchByBarcode{Sysmark::Main, 248};
/// An unknown part can be added from a line.
inline constexpr Flag addPartsFromLines{Sysmark::Two, 166};
inline constexpr Choice<PriceSource> priceSource{Sysmark::Main, 271};
inline constexpr Choice<CostSource> costSource{Sysmark::Main, 328};

inline constexpr FlagUnless showLineCost{Sysmark::Main, 272};
inline constexpr Flag costAsSymbols{Sysmark::Five, 9};
/// What stands for 0 to 9, the point, plus and minus.
inline constexpr TextOption costSymbols{Sysmark::Five, 10, 13};

/// 011305 or 202405 rather than 1305.
inline constexpr FlagUnless billingMonthHasFullYear{Sysmark::Five, 23};

/// Receipts against sales. The payment at a repair's checkout is offered only while this is Serial.
inline constexpr Choice<NumberingMode> receiptNumbering{Sysmark::Main, 243};
inline constexpr Choice<NumberingMode> transferNumbering{Sysmark::Seven, 120};
inline constexpr TextOption transferLetter{Sysmark::Seven, 119};
inline constexpr TextOption purchaseLetter{Sysmark::Main, 287};
inline constexpr TextOption paymentLetter{Sysmark::Main, 289};

/// The blank lines that follow lines copied in from another document or brought in by a batch fill; 20 when
/// it reads as 0.
inline constexpr NumberOption blankLinesAfterCopy{Sysmark::Three, 35, 2};

} // namespace option
} // namespace workshop
