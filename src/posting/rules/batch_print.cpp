/*
 * Supplies what the print of a batch needs: the numbers of its vouchers, read from its stored
 * lines, and the print criteria, taken from the ledger's settings.
 */
#include "posting/rules/batch_print.h"

#include "common/options/ledger.h"

namespace workshop::posting {

QStringList batchVouchers(const Reader& reader, const PostingKind& kind, const QString& tranno)
{
    const sg::BatchEntry& entries = kind.entries;
    QStringList numbers;
    // A voucher can have several lines, hence distinct; lines without a voucher number are left
    // out.
    for (const Row& line : reader.rows(from(entries)
                                           .select({entries.accno})
                                           .where(entries.tranno == tranno && entries.accno != "")
                                           .distinct()
                                           .orderBy({entries.accno})))
        numbers << line[entries.accno];
    return numbers;
}

ledger::VoucherPrintCriteria batchVoucherCriteria(const Settings& settings)
{
    ledger::VoucherPrintCriteria criteria;
    // A setting of 7 prints 4 decimals, a negative one none.
    criteria.decimals = std::clamp(settings[option::ledgerDecimals].toInt(), 0, 4);
    criteria.form = settings[option::voucherForm];
    if (criteria.form == VoucherForm::A4)
        criteria.form = VoucherForm::Plain;
    return criteria;
}

} // namespace workshop::posting
