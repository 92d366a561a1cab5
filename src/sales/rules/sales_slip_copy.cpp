/*
 * Reads the header and lines of a stored quotation or slip into memory, then lays them over the
 * slip being entered: header columns first, lines next, sums last. The header columns are matched
 * by name, so one list serves both kinds of source. The source is read in full before the slip is
 * touched, so a refusal leaves the slip whole.
 */
#include "sales/rules/sales_slip_copy.h"

#include "common/options/documents.h"
#include "documents/rules/billing_month.h"
#include "documents/rules/goods_entry.h"
#include "documents/rules/lines.h"
#include "sales/rules/sales_slip.h"
#include "schema/trade/customers.h"
#include "schema/trade/quotations.h"
#include "schema/trade/sales.h"

namespace workshop {
namespace {

using st::ctm;
using st::opitem;
using st::outp;
using st::qitem;
using st::quot;

struct Source {
    Row header;
    RowSet lines;
};

// Nothing when the number has no header. A header without lines is still a source, and the slip
// then ends up with blank rows only.
std::optional<Source> readSource(const Reader& reader, SlipSource kind, const QString& number)
{
    if (kind == SlipSource::Quotation) {
        const auto header = reader.find(quot.quotno, number);
        if (!header)
            return std::nullopt;
        return Source{*header,
                      reader.rows(from(qitem).where(qitem.quotno == number).orderBy({qitem.line_no}))};
    }
    const auto header = reader.find(outp.tradeno, number);
    if (!header)
        return std::nullopt;
    return Source{*header, reader.rows(st::opitem_v.query(number))};
}

/// The columns of the source's header that a slip without a customer takes, by name.
Columns takenWithCustomer(SlipSource kind)
{
    Columns columns{outp.curtype, outp.exrate, outp.payment, outp.ctmno};
    if (kind == SlipSource::EarlierSlip)
        for (const Column& column : Columns{outp.remark, outp.recpno, outp.sender, outp.salesno, outp.stno,
                                            outp.taxmark, outp.sendtype, outp.monthsec, outp.tradedate})
            columns.push_back(column);
    return columns;
}

} // namespace

Query quotationsOf(const QString& ctmno)
{
    return from(quot)
        .lookUp(ctm.ctmno, quot.ctmno)
        .select({quot.quotno, quot.datadate, quot.ctmno, ctm.ctmname, quot.tamount, quot.vaidity})
        .where(quot.ctmno == ctmno)
        .orderBy({quot.datadate});
}

bool hasPartLine(const Record& slip)
{
    return std::ranges::any_of(slip.lines(), [](const Row& line) { return !isBlank(line[opitem.goodno]); });
}

void copyIntoSlip(const Installation& installation, SlipSource kind, const QString& number, Record& slip)
{
    const auto source = readSource(installation.store, kind, number);
    if (!source)
        throw Refusal("S 無資料");
    Row& header = slip.header;
    // A column that the source's table lacks, or its row does not hold, yields the slip's own
    // value, so setting it changes nothing.
    const auto sourceValue = [&](const Column& column) {
        const Column* same = source->header.table().findColumn(QString(column.name()));
        return same && source->header.has(*same) ? source->header.value(*same) : header.value(column);
    };
    if (isBlank(header[outp.ctmno])) {
        for (const Column& column : takenWithCustomer(kind))
            header.setValue(column, sourceValue(column));
        // Looks up the customer number copied just above, so it must follow the loop.
        if (const auto customer = installation.store.find(ctm.ctmno, header[outp.ctmno])) {
            if (isBlank(header[outp.addresss]))
                header.set(outp.addresss, (*customer)[ctm.addresss]);
            // An earlier slip has already brought its own billing month with the copied columns; a
            // quotation's list has none, so it is worked out from the customer's day.
            if (kind == SlipSource::Quotation)
                fillBillingMonth(installation, outp, header, (*customer)[ctm.debtday].toInt());
        }
    } else if (sourceValue(outp.curtype) != header.value(outp.curtype)) {
        // The lines' prices are in the source's currency.
        header.setValue(outp.curtype, sourceValue(outp.curtype))
            .setValue(outp.exrate, sourceValue(outp.exrate));
    }

    RowSet& lines = slip.lines();
    lines.clear();
    for (const Row& line : source->lines)
        lines.append().copyFrom(line);
    // A setting of 5 adds 5 blank rows; 0 or less adds 20.
    const int blanks = installation.settings[option::blankLinesAfterCopy].toInt();
    for (int blank = 0; blank < (blanks > 0 ? blanks : 20); ++blank)
        lines.append();
    renumberLines(lines, opitem.line_no);
    // None of the copied header columns is an amount, so the sums have to be worked out from the
    // new lines.
    GoodsEntry(installation, salesSlipEntry, slip).recalculate(Tax::KeepTyped);
}

} // namespace workshop
