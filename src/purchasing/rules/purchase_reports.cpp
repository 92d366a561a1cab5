/*
 * Turns period criteria into the rows of four reports. `within` makes the condition, `linesOf`
 * joins and reads the lines in the order asked for, and the public functions differ in table,
 * order and what they do afterwards: the slip listings thin out the tax, the totals fold the lines
 * into one row for each part. Purchases and returns share this path, since both come in as a
 * SupplierHeader and a SupplierLine.
 */
#include "purchasing/rules/purchase_reports.h"

#include "schema/trade/parts.h"
#include "schema/trade/purchases.h"
#include "schema/trade/suppliers.h"

namespace workshop {

const PurchaseReportLine purchaseReportLine{"pdayi"};

namespace {

const auto& row = purchaseReportLine;

/// The lines of the criteria with their supplier's and part's names and their slip's tax, in the order given.
/// The lines of the period and the suppliers; of the parts too, unless `anyPart`.
Condition within(const SupplierLine& line, const PurchaseReportCriteria& criteria, bool anyPart = false)
{
    // Holds the supplier range as well as the period, so `anyPart` drops the part range alone.
    const Condition dates = criteria.period.covers(line.tradedate) && criteria.suppliers.covers(line.supno);
    return anyPart ? dates : dates && criteria.parts.covers(line.goodno);
}

// Rewrites what it finds in the shape of PurchaseReportLine, so that callers reach purchases and
// returns alike through `row`.
RowSet linesOf(const Reader& reader, const SupplierHeader& header, const SupplierLine& line,
               const Condition& passing, std::vector<Order> order)
{
    Columns wanted = line.columns();
    wanted.insert(wanted.end(), {st::sup.supname, st::goods.goodname, header.tax});
    RowSet rows(row);
    for (const Row& found : reader.rows(from(line)
                                            .lookUp(st::sup.supno, line.supno)
                                            .lookUp(st::goods.goodno, line.goodno)
                                            .lookUp(header.tradeno, line.tradeno)
                                            .select(wanted)
                                            .where(passing)
                                            .orderBy(std::move(order))))
        rows.append(Row(row)).copyFrom(found);
    return rows;
}

/// Leaves each slip's tax on its last line, so that a column of it adds up to the slips' tax.
void taxOnLastLines(RowSet& rows)
{
    // Compares neighbours only, so the lines of a slip must stand together. Slips A, A, B with tax
    // 50, 50, 30 become 0, 50, 30, which adds up to 80. The last row is never changed, and no rows
    // or a single row pass untouched.
    for (int place = 0; place + 1 < rows.size(); ++place)
        if (rows[place][row.tradeno] == rows[place + 1][row.tradeno])
            rows[place].set(row.tax, 0);
}

Listed bySlip(const Reader& reader, const SupplierHeader& header, const SupplierLine& line,
              const Condition& passing)
{
    // The number in the order keeps slips of one day apart, as taxOnLastLines needs; `line_no`
    // makes the line that keeps the tax the highest one that passed the condition.
    RowSet rows = linesOf(reader, header, line, passing, {line.tradedate, line.tradeno, line.line_no});
    taxOnLastLines(rows);
    return rows;
}

} // namespace

NamedVariables<PurchaseReportCriteria> PurchaseReportCriteria::variables()
{
    using C = PurchaseReportCriteria;
    // The range of parts goes out under two pairs of names, both reading the same member.
    return {{"lcBdayno", &C::period, &Range<Date>::xbeginno},
            {"lcEdayno", &C::period, &Range<Date>::xendno},
            {"lcBsupno", &C::suppliers, &Range<QString>::xbeginno},
            {"lcEsupno", &C::suppliers, &Range<QString>::xendno},
            {"lcBgoodno", &C::parts, &Range<QString>::xbeginno},
            {"lcEgoodno", &C::parts, &Range<QString>::xendno},
            {"lcBtrano", &C::parts, &Range<QString>::xbeginno},
            {"lcEtrano", &C::parts, &Range<QString>::xendno},
            {"lnChk", &C::withReturns}};
}

Listed purchasesBySlip(const Reader& reader, const PurchaseReportCriteria& criteria)
{
    // The `true` leaves `criteria.parts` out, so a slip is listed with all its lines.
    return bySlip(reader, st::inp, st::ipitem, within(st::ipitem, criteria, true));
}

Listed purchasesByPart(const Reader& reader, const PurchaseReportCriteria& criteria)
{
    using st::ipitem;
    // Sorting by part scatters a slip's lines, so the tax is not thinned out here.
    return linesOf(reader, st::inp, ipitem, within(ipitem, criteria),
                   {ipitem.goodno, ipitem.tradedate, ipitem.supno, ipitem.tradeno, ipitem.line_no});
}

Listed returnsBySlip(const Reader& reader, const PurchaseReportCriteria& criteria)
{
    return bySlip(reader, st::inpback, st::ibitem, within(st::ibitem, criteria));
}

Listed purchaseTotals(const Reader& reader, const PurchaseReportCriteria& criteria)
{
    std::map<QString, Row> byPart;
    const auto add = [&](const RowSet& lines, int sign) {
        for (const Row& line : lines) {
            // A rate of zero counts as 1; otherwise the line's amount would come to nothing.
            const Decimal rate = line[row.exrate].isZero() ? Decimal(1) : line[row.exrate];
            // Rounded before adding: with no decimals, two lines of 10.4 give 10 + 10 = 20, not
            // 21.
            const Decimal amount =
                (line[row.tradeqty] * line[row.saleprice] * rate).rounded(criteria.decimals);
            auto [place, added] = byPart.try_emplace(line[row.goodno], line);
            Row& total = place->second;
            // The new row is a copy of the part's first line, so its figures are cleared before
            // that line is added like the others; its remaining fields stay as that line had them.
            if (added)
                total.set(row.tradeqty, 0).set(row.saleprice, 0);
            total.set(row.tradeqty, total[row.tradeqty] + line[row.tradeqty] * sign)
                .set(row.saleprice, total[row.saleprice] + amount * sign);
        }
    };
    // Purchases go first, so a part that was also returned keeps the other fields of a purchase
    // line. A part that was only returned gets a row with a negative quantity.
    add(linesOf(reader, st::inp, st::ipitem, within(st::ipitem, criteria), {st::ipitem.goodno}), +1);
    if (criteria.withReturns)
        add(linesOf(reader, st::inpback, st::ibitem, within(st::ibitem, criteria), {st::ibitem.goodno}), -1);
    RowSet rows(row);
    for (auto& [goodno, total] : byPart) {
        total.set(row.unit, reader.lookUp(st::goods.unit, st::goods.goodno, goodno));
        rows.append(total);
    }
    return rows;
}

} // namespace workshop
