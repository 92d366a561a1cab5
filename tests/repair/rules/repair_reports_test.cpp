/*
 * Runs the period, vehicle, mechanic, profit and monthly reports over a small set of orders and
 * compares the rows as text. The fixture stores a vehicle, a department, a part, three orders and
 * their four lines. A case may alter these with change, then passes criteria to a report function
 * and reads the rows and named variables it returns. Some reports filter on values held in the
 * lines and others on those of the order header, so a case has to set the side its report reads.
 */
#include "repair/rules/repair_reports.h"

#include "schema/repair/codes.h"
#include "schema/repair/orders.h"
#include "schema/repair/vehicles.h"
#include "schema/trade/parts.h"
#include "support/installation_test.h"

namespace workshop {
namespace {

using rv::orvitem;
using rv::outrv;

/// AB-1 was once plated OLD-1; CD-2 is another vehicle. Of the three orders, one is still in the workshop,
/// and one has no owner code.
struct RepairReports : InstallationTest {
    RepairReports()
    {
        add(rv::ctmr, {{rv::ctmr.carno, "AB-1"}, {rv::ctmr.ocarno, "OLD-1"}});
        add(rv::rvdept, {{rv::rvdept.rvdeptno, "D1"}, {rv::rvdept.rvdeptname, "保養"}});
        add(st::goods, {{st::goods.goodno, "OIL"}, {st::goods.goodname, "機油"}, {st::goods.unit, "瓶"}});
        order("A00001", "AB-1", "C1", Date(2024, 5, 2), Date(2024, 5, 2));
        order("A00002", "OLD-1", "C1", Date(2024, 5, 1), Date(2024, 5, 3));
        order("A00003", "CD-2", "", Date(2024, 5, 5), Date());
        // OIL is on file as a part and GONE is not. Two of the lines have no department, which
        // makes a blank group in the department totals.
        line("A00001", "AB-1", "OIL", "保養", 2, 600);
        line("A00001", "AB-1", "GONE", "", 1, 100);
        line("A00002", "OLD-1", "OIL", "保養", 1, 300);
        line("A00003", "CD-2", "OIL", "", 3, 900);
    }
    void order(const QString& tradeno, const QString& carno, const QString& ctmno, const Date& date,
               const Date& left)
    {
        add(outrv, {{outrv.tradeno, tradeno},
                    {outrv.carno, carno},
                    {outrv.ctmno, ctmno},
                    {outrv.tradedate, date},
                    {outrv.foutdate, left}});
    }
    // Each line is dated 2 May whatever the date of its order. The stored unit 個 differs from the
    // 瓶 of the part, which shows which of the two a report prints.
    void line(const QString& tradeno, const QString& carno, const QString& goodno, const QString& department,
              const Decimal& quantity, const Decimal& amount)
    {
        add(orvitem, {{orvitem.tradeno, tradeno},
                      {orvitem.pkno, ++m_lines},
                      {orvitem.line_no, m_lines},
                      {orvitem.carno, carno},
                      {orvitem.tradedate, Date(2024, 5, 2)},
                      {orvitem.goodno, goodno},
                      {orvitem.unit, "個"},
                      {orvitem.rvdeptname, department},
                      {orvitem.tradeqty, quantity},
                      {orvitem.gamount, amount}});
    }
    int m_lines = 0;
    static RepairPeriodCriteria all()
    {
        // A range that begins at a blank code also takes in rows without a code, so the order
        // without an owner is included by default.
        return {.period = {Date(2024, 5, 1), Date(2024, 5, 31)}, .owners = {"", "C9"}, .parts = {"", "ZZ"}};
    }
};

TEST_F(RepairReports, ThePlateTheExitStateAndTheDepartmentChooseTheRows)
{
    const auto orders = [&](const QString& carno, bool previous, ExitState exit) {
        RepairPeriodCriteria criteria = all();
        criteria.owners = {"C1", "C9"};
        criteria.carno = carno;
        criteria.previousPlate = previous;
        criteria.exit = exit;
        const Listed listed = ordersOfPeriod(store, criteria);
        return fieldsOf(listed.rows, {outrv.tradeno}) + " / " + toText(listed.variables.at("lcOcarno"));
    };
    // A blank owner is below the lowest code; a plate is matched whole, and the previous one only when asked.
    EXPECT_EQ(orders("", false, ExitState::All), "A00002 | A00001 / ");
    // The former plate is returned in lcOcarno as soon as the vehicle is found, even when its
    // orders are not asked for. Rows run by date, so A00002 of 1 May precedes A00001.
    EXPECT_EQ(orders("AB-1", true, ExitState::Left), "A00002 | A00001 / OLD-1");
    EXPECT_EQ(orders("AB-1", false, ExitState::Left), "A00001 / OLD-1");
    EXPECT_EQ(orders("AB", false, ExitState::All), " / ");
    EXPECT_EQ(refusalOf([&] { ordersOfVehicle(store, all()); }), "S 車牌號碼不可為空白");

    // The lines carry the part's name and present unit, blank for a part no longer on file.
    RepairPeriodCriteria lines = all();
    EXPECT_EQ(fieldsOf(orderLinesOfPeriod(store, lines).rows,
                       {orvitem.tradeno, orvitem.goodno, orvitem.unit, st::goods.goodname}),
              "A00001 OIL 瓶 機油 | A00001 GONE | A00002 OIL 瓶 機油 | A00003 OIL 瓶 機油");
    // The blank department adds up to 1 + 3 = 4 and 100 + 900 = 1000, and 保養 to 2 + 1 = 3 and 600
    // + 300 = 900. The code D1 is found through the department's name.
    lines.departmentTotals = true;
    const Listed totals = orderLinesOfPeriod(store, lines);
    const auto& row = departmentTotalRow;
    EXPECT_EQ(fieldsOf(totals.rows, {row.rvdeptname, row.rvdeptno, row.tradeqty, row.gamount}),
              "4 1000 | 保養 D1 3 900");
    EXPECT_EQ(toText(totals.variables.at("nTotQty")) + " " + toText(totals.variables.at("nTotAmt")),
              "7 1900");
    lines.department = "保養";
    EXPECT_EQ(fieldsOf(orderLinesOfPeriod(store, lines).rows, {row.rvdeptname, row.gamount}), "保養 900");
}

TEST_F(RepairReports, TheAnalysesGroupByMechanicVehicleAndMonth)
{
    change({{orvitem.rvsalesno, "M1"}}, orvitem.tradeno == "A00001" || orvitem.tradeno == "A00003");
    // In the mechanics' totals saleprice holds quantity times price. M1 has 2 x 150 + 3 x 150 =
    // 750, with nothing from the unpriced GONE line, and gamount is 600 + 100 + 900 = 1600.
    change({{orvitem.saleprice, 150}}, orvitem.goodno == "OIL");
    RepairPeriodCriteria criteria = all();
    criteria.salespeople = {"", "M9"};
    // The lines of two orders are one mechanic's; the line without one stands by itself.
    EXPECT_EQ(
        fieldsOf(staffTotals(store, criteria).rows, {orvitem.rvsalesno, orvitem.saleprice, orvitem.gamount}),
        "150 300 | M1 750 1600");
    // An order number takes the place of the period and owners, and the plate still counts.
    criteria.period = {Date(2024, 6, 1), Date(2024, 6, 30)};
    criteria.tradeno = "A00002";
    EXPECT_EQ(fieldsOf(profitLines(store, criteria).rows, {orvitem.tradeno}), "A00002");
    // The line of A00002 carries OLD-1 and the former plate is not asked for, so AB-1 leaves no
    // rows.
    criteria.carno = "AB-1";
    EXPECT_EQ(profitLines(store, criteria).rows.size(), 0);

    // Equal amounts on all orders make a sum show how many went into it: AB-1 has two once A00002
    // is moved to its plate.
    change({{outrv.amount, 100}, {outrv.psamount, 60}});
    change({{outrv.carno, "AB-1"}}, outrv.tradeno == "A00002");
    criteria = all();
    criteria.salespeople = {"", "M9"};
    EXPECT_EQ(fieldsOf(vehicleCosts(store, criteria).rows, {outrv.carno, outrv.amount, outrv.psamount}),
              "AB-1 200 120 | CD-2 100 60");
    // Year 113 of the Republic calendar is 2024. Months without orders keep their row, so index 4
    // is May, which holds all three orders.
    criteria.year = "113";
    const Listed year = yearByMonth(store, criteria);
    ASSERT_EQ(year.rows.size(), 12);
    EXPECT_EQ(fieldsOf(year.rows[4], {monthRow.monthno, monthRow.qty, monthRow.amount}), "五 3 300");
    EXPECT_EQ(fieldsOf(year.rows[5], {monthRow.monthno, monthRow.qty}), "六 0");
    criteria.year = " ";
    EXPECT_EQ(refusalOf([&] { yearByMonth(store, criteria); }), "S 年度不可為空白");
}

TEST_F(RepairReports, EachLinesPartsAmountIsRoundedBeforeItIsAdded)
{
    // Stored before the other order's lines, and still not the mechanic's first line.
    line("A00005", "CD-2", "OIL", "", 2.675_d, 10);
    line("A00004", "CD-2", "OIL", "", -1.005_d, -4);
    line("A00004", "CD-2", "OIL", "", 3, 5);
    change({{orvitem.rvsalesno, "M2"}, {orvitem.saleprice, 1}},
           orvitem.tradeno == "A00004" || orvitem.tradeno == "A00005");
    // Quantity 3 also matches the line of A00003, but that one has no mechanic and falls below the
    // lower bound M1.
    change({{orvitem.saleprice, 0.125_d}, {orvitem.wkprice, 7}}, orvitem.tradeqty == 3);
    RepairPeriodCriteria criteria = all();
    criteria.salespeople = {"M1", "M9"};
    criteria.decimals = 2;
    // 2.68 - 1.01 + 0.38: halves go away from zero, below zero too.
    EXPECT_EQ(fieldsOf(staffTotals(store, criteria).rows,
                       {orvitem.rvsalesno, orvitem.tradeno, orvitem.line_no, orvitem.tradeqty,
                        orvitem.saleprice, orvitem.wkprice, orvitem.gamount}),
              "M2 A00004 6 -1.005 2.05 7 11");
    criteria.period = {Date(2024, 5, 3), Date(2024, 5, 31)};
    EXPECT_EQ(staffTotals(store, criteria).rows.size(), 0);
}

TEST_F(RepairReports, TheTotalsKeepEveryFilterOfTheirLines)
{
    // The other lines keep a blank owner although two of their orders belong to C1. The range up
    // to C4 therefore shows that the owner in the line is compared.
    change({{orvitem.ctmno, "C5"}}, orvitem.tradeno == "A00003");
    const auto& row = departmentTotalRow;
    // Puts the grand totals beside the department rows, since a filter applied to one and not the
    // other would make them disagree.
    const auto departments = [&](const std::function<void(RepairPeriodCriteria&)>& choose) {
        RepairPeriodCriteria criteria = all();
        criteria.departmentTotals = true;
        choose(criteria);
        const Listed totals = orderLinesOfPeriod(store, criteria);
        return fieldsOf(totals.rows, {row.rvdeptname, row.tradeqty, row.gamount}) + " / " +
               toText(totals.variables.at("nTotQty")) + " " + toText(totals.variables.at("nTotAmt"));
    };
    using C = RepairPeriodCriteria;
    EXPECT_EQ(departments([](C&) {}), "4 1000 | 保養 3 900 / 7 1900");
    EXPECT_EQ(departments([](C& c) { c.period = {Date(2024, 5, 3), Date(2024, 5, 31)}; }), " / 0 0");
    EXPECT_EQ(departments([](C& c) { c.owners = {"", "C4"}; }), "1 100 | 保養 3 900 / 4 1000");
    // OIL sorts after N, so GONE is the only part left.
    EXPECT_EQ(departments([](C& c) { c.parts = {"A", "N"}; }), "1 100 / 1 100");
    EXPECT_EQ(departments([](C& c) { c.carno = "AB-1"; }), "1 100 | 保養 2 600 / 3 700");
    // Both plates together give 2 + 1 = 3 for 保養, and the department filter removes the GONE line
    // of AB-1.
    EXPECT_EQ(departments([](C& c) {
                  c.carno = "AB-1";
                  c.previousPlate = true;
                  c.department = "保養";
              }),
              "保養 3 900 / 3 900");

    change({{outrv.amount, 100}});
    // Each narrowing below drops one order: the salesperson range A00001, which has none, the
    // owner range A00003, and the period from 2 May A00002 of 1 May.
    change({{outrv.salesno, "S2"}}, outrv.tradeno != "A00001");
    RepairPeriodCriteria criteria = all();
    criteria.salespeople = {"S1", "S9"};
    EXPECT_EQ(fieldsOf(vehicleCosts(store, criteria).rows, {outrv.carno, outrv.tradeno, outrv.amount}),
              "CD-2 A00003 100 | OLD-1 A00002 100");
    criteria.owners = {"C1", "C9"};
    EXPECT_EQ(fieldsOf(vehicleCosts(store, criteria).rows, {outrv.carno}), "OLD-1");
    criteria.period = {Date(2024, 5, 2), Date(2024, 5, 31)};
    EXPECT_EQ(vehicleCosts(store, criteria).rows.size(), 0);
}

TEST_F(RepairReports, AVehicleWhoseOrdersRunPastTheFirstStretchPrintsOnce)
{
    // Three hundred orders each for EE-1 and EE-2, a day apart in turn: the first stretch ends in EE-2's.
    {
        Transaction tx(store);
        // The remainder by 28 spreads the orders over 1 to 28 May. Order 300 falls on 21 May, so
        // the earliest of EE-2 is E00308, because 308 = 11 x 28.
        for (int number = 0; number < 600; ++number)
            tx.write(Row(outrv)
                         .set(outrv.tradeno, QString("E%1").arg(number, 5, 10, QChar('0')))
                         .set(outrv.carno, number < 300 ? "EE-1" : "EE-2")
                         .set(outrv.ctmno, "C1")
                         .set(outrv.tradedate, Date(2024, 5, 1 + number % 28))
                         .set(outrv.amount, 2),
                     Write::Forced);
        tx.commit();
    }
    // Each vehicle is its first order by date and number, with the totals of all of its orders.
    EXPECT_EQ(
        fieldsOf(vehicleCosts(store, all()).complete().rows, {outrv.carno, outrv.tradeno, outrv.amount}),
        "AB-1 A00001 0 | CD-2 A00003 0 | EE-1 E00000 600 | EE-2 E00308 600 | OLD-1 A00002 0");
}

} // namespace
} // namespace workshop
