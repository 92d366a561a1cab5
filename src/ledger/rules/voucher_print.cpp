/*
 * Prepares a voucher for its printed form: the lines go out as rows and the header as named
 * variables beside them. The form chosen decides both the layout and the page length, so the two
 * functions that read it must agree. A range is printed by listing its numbers with vouchersIn and
 * using each as the accno of a print.
 */
#include "ledger/rules/voucher_print.h"

#include "schema/ledger/accounts.h"
#include "schema/ledger/vouchers.h"

namespace workshop::ledger {

using ga::acc;
using ga::acitem;

NamedVariables<VoucherPrintCriteria> VoucherPrintCriteria::variables()
{
    using C = VoucherPrintCriteria;
    return {{"cPridec", [](const C& c) { return Value(QString::number(c.decimals)); }},
            {"cPripic", [](const C& c) {
                 // The picture is 14 characters wide either way: 2 decimals give eleven nines, a
                 // point and two nines. Decimals must stay below 14, or the first count turns
                 // negative.
                 return Value(c.decimals == 0
                                  ? QString(14, '9')
                                  : QString(13 - c.decimals, '9') + '.' + QString(c.decimals, '9'));
             }}};
}

QString voucherLayout(VoucherForm form)
{
    switch (form) {
    case VoucherForm::Preprinted:
        return "rpaccform";
    case VoucherForm::A5:
        return "rpaccfmta5";
    case VoucherForm::A4:
        return "rpaccfmta4";
    default:
        return "rpaccfmt";
    }
}

int voucherLinesPerPage(VoucherForm form)
{
    // Zero means no fixed page length, and voucherPrint then sets no page count.
    return form == VoucherForm::A4 ? 0 : 10;
}

Listed voucherPrint(const Reader& reader, const VoucherPrintCriteria& criteria)
{
    const auto header = reader.first(from(acc).where(acc.accno == criteria.accno));
    // An unknown number gives an empty list without variables, where readVoucher would refuse.
    if (!header)
        return RowSet(acitem);
    RowSet lines = reader.rows(from(acitem)
                                   .lookUp(ga::items.itemno, acitem.itemno)
                                   .where(acitem.accno == criteria.accno)
                                   .orderBy({acitem.line_no}));
    const Row& h = *header;
    const int perPage = voucherLinesPerPage(criteria.form);
    // The totals are summed from the lines read here, not taken from the header's stored tpricea
    // and tpriceb.
    std::map<QString, Value> variables{{"cAccno", h[acc.accno]},
                                       {"cTitleno", h[acc.titleno]},
                                       {"dAccdate", h[acc.accdate]},
                                       {"dIndate", h[acc.indate]},
                                       {"nPno", h[acc.pno]},
                                       {"cCheckman", h[acc.checkman]},
                                       {"cAcsource", h[acc.acsource]},
                                       {"cTradeno", h[acc.tradeno]},
                                       {"cMemo", h[acc.memo]},
                                       {"nTpricea", lines.sum(acitem.pricea)},
                                       {"nTpriceb", lines.sum(acitem.priceb)}};
    // The division is rounded up: 20 lines fill 2 pages and 21 need 3.
    if (perPage > 0)
        variables["nTotalpage"] = Decimal((lines.size() + perPage - 1) / perPage);
    Listed listed(lines, variables);
    listed.found = 1; // a voucher without lines still prints its header
    return listed;
}

QStringList vouchersIn(const Reader& reader, const Range<QString>& numbers)
{
    QStringList found;
    // Only the number is read, since each voucher's print fetches its own header and lines.
    for (const Row& header : reader.rows(from(acc).select({acc.accno}).where(numbers.covers(acc.accno))))
        found << header[acc.accno];
    return found;
}

} // namespace workshop::ledger
