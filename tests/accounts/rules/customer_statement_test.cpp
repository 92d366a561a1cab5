/*
 * Checks the figures behind customer statements, the summary of receivables and the lists of open
 * and settled documents by calling the rules directly on the store. One set of documents serves
 * the customer tests, chosen so that paid, foreign, tax-included and returned amounts each move a
 * total. Changing an amount in the fixture therefore shifts expectations in several tests. The
 * last test needs no store: it builds rows by hand and checks how repeated document amounts are
 * cleared for an export.
 */
#include "accounts/rules/payables_summary.h"
#include "accounts/rules/receivable_reports.h"
#include "accounts/rules/statement_run.h"

#include "support/receivables_test.h"

namespace workshop {
namespace {

using st::outback;
using st::outp;

/// C1 owes from April, and in May has a part-paid, a settled, a foreign and a tax-included sale, a return of
/// its own and one of April, and a settled return. The May return shares its number with a sale. C2 owes from
/// March alone; C3 has only a return.
struct CustomerStatements : ReceivablesTest {
    CustomerStatements()
    {
        add(st::ctm, {{st::ctm.ctmno, "C3"}, {st::ctm.ctmname, "只退貨"}});
        // On file and inside the range C1 to C9, but without documents: it must not show up in any
        // result.
        add(st::ctm, {{st::ctm.ctmno, "C1X"}});
        change({{st::ctm.rem, "月結"}, {st::ctm.addressc, "台北市"}}, st::ctm.ctmno == "C1");
        sale({"S00001", "C1", 1000, "1304", Date(2024, 4, 20)});
        sale({"S00002", "C1", 500, "1305", Date(2024, 5, 9)});
        sale({"S00003", "C1", 300, "1305", Date(2024, 5, 3)});
        sale({"S00004", "C1", 10, "1305", Date(2024, 5, 5), 31.5_d, "USD"});
        sale({"S00005", "C1", 1050, "1305", Date(2024, 5, 31)});
        sale({"S00006", "C1", 400, "1306", Date(2024, 6, 1)});
        sale({"S00007", "C2", 700, "1303", Date(2024, 3, 1)});
        salesReturn({"S00005", "C1", 200, "1305", Date(2024, 5, 4)});
        salesReturn({"B00002", "C1", 100, "1304", Date(2024, 4, 25)});
        salesReturn({"B00003", "C1", 50, "1305", Date(2024, 5, 4)});
        salesReturn({"B00004", "C3", 80, "1305", Date(2024, 5, 4)});
        // Leaves 300 of S00002 open, while S00003 on the next line is paid in full.
        change({{outp.moneypay, 200}}, outp.tradeno == "S00002");
        change({{outp.moneypay, 300}}, outp.tradeno == "S00003");
        // 1050 with its tax included is 1000 + 50, settled by 1000 in money and a discount of 50.
        change({{outp.taxmark, 2},
                {outp.amount, 1000},
                {outp.tax, 50},
                {outp.moneypay, 1000},
                {outp.discount, 50}},
               outp.tradeno == "S00005");
        // The mark settles the return, though only 20 of its 50 is recorded as paid.
        change({{outback.paymark, 2}, {outback.moneypay, 20}}, outback.tradeno == "B00003");
    }

    // Takes the rule as a function pointer, so statements by document and by line share one path.
    // The rule hands over one customer's statement at a time; they are kept in that order. Setting
    // "0" lists open documents only, "1" the settled ones too.
    std::vector<Listed> run(void (*statements)(const Reader&, const StatementCriteria&,
                                               const std::function<void(Listed)>&),
                            const QString& month, const QString& setting = "0") const
    {
        std::vector<Listed> listed;
        statements(store, {.month = month, .parties = {"C1", "C9"}, .setting = setting},
                   [&](Listed statement) { listed.push_back(std::move(statement)); });
        return listed;
    }
    static QString figures(const Listed& statement, const QStringList& names)
    {
        QStringList values;
        for (const QString& name : names)
            values << toText(statement.variables.at(name));
        return values.join(' ');
    }
};

TEST_F(CustomerStatements, EachCustomerWithSalesGetsWhatIsOpenFromBeforeAndItsMonth)
{
    const auto statements = run(customerStatements, "1305");
    // C3 has only a return and gets none; the statements are numbered as they are made.
    ASSERT_EQ(statements.size(), 2);
    const Listed& may = statements[0];
    const auto& row = customerStatementRow;
    // 900 is April's sale of 1000 less April's return of 100. May's rows follow by date with their
    // full amounts, and the mark "a" tells the return S00005 from the sale of that number, which
    // is settled and not listed.
    EXPECT_EQ(fieldsOf(may.rows, {row.tradeno, row.clsmark, row.tamount, row.paymark}),
              "上期未收 u 900 0 | S00005 a 200 1 | S00004  10 0 | S00002  500 0");
    EXPECT_EQ(
        figures(may, {"lcCtmno", "lcCtmname", "lcTel", "lcCtmrem", "lcAddressc", "nTotdebtno", "cPmark"}),
        "C1 順發車行 02-5678 月結 台北市 1 0");
    // 615 is what May's sales leave open: 500 - 200 = 300 and 10 USD at 31.5 = 315. The open
    // return of 200 is kept apart.
    EXPECT_EQ(figures(may, {"lnPredebt", "lnPredent", "lnPredent1"}), "900 615 200");
    // The tax-included sale keeps its stored split here; the settled sale counts, the settled return does
    // not.
    EXPECT_EQ(figures(may, {"lnAmount", "lnTax", "lnTotpay"}), "1915 50 1550");
    // C2 bought nothing in May but gets a statement for the 700 still open from March.
    EXPECT_EQ(figures(statements[1], {"lcCtmno", "nTotdebtno"}), "C2 2");
    EXPECT_EQ(fieldsOf(statements[1].rows, {row.tradeno, row.tamount}), "上期未收 700");

    // Across the month boundary, May's part-paid sale is open from before.
    const auto june = run(customerStatements, "1306");
    // 900 + 615 - 200 = 1315: the open return of May lowers what is carried over.
    EXPECT_EQ(fieldsOf(june[0].rows, {row.tradeno, row.tamount}), "上期未收 1315 | S00006 400");
    // With nothing open from before, the month's rows stand alone.
    change({{outp.moneypay, 1000}}, outp.tradeno == "S00001");
    change({{outback.paymark, 2}}, outback.tradeno == "B00002");
    EXPECT_EQ(fieldsOf(run(customerStatements, "1305")[0].rows, {row.tradeno}), "S00005 | S00004 | S00002");
}

TEST_F(CustomerStatements, TheSettingListsSettledDocumentsAndTheLinesSplitTheIncludedTax)
{
    const auto listed = run(customerStatements, "1305", "1");
    const auto& row = customerStatementRow;
    // S00003, B00003 and the sale S00005 join the rows, but the totals checked next stay as they
    // were: the setting changes what is listed, not what is owed.
    EXPECT_EQ(fieldsOf(listed[0].rows, {row.tradeno, row.clsmark, row.moneypay, row.paymark}),
              "上期未收 u 0 0 | S00003  300 0 | S00005 a 0 1 | B00003 a 50 2 | S00004  0 0 | "
              "S00002  200 0 | S00005  1000 0");
    EXPECT_EQ(figures(listed[0], {"lnPredent1", "lnAmount", "lnTotpay"}), "200 1915 1550");

    const auto byLines = run(customerLineStatements, "1305");
    ASSERT_EQ(byLines.size(), 2);
    const auto& line = customerStatementLine;
    EXPECT_EQ(fieldsOf(byLines[0].rows, {line.tradeno, line.goodno, line.clsmark, line.iamount}),
              "上期未收  u 0 | S00005 OIL a 200 | S00004 OIL  10 | S00002 OIL  500");
    // Split afresh: 1050 includes 50 tax.
    EXPECT_EQ(figures(byLines[0], {"lnAmount", "lnTax"}), "1915 50");
    // A month of blanks counts as not entered and is refused before any statement is made.
    EXPECT_EQ(refusalOf([&] { run(customerStatements, " "); }), "W帳款月份未輸入");
}

TEST_F(CustomerStatements, APeriodOfSalesDatesTakesThePlaceOfTheMonth)
{
    const auto period = [&](PeriodStatementForm form, const Date& first, const Date& last,
                            const QString& to = "C9") {
        std::vector<Listed> listed;
        periodStatements(store,
                         {.customers = {"C1", to}, .period = {first, last}, .form = form, .setting = "1"},
                         [&](Listed statement) { listed.push_back(std::move(statement)); });
        return listed;
    };
    // Settled sales are listed under the setting, settled returns never; earlier is dated before the period.
    const auto documents = period(PeriodStatementForm::Documents, Date(2024, 5, 3), Date(2024, 5, 9));
    const auto& row = customerStatementRow;
    // S00005 is the return here, as the sale of that number is dated May 31, after the period.
    // B00003 falls inside it but is settled.
    EXPECT_EQ(fieldsOf(documents[0].rows, {row.tradeno, row.tamount}),
              "上期未收 900 | S00003 300 | S00005 200 | S00004 10 | S00002 500");
    EXPECT_EQ(toText(documents[0].variables.at("lnPredebt")), "900");
    // By lines there is no such row; a day without documents gives C1 none, and one customer is told so.
    const auto lines = period(PeriodStatementForm::Lines, Date(2024, 5, 31), Date(2024, 5, 31));
    EXPECT_EQ(fieldsOf(lines[0].rows, {customerStatementLine.tradeno}), "S00005");
    EXPECT_EQ(figures(lines[0], {"lnAmount", "lnTax"}), "1000 50");
    // Only a range of a single customer is refused this way; in a wider range a customer without
    // documents is just left out.
    EXPECT_EQ(
        refusalOf([&] { period(PeriodStatementForm::Lines, Date(2024, 7, 1), Date(2024, 7, 1), "C1"); }),
        "S 查無資料");
}

TEST_F(CustomerStatements, TheSummaryTellsWhatIsOwedBeforeInAndAfterTheMonth)
{
    const auto summary = [&](const QString& month) {
        const Listed listed = receivablesSummary(store, {.month = month, .customers = {"C1", "C9"}});
        const auto& row = receivablesRow;
        return fieldsOf(listed.rows, {row.ctmno, row.punpay, row.nowamo, row.nowback, row.nowpay,
                                      row.nowunpay, row.nextamo, row.nextback, row.nextpay, row.subtot});
    };
    // C3's open return is all it has: it is owed 80.
    EXPECT_EQ(summary("1305"), "C1 900 2165 200 1550 1315 400 0 0 1715 | C2 700 0 0 0 700 0 0 0 700 | "
                               "C3 0 0 80 0 -80 0 0 0 -80");
    // A month later the old closing figure opens the row: 1315 for C1 and -80 for C3.
    EXPECT_EQ(summary("1306"), "C1 1315 400 0 0 1715 0 0 0 1715 | C2 700 0 0 0 700 0 0 0 700 | "
                               "C3 -80 0 0 0 -80 0 0 0 -80");
    // A customer who owes nothing is found but has no row.
    change({{outp.moneypay, 700}}, outp.tradeno == "S00007");
    const Listed settled = receivablesSummary(store, {.month = "1305", .customers = {"C2", "C2"}});
    // The count of customers found is apart from the rows, so a caller can tell a customer who
    // owes nothing from one who does not exist.
    EXPECT_EQ(settled.found, 1);
    EXPECT_TRUE(settled.rows.isEmpty());
}

TEST_F(CustomerStatements, TheListsOfMonthsAndOfAPeriodNegateReturnsAndKeepASaleApartFromAReturnOfItsNumber)
{
    const auto& row = outp;
    const Columns shown{row.tradeno, row.recpno, row.amount, row.tamount, row.moneypay};
    const auto months = [&](const char* first, const char* last, const char* to, bool settled) {
        return receivablesOfMonths(
            store,
            {.firstMonth = first, .lastMonth = last, .customers = {"C1", to}, .listsSettled = settled});
    };
    // Open ones only; by month and customer, then a sale before the return of its number.
    EXPECT_EQ(fieldsOf(months("1304", "1305", "C9", false).rows,
                       {row.monthsec, row.ctmno, row.tradeno, row.recpno}),
              "1304 C1 B00002 退貨未沖 | 1304 C1 S00001 | 1305 C1 S00002 | 1305 C1 S00004 | "
              "1305 C1 S00005 退貨未沖 | 1305 C3 B00004 退貨未沖");
    const Listed one = months("1305", "1305", "C1", true);
    // For returns the amount and the money paid turn negative while tamount stays positive. The
    // rows come by date and then number here, where the range above went by number within a
    // customer.
    EXPECT_EQ(fieldsOf(one.rows, shown),
              "S00003  300 300 300 | B00003 退貨已沖 -50 50 -20 | "
              "S00005 退貨未沖 -200 200 0 | S00004  10 10 0 | S00002  500 500 200 | "
              "S00005  1000 1050 1000");
    EXPECT_EQ(toText(one.variables.at("lcCtmname")), "順發車行");

    const auto period = [&](SettledState state, ReceivablesOrder order, const QString& warehouse = {}) {
        const Listed listed = receivablesOfPeriod(store, {.customers = {"C1", "C9"},
                                                          .period = {Date(2024, 5, 1), Date(2024, 5, 31)},
                                                          .warehouse = warehouse,
                                                          .state = state,
                                                          .order = order});
        return fieldsOf(listed.rows, {row.tradeno, row.recpno});
    };
    // The sale S00005 counts as settled because its discount makes up the last 50. April's
    // documents lie outside the period.
    EXPECT_EQ(period(SettledState::Settled, ReceivablesOrder::DateAndNumber),
              "S00003 | B00003 退貨已沖 | S00005");
    EXPECT_EQ(period(SettledState::Open, ReceivablesOrder::CustomerAndDate),
              "S00005 退貨未沖 | S00004 | S00002 | B00004 退貨未沖");
    // An empty warehouse, as in the calls above, does not narrow the list; W2 has no documents.
    EXPECT_EQ(period(SettledState::All, ReceivablesOrder::CustomerAndMonth, "W2"), "");
}

TEST(StatementExport, OnlyTheLastRowOfADocumentKeepsItsMoneyAndAReturnIsADocumentOfItsOwn)
{
    const auto& line = customerStatementLine;
    RowSet rows(line);
    // Rows with the same number and mark that follow each other are one document. The first two
    // are such a pair, so the first is cleared. The mark "a" starts another document, and the last
    // S1 stands alone because S2 comes between.
    for (const auto& [tradeno, mark] : {std::pair{"S1", ""}, {"S1", ""}, {"S1", "a"}, {"S2", ""}, {"S1", ""}})
        rows.append()
            .set(line.tradeno, QString(tradeno))
            .set(line.clsmark, QString(mark))
            .set(line.amount, 10)
            .set(line.tax, 5)
            .set(line.tamount, 105)
            .set(line.moneypay, 50)
            .set(line.discount, 1);
    clearRepeatedDocumentAmounts(rows);
    // The line's own amount of 10 stays in the cleared row; only the figures that belong to the
    // whole document go to zero, so that a column adds them once.
    EXPECT_EQ(fieldsOf(rows, {line.amount, line.tax, line.tamount, line.moneypay, line.discount}),
              "10 0 0 0 0 | 10 5 105 50 1 | 10 5 105 50 1 | 10 5 105 50 1 | 10 5 105 50 1");
}

} // namespace
} // namespace workshop
