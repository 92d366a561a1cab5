/*
 * Builds a small set of purchases and returns for two suppliers and checks the monthly supplier
 * statements and the payables summary drawn from them. The fixture's constructor enters the
 * documents first and then changes payments, marks and tax on some of them; the tests run the
 * rules for a month and compare rows and totals as text. Because the documents are shared by the
 * tests, a new or altered one shifts the expected sums in several places.
 */
#include "accounts/rules/payables_summary.h"
#include "accounts/rules/statement_run.h"

#include "support/payables_test.h"

namespace workshop {
namespace {

using st::inp;
using st::inpback;

/// S1 owes from April, and in May has a part-paid, a settled and a foreign purchase, a return of its own and
/// one of April; a settled return counts nowhere. S2 owes from March alone.
struct Statements : PayablesTest {
    Statements()
    {
        purchase({"I00001", "S1", 1000, "1304", Date(2024, 4, 20)});
        purchase({"I00002", "S1", 500, "1305", Date(2024, 5, 9)});
        purchase({"I00003", "S1", 300, "1305", Date(2024, 5, 3)});
        purchase({"I00004", "S1", 10, "1305", Date(2024, 5, 5), 31.5_d, "USD"});
        purchase({"I00005", "S1", 1050, "1305", Date(2024, 5, 6)});
        purchase({"I00006", "S1", 400, "1306", Date(2024, 6, 1)});
        purchase({"I00007", "S2", 700, "1303", Date(2024, 3, 1)});
        purchaseReturn({"B00001", "S1", 200, "1305", Date(2024, 5, 4)});
        purchaseReturn({"B00002", "S1", 100, "1304", Date(2024, 4, 25)});
        purchaseReturn({"B00003", "S1", 50, "1305", Date(2024, 5, 4)});
        // Part payment leaves 300 of the 500 open, so I00002 still shows on the May statement with
        // its full 500.
        change({{inp.moneypay, 200}}, inp.tradeno == "I00002");
        change({{inp.moneypay, 300}}, inp.tradeno == "I00003");
        // The 1050 is fully covered by 1000 paid and 50 discount, so the purchase has no row. It
        // still counts in the month's totals: 1050 at 5 percent splits into 1000 and 50 tax,
        // giving an lnAmount of 500 + 300 + 315 + 1000 - 200 = 1915.
        change({{inp.taxmark, 2}, {inp.taxrate, 5}, {inp.moneypay, 1000}, {inp.discount, 50}},
               inp.tradeno == "I00005");
        change({{inpback.paymark, 2}, {inpback.moneypay, 50}}, inpback.tradeno == "B00003");
        // The 30 does not lower what the return takes off the debt, which stays 200. It does
        // appear in lnTotpay: 200 + 300 + 1000 + 50 + 30 = 1580.
        change({{inpback.moneypay, 30}}, inpback.tradeno == "B00001");
    }

    // The default upper end S9 spans S1, S2 and the S3 that one test adds; passing S1 narrows the
    // run to a single supplier.
    std::vector<Listed> run(const StatementKind& kind, const QString& month, const QString& to = "S9") const
    {
        std::vector<Listed> statements;
        // Statements arrive one at a time through the callback, so they are gathered here in the
        // order in which the run hands them over.
        runStatements(store, kind, {.month = month, .parties = {"S1", to}},
                      [&](Listed statement) { statements.push_back(std::move(statement)); });
        return statements;
    }
    static QString figures(const Listed& statement, const QStringList& names)
    {
        QStringList values;
        for (const QString& name : names)
            values << toText(statement.variables.at(name));
        return values.join(' ');
    }
};

TEST_F(Statements, EachSupplierGetsItsOpenDocumentsOfTheMonthAfterWhatIsOpenFromBefore)
{
    const auto statements = run(supplierStatement, "1305");
    ASSERT_EQ(statements.size(), 2);
    const Listed& may = statements[0];
    // Rows follow the document dates, 4, 5 and 9 May, and not the numbers. The foreign purchase
    // shows 10 in its own currency, while the totals use 10 x 31.5 = 315.
    EXPECT_EQ(fieldsOf(may.rows, {inp.tradeno, inp.clsmark, inp.tamount}),
              "上期未付 u 900 | B00001 a 200 | I00004  10 | I00002  500");
    // The 900 is April's 1000 less its return of 100. The 615 is the open 300 of I00002 plus the
    // 315 of the foreign purchase.
    EXPECT_EQ(
        figures(may, {"lcSupno", "lcSupname", "lcTel", "lnPredebt", "lnPredebtu", "lnPredent", "lnPredent1"}),
        "S1 大發零件行 02-2345 900 -100 615 200");
    // The tax-included purchase is split afresh; the return counts against the month, its payments do not.
    EXPECT_EQ(figures(may, {"lnAmount", "lnTax", "lnTotpay"}), "1915 50 1580");
    EXPECT_EQ(fieldsOf(statements[1].rows, {inp.tradeno, inp.tamount}), "上期未付 700");

    // By lines, every supplier of the range is visited; one with nothing at all gets no statement.
    add(st::sup, {{st::sup.supno, "S3"}});
    const auto byLines = run(supplierLineStatement, "1305");
    ASSERT_EQ(byLines.size(), 2);
    const auto& line = supplierStatementLine;
    EXPECT_EQ(fieldsOf(byLines[0].rows, {line.tradeno, line.goodno, line.clsmark, line.tradeqty}),
              "上期未付  u 0 | B00001 OIL a 1 | I00004 OIL  1 | I00002 OIL  1");
    EXPECT_FALSE(byLines[0].variables.contains("lnAmount"));
}

TEST_F(Statements, AMonthWithNothingOpenAndNothingBeforeGivesNoStatement)
{
    change({{inp.moneypay, 1000}}, inp.tradeno == "I00001");
    change({{inpback.paymark, 2}}, inpback.tradeno == "B00002");
    const auto statements = run(supplierStatement, "1306", "S1");
    ASSERT_EQ(statements.size(), 1);
    // With April settled, 415 is what May leaves open: 300 + 315 - 200.
    EXPECT_EQ(fieldsOf(statements[0].rows, {inp.tradeno, inp.tamount}), "上期未付 415 | I00006 400");
    // A blank month is refused, and so is a range of nobody.
    EXPECT_EQ(refusalOf([&] { run(supplierStatement, " "); }), "W帳款月份未輸入");
    EXPECT_EQ(refusalOf([&] {
                  runStatements(store, supplierLineStatement, {"1305", {"X", "Y"}}, {});
              }),
              "S無此查詢資料");
}

TEST_F(Statements, TheSummaryTellsWhatIsOwedBeforeInAndAfterTheMonth)
{
    const auto summary = [&](const QString& month) {
        const Listed listed = payablesSummary(store, {.month = month, .suppliers = {"S1", "S9"}});
        const auto& row = payablesRow;
        return fieldsOf(listed.rows, {row.supno, row.punpay, row.nowamo, row.nowback, row.nowpay,
                                      row.nowunpay, row.nextamo, row.nextback, row.nextpay, row.subtot});
    };
    // For S1, 2165 is 500 + 300 + 315 + 1050 and 1550 is 200 + 300 + 1050. Then 900 + 2165 - 200 -
    // 1550 = 1315, and June's 400 brings the last column to 1715.
    EXPECT_EQ(summary("1305"), "S1 900 2165 200 1550 1315 400 0 0 1715 | S2 700 0 0 0 700 0 0 0 700");
    EXPECT_EQ(summary("1306"), "S1 1315 400 0 0 1715 0 0 0 1715 | S2 700 0 0 0 700 0 0 0 700");
    // A blank month takes every document as the month's.
    EXPECT_EQ(summary(""), "S1 0 3565 300 1550 1715 0 0 0 1715 | S2 0 700 0 0 700 0 0 0 700");
    // Once its one purchase is paid in full, S2 has no figure left and drops out of the summary
    // instead of showing zeros.
    change({{inp.moneypay, 700}}, inp.tradeno == "I00007");
    EXPECT_EQ(summary("1305"), "S1 900 2165 200 1550 1315 400 0 0 1715");
}

} // namespace
} // namespace workshop
