#include "repair/rules/copies.h"

#include "documents/rules/billing_month.h"
#include "repair/rules/entry.h"
#include "repair/rules/estimate.h"
#include "repair/rules/order.h"

namespace workshop {
namespace {

using rv::orvitem;
using rv::outrv;

/// An estimate knows no closing day, so its order is billed by the calendar month.
constexpr int endOfMonth = 30;

/// What an order takes from either source.
Columns visitAndTotals(const RepairHeader& header)
{
    return {header.carno,    header.ctmno,    header.rvkindno, header.inmile, header.poutdate,
            header.pouttime, header.rvdest,   header.salesno,  header.chk5k,  header.psamount,
            header.pwamount, header.pdamount, header.amount,   header.tax,    header.tamount};
}

/// Returns the source's header.
Row copyFrom(const Installation& installation, const RepairKind& kind, const QString& tradeno, Record& order)
{
    const auto source = readDocument(installation.store, kind.document, tradeno);
    if (!source)
        throw Refusal("W此資料不在檔內");

    const Columns sourceColumns = visitAndTotals(kind.header);
    const Columns orderColumns = visitAndTotals(outrv);
    for (size_t place = 0; place < orderColumns.size(); ++place)
        order.header.setValue(orderColumns[place], source->header.value(sourceColumns[place]));

    const LineKeys keys = RepairEntry(installation, repairOrders, order).lineKeys();
    order.lines().clear();
    for (const Row& line : source->lines())
        keys.draw(order.header, order.lines().append().copyFrom(line));
    return source->header;
}

/// The source may have had another tick or rate. Its tax stands only if somebody typed it; otherwise the
/// order shows the tax that its save will store.
void retax(const Settings& settings, const RepairHeader& fields, const Row& source, Row& order)
{
    if (!hasTypedTax(settings, fields, source, taxRate(settings, source[fields.taxrate])))
        setAmount(settings, outrv, order, order[outrv.amount], taxRate(settings, order[outrv.taxrate]),
                  Tax::Computed);
}

} // namespace

bool hasFilledLine(const Record& order)
{
    return std::ranges::any_of(order.lines(), [](const Row& line) { return !isBlank(line[orvitem.goodno]); });
}

void copyEarlierOrder(const Installation& installation, const QString& tradeno, Record& order)
{
    const Row earlier = copyFrom(installation, repairOrders, tradeno, order);
    for (const Column& column :
         Columns{outrv.tradedate, outrv.intime, outrv.unpay, outrv.monthsec, outrv.recpno})
        order.header.setValue(column, earlier.value(column));
    retax(installation.settings, outrv, earlier, order.header);
}

void importEstimate(const Installation& installation, const QString& tradeno, Record& order)
{
    const Row estimate = copyFrom(installation, repairEstimates, tradeno, order);
    order.header.set(outrv.qtradeno, tradeno).set(outrv.taxmark, estimate[rv::quotrv.taxmark]);
    retax(installation.settings, rv::quotrv, estimate, order.header);
    order.header.set(outrv.unpay, order.header[outrv.tamount]);
    fillBillingMonth(installation, outrv, order.header, endOfMonth);
    renumberLines(order.lines(), orvitem.line_no);
}

} // namespace workshop
