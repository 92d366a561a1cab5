// A voucher as it is typed and saved: its header and its lines.
#pragma once

#include "common/options/ledger.h"
#include "common/settings.h"
#include "store/store.h"

namespace workshop::ledger {

/// The header of `acc` and its lines of `acitem`, as read or as typed.
struct VoucherDraft {
    Row header;
    RowSet lines;
};

/// A new, empty voucher of the day.
VoucherDraft newVoucher(const Date& today);
/// The stored voucher with its lines in line order.
VoucherDraft readVoucher(const Reader& reader, const QString& accno);

/// Drops the lines that the clean-up rule drops, for good: they leave the draft even when the save is
/// refused. An account of the dash alone counts as blank.
void cleanUpLines(RowSet& lines, LineCleanUp rule);
/// A main account typed by its four digits, with or without the hyphen: 1201 and 1201- are 1201-000.
QString mainAccountOf(const QString& typed);
/// A memo that begins with the copy mark and a line number takes that line's memo.
QString copiedMemo(const RowSet& lines, const QString& memo, const QString& mark);
/// The copy mark in force; empty when unset ("0" or blank).
QString memoCopyMark(const Settings& settings);

/// Within the save's transaction: cleans the lines up, refuses an empty or unbalanced voucher, numbers a new
/// one by its date, refuses a typed number that is blank or taken, renumbers the lines 1..n in the order of
/// their numbers, and fills in the totals and the main memo. Returns the number.
QString completeVoucher(Transaction& tx, const Settings& settings, Row& header, RowSet& lines);
/// Cleans the draft's lines up for good, then completes a copy and writes header and lines in one
/// transaction. Returns the number; the draft then holds what was stored.
QString saveVoucher(Store& store, const Settings& settings, VoucherDraft& draft);
/// Deletes the header and every line of the voucher in one transaction.
void deleteVoucher(Store& store, const QString& accno);

} // namespace workshop::ledger
