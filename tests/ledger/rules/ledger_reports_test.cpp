/*
 * Checks the ledger's reports: journal, account ledger, trial balance, income statement and the
 * two forms of balance sheet. A test passes criteria to a report function, which returns a Listed
 * with rows and named variables; the rows are compared as one text and the totals by name. The
 * fixture's vouchers supply the amounts, and the tests of the periodic method add inventory values
 * by date. The same few sums recur from report to report, so a changed fixture amount shows up in
 * several tests at once.
 */
#include "ledger/rules/ledger_reports.h"

#include "ledger_fixture.h"

namespace workshop {
namespace {

using namespace ledger;
using ga::acitem;

struct LedgerReports : LedgerFixture {
    const Range<Date> february{{2024, 2, 1}, {2024, 2, 29}};
    const Range<Date> both{{2024, 1, 1}, {2024, 2, 29}};

    // Reads a total by its name. It throws when the report has no such variable or when the
    // variable is not a Decimal, so a renamed total fails the test instead of counting as zero.
    Decimal number(const Listed& listed, const QString& name) const
    {
        return std::get<Decimal>(listed.variables.at(name));
    }
};

TEST_F(LedgerReports, TheJournalTakesThePeriodByEitherDateAndWholeVouchersByTheirMemo)
{
    // The cases cover the choice of date, the memo filter and a reversed period. In the memo
    // filter the spaces around the text do not count, "_" stands for one character and "%" for a
    // run of them, so "付%款" finds 付貨款 but not 付薪資.
    const struct {
        JournalCriteria criteria;
        const char* vouchers;
    } cases[] = {
        {{.period = february},
         "A13020001 A13020001 A13020001 A13020001 A13020002 A13020002 A99999999 A99999999"},
        // Entered in February, dated in January: by the entry date it comes first.
        {{.basis = JournalBasis::EntryDate, .period = february},
         "A13010002 A13010002 A13020001 A13020001 A13020001 A13020001 A13020002 A13020002 A99999999 "
         "A99999999"},
        // Only a memo line mentions it, yet the whole voucher prints.
        {{.period = february, .memo = " 二月 "}, "A13020001 A13020001 A13020001 A13020001"},
        {{.period = february, .memo = "_月份"}, "A13020001 A13020001 A13020001 A13020001"},
        {{.period = february, .memo = "付%款"}, "A13020002 A13020002"},
        {{.period = february, .memo = "%月%"}, "A13020001 A13020001 A13020001 A13020001"},
        {{.period = february, .memo = "租金"}, ""},
        {{.period = {{2024, 2, 29}, {2024, 2, 1}}}, ""},
    };
    for (const auto& [criteria, vouchers] : cases) {
        SCOPED_TRACE(vouchers);
        // One number appears for each line, so a voucher of four lines shows four times and a
        // voucher cut short would be noticed.
        EXPECT_EQ(fieldsOf(journal(store, criteria).rows, {acitem.accno}).replace(" | ", " "), vouchers);
    }

    const Listed feb = journal(store, {.period = february});
    // The account names come along from the chart. The fourth line has no account, and blank
    // fields at the end of a row leave nothing in the text.
    EXPECT_EQ(fieldsOf(feb.rows, {acitem.line_no, acitem.itemno, ga::items.itemname})
                  .split(" | ")
                  .mid(0, 4)
                  .join(" | "),
              "1 6101-001 薪資-技師 | 2 6101-000 薪資支出 | 3 1101-000 現金 | 4");
    // The vouchers of February come to 6000 + 3000 + 500; the journal counts the closing voucher
    // as well.
    EXPECT_EQ(number(feb, "nTotpricea"), 9500_d);
    EXPECT_EQ(number(feb, "nTotpriceb"), 9500_d);
    EXPECT_EQ(variablesOf(JournalCriteria::variables(), {.basis = JournalBasis::EntryDate, .memo = " 二月 "})
                  .at("cPtype"),
              Value(QString("登錄日期")));
}

TEST_F(LedgerReports, ALedgerBringsTheBalanceForwardAndRunsItOnTheAccountsSide)
{
    // The first row of each ledger is the balance brought forward, dated the day before the
    // period. For cash that is 100000 + 20000 = 120000, from which the two payments of February
    // run down to 111000. At summary level 6101-000 also takes in 6101-001, hence 5000 + 1000 =
    // 6000, while at detail level it has just its own 1000.
    const struct {
        AccountLedgerCriteria criteria;
        const char* rows;
    } cases[] = {
        {{.account = "1101-000", .period = february},
         "2024/01/31  上日結餘 0 0 120000 | 2024/02/05 A13020001 付薪資 0 6000 114000 | "
         "2024/02/25 A13020002 付貨款 0 3000 111000"},
        // A credit account: its balance is the credit less the debit.
        {{.account = "2101-000", .period = february},
         "2024/01/31  上日結餘 0 0 38000 | 2024/02/25 A13020002 付貨款 3000 0 35000"},
        {{.level = Level::Summary, .summaryAccount = "6101-000", .period = february},
         "2024/01/31  上日結餘 0 0 0 | 2024/02/05 A13020001 技師薪資 5000 0 5000 | "
         "2024/02/05 A13020001 學徒薪資 1000 0 6000"},
        {{.account = "6101-000", .period = february},
         "2024/01/31  上日結餘 0 0 0 | 2024/02/05 A13020001 學徒薪資 1000 0 1000"},
        {{.account = "3101-000", .period = february}, "2024/01/31  上日結餘 0 0 120000"},
        {{.account = "", .period = february}, "2024/01/31  上日結餘 0 0 0"},
    };
    for (const auto& [criteria, rows] : cases) {
        SCOPED_TRACE(rows);
        // A blank field inside a row leaves two spaces in the text, as after the date of the
        // balance brought forward, which has no voucher number.
        EXPECT_EQ(fieldsOf(accountLedger(store, criteria).rows,
                           {ledgerLine.accdate, ledgerLine.accno, ledgerLine.memo, ledgerLine.pricea,
                            ledgerLine.priceb, ledgerLine.presum}),
                  rows);
    }

    // Keeping memo lines, the one that follows a line of the account comes with it, at the same balance.
    const Listed withMemo = accountLedger(
        store,
        {.account = "1101-000", .period = february, .ledger = {.cleanUp = LineCleanUp::KeepMemoLines}});
    // The memo line carries no amount, so the balance of 114000 repeats.
    EXPECT_EQ(fieldsOf(withMemo.rows, {ledgerLine.memo, ledgerLine.presum}),
              "上日結餘 120000 | 付薪資 114000 | 二月份 114000 | 付貨款 111000");
    EXPECT_EQ(withMemo.variables.at("lcItemname"), Value(QString("現金")));

    // The continuous ledger: one for each account of the range, those without lines left out on request.
    const auto all = accountLedgers(store, {.codes = {"1101-000", "3101-000"}, .period = february});
    // The range takes in 1101-000, 1201-000, 2101-000 and 3101-000, with or without lines in
    // February.
    EXPECT_EQ(all.size(), 4U);
    const auto moved = accountLedgers(
        store, {.codes = {"1101-000", "3101-000"}, .period = february, .ledger = {.skipEmptyLedgers = true}});
    // Cash and the payables alone have lines in February. The assertion stops the test before
    // moved[1] would read past the end.
    ASSERT_EQ(moved.size(), 2U);
    EXPECT_EQ(moved[1].variables.at("lcItemno"), Value(QString("2101-000")));
    // The range holds 6101-000 and 6101-001, which share one ledger at summary level.
    EXPECT_EQ(
        accountLedgers(
            store, {.level = Level::Summary, .summaryCodes = {"6101-000", "6101-999"}, .period = february})
            .size(),
        1U);
}

TEST_F(LedgerReports, TheTrialBalanceBalancesWithoutTheClosingVouchers)
{
    const Listed detail = trialBalance(store, {.period = february});
    // The pairs of columns are the balance brought forward, the movement of the period and the
    // balance at its end. Cash runs 120000 debit, 9000 credit, 111000 debit. The revenue stays at
    // 20000 because the closing voucher of 500 is left out, and 3219-000, which has nothing else,
    // gets no row.
    EXPECT_EQ(fieldsOf(detail.rows, {trialLine.itemno, trialLine.pricea, trialLine.priceb, trialLine.pricea1,
                                     trialLine.priceb1, trialLine.tpricea, trialLine.tpriceb}),
              "0 0 0 0 0 0 | "
              "1101-000 120000 0 0 9000 111000 0 | 1201-000 50000 0 0 0 50000 0 | "
              "2101-000 0 38000 3000 0 0 35000 | 3101-000 0 120000 0 0 0 120000 | "
              "4101-000 0 20000 0 0 0 20000 | 5101-000 8000 0 0 0 8000 0 | "
              "6101-000 0 0 1000 0 1000 0 | 6101-001 0 0 5000 0 5000 0");
    // The same three pairs in total: 120000 + 50000 + 8000 = 178000 brought forward, 3000 + 1000 +
    // 5000 = 9000 moved, and 175000 at the end. Each pair must agree between debit and credit.
    for (const auto& [debit, credit, total] : {std::tuple{"nTotpricea", "nTotpriceb", 178000_d},
                                               {"nTotalpa1", "nTotalpb1", 9000_d},
                                               {"nTotalpa", "nTotalpb", 175000_d}}) {
        EXPECT_EQ(number(detail, debit), total);
        EXPECT_EQ(number(detail, credit), total);
    }
    // The row without an account code comes first, so cash is the second row.
    EXPECT_EQ(fieldsOf(detail.rows[1], {trialLine.itemname}), "現金");

    const Listed summary = trialBalance(store, {.level = Level::Summary, .period = february});
    // 6101-001 is added into 6101-000, giving 5000 + 1000 in one row, and so the summary is one
    // row shorter than the detail.
    EXPECT_EQ(fieldsOf(summary.rows[summary.rows.size() - 1],
                       {trialLine.itemno, trialLine.pricea1, trialLine.tpricea}),
              "6101-000 6000 6000");
    EXPECT_EQ(summary.rows.size(), detail.rows.size() - 1);
}

TEST_F(LedgerReports, TheTrialBalanceWorksTheInventoryOutFromTheValues)
{
    add(ga::totst, {{ga::totst.datadate, Date(2023, 12, 31)}, {ga::totst.stvalue, 50000_d}});
    add(ga::totst, {{ga::totst.datadate, Date(2024, 1, 31)}, {ga::totst.stvalue, 52000_d}});
    // The chart has no 5000-000, yet the adjustment has to show the cost of sales under that code.
    const LedgerSettings periodic{.periodic = true,
                                  .trialAdjustment = true,
                                  .inventory = "1201-000",
                                  .costOfSales = "5000-000",
                                  .purchases = "5101-000"};
    // Values of other days exist, but the one dated the end of the period is required. The message
    // gives that date in the Roc calendar.
    EXPECT_EQ(refusalOf([&] { trialBalance(store, {.period = february, .ledger = periodic}); }),
              "S113.02.29未建立存貨總值,無法進行試算");
    add(ga::totst, {{ga::totst.datadate, Date(2024, 2, 29)}, {ga::totst.stvalue, 51000_d}});
    // Opening: the inventory grew by 2000 before February. In February nothing was bought, so 1000 was sold.
    const Listed listed = trialBalance(store, {.period = february, .ledger = periodic});
    EXPECT_THAT(fieldsOf(listed.rows, {trialLine.itemno, trialLine.pricea, trialLine.priceb,
                                       trialLine.pricea1, trialLine.priceb1})
                    .toStdString(),
                testing::AllOf(testing::HasSubstr("1201-000 52000 0 0 1000"),
                               testing::HasSubstr("5000-000 0 2000 1000 0")));
    // Each adjustment enters the inventory and the cost of sales on opposite sides with the same
    // amount, so the totals still agree.
    EXPECT_EQ(number(listed, "nTotalpa"), number(listed, "nTotalpb"));
    EXPECT_EQ(number(listed, "nTotpricea"), number(listed, "nTotpriceb"));
}

TEST_F(LedgerReports, TheIncomeStatementListsTheKindsAndWorksOutTheProfits)
{
    const Listed listed = incomeStatement(store, {.period = both});
    // The three amounts are that of a single account, that of a kind or a profit, and the share of
    // the revenue in percent. Purchases of 8000 against a revenue of 20000 give 40, and the gross
    // profit of 12000 gives 60. The rows of zeros are the blank lines between the sections.
    EXPECT_EQ(fieldsOf(listed.rows, {statementLine.itemname, statementLine.pricea, statementLine.priceb,
                                     statementLine.pricec}),
              "〔營業收入〕 0 20000 100 | 營業收入 20000 0 100 | 0 0 0 | "
              "〔營業成本〕 0 8000 40 | 進貨 8000 0 40 | 0 0 0 | "
              "◎  營 業 毛 利  ◎ 0 12000 60 | 0 0 0 | "
              "〔營業費用〕 0 6000 30 | 薪資支出 1000 0 5 | 薪資-技師 5000 0 25 | 0 0 0 | "
              "◎  營  業  利  益  ◎ 0 6000 30 | 0 0 0 | 0 0 0 | 0 0 0 | "
              "◎  本  期  損  益  ◎ 0 6000 30 | 0 0 0 | "
              "〔所得稅〕 0 0 0 | 0 0 0 | "
              "◎  稅  後  損  益  ◎ 0 6000 30");
    EXPECT_EQ(number(listed, "nPrice41"), 20000_d);
    // No kind 73 is in the fixture, but its total still exists and is zero.
    EXPECT_EQ(number(listed, "nPrice73"), 0_d);

    // Counting the closing voucher, the revenue is 500 less; a line with both sides counts their difference.
    const Listed closing = incomeStatement(store, {.period = both, .ledger = {.keepClosingVouchers = true}});
    // The voucher debits the revenue with 500: 20000 - 500 = 19500.
    EXPECT_EQ(number(closing, "nPrice41"), 19500_d);
    EXPECT_EQ(number(incomeStatement(store, {.level = Level::Summary, .period = both}), "nPrice56"), 6000_d);
    // The fixture has no voucher in 2025, and the statement refuses instead of listing zeros.
    EXPECT_EQ(refusalOf([&] {
                  incomeStatement(store, {.period = {{2025, 1, 1}, {2025, 1, 31}}});
              }),
              "W無實際資料計算損益表");
}

TEST_F(LedgerReports, BothBalanceSheetsBalanceWithTheProfitOfThePeriod)
{
    const BalanceSheetCriteria criteria{.end = {2024, 2, 29}};
    const Listed report = balanceSheet(store, criteria);
    // An account's amount stands in the first column and the total of its kind in the second. The
    // assets of 161000 equal the liabilities of 35000 plus the equity of 126000. The 6000 under
    // 3219-000 joins the 500 of the closing voucher and the 5500 worked out by the report.
    EXPECT_EQ(
        fieldsOf(report.rows, {statementLine.itemname, statementLine.pricea, statementLine.priceb}),
        "◎  資        產  ◎ 0 0 | 0 0 | 【流動資產】 0 111000 | 現金 111000 0 | 0 0 | 【存貨】 0 50000 | "
        "存貨 50000 0 | 【資產總額】 0 161000 | 0 0 | "
        "◎  負        債  ◎ 0 0 | 0 0 | 【流動負債】 0 35000 | 應付帳款 35000 0 | 【負債總額】 0 35000 | 0 0 "
        "| "
        "◎  業主權益  ◎ 0 0 | 0 0 | 【資本】 0 120000 | 股本 120000 0 | 0 0 | 【保留盈餘】 0 6000 | "
        "本期損益 6000 0 | 【業主權益總計】 0 126000 | 0 0 | ◎負債與業主權益總額◎ 0 161000");
    // The closing voucher put 500 of the profit into the account already; the rest is the plug.
    EXPECT_EQ(number(report, "nProfit"), 5500_d);
    // The assets must equal the liabilities plus the equity.
    EXPECT_EQ(number(report, "nKtprice1"), number(report, "nKtprice2") + number(report, "nKtprice3"));

    const Listed accounts = balanceSheetAccounts(store, criteria);
    // This form puts assets on the left and liabilities and equity on the right, row by row. On
    // the left just the kind totals are compared, which is why 現金 shows 0 here. Where one side has
    // no entry its name is blank, and a blank at the start of a row vanishes from the text.
    EXPECT_EQ(fieldsOf(accounts.rows, {sheetLine.itemname, sheetLine.priceb, sheetLine.itemname1,
                                       sheetLine.pricea1, sheetLine.priceb1}),
              "0  0 0 | 【流動資產】 111000 【流動負債】 0 35000 | 現金 0 應付帳款 35000 0 | 0 負債合計： 0 "
              "35000 | "
              "【存貨】 50000 【資本】 0 120000 | 存貨 0 股本 120000 0 | 0 【保留盈餘】 0 6000 | 0 本期損益 "
              "6000 0 | "
              "0 業主權益合計： 0 126000 | ◎  資產總額  ◎ 161000 ◎負債與業主權益總額◎ 0 161000");

    // Before the first voucher: the openings alone, balanced by the profit.
    const Listed openings = balanceSheet(store, {.end = {2023, 12, 31}});
    // The opening assets are 100000 + 50000, matched by 30000 + 120000, so no profit is left over.
    EXPECT_EQ(number(openings, "nKtprice1"), 150000_d);
    EXPECT_EQ(number(openings, "nProfit"), 0_d);
    EXPECT_EQ(refusalOf([&] { balanceSheet(store, {}); }), "S請輸入查詢結止日期");
    const auto variables = variablesOf(BalanceSheetCriteria::variables(), criteria);
    // The year is that of the Roc calendar, 2024 - 1911 = 113, and the month has two digits.
    EXPECT_EQ(variables.at("cYear"), Value(QString("113")));
    EXPECT_EQ(variables.at("cMonthsec"), Value(QString("02")));
}

TEST_F(LedgerReports, ThePeriodicMethodTakesTheStockFromTheInventoryValues)
{
    const LedgerSettings periodic{.periodic = true};
    // An empty table has a message of its own, different from the one for a missing date.
    EXPECT_EQ(refusalOf([&] { incomeStatement(store, {.period = both, .ledger = periodic}); }),
              "S檔內無存貨總值資料");
    add(ga::totst, {{ga::totst.datadate, Date(2023, 12, 31)}, {ga::totst.stvalue, 50000_d}});
    add(ga::totst, {{ga::totst.datadate, Date(2024, 2, 29)}, {ga::totst.stvalue, 53000_d}});
    account("5110-000", "期初存貨", "51", "+");
    account("5210-000", "期末存貨", "51", "-");

    // The cost is the purchases of 8000 and the 3000 by which the stock grew: 5000.
    const Listed income = incomeStatement(store, {.period = both, .ledger = periodic});
    // The rows show the sum in another form: 8000 + 50000 - 53000 = 5000. The stock at the end
    // enters as a negative cost.
    EXPECT_EQ(number(income, "nPrice51"), 5000_d);
    // The revenue of 20000 less the cost of 5000 and the wages of 6000.
    EXPECT_EQ(number(income, "nProfit"), 9000_d);
    EXPECT_THAT(fieldsOf(income.rows, {statementLine.itemname, statementLine.pricea}).toStdString(),
                testing::HasSubstr("進貨 8000 | 期初存貨 50000 | 期末存貨 -53000"));

    const Listed sheet = balanceSheet(store, {.end = {2024, 2, 29}, .ledger = periodic});
    // Cash of 111000 plus the stock value of 53000, which takes the place of the 50000 in the
    // chart.
    EXPECT_EQ(number(sheet, "nKtprice1"), 164000_d);
    // 164000 - 35000 - 120000 leaves 9000, of which the closing voucher has already entered 500.
    EXPECT_EQ(number(sheet, "nProfit"), 8500_d);
    // One day before the value of 29 February there is none to use, and the older one of December
    // is not taken instead.
    EXPECT_EQ(refusalOf([&] {
                  balanceSheet(store, {.end = {2024, 2, 28}, .ledger = periodic});
              }),
              "S113.02.28未建立存貨總值");
}

} // namespace
} // namespace workshop
