/*
 * Lists receipts, receivables on sales and receivables on repair orders, and hands the criteria of
 * each list to its report as named variables. Receipts of both sorts come from one query. The two
 * lists of sales and returns turn each document into a row of `outp`, so that both kinds can stand
 * in one set, and then sort that set in memory by a text key. Repair orders are sorted by the
 * store and filtered as they are read.
 */
#include "accounts/rules/receivable_reports.h"

#include "core/big5.h"
#include "documents/rules/settlement.h"
#include "schema/repair/orders.h"
#include "schema/repair/receipts.h"
#include "schema/trade/customers.h"
#include "schema/trade/sales.h"
#include "schema/trade/settlements.h"

namespace workshop {

NamedVariables<ReceiptReportCriteria> ReceiptReportCriteria::variables()
{
    using C = ReceiptReportCriteria;
    return {{"xBeginno", &C::period, &Range<Date>::xbeginno},
            {"xEndno", &C::period, &Range<Date>::xendno},
            {"lcBctmno", &C::customers, &Range<QString>::xbeginno},
            {"lcEctmno", &C::customers, &Range<QString>::xendno},
            {"lnKind", &C::kind}};
}

namespace {

/// The receipts of a period and of a range of customers, by date and number, with the customer's name.
Query receiptsQuery(const ReceiptHeader& receipts, const Range<Date>& period, const Range<QString>& customers)
{
    // A copy of the header's columns, so that adding the customer's name leaves the table as it
    // is.
    Columns wanted = receipts.columns();
    wanted.push_back(st::ctm.ctmname);
    return from(receipts)
        .lookUp(st::ctm.ctmno, receipts.ctmno)
        .select(wanted)
        .where(period.covers(receipts.datadate) && customers.covers(receipts.ctmno))
        .orderBy({receipts.datadate, receipts.cashino});
}

} // namespace

Listed receiptsOfPeriod(const Reader& reader, const ReceiptReportCriteria& criteria)
{
    return reader.rows(receiptsQuery(st::cashin, criteria.period, criteria.customers));
}

namespace {

using st::outback;
using st::outp;

/// A sale or a return as a row of `outp`: a return's money is negative, its total is not, and its invoice
/// number tells whether it was offset. A sale's invoice number is blank.
Row documentRow(const Row& document, bool isReturn)
{
    Row row(outp);
    row.copyFrom(document);
    // Cleared on both kinds, because isReturnRow() takes any text in this field for the sign of a
    // return. A sale that kept its own number would be sorted as one.
    row.set(outp.recpno, QString());
    if (isReturn) {
        // A return of 100 with 5 tax gets the amounts -100 and -5, but its `tamount` stays as it
        // was stored.
        for (const Number* field : {&outp.amount, &outp.tax, &outp.moneypay, &outp.discount})
            row.set(*field, -row[*field]);
        // The mark is read from the document and not from the copy, as it is a field of `outback`.
        // Mark 1 stands for a return not yet offset.
        row.set(outp.recpno, document[outback.paymark] == 1 ? "退貨未沖" : "退貨已沖");
    }
    return row;
}

// Holds only for rows that documentRow() made.
bool isReturnRow(const Row& row)
{
    return !isBlank(row[outp.recpno]);
}

/// Orders rows by their keys, then a sale before a return of the same number. Each row's key is made once:
/// made at each comparison, the keys of ten years of documents took longer than reading them.
void sortRows(RowSet& rows, const std::function<QString(const Row&)>& key)
{
    // Points into the rows being sorted, so nothing may be added to or removed from them until the
    // new order is built.
    struct Sorted {
        QString key;
        bool isReturn;
        Row* row;
    };
    std::vector<Sorted> sorted;
    sorted.reserve(rows.size());
    // The number follows the key directly, so a key must have a fixed width. Unpadded, customer
    // "A1" with number "5" would give "A15" and land after customer "A12" with number "9", which
    // gives "A129".
    for (Row& row : rows)
        sorted.push_back({key(row) + QString(row[outp.tradeno]), isReturnRow(row), &row});
    // Stable, so rows alike in key and kind stay in the order in which they were appended: sales
    // as read, then returns as read.
    std::ranges::stable_sort(sorted, [](const Sorted& one, const Sorted& other) {
        if (one.key != other.key)
            return one.key < other.key;
        return !one.isReturn && other.isReturn;
    });
    // From here the old rows are emptied one by one; they must not be read again before the new
    // set replaces them.
    std::vector<Row> inOrder;
    inOrder.reserve(sorted.size());
    for (const Sorted& each : sorted)
        inOrder.push_back(std::move(*each.row));
    rows = RowSet(rows.table(), std::move(inOrder));
}

// Year, month and day with leading zeros compare as text in the order of time: 5 March 2024 is
// "20240305". An empty date gives eight blanks, keeping the width and sorting before all digits.
QString dateKey(const Date& date)
{
    return date.isEmpty() ? QString(8, ' ')
                          : QString::asprintf("%04d%02d%02d", date.year(), date.month(), date.day());
}

// Ten is the width of a customer number, so whatever follows it in a sort key starts at the same
// place.
QString padded(const QString& code)
{
    return big5::padRight(code, 10);
}

} // namespace

NamedVariables<ReceivablesOfMonthsCriteria> ReceivablesOfMonthsCriteria::variables()
{
    using C = ReceivablesOfMonthsCriteria;
    // Both months are cut to four characters, as in the list itself, so that the report shows the
    // bounds that were used.
    return {{"lcBmonth", [](const C& criteria) { return Value(criteria.firstMonth.left(4).trimmed()); }},
            {"lcEmonth", [](const C& criteria) { return Value(criteria.lastMonth.left(4).trimmed()); }},
            {"xBeginno", [](const C& criteria) { return Value(padded(criteria.customers.xbeginno)); }},
            {"xEndno", [](const C& criteria) { return Value(padded(criteria.customers.xendno)); }}};
}

Listed receivablesOfMonths(const Reader& reader, const ReceivablesOfMonthsCriteria& criteria)
{
    const QString first = criteria.firstMonth.left(4).trimmed();
    const QString last = criteria.lastMonth.left(4).trimmed();
    // Months are compared as texts of at most four characters: from "2401" to "2403", a document
    // of "240215" counts as "2402" and is taken.
    const auto inMonths = [&](const Row& document, const Code& month) {
        const QString own = QString(document[month]).left(4).trimmed();
        return own >= first && own <= last;
    };
    RowSet rows(outp);
    for (const Row& sale : reader.rows(from(outp).where(criteria.customers.covers(outp.ctmno))))
        if (inMonths(sale, outp.monthsec) && (criteria.listsSettled || !openAmount(outp, sale).isZero()))
            rows.append(documentRow(sale, false));
    // Whether a return is open is a stored mark, so the query can test it. For a sale it has to be
    // worked out from its amounts, row by row, as above.
    Query returns = from(outback).where(criteria.customers.covers(outback.ctmno));
    if (!criteria.listsSettled)
        returns = returns.where(outback.paymark == 1);
    for (const Row& sentBack : reader.rows(returns))
        if (inMonths(sentBack, outback.monthsec))
            rows.append(documentRow(sentBack, true));

    const bool one = criteria.isOneCustomer();
    // The month comes first in either case. For one customer the customer number would not tell
    // the rows apart, so the date takes its place; sortRows() adds the document number.
    sortRows(rows, [one](const Row& row) {
        return QString(row[outp.monthsec]).left(4).leftJustified(4) +
               (one ? dateKey(row[outp.tradedate]) : padded(row[outp.ctmno]));
    });
    // The variable is there even with several customers or one not on file, and is then blank.
    std::map<QString, Value> variables{{"lcCtmname", QString()}};
    if (one)
        if (const auto customer = reader.find(st::ctm.ctmno, criteria.customers.xbeginno))
            variables["lcCtmname"] = QString((*customer)[st::ctm.ctmname]).trimmed();
    return {std::move(rows), std::move(variables)};
}

NamedVariables<ReceivablesOfPeriodCriteria> ReceivablesOfPeriodCriteria::variables()
{
    using C = ReceivablesOfPeriodCriteria;
    // In the order of SettledState, whose values start at 1, hence the subtraction below.
    // QStringList::value gives an empty text for an index outside the list.
    static const QStringList states{"已沖", "未沖", "全部"};
    return {{"cBctmno", &C::customers, &Range<QString>::xbeginno},
            {"cEctmno", &C::customers, &Range<QString>::xendno},
            {"dBdate", &C::period, &Range<Date>::xbeginno},
            {"dEdate", &C::period, &Range<Date>::xendno},
            {"cStno", [](const C& criteria) { return Value(padded(criteria.warehouse)); }},
            {"nOpkey1", &C::state},
            {"nOpkey2", &C::order},
            {"nChkbox", [](const C& criteria) { return Value(Decimal(criteria.hasSubtotals() ? 1 : 0)); }},
            {"cPtype", [](const C& criteria) { return Value(states.value(criteria.state.chosen - 1)); }}};
}

Listed receivablesOfPeriod(const Reader& reader, const ReceivablesOfPeriodCriteria& criteria)
{
    const SettledState state = criteria.state.value();
    const QString warehouse = criteria.warehouse.trimmed();
    // A blank warehouse takes every document. Both sides are trimmed, so blanks around a stored
    // code do not matter.
    const auto wanted = [&](const Row& document, const Code& stno) {
        return warehouse.isEmpty() || QString(document[stno]).trimmed() == warehouse;
    };
    RowSet rows(outp);
    for (const Row& sale : reader.rows(from(outp).where(criteria.customers.covers(outp.ctmno) &&
                                                        criteria.period.covers(outp.tradedate)))) {
        // Only an open amount of exactly zero is settled; an overpaid sale is listed among the
        // open ones. The test below then keeps a sale if this agrees with the state asked for, or
        // if all are wanted.
        const bool settled = openAmount(outp, sale).isZero();
        if (wanted(sale, outp.stno) &&
            (state == SettledState::All || settled == (state == SettledState::Settled)))
            rows.append(documentRow(sale, false));
    }
    Query returns = from(outback).where(criteria.customers.covers(outback.ctmno) &&
                                        criteria.period.covers(outback.tradedate));
    // The marks run opposite to the states: settled is 1 in SettledState but 2 on a return, and
    // open is 2 there but 1 here.
    if (state != SettledState::All)
        returns = returns.where(outback.paymark == (state == SettledState::Settled ? 2 : 1));
    for (const Row& sentBack : reader.rows(returns))
        if (wanted(sentBack, outback.stno))
            rows.append(documentRow(sentBack, true));

    // Each key has a fixed width, as sortRows() needs. A new order must have its own case, or the
    // rows stay with all sales before all returns.
    switch (criteria.order.value()) {
    case ReceivablesOrder::CustomerAndDate:
        sortRows(rows, [](const Row& row) { return padded(row[outp.ctmno]) + dateKey(row[outp.tradedate]); });
        break;
    case ReceivablesOrder::CustomerAndMonth:
        sortRows(rows, [](const Row& row) {
            return padded(row[outp.ctmno]) + QString(row[outp.monthsec]).left(4).leftJustified(4);
        });
        break;
    // The key is only the date; the number comes from sortRows().
    case ReceivablesOrder::DateAndNumber:
        sortRows(rows, [](const Row& row) { return dateKey(row[outp.tradedate]); });
        break;
    }
    return rows;
}

NamedVariables<RepairReceivablesCriteria> RepairReceivablesCriteria::variables()
{
    using C = RepairReceivablesCriteria;
    return {{"lcBmonth", [](const C& criteria) { return Value(criteria.firstMonth.left(10).trimmed()); }},
            {"lcEmonth", [](const C& criteria) { return Value(criteria.lastMonth.left(10).trimmed()); }},
            {"xBeginno", [](const C& criteria) { return Value(padded(criteria.customers.xbeginno)); }},
            {"xEndno", [](const C& criteria) { return Value(padded(criteria.customers.xendno)); }},
            {"lcBdayno", &C::period, &Range<Date>::xbeginno},
            {"lcEdayno", &C::period, &Range<Date>::xendno},
            {"lnOpkey", &C::basis}};
}

Listed repairReceivables(const Reader& reader, const RepairReceivablesCriteria& criteria)
{
    using rv::outrv;
    const bool byMonths = criteria.basis == RepairReceivablesBasis::Months;
    // The dates limit the list only when it goes by period, the months only when it goes by
    // months; the customers do in both cases.
    Query orders = from(outrv).where(criteria.customers.covers(outrv.ctmno));
    if (!byMonths)
        orders = orders.where(criteria.period.covers(outrv.tradedate));
    // Codes and dates in their stored form order as their padded texts do.
    orders = orders.orderBy(
        {byMonths ? outrv.monthsec : static_cast<const Column&>(outrv.tradedate), outrv.ctmno});
    const QString first = criteria.firstMonth.left(10).trimmed();
    const QString last = criteria.lastMonth.left(10).trimmed();
    // Months before the first are passed over in the file, but for those stored behind blanks, which the
    // check of each order below trims.
    if (byMonths && !first.isEmpty())
        orders = orders.where(outrv.monthsec >= first || outrv.monthsec < "!");
    const bool listsSettled = criteria.listsSettled;
    std::map<QString, Value> variables{{"lcCtmname", QString()}};
    if (criteria.customers.xbeginno == criteria.customers.xendno)
        if (const auto customer = reader.find(st::ctm.ctmno, criteria.customers.xbeginno))
            variables["lcCtmname"] = QString((*customer)[st::ctm.ctmname]).trimmed();
    // The filter holds copies of the bounds and flags, so it does not depend on this function's
    // locals if a stretch is read after the return.
    return Listed::inStretches(
        reader, orders,
        [byMonths, first, last, listsSettled](RowSet& found) {
            found.removeIf([&](const Row& order) {
                const QString month = QString(order[outrv.monthsec]).trimmed();
                // The order's month is cut to the length of each bound. With "2403" as the last
                // month, "240315" becomes "2403" and stays, while "2404" goes. A blank bound cuts
                // it to an empty text, which is neither less nor greater, so it excludes nothing.
                if (byMonths && (month.left(first.size()) < first || month.left(last.size()) > last))
                    return true;
                // Worked out from amount and tax: 1000 and 50 with 1000 paid and 50 allowed leave
                // zero, and the order is settled. An overpaid one is not zero and stays listed.
                const Decimal open =
                    order[outrv.amount] + order[outrv.tax] - order[outrv.moneypay] - order[outrv.discount];
                return !listsSettled && open.isZero();
            });
        },
        std::move(variables));
}

NamedVariables<RepairReceiptCriteria> RepairReceiptCriteria::variables()
{
    using C = RepairReceiptCriteria;
    return {{"lcBctmno", [](const C& criteria) { return Value(padded(criteria.customers.xbeginno)); }},
            {"lcEctmno", [](const C& criteria) { return Value(padded(criteria.customers.xendno)); }},
            {"lcBdayno", &C::period, &Range<Date>::xbeginno},
            {"lcEdayno", &C::period, &Range<Date>::xendno}};
}

Listed repairReceiptsOfPeriod(const Reader& reader, const RepairReceiptCriteria& criteria)
{
    // The same query as for sales receipts, on the repair receipts, read in stretches and with no
    // filter.
    return Listed::inStretches(reader, receiptsQuery(rv::cashinrv, criteria.period, criteria.customers));
}

} // namespace workshop
