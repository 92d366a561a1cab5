// The options of the trading documents (quotations, sales, sales returns, purchase requests, purchases,
// purchase returns, payments), of statements and of the settings that only the parameter screens write.
#pragma once

#include "common/options/documents.h"

namespace workshop {

/// The tax of a document is worked out from its total, or line by line.
enum class TaxBasis { Document, Lines };
/// What a sales return's empty billing month takes: the month of its date, or the customer's closing day.
enum class ReturnBillingMonth { OfDate, ByClosingDay };
/// Where the price of a new purchase or return line comes from: the part's cost in the document's currency,
/// or what the supplier charged last time. Any other choice leaves the price to be typed.
enum class PurchasePrice { Cost, LastPurchase };

namespace option {

inline constexpr Choice<NumberingMode> quotationNumbering{Sysmark::Main, 247};
inline constexpr TextOption quotationLetter{Sysmark::Main, 280};
inline constexpr Choice<NumberingMode> salesNumbering{Sysmark::Main, 241};
inline constexpr TextOption salesLetter{Sysmark::Main, 284};
inline constexpr Choice<NumberingMode> salesReturnNumbering{Sysmark::Main, 263};
inline constexpr TextOption salesReturnLetter{Sysmark::Main, 283};
inline constexpr TextOption receiptLetter{Sysmark::Main, 285};
inline constexpr Choice<NumberingMode> purchaseRequestNumbering{Sysmark::Main, 377};
inline constexpr TextOption purchaseRequestLetter{Sysmark::Main, 378};
inline constexpr Choice<NumberingMode> purchaseNumbering{Sysmark::Main, 242};
inline constexpr Choice<NumberingMode> purchaseReturnNumbering{Sysmark::Main, 264};
inline constexpr TextOption purchaseReturnLetter{Sysmark::Main, 288};
inline constexpr Choice<NumberingMode> paymentNumbering{Sysmark::Main, 244};

inline constexpr Choice<PriceSource> quotationPriceSource{Sysmark::Main, 245};
inline constexpr Choice<PriceSource> salesReturnPriceSource{Sysmark::Main, 290};
/// 0 the part's average cost, 1 the last purchase price from the supplier.
inline constexpr Choice<PurchasePrice> purchasePriceSource{Sysmark::Two, 162};
inline constexpr Choice<PurchasePrice> purchaseReturnPriceSource{Sysmark::Main, 291};
/// The repair order's price source again, for the readers of the repair string.
inline constexpr Choice<PriceSource> repairPriceSourceCopy{Sysmark::Five, 29};

/// Sales entry warns of a price below cost, and of stock falling below its safety stock.
inline constexpr FlagUnless warnBelowCost{Sysmark::Main, 373, '1'};
inline constexpr FlagUnless warnBelowSafetyStock{Sysmark::Main, 372, '1'};
/// Statements list the documents that are settled.
inline constexpr Flag statementsListSettled{Sysmark::Main, 273};
inline constexpr Flag profitWithTax{Sysmark::Main, 329};
inline constexpr Flag voucherTaxWorkedBack{Sysmark::Two, 347};
inline constexpr Choice<TaxBasis> taxBasis{Sysmark::Three, 96};
inline constexpr Choice<ReturnBillingMonth> salesReturnBillingMonth{Sysmark::Two, 161};

/// A quantity in this sales unit is typed as units and sixteenths.
inline constexpr Flag sixteenths{Sysmark::Main, 306};
inline constexpr TextOption sixteenthsUnit{Sysmark::Main, 307, 4};
/// Where the goods group and the size stand in a part code, for the sales slip by sizes.
inline constexpr NumberOption goodsGroupFrom{Sysmark::Two, 348, 2};
inline constexpr NumberOption goodsGroupTo{Sysmark::Two, 350, 2};
inline constexpr NumberOption sizeFrom{Sysmark::Two, 352, 2};
inline constexpr NumberOption sizeTo{Sysmark::Two, 354, 2};

/// The number and revision of the sales slip in the quality system, which the slip prints.
inline constexpr TextOption salesSlipIsoNumber{Sysmark::Two, 41, 20};
inline constexpr TextOption salesSlipIsoRevision{Sysmark::Two, 61, 20};

/// Blank lines that a batch fill of parts leaves (the same setting); lines of a page of the A4 quotation.
inline constexpr const NumberOption& batchFillReserve = blankLinesAfterCopy;
inline constexpr NumberOption quotationLinesPerPage{Sysmark::Three, 37, 2};
/// The length to which the due lists cut a customer's name in their text file.
inline constexpr NumberOption smsNameLength{Sysmark::Five, 7, 2};

/// 0 ruled reports, 1 unruled.
inline constexpr Flag unruledReports{Sysmark::Main, 257};
/// Mailing labels leave the company's title out.
inline constexpr Flag mailingLabelsWithoutTitle{Sysmark::Main, 400};

/// Kept "0" and blank by every save of the parameters; nothing reads them.
inline constexpr TextOption clearedAfterNumbering{Sysmark::Main, 246};
inline constexpr TextOption blankedBeforeTypes{Sysmark::Main, 261};
/// What lies beyond the 400 positions that the parameter screens keep of these strings.
inline constexpr TextOption mainBeyond400{Sysmark::Main, 401, 100};
inline constexpr TextOption picturesBeyond400{Sysmark::Zero, 401, 100};

} // namespace option
} // namespace workshop
