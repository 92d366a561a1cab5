// The print of a voucher, one output for each, which the posting's prints use too.
#pragma once

#include "common/criteria.h"
#include "common/options/slips.h"

namespace workshop::ledger {

/// `paccfmt`, and each voucher of `ppriacc`.
struct VoucherPrintCriteria {
    QString accno;
    Range<QString> numbers; ///< `ppriacc`
    int decimals = 2;
    VoucherForm form = VoucherForm::Plain;

    static NamedVariables<VoucherPrintCriteria> variables();
};

/// The layout of the form, and whether it is filled to pages of ten lines.
QString voucherLayout(VoucherForm form);
int voucherLinesPerPage(VoucherForm form);

/// The lines of the voucher in line order, with `items.itemname`, and the header as variables.
Listed voucherPrint(const Reader& reader, const VoucherPrintCriteria& criteria);
/// The numbers of the range, in the order in which they are stored.
QStringList vouchersIn(const Reader& reader, const Range<QString>& numbers);

} // namespace workshop::ledger
