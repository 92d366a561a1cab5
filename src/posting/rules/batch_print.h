// The print of a posted batch: each of its vouchers as the ledger prints it, one output for each.
#pragma once

#include "common/settings.h"
#include "ledger/rules/voucher_print.h"
#include "posting/rules/posting_kinds.h"

namespace workshop::posting {

/// The vouchers that the lines of the batch went into, in the order of their numbers.
QStringList batchVouchers(const Reader& reader, const PostingKind& kind, const QString& tranno);

/// How the ledger's settings print a batch's vouchers: its decimals, and its form, where the A4 form of
/// the accounting parameters prints on plain paper filled to pages of ten lines.
ledger::VoucherPrintCriteria batchVoucherCriteria(const Settings& settings);

} // namespace workshop::posting
