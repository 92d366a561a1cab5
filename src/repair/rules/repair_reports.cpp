/*
 * Turns the criteria of a report into the rows and variables that it prints. A report function
 * builds a query and either passes it to Listed::inStretches(), which reads it piece by piece and
 * lets a callback rework each piece, or reads all of it before returning. Conditions on trimmed
 * department names and on the exit date are applied in memory after reading. A callback may run
 * after its function has returned, so it must own or share what it uses and not refer to local
 * variables.
 */
#include "repair/rules/repair_reports.h"

#include "schema/repair/codes.h"
#include "schema/repair/orders.h"
#include "schema/repair/vehicles.h"
#include "schema/trade/parts.h"

namespace workshop {

using rv::orvitem;
using rv::outrv;
using rv::quotrv;

const DepartmentTotalRow departmentTotalRow{"pdayrvp2"};
const MonthRow monthRow{"pwyear"};

namespace {

// Gives the former plate without outer blanks. Unlike previousPlate(), it does not turn a former
// plate equal to the present one into an empty text.
QString previousPlateOf(const Reader& reader, const QString& carno)
{
    if (carno.trimmed().isEmpty())
        return {};
    return QString(reader.lookUp(rv::ctmr.ocarno, rv::ctmr.carno, carno)).trimmed();
}

// The common base of the line reports. It sets no order of rows, so a caller has to add its own,
// along with any further conditions.
Query linesOfPeriod(const RepairPeriodCriteria& criteria)
{
    Columns wanted = orvitem.columns();
    wanted.push_back(st::goods.goodname);
    return from(orvitem)
        .lookUp(st::goods.goodno, orvitem.goodno)
        .select(wanted)
        .where(criteria.period.covers(orvitem.tradedate) && criteria.owners.covers(orvitem.ctmno));
}

/// The unit as each part is sold now, with the parts read once for all the lines.
class UnitsOfNow {
public:
    explicit UnitsOfNow(const Reader& reader)
    {
        using st::goods;
        // Where a part number occurs twice, the first row read decides; without the check,
        // insert() would put the later unit in its place.
        for (const Row& part : reader.rows(from(goods).select({goods.goodno, goods.unit})))
            if (!m_units.contains(part[goods.goodno]))
                m_units.insert(part[goods.goodno], part[goods.unit]);
    }

    void fillIn(RowSet& lines) const
    {
        // Replaces the unit stored on the line. A part that is not on file gives an empty unit,
        // since QHash::value() returns an empty text for an unknown key.
        for (Row& line : lines)
            line.set(orvitem.unit, m_units.value(line[orvitem.goodno]));
    }

private:
    QHash<QString, QString> m_units;
};

/// The lines of the period, of the owners and parts asked for, with the part's name, by order.
Query partLinesOfPeriod(const RepairPeriodCriteria& criteria)
{
    return linesOfPeriod(criteria)
        .where(criteria.parts.covers(orvitem.goodno))
        .orderBy({orvitem.tradeno, orvitem.line_no});
}

Listed withPlate(const Reader& reader, const RepairPeriodCriteria& criteria, RowSet rows)
{
    // The former plate is handed over for printing whether or not its rows were asked for.
    return {std::move(rows), {{"lcOcarno", previousPlateOf(reader, criteria.carno)}}};
}

/// The rows of the plate, and of its previous plate where that is asked for; every row for a blank plate.
Condition ofVehicle(const Reader& reader, const RepairPeriodCriteria& criteria, const Code& carno)
{
    const QString plate = criteria.carno.trimmed();
    if (plate.isEmpty())
        return {};
    // For plate A that was B before, the condition is A or B when the former plate is asked for,
    // and A alone otherwise.
    const QString previous = criteria.previousPlate ? previousPlateOf(reader, plate) : QString();
    return previous.isEmpty() ? carno == plate : (carno == plate || carno == previous);
}

/// One row per department name of the lines, in order of the names, with the totals of all of them.
Listed departmentTotals(const Reader& reader, const RepairPeriodCriteria& criteria)
{
    // Gives one row for each stored spelling of a department name, its quantity and amount already
    // added up, so that the loop below has few rows to merge.
    const RowSet departments = reader.firstOfEach(
        orvitem.rvdeptname, {orvitem.tradeqty, orvitem.gamount},
        from(orvitem)
            .select({orvitem.rvdeptname, orvitem.tradeqty, orvitem.gamount})
            .where(criteria.period.covers(orvitem.tradedate) && criteria.owners.covers(orvitem.ctmno) &&
                   criteria.parts.covers(orvitem.goodno) && ofVehicle(reader, criteria, orvitem.carno)));
    const QString department = criteria.department.trimmed();
    // Names that differ in their leading blanks are one department.
    std::map<QString, Row> byDepartment;
    // Departments that the loop skips are not added here, so these totals agree with the rows
    // printed.
    Decimal quantity, amount;
    for (const Row& lines : departments) {
        const QString name = QString(lines[orvitem.rvdeptname]).trimmed();
        if (!department.isEmpty() && name != department)
            continue;
        // Makes the row when a name first appears and finds it again afterwards: " A" with
        // quantity 2 and "A" with 3 end as one row with 5. The department number is looked up just
        // once for each row.
        auto [place, added] = byDepartment.try_emplace(name, Row(departmentTotalRow));
        Row& total = place->second;
        if (added)
            total.set(departmentTotalRow.rvdeptname, name)
                .set(departmentTotalRow.rvdeptno,
                     reader.lookUp(rv::rvdept.rvdeptno, rv::rvdept.rvdeptname, name));
        total.set(departmentTotalRow.tradeqty, total[departmentTotalRow.tradeqty] + lines[orvitem.tradeqty]);
        total.set(departmentTotalRow.gamount, total[departmentTotalRow.gamount] + lines[orvitem.gamount]);
        quantity += lines[orvitem.tradeqty];
        amount += lines[orvitem.gamount];
    }
    RowSet totals(departmentTotalRow);
    // The map is sorted by its keys, which gives the order of the names. Its rows are moved out,
    // so it must not be used after this.
    for (auto& [name, total] : byDepartment)
        totals.append(std::move(total));
    Listed listed = withPlate(reader, criteria, std::move(totals));
    listed.variables.insert({{"nTotQty", quantity}, {"nTotAmt", amount}});
    return listed;
}

} // namespace

NamedVariables<RepairPeriodCriteria> RepairPeriodCriteria::variables()
{
    using C = RepairPeriodCriteria;
    // Offers the criteria to the report layouts under fixed names. A member pointer passes its
    // value on directly; a function converts it first, such as a flag to 1 or 0. The order number
    // is trimmed on the way, while plate and department go out as entered.
    return {
        {"lcBdayno", &C::period, &Range<Date>::xbeginno},
        {"lcEdayno", &C::period, &Range<Date>::xendno},
        {"lcBctmno", &C::owners, &Range<QString>::xbeginno},
        {"lcEctmno", &C::owners, &Range<QString>::xendno},
        {"lcBsalesno", &C::salespeople, &Range<QString>::xbeginno},
        {"lcEsalesno", &C::salespeople, &Range<QString>::xendno},
        {"lcBgoodno", &C::parts, &Range<QString>::xbeginno},
        {"lcEgoodno", &C::parts, &Range<QString>::xendno},
        {"lcCarno", [](const C& criteria) { return Value(criteria.carno); }},
        {"lcTradeno", [](const C& criteria) { return Value(criteria.tradeno.trimmed()); }},
        {"lcRvdeptname", [](const C& criteria) { return Value(criteria.department); }},
        {"lnChkbox", [](const C& criteria) { return Value(Decimal(criteria.previousPlate ? 1 : 0)); }},
        {"lnPtype", &C::exit},
        {"lnDepttot", [](const C& criteria) { return Value(Decimal(criteria.departmentTotals ? 1 : 0)); }}};
}

Listed ordersOfPeriod(const Reader& reader, const RepairPeriodCriteria& criteria)
{
    // The exit state is not part of the query; the callback below applies it to each stretch of
    // rows.
    const Query orders =
        from(outrv)
            .where(criteria.period.covers(outrv.tradedate) && criteria.owners.covers(outrv.ctmno) &&
                   criteria.salespeople.covers(outrv.salesno) && ofVehicle(reader, criteria, outrv.carno))
            .orderBy({outrv.tradedate, outrv.tradeno});
    return Listed::inStretches(reader, orders,
                               [criteria](RowSet& rows) {
                                   // `criteria` is captured by value, because the caller's object
                                   // may be gone when a later stretch is read.
                                   if (const ExitState exit = criteria.exit.value(); exit != ExitState::All)
                                       rows.removeIf([&](const Row& order) {
                                           // An empty `foutdate` means that the vehicle has not
                                           // left. For Left, the orders without a date are removed
                                           // (true == true); for the remaining choice, those with
                                           // one (false == false).
                                           return order[outrv.foutdate].isEmpty() ==
                                                  (exit == ExitState::Left);
                                       });
                               },
                               {{"lcOcarno", previousPlateOf(reader, criteria.carno)}});
}

Listed ordersOfVehicle(const Reader& reader, const RepairPeriodCriteria& criteria)
{
    // In the reports that use ofVehicle() a blank plate selects everything; here it is refused
    // instead.
    if (criteria.carno.trimmed().isEmpty())
        throw Refusal("S 車牌號碼不可為空白");
    // Compares with the plate as entered and leaves its former plate aside, even when the criteria
    // ask for that.
    return reader.rows(from(outrv)
                           .where(criteria.period.covers(outrv.tradedate) && outrv.carno == criteria.carno)
                           .orderBy({outrv.tradedate, outrv.tradeno}));
}

Listed orderLinesOfPeriod(const Reader& reader, const RepairPeriodCriteria& criteria)
{
    // Both forms select by the same period, owners, parts, plate and department. A criterion added
    // to one must be added to the other, or totals and lines will disagree.
    if (criteria.departmentTotals)
        return departmentTotals(reader, criteria);
    // Ten years of lines are read a stretch at a time, while the first page shows.
    auto units = std::make_shared<const UnitsOfNow>(reader);
    // The callback holds `units` through a shared pointer, which keeps the table alive until the
    // last stretch is read and saves copying it along with the callback.
    return Listed::inStretches(
        reader, partLinesOfPeriod(criteria).where(ofVehicle(reader, criteria, orvitem.carno)),
        [criteria, units](RowSet& found) {
            // Compared after trimming, as in departmentTotals(), because stored names may have
            // leading blanks.
            if (const QString department = criteria.department.trimmed(); !department.isEmpty())
                found.removeIf([&](const Row& line) {
                    return QString(line[orvitem.rvdeptname]).trimmed() != department;
                });
            // Comes after the removal, so that dropped lines need no lookup.
            units->fillIn(found);
        },
        {{"lcOcarno", previousPlateOf(reader, criteria.carno)}});
}

Listed estimatesOfPeriod(const Reader& reader, const RepairPeriodCriteria& criteria)
{
    // Salespeople and exit state play no part for estimates.
    RowSet rows = reader.rows(from(quotrv)
                                  .where(criteria.period.covers(quotrv.tradedate) &&
                                         criteria.owners.covers(quotrv.ctmno) &&
                                         ofVehicle(reader, criteria, quotrv.carno))
                                  .orderBy({quotrv.tradedate, quotrv.tradeno}));
    return withPlate(reader, criteria, std::move(rows));
}

Listed profitLines(const Reader& reader, const RepairPeriodCriteria& criteria)
{
    const QString tradeno = criteria.tradeno.trimmed();
    // An order number takes the place of the period and the owners, neither of which is applied
    // then. The plate restricts both forms.
    const Query lines =
        tradeno.isEmpty()
            ? from(orvitem)
                  .where(criteria.period.covers(orvitem.tradedate) && criteria.owners.covers(orvitem.ctmno))
                  .orderBy({orvitem.tradeno, orvitem.line_no})
            : from(orvitem).where(orvitem.tradeno == criteria.tradeno).orderBy({orvitem.line_no});
    // A copy with the former plate switched off, so that ofVehicle() compares with the present
    // plate alone whatever the criteria say.
    RepairPeriodCriteria wholePlate = criteria;
    wholePlate.previousPlate = false;
    return Listed::inStretches(reader, lines.where(ofVehicle(reader, wholePlate, orvitem.carno)));
}

Listed staffLines(const Reader& reader, const RepairPeriodCriteria& criteria)
{
    // Sorted by `rvsalesno` first, so that the lines of one person stand together even across
    // stretches.
    const Query lines =
        linesOfPeriod(criteria)
            .where(criteria.parts.covers(orvitem.goodno) && criteria.salespeople.covers(orvitem.rvsalesno))
            .orderBy({orvitem.rvsalesno, orvitem.tradeno, orvitem.line_no});
    // As in profitLines(), the former plate is left out.
    RepairPeriodCriteria wholePlate = criteria;
    wholePlate.previousPlate = false;
    auto units = std::make_shared<const UnitsOfNow>(reader);
    return Listed::inStretches(reader, lines.where(ofVehicle(reader, wholePlate, orvitem.carno)),
                               [units](RowSet& rows) { units->fillIn(rows); });
}

Listed staffTotals(const Reader& reader, const RepairPeriodCriteria& criteria)
{
    // The parts amount of each line is rounded before it is added.
    const auto partsAmount =
        Reader::Summed::product(orvitem.saleprice, orvitem.tradeqty, orvitem.saleprice, criteria.decimals);
    // One row for each `rvsalesno`. With no decimals, two lines of 10.4 add up to 20, while
    // rounding at the end would give 21. Owners, parts and plate are not applied here.
    return reader.firstOfEach(orvitem.rvsalesno,
                              {partsAmount, orvitem.wkprice, orvitem.gamount, orvitem.discrate},
                              from(orvitem)
                                  .where(criteria.period.covers(orvitem.tradedate) &&
                                         criteria.salespeople.covers(orvitem.rvsalesno))
                                  .orderBy({orvitem.rvsalesno, orvitem.tradeno, orvitem.line_no}));
}

Listed vehicleCosts(const Reader& reader, const RepairPeriodCriteria& criteria)
{
    // Ten years of orders are read a stretch at a time, each vehicle's orders in one stretch; a vehicle
    // prints as its first order with the totals of all of them.
    const Query orders =
        from(outrv)
            .where(criteria.period.covers(outrv.tradedate) && criteria.owners.covers(outrv.ctmno) &&
                   criteria.salespeople.covers(outrv.salesno))
            .orderBy({outrv.carno, outrv.tradedate, outrv.tradeno});
    // The callback sees one stretch at a time. A vehicle spread over two would print twice, with a
    // part of its totals in each row.
    return Listed::inStretches(
        reader, orders,
        [](RowSet& found) {
            static const Field<Decimal>* const totalled[] = {&outrv.psamount, &outrv.pdamount,
                                                             &outrv.pwamount, &outrv.amount};
            RowSet vehicles(outrv);
            for (const Row& order : found) {
                // The rows come sorted by plate, so a look at the last vehicle is enough. Orders
                // of 100 and 200 for A and 50 for B give A with 300 and B with 50.
                if (vehicles.isEmpty() || vehicles[vehicles.size() - 1][outrv.carno] != order[outrv.carno]) {
                    // The first order is taken over whole, so fields that are not totalled, such
                    // as the date, are those of the vehicle's earliest order in the period.
                    vehicles.append(order);
                    continue;
                }
                Row& vehicle = vehicles[vehicles.size() - 1];
                for (const Field<Decimal>* field : totalled)
                    vehicle.set(*field, vehicle[*field] + order[*field]);
            }
            // The merged rows take the place of the stretch that was read.
            found = std::move(vehicles);
        },
        {}, 1);
}

Listed yearByMonth(const Reader& reader, const RepairPeriodCriteria& criteria)
{
    if (criteria.year.trimmed().isEmpty())
        throw Refusal("S 年度不可為空白");
    // A year entered by the ROC calendar is moved to the western one: 113 becomes 2024.
    const int year = criteria.year.trimmed().toInt() + (criteria.rocYears ? 1911 : 0);
    static const QStringList numerals{"一", "二", "三", "四", "五",   "六",
                                      "七", "八", "九", "十", "十一", "十二"};
    RowSet months(monthRow);
    // All twelve rows are made beforehand, so a month without orders still prints, and the index
    // used below always exists.
    for (const QString& numeral : numerals)
        months.append(Row(monthRow)).set(monthRow.monthno, numeral);
    // The query stays within one calendar year, so the month alone tells which row an order
    // belongs to.
    for (const Row& order : reader.rows(from(outrv).where(
             outrv.tradedate >= Date(year, 1, 1) && outrv.tradedate <= Date(year, 12, 31) &&
             criteria.owners.covers(outrv.ctmno) && criteria.salespeople.covers(outrv.salesno)))) {
        // Rows count from 0: an order of March goes to index 2, the row named "三".
        Row& month = months[order[outrv.tradedate].month() - 1];
        // Counts orders, while the sums below add their amounts.
        month.set(monthRow.qty, month[monthRow.qty] + 1);
        month.set(monthRow.psamount, month[monthRow.psamount] + order[outrv.psamount]);
        month.set(monthRow.pdamount, month[monthRow.pdamount] + order[outrv.pdamount]);
        month.set(monthRow.pwamount, month[monthRow.pwamount] + order[outrv.pwamount]);
        month.set(monthRow.amtcost, month[monthRow.amtcost] + order[outrv.amtcost]);
        month.set(monthRow.amount, month[monthRow.amount] + order[outrv.amount]);
    }
    // `lcYear` is the year as entered and `lnYear` the western one: "113" and 2024 in the example
    // above.
    return {std::move(months), {{"lcYear", criteria.year.trimmed()}, {"lnYear", Decimal(year)}}};
}

} // namespace workshop
