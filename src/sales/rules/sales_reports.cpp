#include "sales/rules/sales_reports.h"

#include "common/options/general.h"
#include "common/options/slips.h"
#include "sales/rules/sales_unit.h"
#include "schema/trade/customers.h"
#include "schema/trade/quotations.h"
#include "schema/trade/sales.h"

namespace workshop {

const SalesDetailLine salesDetailLine{"pdayoc"};
const QuotationDetailLine quotationDetailLine{"pdayqc"};

namespace {

/// The lines of sales or returns with their document's fields, dated by the lines' own dates.
RowSet detailLines(const Reader& reader, const CustomerHeader& header, const CustomerLine& line,
                   const Condition& wanted)
{
    RowSet rows(salesDetailLine);
    const RowSet lines = reader.rows(from(line).where(wanted));
    for (const Row& found : lines) {
        Row& row = rows.append(Row(salesDetailLine));
        row.copyFrom(found);
        if (const auto document = reader.find(header.tradeno, found[line.tradeno])) {
            row.set(salesDetailLine.tax, (*document)[header.tax])
                .set(salesDetailLine.salesno, (*document)[header.salesno])
                .set(salesDetailLine.remark, (*document)[header.remark])
                .set(salesDetailLine.frecpno, (*document)[header.recpno]);
        }
        row.set(salesDetailLine.ctmname, reader.lookUp(st::ctm.ctmname, st::ctm.ctmno, found[line.ctmno]));
        row.set(salesDetailLine.iamount, found[line.saleprice] * found[line.tradeqty]);
    }
    return rows;
}

/// Sorted so that the lines of one document stand together; its tax stays on the last of them.
void taxOnce(RowSet& rows, bool byCustomer)
{
    const auto& row = salesDetailLine;
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& one, const Row& other) {
        const auto key = [&](const Row& line) {
            return std::tuple(byCustomer ? QString(line[row.ctmno]) : QString(), line[row.tradedate],
                              QString(line[row.tradeno]));
        };
        return key(one) < key(other);
    });
    for (int place = 0; place + 1 < rows.size(); ++place)
        if (rows[place][row.tradeno] == rows[place + 1][row.tradeno])
            rows[place].set(row.tax, 0);
}

} // namespace

NamedVariables<SalesDetailCriteria> SalesDetailCriteria::variables()
{
    using C = SalesDetailCriteria;
    return {{"xBeginno", &C::period, &Range<Date>::xbeginno},
            {"xEndno", &C::period, &Range<Date>::xendno},
            {"lcBctmno", &C::customers, &Range<QString>::xbeginno},
            {"lcEctmno", &C::customers, &Range<QString>::xendno},
            {"lcBgoodno", &C::parts, &Range<QString>::xbeginno},
            {"lcEgoodno", &C::parts, &Range<QString>::xendno},
            {"lnOrder", &C::order},
            {"lcBdayno", &C::period, &Range<Date>::xbeginno},
            {"lcEdayno", &C::period, &Range<Date>::xendno},
            {"lcBsalno", [](const C& criteria) { return Value(criteria.salesno.trimmed()); }},
            {"lcNote", [](const C& criteria) { return Value(criteria.note.trimmed()); }}};
}

Listed quotationHistory(const Reader& reader, const SalesDetailCriteria& criteria)
{
    using st::qitem;
    using st::quot;
    RowSet rows(quotationDetailLine);
    for (const Row& line : reader.rows(from(qitem).where(criteria.period.covers(qitem.datadate) &&
                                                         criteria.parts.covers(qitem.goodno) &&
                                                         criteria.customers.covers(qitem.ctmno)))) {
        Row& row = rows.append(Row(quotationDetailLine));
        row.copyFrom(line);
        if (const auto quotation = reader.find(quot.quotno, line[qitem.quotno]))
            row.set(quotationDetailLine.tax, (*quotation)[quot.tax])
                .set(quotationDetailLine.tamount, (*quotation)[quot.tamount])
                .set(quotationDetailLine.ctmno, (*quotation)[quot.ctmno])
                .set(quotationDetailLine.datadate, (*quotation)[quot.datadate]);
        row.set(quotationDetailLine.ctmname,
                reader.lookUp(st::ctm.ctmname, st::ctm.ctmno, row[quotationDetailLine.ctmno]));
    }
    const auto& row = quotationDetailLine;
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& one, const Row& other) {
        return std::tuple(QString(one[row.ctmno]), one[row.datadate]) <
               std::tuple(QString(other[row.ctmno]), other[row.datadate]);
    });
    return rows;
}

namespace {

/// In sales units, a line shows its sales quantity and price and charges as the slip in sales units does.
void inSalesUnits(const SalesDetailCriteria& criteria, RowSet& rows)
{
    if (!criteria.settings || (*criteria.settings)[option::salesSlipForm] != SalesSlipForm::SalesUnits)
        return;
    for (Row& row : rows) {
        if (row[salesDetailLine.pqty1].isZero())
            continue;
        Row asSold(st::opitem);
        asSold.copyFrom(row);
        row.set(salesDetailLine.iamount, unitLineAmount(*criteria.settings, asSold))
            .set(salesDetailLine.tradeqty, row[salesDetailLine.pqty1])
            .set(salesDetailLine.saleprice, row[salesDetailLine.saleprice2]);
    }
}

} // namespace

Listed salesDetail(const Reader& reader, const SalesDetailCriteria& criteria)
{
    using st::opitem;
    RowSet rows =
        detailLines(reader, st::outp, opitem,
                    criteria.period.covers(opitem.tradedate) && criteria.customers.covers(opitem.ctmno));
    inSalesUnits(criteria, rows);
    taxOnce(rows, criteria.order == SalesDetailOrder::ByCustomer);
    return rows;
}

Listed salespersonDetail(const Reader& reader, const SalesDetailCriteria& criteria)
{
    using st::opitem;
    RowSet rows = detailLines(reader, st::outp, opitem, criteria.period.covers(opitem.tradedate));
    if (const QString salesno = criteria.salesno.trimmed(); !salesno.isEmpty())
        rows.removeIf(
            [&](const Row& row) { return QString(row[salesDetailLine.salesno]).trimmed() != salesno; });
    taxOnce(rows, false);
    if (rows.isEmpty())
        throw Refusal("S無資料");
    const int decimals = criteria.settings ? (*criteria.settings)[option::amountDecimals].toInt() : 0;
    Decimal tax, amount;
    for (const Row& row : rows) {
        const Decimal rate = row[salesDetailLine.exrate].isZero() ? Decimal(1) : row[salesDetailLine.exrate];
        tax += (row[salesDetailLine.tax] * rate).rounded(0);
        amount += (row[salesDetailLine.tradeqty] * row[salesDetailLine.saleprice] * rate).rounded(decimals);
    }
    return {std::move(rows), {{"nTaxamt", tax}, {"nAmtamt", amount}}};
}

Listed partSalesDetail(const Reader& reader, const SalesDetailCriteria& criteria)
{
    using st::opitem;
    RowSet rows =
        detailLines(reader, st::outp, opitem,
                    criteria.period.covers(opitem.tradedate) && criteria.parts.covers(opitem.goodno) &&
                        criteria.customers.covers(opitem.ctmno));
    if (const QString note = criteria.note.trimmed(); !note.isEmpty())
        rows.removeIf(
            [&](const Row& row) { return !QString(row[salesDetailLine.rem]).trimmed().contains(note); });
    inSalesUnits(criteria, rows);
    const auto& row = salesDetailLine;
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& one, const Row& other) {
        return std::tuple(QString(one[row.goodno]), one[row.tradedate], QString(one[row.ctmno])) <
               std::tuple(QString(other[row.goodno]), other[row.tradedate], QString(other[row.ctmno]));
    });
    return rows;
}

Listed salesReturnDetail(const Reader& reader, const SalesDetailCriteria& criteria)
{
    using st::obitem;
    RowSet rows =
        detailLines(reader, st::outback, obitem,
                    criteria.period.covers(obitem.tradedate) && criteria.parts.covers(obitem.goodno) &&
                        criteria.customers.covers(obitem.ctmno));
    taxOnce(rows, false);
    return rows;
}

} // namespace workshop
