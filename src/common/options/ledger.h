// The options of the general ledger.
#pragma once

#include "common/option.h"

namespace workshop {

/// How a voucher is numbered.
enum class VoucherNumbering {
    ByMonth,       ///< A13050001: letter, year, month and four digits
    Typed,         ///< typed by the user; posting numbers as ByMonth
    ByDayLongYear, ///< 0113052101: four-digit year, month, day and two digits
    ByDay          ///< 1305210001: year, month, day and four digits
};

/// Which voucher lines a save drops.
enum class LineCleanUp {
    NoAccountOrNoAmount, ///< a line without account, or without amount
    KeepMemoLines,       ///< amounts without account, and accounts without amount; memo lines stay
    KeepAccounts,        ///< lines with neither account nor amount
    Nothing
};

/// What the main memo of a voucher holds.
enum class MainMemo { FirstLine, FirstLineWhenBlank, Typed };

namespace option {

/// The inventory is valued by hand on chosen days, and the statements take it from there.
inline constexpr Flag periodicInventory{Sysmark::Three, 241};
inline constexpr NumberOption ledgerDecimals{Sysmark::Three, 242};
inline constexpr Choice<VoucherNumbering> voucherNumbering{Sysmark::Three, 243};
/// With the periodic inventory, the trial balance works the inventory and the cost of sales out.
inline constexpr Flag trialInventoryAdjustment{Sysmark::Three, 247};
/// The income statement counts the closing vouchers too.
inline constexpr Flag incomeKeepsClosingVouchers{Sysmark::Three, 249};
/// The continuous ledger leaves out accounts without lines.
inline constexpr Flag skipEmptyLedgers{Sysmark::Three, 250};
inline constexpr Choice<LineCleanUp> voucherLineCleanUp{Sysmark::Three, 297};
/// The statements take the heads of the accounts from the parameters, not the built-in ones.
inline constexpr Flag ownAccountHeads{Sysmark::Three, 300};
inline constexpr TextOption inventoryHead{Sysmark::Three, 309, 4};
inline constexpr TextOption currentProfitHead{Sysmark::Three, 317, 4};
inline constexpr TextOption priorProfitHead{Sysmark::Three, 321, 4};
inline constexpr TextOption costOfSalesHead{Sysmark::Three, 329, 4};
inline constexpr TextOption openingStockHead{Sysmark::Three, 333, 4};
inline constexpr TextOption purchasesHead{Sysmark::Three, 337, 4};
inline constexpr TextOption closingStockHead{Sysmark::Three, 341, 4};
inline constexpr Choice<MainMemo> mainMemo{Sysmark::Three, 348};
/// A line whose debit and credit are empty is offered the difference of the totals.
inline constexpr Flag offerDifference{Sysmark::Three, 349};
/// A memo that begins with it and a line number takes that line's memo. Unset ("0" or blank): none.
inline constexpr TextOption memoCopyMark{Sysmark::Three, 350};
/// Copying a line keeps the cursor where it was.
inline constexpr FlagUnless copyKeepsCursor{Sysmark::Three, 351};

/// Kept for the layouts; nothing acts on them.
inline constexpr Flag trialBeforeClosing{Sysmark::Three, 248};
inline constexpr Flag voucherUnruled{Sysmark::Three, 251};
inline constexpr Flag journalZeroShown{Sysmark::Three, 296};
inline constexpr Flag statementsUnruled{Sysmark::Three, 299};
inline constexpr TextOption salesHead{Sysmark::Three, 325, 4};
/// Cleared by every save of the ledger's parameters.
inline constexpr TextOption ledgerCleared{Sysmark::Three, 246};

/// The posting of documents to vouchers.
inline constexpr Flag postingOnDocumentDate{Sysmark::Four, 241};
inline constexpr Flag postingConvertsCurrency{Sysmark::Four, 247};
inline constexpr Flag inputTaxByPart{Sysmark::Four, 366};
inline constexpr Flag outputTaxByPart{Sysmark::Four, 367};
inline constexpr TextOption inputTaxPart{Sysmark::Four, 368, 10};
inline constexpr TextOption outputTaxPart{Sysmark::Four, 378, 10};

} // namespace option
} // namespace workshop
