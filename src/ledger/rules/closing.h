// The closing of a period and the import of another installation's ledger: work on the whole ledger, each
// under sole use, after a dated backup, in one transaction.
#pragma once

#include "common/installation.h"
#include "common/sole_use.h"

namespace workshop::ledger {

/// Sole use of the installation, then a consistent copy of the data as `bak/<name>.db`. Throws Refusal while
/// somebody else works, or when the copy cannot be made; nothing is changed then.
SoleUse secureLedger(Installation& installation, const QString& backupName);

/// What the closing screen shows before it runs.
struct ClosingPeriod {
    Date start; ///< the earliest voucher line; blank when there is none
    Date last;  ///< the latest voucher line
};
ClosingPeriod closingPeriod(const Reader& reader);

/// Closes the vouchers up to `end`: the period's profit into the current profit and on into the prior profit,
/// the real accounts' balances as the new openings, the nominal ones zero, the inventory value carried
/// (periodic method), the vouchers and the chart as it stood into the history. Refuses, changing nothing,
/// when the period spans two years, a value it needs is missing, the new openings would not balance, or the
/// year's closing has nothing left to close.
void closeLedger(Installation& installation, const Date& end);

/// Replaces the vouchers, the chart and the counters by those of another folder: the table files acc,
/// acitem, items and seqno (Big5 text), or another installation's data. Refuses an empty folder, this
/// installation's own data and a folder that lacks one of them, changing nothing.
void importLedger(Installation& installation, const QString& folder);

} // namespace workshop::ledger
