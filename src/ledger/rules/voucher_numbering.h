// Voucher numbers: the date's prefix and a serial that starts again for each prefix, counted in `seqno`.
// The voucher screen and the posting saves number by the same function, so no number is given twice.
#pragma once

#include "common/options/ledger.h"
#include "common/settings.h"
#include "store/store.h"

namespace workshop::ledger {

/// The letter, the date's digits and the serial's width of a voucher date under the settings. Posting
/// numbers typed vouchers by month. Refuses an empty date.
struct VoucherPeriod {
    QString letter;
    QString prefix;
    int serialDigits = 4;
};
VoucherPeriod voucherPeriod(const Settings& settings, const Date& date);

/// The number that a take would give now; nothing is written.
QString previewVoucherNumber(const Reader& reader, const Settings& settings, const Date& date);
/// Takes the next free number and writes it into the counter, within the caller's transaction: the counter
/// row stays locked until it ends. Numbers held by vouchers are stepped over by 1, 2, 3… Refuses when the
/// serials of the period are used up.
QString takeVoucherNumber(Transaction& tx, const Settings& settings, const Date& date);

} // namespace workshop::ledger
