/*
 * Makes the detail lists and totals of sales, returns, quotations and deliveries from stored lines
 * and their headers. For sales and returns, detailQuery() joins the two and addDetailRows() turns
 * the result into report rows, either a stretch at a time through detailInStretches() or all at
 * once through detailLines(). The join repeats a document's tax on each of its lines, so rows must
 * stand in document order before taxOnLastLine() can reduce it to one. The delivery, picking and
 * totals reports pass their finished lists to `emit`, and can give several.
 */
#include "sales/rules/sales_reports.h"

#include "common/options/documents.h"
#include "common/options/general.h"
#include "common/options/slips.h"
#include "sales/rules/sales_unit.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/quotations.h"
#include "schema/trade/sales.h"

namespace workshop {

const SalesDetailLine salesDetailLine{"pdayoc"};
const QuotationDetailLine quotationDetailLine{"pdayqc"};

namespace {

/// The lines of sales or returns with their document's tax, salesperson, remark and invoice number and their
/// customer's name, looked up as they are read.
Query detailQuery(const CustomerHeader& header, const CustomerLine& line, const Condition& wanted)
{
    // addDetailRows() and the salesperson filter read these header fields from the joined row, so
    // a field dropped here is missing there.
    Columns columns = line.columns();
    for (const Column* looked : std::initializer_list<const Column*>{
             &header.tax, &header.salesno, &header.remark, &header.recpno, &st::ctm.ctmname})
        columns.push_back(*looked);
    // The customer is looked up by the line's own code, not the header's.
    return from(line)
        .lookUp(header.tradeno, line.tradeno)
        .lookUp(st::ctm.ctmno, line.ctmno)
        .select(columns)
        .where(wanted);
}

/// The report rows of lines that detailQuery() read, dated by the lines' own dates.
void addDetailRows(const CustomerHeader& header, const CustomerLine& line, const RowSet& found, RowSet& rows)
{
    for (const Row& one : found) {
        Row& row = rows.append(Row(salesDetailLine));
        // Copied first, so that the header's fields set below replace whatever the line brought
        // under the same names.
        row.copyFrom(one);
        // The amount is price times quantity in the document's currency, neither rounded nor
        // converted: 3 at 12.5 gives 37.5.
        row.set(salesDetailLine.tax, one[header.tax])
            .set(salesDetailLine.salesno, one[header.salesno])
            .set(salesDetailLine.remark, one[header.remark])
            .set(salesDetailLine.frecpno, one[header.recpno])
            .set(salesDetailLine.ctmname, one[st::ctm.ctmname])
            .set(salesDetailLine.iamount, one[line.saleprice] * one[line.tradeqty]);
    }
}

/// The lines of sales or returns with their document's fields, in stored order.
RowSet detailLines(const Reader& reader, const CustomerHeader& header, const CustomerLine& line,
                   const Condition& wanted)
{
    RowSet rows(salesDetailLine);
    addDetailRows(header, line, reader.rows(detailQuery(header, line, wanted)), rows);
    return rows;
}

/// The lines of `lines`, which detailQuery() gives an order, a stretch at a time: `keep` leaves lines out and
/// `finish` goes over the report rows of each stretch.
Listed detailInStretches(const Reader& reader, const Query& lines, const CustomerHeader& header,
                         const CustomerLine& line, std::function<void(RowSet&)> keep,
                         std::function<void(RowSet&)> finish)
{
    // `header` and `line` are held by reference in the function handed over, so they must outlive
    // the list; the callers pass the schema's own tables.
    return Listed::inStretches(reader, lines, std::move(keep))
        .madeInto(salesDetailLine,
                  [&header, &line, finish = std::move(finish)](const RowSet& found, RowSet& rows) {
                      // The stretch is built apart from `rows`, so that `finish` sees its rows
                      // alone and not those already gathered.
                      RowSet made(salesDetailLine);
                      addDetailRows(header, line, found, made);
                      if (finish)
                          finish(made);
                      for (Row& row : made)
                          rows.append(std::move(row));
                  });
}

/// Of the lines of one document that stand together, only the last keeps its tax.
void taxOnLastLine(RowSet& rows)
{
    // Only neighbours are compared. Documents A, A, B with taxes 5, 5, 8 end up with 0, 5, 8,
    // which sums to the right 13. With no row or a single one the loop does not run.
    for (int place = 0; place + 1 < rows.size(); ++place)
        if (rows[place][salesDetailLine.tradeno] == rows[place + 1][salesDetailLine.tradeno])
            rows[place].set(salesDetailLine.tax, 0);
}

/// Sorted so that the lines of one document stand together; its tax stays on the last of them.
void taxOnce(RowSet& rows, bool byCustomer)
{
    const auto& row = salesDetailLine;
    // The sort is stable, so lines of one document keep the order in which they were read. Without
    // `byCustomer` the first part of the key is empty for all rows and the date decides.
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& one, const Row& other) {
        const auto key = [&](const Row& line) {
            return std::tuple(byCustomer ? QString(line[row.ctmno]) : QString(), line[row.tradedate],
                              QString(line[row.tradeno]));
        };
        return key(one) < key(other);
    });
    taxOnLastLine(rows);
}

/// The order of taxOnce(), for lines read in it.
std::vector<Order> taxOnceOrder(const CustomerLine& line, bool byCustomer)
{
    // Must agree with the key in taxOnce(). Without the document number, slips of one day could
    // interleave and taxOnLastLine() would leave a tax on more than one line of a slip.
    if (byCustomer)
        return {line.ctmno, line.tradedate, line.tradeno};
    return {line.tradedate, line.tradeno};
}

} // namespace

NamedVariables<SalesDetailCriteria> SalesDetailCriteria::variables()
{
    using C = SalesDetailCriteria;
    // The period is given under two pairs of names, xBeginno with xEndno and lcBdayno with
    // lcEdayno; both read the same range.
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
    // The header's columns are added to the line's own, because the rows below prefer the header's
    // customer and date.
    Columns columns = qitem.columns();
    for (const Column* looked : std::initializer_list<const Column*>{
             &quot.quotno, &quot.tax, &quot.tamount, &quot.ctmno, &quot.datadate, &st::ctm.ctmname})
        columns.push_back(*looked);
    // A line carries its quotation's customer and date, so that it comes in their order.
    const Query lines =
        from(qitem)
            .lookUp(quot.quotno, qitem.quotno)
            .lookUp(st::ctm.ctmno, qitem.ctmno)
            .select(columns)
            .where(criteria.period.covers(qitem.datadate) && criteria.parts.covers(qitem.goodno) &&
                   criteria.customers.covers(qitem.ctmno))
            .orderBy({qitem.ctmno, qitem.datadate});
    // The function keeps a reference to `reader`, which must therefore live as long as the list
    // does.
    return Listed::inStretches(reader, lines)
        .madeInto(quotationDetailLine, [&reader](const RowSet& found, RowSet& rows) {
            const auto& row = quotationDetailLine;
            for (const Row& line : found) {
                Row& made = rows.append(Row(row));
                made.copyFrom(line);
                // A line whose quotation is not found has an empty number here and keeps the
                // customer and date stored on the line itself.
                if (!isBlank(line[quot.quotno]))
                    made.set(row.tax, line[quot.tax])
                        .set(row.tamount, line[quot.tamount])
                        .set(row.ctmno, line[quot.ctmno])
                        .set(row.datadate, line[quot.datadate]);
                // The joined name belongs to the line's customer. When the header names another
                // one, that name is looked up separately, so that code and name on a row match.
                made.set(row.ctmname, made[row.ctmno] == line[qitem.ctmno]
                                          ? line[st::ctm.ctmname]
                                          : reader.lookUp(st::ctm.ctmname, st::ctm.ctmno, made[row.ctmno]));
            }
        });
}

namespace {

/// In sales units, a line shows its sales quantity and price and charges as the slip in sales units does.
void inSalesUnits(const SalesDetailCriteria& criteria, RowSet& rows)
{
    // Without settings, or with another slip form, the rows stay in stock units.
    if (!criteria.settings || (*criteria.settings)[option::salesSlipForm] != SalesSlipForm::SalesUnits)
        return;
    for (Row& row : rows) {
        // A line with no sales quantity was not entered in sales units and keeps its quantity,
        // price and amount.
        if (row[salesDetailLine.pqty1].isZero())
            continue;
        // unitLineAmount() is given a line of st::opitem, so the report row is copied back into
        // one. The copy is taken before the quantity and price are replaced, so the amount comes
        // from the stored values.
        Row asSold(st::opitem);
        asSold.copyFrom(row);
        row.set(salesDetailLine.iamount, unitLineAmount(*criteria.settings, asSold))
            .set(salesDetailLine.tradeqty, row[salesDetailLine.pqty1])
            .set(salesDetailLine.saleprice, row[salesDetailLine.saleprice2]);
    }
}

} // namespace

// Only the period, the customers and the order are used here; parts, salesperson and note in the
// criteria do not narrow this list.
Listed salesDetail(const Reader& reader, const SalesDetailCriteria& criteria)
{
    using st::opitem;
    const Query lines =
        detailQuery(st::outp, opitem,
                    criteria.period.covers(opitem.tradedate) && criteria.customers.covers(opitem.ctmno))
            .orderBy(taxOnceOrder(opitem, criteria.order == SalesDetailOrder::ByCustomer));
    // A slip's lines share its date and customer, so they come in one stretch.
    return detailInStretches(reader, lines, st::outp, opitem, {}, [criteria](RowSet& rows) {
        // Works on a copy of the criteria, as the list may call this after salesDetail() has
        // returned.
        inSalesUnits(criteria, rows);
        taxOnLastLine(rows);
    });
}

// Reads the lines twice: once through for the totals, then in stretches for the rows. Both
// readings share the period, the order and the test isOthers(), and must go on sharing them, or
// the printed totals would no longer belong to the printed lines.
Listed salespersonDetail(const Reader& reader, const SalesDetailCriteria& criteria)
{
    using st::opitem;
    using st::outp;
    const Condition ofPeriod = criteria.period.covers(opitem.tradedate);
    const std::vector<Order> order = taxOnceOrder(opitem, false);
    const QString salesno = criteria.salesno.trimmed();
    // A blank salesperson leaves nobody out. The code is captured by value because the test goes
    // on into the list's own filter.
    const auto isOthers = [salesno](const QString& code) {
        return !salesno.isEmpty() && code.trimmed() != salesno;
    };
    // The totals that its end prints, each line's amount rounded on its own and a slip's tax counted on its
    // last line, from a first quick read of the few fields that they need.
    const int decimals = criteria.settings ? (*criteria.settings)[option::amountDecimals].toInt() : 0;
    Decimal tax, amount;
    bool isAny = false;
    std::optional<Row> previous;
    // The tax is converted at the slip's rate and rounded to a whole number whatever the amount
    // decimals are: 10.5 at 31.2 is 327.6 and counts as 328. A rate of 0 counts as 1.
    const auto addTaxOf = [&tax](const Row& last) {
        const Decimal rate = last[opitem.exrate].isZero() ? Decimal(1) : last[opitem.exrate];
        tax += (last[outp.tax] * rate).rounded(0);
    };
    reader.forEach(from(opitem)
                       .lookUp(outp.tradeno, opitem.tradeno)
                       .select({opitem.tradeno, opitem.tradeqty, opitem.saleprice, opitem.exrate, outp.tax,
                                outp.salesno})
                       .where(ofPeriod)
                       .orderBy(order),
                   [&](const Row& line) {
                       // Returning before `previous` is set keeps the tax of other salespeople's
                       // slips out of the total.
                       if (isOthers(line[outp.salesno]))
                           return;
                       isAny = true;
                       const Decimal rate = line[opitem.exrate].isZero() ? Decimal(1) : line[opitem.exrate];
                       // Converted at the slip's rate, unlike the amount on the row: 2 at 10.25
                       // and rate 30 adds 615.
                       amount += (line[opitem.tradeqty] * line[opitem.saleprice] * rate).rounded(decimals);
                       // A new number means that the slip before it is complete. This relies on
                       // the order, which keeps a slip's lines together.
                       if (previous && (*previous)[opitem.tradeno] != line[opitem.tradeno])
                           addTaxOf(*previous);
                       previous = line;
                   });
    // Refused before the list is made, so an empty selection gives no list at all.
    if (!isAny)
        throw Refusal("S無資料");
    // The last slip has no successor to trigger its tax in the loop. `previous` is set here, since
    // at least one line was counted.
    addTaxOf(*previous);
    // A slip's lines share its date, so they come in one stretch.
    Listed listed = detailInStretches(
        reader, detailQuery(outp, opitem, ofPeriod).orderBy(order), outp, opitem,
        [isOthers](RowSet& lines) {
            // Leaves out the same lines as the first reading, before the tax is moved to the last
            // line.
            lines.removeIf([&](const Row& line) { return isOthers(line[outp.salesno]); });
        },
        taxOnLastLine);
    listed.variables = {{"nTaxamt", tax}, {"nAmtamt", amount}};
    return listed;
}

// The lines of one slip are scattered over the parts, so taxOnLastLine() is not applied: each row
// shows the whole tax of its slip, and the column is not one to add up.
Listed partSalesDetail(const Reader& reader, const SalesDetailCriteria& criteria)
{
    using st::opitem;
    const Query lines =
        detailQuery(st::outp, opitem,
                    criteria.period.covers(opitem.tradedate) && criteria.parts.covers(opitem.goodno) &&
                        criteria.customers.covers(opitem.ctmno))
            .orderBy({opitem.goodno, opitem.tradedate, opitem.ctmno});
    // Stays empty when no note is given, and then no line is left out.
    std::function<void(RowSet&)> keep;
    if (const QString note = criteria.note.trimmed(); !note.isEmpty())
        keep = [note](RowSet& lines) {
            // The note is searched for in the line's own remark, not the slip's; it may stand
            // anywhere in it, and upper and lower case differ.
            lines.removeIf(
                [&](const Row& line) { return !QString(line[opitem.rem]).trimmed().contains(note); });
        };
    return detailInStretches(reader, lines, st::outp, opitem, std::move(keep),
                             [criteria](RowSet& rows) { inSalesUnits(criteria, rows); });
}

Listed salesReturnDetail(const Reader& reader, const SalesDetailCriteria& criteria)
{
    using st::obitem;
    // Read in one go, because the rows are sorted in memory afterwards instead of by the query.
    // Quantities stay in stock units.
    RowSet rows =
        detailLines(reader, st::outback, obitem,
                    criteria.period.covers(obitem.tradedate) && criteria.parts.covers(obitem.goodno) &&
                        criteria.customers.covers(obitem.ctmno));
    taxOnce(rows, false);
    return rows;
}

NamedVariables<DeliveryCriteria> DeliveryCriteria::variables()
{
    using C = DeliveryCriteria;
    return {{"lcBdayno", &C::period, &Range<Date>::xbeginno},
            {"lcEdayno", &C::period, &Range<Date>::xendno},
            {"lcBctmno", &C::customers, &Range<QString>::xbeginno},
            {"lcEctmno", &C::customers, &Range<QString>::xendno},
            {"lcBstno", &C::warehouses, &Range<QString>::xbeginno},
            {"lcEstno", &C::warehouses, &Range<QString>::xendno},
            {"lcSalesno", [](const C& criteria) { return Value(criteria.salesno.trimmed()); }},
            {"lcSender", [](const C& criteria) { return Value(criteria.sender.trimmed()); }},
            {"llChkbox1", [](const C& criteria) { return Value(criteria.summary); }}};
}

namespace {

/// The slips of the period and customers whose deliverer holds the text, by number.
std::map<QString, Row> slipsOf(const Reader& reader, const DeliveryCriteria& criteria, bool byLineDates)
{
    using st::outp;
    // With `byLineDates` the slip's date is left open, and the caller selects by the date on the
    // lines.
    Condition wanted = criteria.customers.covers(outp.ctmno);
    if (!byLineDates)
        wanted = wanted && criteria.period.covers(outp.tradedate);
    std::map<QString, Row> slips;
    const QString sender = criteria.sender.trimmed();
    const QString salesno = criteria.salesno.trimmed();
    // The deliverer need only contain the text, so "12" also finds "A12", while the salesperson
    // must be equal once trimmed. Blank ones do not narrow the search.
    for (const Row& slip : reader.rows(from(outp).where(wanted)))
        if ((sender.isEmpty() || QString(slip[outp.sender]).contains(sender)) &&
            (salesno.isEmpty() || QString(slip[outp.salesno]).trimmed() == salesno))
            slips.emplace(slip[outp.tradeno], slip);
    return slips;
}

} // namespace

void deliveryLists(const Reader& reader, const DeliveryCriteria& criteria,
                   const std::function<void(Listed)>& emit)
{
    using st::opitem;
    using st::outp;
    // A summary lists slips and goes by their own dates; the detailed form goes by the dates of
    // the lines.
    const std::map<QString, Row> slips = slipsOf(reader, criteria, !criteria.summary);
    std::map<QString, RowSet> bySender;
    const int decimals = criteria.settings ? (*criteria.settings)[option::amountDecimals].toInt() : 0;
    if (criteria.summary) {
        // The summary's rows are the slips themselves, so each deliverer's set is made for the
        // table outp. Slips without a deliverer share one set under an empty name.
        for (const auto& [tradeno, slip] : slips)
            bySender.try_emplace(QString(slip[outp.sender]).trimmed(), outp).first->second.append(slip);
        for (auto& [sender, rows] : bySender)
            std::stable_sort(rows.begin(), rows.end(), [](const Row& one, const Row& other) {
                return std::tuple(one[outp.tradedate], QString(one[outp.tradeno])) <
                       std::tuple(other[outp.tradedate], QString(other[outp.tradeno]));
            });
    } else {
        RowSet lines =
            detailLines(reader, outp, opitem,
                        criteria.period.covers(opitem.tradedate) && criteria.customers.covers(opitem.ctmno));
        // Drops lines whose slip was not selected; slips.at() below would throw on such a line.
        lines.removeIf([&](const Row& line) { return !slips.contains(line[salesDetailLine.tradeno]); });
        // Done before the lines are divided. A slip has one deliverer, so its lines go to the same
        // list and its tax is still counted once.
        taxOnce(lines, false);
        for (const Row& line : lines) {
            const QString sender = QString(slips.at(line[salesDetailLine.tradeno])[outp.sender]).trimmed();
            bySender.try_emplace(sender, salesDetailLine).first->second.append(line);
        }
    }
    // Checked before the first emit(), so that a refusal does not follow a list already handed
    // out.
    if (bySender.empty())
        throw Refusal("S無資料");
    for (auto& [sender, rows] : bySender) {
        Decimal tax, amount;
        // A summary skips this and goes out with both totals at 0.
        if (!criteria.summary)
            for (const Row& row : rows) {
                const Decimal rate =
                    row[salesDetailLine.exrate].isZero() ? Decimal(1) : row[salesDetailLine.exrate];
                // Adds each slip's tax once, since taxOnce() has left it on the last line only;
                // the other lines add 0.
                tax += (row[salesDetailLine.tax] * rate).rounded(0);
                amount +=
                    (row[salesDetailLine.tradeqty] * row[salesDetailLine.saleprice] * rate).rounded(decimals);
            }
        emit(Listed(std::move(rows), {{"cSender", sender}, {"nTaxamt", tax}, {"nAmtamt", amount}}));
    }
}

namespace {

// The list of names below must grow with this number: places without a name would be null
// pointers, and the constructor of PickingRow makes a column from each.
constexpr int customersPerSheet = 15;
const char* const takenNames[customersPerSheet] = {"n01", "n02", "n03", "n04", "n05", "n06", "n07", "n08",
                                                   "n09", "n10", "n11", "n12", "n13", "n14", "n15"};

} // namespace

PickingRow::PickingRow(const char* name) : Table(name)
{
    // The columns are held by pointer, so their addresses stay the same while the vector grows.
    // Their order is that of the names, so taken[0] is "n01".
    for (const char* column : takenNames)
        taken.push_back(std::make_unique<Number>(this, column, 13, 3));
}

const PickingRow pickingRow{"pdayoc2"};

void pickingSheets(const Reader& reader, const DeliveryCriteria& criteria,
                   const std::function<void(Listed)>& emit)
{
    using st::opitem;
    using st::outp;
    // The slips are taken without regard to their date, since the lines below are selected by
    // theirs.
    const std::map<QString, Row> slips = slipsOf(reader, criteria, true);
    // Of each customer, what it takes of each part.
    std::map<QString, std::map<QString, Decimal>> taken;
    for (const Row& line : reader.rows(from(opitem).where(criteria.period.covers(opitem.tradedate) &&
                                                          criteria.customers.covers(opitem.ctmno)))) {
        const auto slip = slips.find(line[opitem.tradeno]);
        // The line's slip is missing, or its deliverer or salesperson was not asked for.
        if (slip == slips.end())
            continue;
        const QString stno = slip->second[outp.stno];
        // The warehouse is the slip's. Both bounds are included and compared as text; an empty
        // upper bound does not mean an open end.
        if (stno < criteria.warehouses.xbeginno || stno > criteria.warehouses.xendno)
            continue;
        // Lines of one customer and part add up over all its slips: 5 and 3 become a single 8.
        taken[line[opitem.ctmno]][line[opitem.goodno]] += line[opitem.tradeqty];
    }
    // The customers come out of the map by code, which settles who stands in which column.
    std::vector<QString> customers;
    for (const auto& [ctmno, parts] : taken)
        customers.push_back(ctmno);
    // An empty selection still gives one empty sheet.
    for (size_t first = 0; first == 0 || first < customers.size(); first += customersPerSheet) {
        // The parts stand in the order in which the customers, in turn, first take them.
        RowSet rows(pickingRow);
        // The row of each part on this sheet. It starts afresh with each sheet, so a part can have
        // a row on several.
        std::map<QString, int> placeOf;
        std::map<QString, Value> variables;
        for (int column = 0; column < customersPerSheet; ++column) {
            // With 17 customers the second sheet starts at 15; its first two columns are filled
            // and the other thirteen have no customer.
            const size_t place = first + column;
            const QString ctmno = place < customers.size() ? customers[place] : QString();
            // Columns count from 0 and the variables from 01, so the first customer goes into
            // lcCn01 and lcN01.
            const QString number = QString::asprintf("%02d", column + 1);
            // Set for an empty column too, so that each sheet carries all fifteen pairs of
            // variables.
            variables["lcCn" + number] = ctmno;
            variables["lcN" + number] =
                ctmno.isEmpty() ? QString() : QString(reader.lookUp(st::ctm.ctmname, st::ctm.ctmno, ctmno));
            if (ctmno.isEmpty())
                continue;
            for (const auto& [goodno, quantity] : taken[ctmno]) {
                // The size before the append is the index that the new row will get. For a part
                // already on the sheet nothing is added and `place` gives its existing row.
                auto [place, added] = placeOf.try_emplace(goodno, rows.size());
                if (added)
                    rows.append()
                        .set(pickingRow.goodno, goodno)
                        .set(pickingRow.goodname,
                             reader.lookUp(st::goods.goodname, st::goods.goodno, goodno));
                // The column matches the number in the customer's variables, so quantity and
                // heading must both follow `column`.
                rows[place->second].set(*pickingRow.taken[column], quantity);
            }
        }
        emit(Listed(std::move(rows), std::move(variables)));
    }
}

const SalesTotalRow salesTotalRow{"pdcgpro"};

NamedVariables<SalesTotalsCriteria> SalesTotalsCriteria::variables()
{
    using C = SalesTotalsCriteria;
    return {{"dBdate", &C::period, &Range<Date>::xbeginno},
            {"dEdate", &C::period, &Range<Date>::xendno},
            {"cBgoodno", &C::parts, &Range<QString>::xbeginno},
            {"cEgoodno", &C::parts, &Range<QString>::xendno},
            {"cBctmno", &C::customers, &Range<QString>::xbeginno},
            {"cEctmno", &C::customers, &Range<QString>::xendno},
            {"cBstno", &C::warehouses, &Range<QString>::xbeginno},
            {"cEstno", &C::warehouses, &Range<QString>::xendno},
            {"nOBmark", [](const C& criteria) { return Value(Decimal(criteria.withReturns ? 1 : 0)); }},
            {"nStno", [](const C& criteria) { return Value(Decimal(criteria.atCost ? 1 : 0)); }}};
}

// Gathers one row per line of sales and, when asked for, of returns, then adds them up by part. At
// sales value this gives one list; at cost it gives one list per warehouse.
void salesTotals(const Reader& reader, const SalesTotalsCriteria& criteria,
                 const std::function<void(Listed)>& emit)
{
    const int decimals = criteria.settings ? (*criteria.settings)[option::amountDecimals].toInt() : 0;
    const auto& total = salesTotalRow;
    RowSet rows(total);
    // `sign` is -1 for returns, so that plain addition in groupBy() nets them against the sales.
    const auto gather = [&](const CustomerHeader& header, const CustomerLine& line, int sign) {
        for (const Row& found : reader.rows(from(line).where(criteria.period.covers(line.tradedate) &&
                                                             criteria.parts.covers(line.goodno) &&
                                                             criteria.customers.covers(line.ctmno)))) {
            const auto document = reader.find(header.tradeno, found[line.tradeno]);
            const QString stno = document ? QString((*document)[header.stno]) : QString();
            // The warehouse is on the header. A line without one counts as having an empty
            // warehouse and passes only if the range starts empty.
            if (stno < criteria.warehouses.xbeginno || stno > criteria.warehouses.xendno)
                continue;
            Row& row = rows.append(Row(total));
            row.copyFrom(found);
            // A missing header or a rate of 0 counts as rate 1.
            const Decimal rate =
                document && !(*document)[header.exrate].isZero() ? (*document)[header.exrate] : 1;
            // The amount is rounded before the sign is applied, so a return cancels an equal sale
            // exactly. A return of 2 at 10 gives quantity -2 and amount -20.
            row.set(total.tax, document ? (*document)[header.tax] : Decimal())
                .set(total.taxmark, document ? (*document)[header.taxmark] : Decimal())
                .set(total.exrate, rate)
                .set(total.stno, stno)
                .set(total.tradeqty, found[line.tradeqty] * sign)
                .set(total.gamount,
                     (found[line.tradeqty] * found[line.saleprice] * rate).rounded(decimals) * sign)
                .set(total.goodname, reader.lookUp(st::goods.goodname, st::goods.goodno, found[line.goodno]))
                .set(total.gunit, reader.lookUp(st::goods.unit, st::goods.goodno, found[line.goodno]))
                .set(total.ctmname, reader.lookUp(st::ctm.ctmname, st::ctm.ctmno, found[line.ctmno]));
            // A return's cost is taken from the part's file instead of from the line.
            if (sign < 0)
                row.set(total.cost, reader.lookUp(st::goods.cost, st::goods.goodno, found[line.goodno]));
        }
    };
    gather(st::outp, st::opitem, 1);
    if (criteria.withReturns)
        gather(st::outback, st::obitem, -1);

    // Grouped by part, or by part and warehouse; each group keeps its first row's other fields.
    const auto groupBy = [&](bool byWarehouse) {
        std::map<std::pair<QString, QString>, Row> groups;
        for (const Row& row : rows) {
            // Without `byWarehouse` the second half of the key is empty, so a part's rows from all
            // warehouses meet in one group.
            const auto key =
                std::pair(QString(row[total.goodno]), byWarehouse ? QString(row[total.stno]) : QString());
            // The first row of a group enters with its own quantity and amount; only later ones
            // are added, or the first would count twice.
            auto [place, added] = groups.try_emplace(key, row);
            if (!added)
                place->second.set(total.tradeqty, place->second[total.tradeqty] + row[total.tradeqty])
                    .set(total.gamount, place->second[total.gamount] + row[total.gamount]);
        }
        return groups;
    };
    // At sales value there is a single list, in order of the parts because the groups are kept
    // sorted by key.
    if (!criteria.atCost) {
        if (rows.isEmpty())
            throw Refusal("S 查無資料");
        RowSet grouped(total);
        for (auto& [key, row] : groupBy(false))
            grouped.append(std::move(row));
        emit(Listed(std::move(grouped)));
        return;
    }
    const bool standard =
        criteria.settings && (*criteria.settings)[option::costSource] == CostSource::Standard;
    std::map<QString, RowSet> byWarehouse;
    // The groups come by part and then warehouse, so each warehouse's list is in part order too.
    for (auto& [key, row] : groupBy(true)) {
        const Decimal cost = standard ? reader.lookUp(st::goods.scost, st::goods.goodno, key.first)
                                      : reader.lookUp(st::goods.cost, st::goods.goodno, key.first);
        // The sales amount gives way to net quantity times the part's cost on file: 10 sold less 2
        // returned at 12.5 gives 100.
        row.set(total.cost, cost).set(total.gamount, (row[total.tradeqty] * cost).rounded(decimals));
        byWarehouse.try_emplace(key.second, total).first->second.append(std::move(row));
    }
    // One list per warehouse, by its code. With no rows the loop emits nothing and, unlike the
    // branch above, raises no refusal.
    for (auto& [stno, list] : byWarehouse)
        emit(Listed(std::move(list),
                    {{"lcStno", stno}, {"lcStname", reader.lookUp(st::stock.stname, st::stock.stno, stno)}}));
}

} // namespace workshop
