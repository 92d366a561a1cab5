/*
 * Checks repair statements per customer, by whole orders or by order lines, and the list of
 * receivables by month or by period. The fixture writes orders straight into the store with chosen
 * months, dates and payments, so no receipt has to be settled first. Statements arrive through a
 * callback and a helper collects them; receivables come back as a list that may hold just its
 * first stretch and is finished with complete(). The last test compares that list with a plain
 * filter and sort over the stored orders.
 */
#include "accounts/rules/receivable_reports.h"
#include "accounts/rules/statement_run.h"

#include "core/big5.h"
#include "schema/repair/orders.h"
#include "support/receivables_test.h"

namespace workshop {
namespace {

using rv::orvitem;
using rv::outrv;

/// C1 owes from April and in May has a part-paid order of two lines (the first line was deleted) and a
/// settled one; C2 owes nothing.
struct RepairStatements : ReceivablesTest {
    RepairStatements()
    {
        order("A00001", "C1", 1000, "1304", Date(2024, 4, 20), 0);
        order("A00002", "C1", 500, "1305", Date(2024, 5, 9), 200);
        order("A00003", "C1", 300, "1305", Date(2024, 5, 3), 300);
        order("A00004", "C2", 700, "1305", Date(2024, 5, 1), 700);
        for (int pkno : {2, 3})
            add(orvitem, {{orvitem.tradeno, "A00002"},
                          {orvitem.tradedate, Date(2024, 5, 9)},
                          {orvitem.goodno, QString("P%1").arg(pkno)},
                          {orvitem.line_no, pkno},
                          {orvitem.pkno, pkno},
                          {orvitem.gamount, 250}});
    }
    // unpay is derived as total less paid and clsmark stays unset, so an order counts as settled
    // here by its amounts and not by a mark.
    void order(const QString& tradeno, const QString& ctmno, const Decimal& total, const QString& month,
               const Date& date, const Decimal& paid)
    {
        add(outrv, {{outrv.tradeno, tradeno},
                    {outrv.ctmno, ctmno},
                    {outrv.tradedate, date},
                    {outrv.monthsec, month},
                    {outrv.amount, total},
                    {outrv.tamount, total},
                    {outrv.moneypay, paid},
                    {outrv.unpay, total - paid}});
    }
    // Both statement functions have this signature, so one helper runs either. The parties C1 to
    // C9 take in C2 as well, and statements are kept in the order the callback hands them over.
    std::vector<Listed> run(void (*statements)(const Reader&, const StatementCriteria&,
                                               const std::function<void(Listed)>&),
                            const QString& month, const Range<Date>& period = {}) const
    {
        std::vector<Listed> listed;
        statements(store, {.month = month, .parties = {"C1", "C9"}, .period = period},
                   [&](Listed statement) { listed.push_back(std::move(statement)); });
        return listed;
    }
};

TEST_F(RepairStatements, AMonthOrElseAPeriodListsTheOpenOrdersAfterWhatIsOpenFromBefore)
{
    const auto may = run(repairStatements, "1305");
    // C2 is in the range but owes nothing, so it gets no statement. ASSERT ends the test on a
    // mismatch, before may[0] could be read from an empty vector.
    ASSERT_EQ(may.size(), 1);
    // What is open from before comes first, with u in clsmark and its 1000 in tamount. A00003 is
    // settled and left out. Of A00002, 500 less 200 paid gives the 300 in lnPredent.
    EXPECT_EQ(fieldsOf(may[0].rows, {outrv.tradeno, outrv.clsmark, outrv.tamount}),
              "上期未收 u 1000 | A00002  500");
    EXPECT_EQ(toText(may[0].variables.at("lnPredebt")) + " " + toText(may[0].variables.at("lnPredent")),
              "1000 300");
    // Without a month, the period decides: the April order is before the 1st of May, and nothing is after.
    const auto period = run(repairStatements, "", {Date(2024, 5, 1), Date(2024, 5, 9)});
    EXPECT_EQ(fieldsOf(period[0].rows, {outrv.tradeno, outrv.tamount}), "上期未收 1000 | A00002 500");
    // Nothing is open from before April, so the carried-over row is left out altogether instead of
    // showing 0.
    const auto april = run(repairStatements, "", {Date(2024, 4, 1), Date(2024, 4, 30)});
    EXPECT_EQ(fieldsOf(april[0].rows, {outrv.tradeno, outrv.tamount}), "A00001 1000");

    // By lines, the order's money stands on its first printed line, with what is open worked out afresh.
    const auto& line = repairStatementLine;
    // Here the earlier 1000 stands in unpay with tamount at 0, unlike the statement by orders. The
    // second line repeats none of the order's money, so adding up the rows counts it once: 1000 +
    // 300 open.
    const auto lines = run(repairLineStatements, "1305");
    EXPECT_EQ(fieldsOf(lines[0].rows, {line.tradeno, line.pkno, line.tamount, line.moneypay, line.unpay}),
              "上期未收 0 0 0 1000 | A00002 2 500 200 300 | A00002 3 0 0 0");
}

TEST_F(RepairStatements, TheReceivablesOfMonthsOrOfAPeriodComeByMonthOrDateThenCustomer)
{
    order("A00005", "C2", 90, "", Date(2024, 5, 3), 0);
    // The same period is passed whatever the basis, and by months it has no effect: A00001 of 20
    // April is listed although the period starts on 3 May. lcCtmname holds a name when the range
    // is the single customer C1, and is blank for C1 to C9.
    const auto listed = [&](RepairReceivablesBasis basis, const char* first, const char* last, bool settled,
                            const QString& to = "C9") {
        const Listed rows = repairReceivables(store, {.firstMonth = first,
                                                      .lastMonth = last,
                                                      .customers = {"C1", to},
                                                      .period = {Date(2024, 5, 3), Date(2024, 5, 9)},
                                                      .basis = basis,
                                                      .listsSettled = settled});
        return fieldsOf(rows.rows, {outrv.tradeno}) + " / " + toText(rows.variables.at("lcCtmname"));
    };
    // A blank first month sets no bound, and takes the order without a month.
    EXPECT_EQ(listed(RepairReceivablesBasis::Months, "", "1305", false), "A00005 | A00001 | A00002 / ");
    // Both orders share month and customer and come in number order, not by date: A00002 is of the
    // 9th, A00003 of the 3rd.
    EXPECT_EQ(listed(RepairReceivablesBasis::Months, "1305", "1305", true, "C1"),
              "A00002 | A00003 / 順發車行");
    // On the 3rd, C1 comes before C2. A00004 of the 1st falls outside the period.
    EXPECT_EQ(listed(RepairReceivablesBasis::Period, "", "", true), "A00003 | A00005 | A00002 / ");
}

TEST_F(RepairStatements, ALongListOfReceivablesComesInStretchesInTheOrderOfTheWholeList)
{
    // More orders than a stretch holds, with their months, dates and customers across the stored order; a
    // few months are stored behind blanks or before them.
    Transaction tx(store);
    // The multipliers scatter the fields: 7 shares no factor with 12, so all twelve months occur,
    // while dates cycle through 97 days and customers through 23. Every third order is fully paid,
    // which leaves 1000 open ones among these between 1302 and 1308. unpay is not set, so the
    // comparison rests on amount and moneypay.
    for (int number = 0; number < 2400; ++number) {
        const QString month = QString("13%1").arg(number * 7 % 12 + 1, 2, 10, QChar('0'));
        Row row(outrv);
        row.set(outrv.tradeno, QString("B%1").arg(number, 5, 10, QChar('0')))
            .set(outrv.ctmno, QString("C%1").arg(number * 11 % 23))
            .set(outrv.tradedate, Date(2024, 1, 1).addDays(number * 5 % 97))
            .set(outrv.monthsec, number % 100 == 1   ? " " + month
                                 : number % 100 == 2 ? month + " "
                                                     : month)
            .set(outrv.amount, 100)
            .set(outrv.moneypay, number % 3 == 0 ? 100 : 0);
        tx.insert(row);
    }
    tx.commit();

    // Builds the expected list the slow way, reading all orders of the customers and filtering and
    // sorting them in memory. It ignores the period, which holds as long as the period passed
    // covers every order, as all of 2024 does here.
    const auto whole = [&](const RepairReceivablesCriteria& criteria, const QString& first,
                           const QString& last) {
        const bool byMonths = criteria.basis == RepairReceivablesBasis::Months;
        RowSet rows(outrv);
        for (const Row& order : store.rows(from(outrv).where(criteria.customers.covers(outrv.ctmno)))) {
            // Blanks are trimmed for the bounds but kept in the sort key, so 1308 stored behind a
            // blank passes the filter like any 1308 and yet sorts ahead of months without one.
            const QString month = QString(order[outrv.monthsec]).trimmed();
            // As many characters are compared as the bound has, so an empty bound compares empty
            // with empty and excludes nothing.
            if (byMonths && (month.left(first.size()) < first || month.left(last.size()) > last))
                continue;
            if (criteria.listsSettled || order[outrv.amount] + order[outrv.tax] != order[outrv.moneypay])
                rows.append(order);
        }
        // The sort must be stable: orders with equal keys stay in the sequence the store returned
        // them, and the report is expected to do the same.
        std::stable_sort(rows.begin(), rows.end(), [byMonths](const Row& one, const Row& other) {
            // Padding both parts to ten keeps them aligned, so customers decide just where months
            // or dates are equal, and a blank behind a month makes no difference.
            const auto key = [byMonths](const Row& row) {
                return big5::padRight(
                           byMonths ? QString(row[outrv.monthsec]) : row[outrv.tradedate].toDigits(), 10) +
                       big5::padRight(row[outrv.ctmno], 10);
            };
            return key(one) < key(other);
        });
        return fieldsOf(rows, {outrv.tradeno});
    };
    for (const auto& [first, last, settled] : {std::tuple("1302", "1308", false), std::tuple("", "", true)}) {
        RepairReceivablesCriteria criteria{
            .firstMonth = first, .lastMonth = last, .customers = {"", "C9"}, .listsSettled = settled};
        Listed listed = repairReceivables(store, criteria);
        // If everything fitted in one stretch, the comparison below would say nothing about how
        // stretches are joined.
        EXPECT_TRUE(listed.more) << first;
        EXPECT_EQ(fieldsOf(listed.complete().rows, {outrv.tradeno}), whole(criteria, first, last)) << first;
    }
    RepairReceivablesCriteria byDate{.customers = {"", "C9"}, .basis = RepairReceivablesBasis::Period};
    byDate.period = {Date(2024, 1, 1), Date(2024, 12, 31)};
    EXPECT_EQ(fieldsOf(repairReceivables(store, byDate).complete().rows, {outrv.tradeno}),
              whole(byDate, "", ""));
}

} // namespace
} // namespace workshop
