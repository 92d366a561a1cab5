// Two months of a small workshop, worked out by hand, printed through each ledger report's screen.
#include "common/options/ledger.h"
#include "schema/ledger/accounts.h"
#include "schema/ledger/vouchers.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using namespace ga;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// One line of a voucher. The side that is not used is given as {} and counts as zero in the
// totals.
struct Line {
    QString account;
    Decimal debit, credit;
    QString memo;
};

/// Cash 10,000, stock 4,000 and capital 14,000 to start with. March: a repair paid in cash for 3,000 and
/// parts bought for 1,000; April: rent of 500, and a closing voucher that takes the revenue into the profit.
struct LedgerPrints : ScreenTest {
    // The openings balance at 14,000 a side, and so does each voucher, so any report that does not
    // balance has dropped or doubled something. The fifth argument of `account` is the debit
    // opening and the sixth the credit one.
    LedgerPrints()
    {
        account("1101-000", "現金", "11", "+", 10000_d);
        account("1201-000", "存貨", "12", "+", 4000_d);
        account("3101-000", "股本", "31", "-", {}, 14000_d);
        account("3219-000", "本期損益", "32", "-");
        account("4101-000", "維修收入", "41", "-");
        account("5101-000", "進貨", "51", "+");
        account("6101-000", "租金支出", "56", "+");
        voucher("A13030001", {2024, 3, 5},
                {{"1101-000", 3000_d, {}, "修車收現"}, {"4101-000", {}, 3000_d, "修車收現"}});
        voucher("A13030002", {2024, 3, 10},
                {{"5101-000", 1000_d, {}, "現購零件"}, {"1101-000", {}, 1000_d, "現購零件"}});
        voucher("A13040001", {2024, 4, 2},
                {{"6101-000", 500_d, {}, "四月房租"}, {"1101-000", {}, 500_d, "四月房租"}});
        // The closing voucher is dated inside April, so a report over April cannot leave it out by
        // date alone.
        voucher("A99999999", {2024, 4, 30},
                {{"4101-000", 3000_d, {}, "結轉收入"}, {"3219-000", {}, 3000_d, "結轉收入"}});
    }

    void account(const QString& code, const QString& name, const QString& kindno, const QString& side,
                 const Decimal& debit = {}, const Decimal& credit = {})
    {
        add(items, {{items.itemno, code},
                    {items.itemname, name},
                    {items.kindno, kindno},
                    {items.short_, side},
                    {items.remaina, debit},
                    {items.remainb, credit}});
    }

    // Stores the lines first and then the header, whose totals are added up from them and so agree
    // with them. There must be at least one line, since the header takes its memo from the first.
    void voucher(const QString& number, const Date& day, const std::vector<Line>& lines)
    {
        Decimal debit, credit;
        int place = 0;
        for (const Line& line : lines) {
            // Lines are numbered from 1 in the order given, and the journal prints these numbers.
            add(acitem, {{acitem.accno, number},
                         {acitem.accdate, day},
                         {acitem.itemno, line.account},
                         {acitem.pricea, line.debit},
                         {acitem.priceb, line.credit},
                         {acitem.memo, line.memo},
                         {acitem.line_no, Decimal(++place)}});
            debit += line.debit;
            credit += line.credit;
        }
        add(acc, {{acc.accno, number},
                  {acc.accdate, day},
                  {acc.indate, day},
                  {acc.tpricea, debit},
                  {acc.tpriceb, credit},
                  {acc.memo, lines.front().memo}});
    }

    // Call this before `print`, so that the screen opens with the setting and the values in place.
    // The first value is dated the day before 1 March, the start of the period, and the second on
    // its last day.
    void periodic()
    {
        installation.settings.set(option::periodicInventory, true);
        add(totst, {{totst.datadate, Date(2024, 2, 29)}, {totst.stvalue, 4000_d}});
        add(totst, {{totst.datadate, Date(2024, 4, 30)}, {totst.stvalue, 4200_d}});
        account("5110-000", "期初存貨", "51", "+");
        account("5210-000", "期末存貨", "51", "-");
    }

    // Opens the screen afresh, fills the boxes in the order given and returns the printed text,
    // which is empty if the report was refused. The screen stays open, so a test can still read
    // its boxes afterwards.
    std::string print(const QString& screen, const std::vector<std::pair<QString, QString>>& boxes)
    {
        person.closeAll().open(screen);
        for (const auto& [box, text] : boxes)
            person.enter(box, text);
        return printed();
    }
};

TEST_F(LedgerPrints, TheJournalAndTheLedgersPrintEveryVoucherTheClosingOneIncluded)
{
    const std::string journal =
        print("pacc", {{"查詢期間: 從", "113.03.01"}, {"查詢期間: 從至", "113.04.30"}});
    // Dates are typed and printed in years of the Republic, 2024 - 1911 = 113. The date and number
    // stand on a voucher's first line alone, so the second begins with its line number. The total
    // is 3,000 + 1,000 + 500 + 3,000 = 7,500 on both sides.
    EXPECT_THAT(journal, AllOf(HasSubstr("113.03.05 A13030001 1 1101-000 現金 修車收現 3,000\n"
                                         "2 4101-000 維修收入 修車收現 3,000\n"),
                               HasSubstr("113.04.30 A99999999 1 4101-000 維修收入 結轉收入 3,000"),
                               HasSubstr("合計 7,500 7,500\n"), HasSubstr("第1頁/共1頁")));
    // A memo picks whole vouchers.
    const std::string rent = print(
        "pacc", {{"查詢期間: 從", "113.03.01"}, {"查詢期間: 從至", "113.04.30"}, {"摘        要", "房租"}});
    // Both lines of the rent voucher are printed and totalled, 500 a side, and nothing of the
    // other three vouchers.
    EXPECT_THAT(rent,
                AllOf(HasSubstr("摘要含 房租"), HasSubstr("2 1101-000 現金 四月房租 500\n合計 500 500")));

    // Cash: 10,000 + 3,000 - 1,000 brought forward to April, less the rent.
    const std::string cash = print(
        "pditem", {{"查詢期間  從", "113.04.01"}, {"查詢期間  從至", "113.04.30"}, {"科目代號", "1101-000"}});
    // The balance brought forward carries the date of the day before the range, and the running
    // balance follows each line: 12,000 - 500 = 11,500.
    EXPECT_THAT(cash, AllOf(HasSubstr("科目 1101-000 現金(細科目) 期間 113.04.01 至 113.04.30"),
                            HasSubstr("113.03.31 上日結餘 12,000\n"
                                      "113.04.02 A13040001 1101-000 四月房租 500 11,500\n")));
    // The revenue, a credit account, is closed to nothing by the closing voucher.
    const std::string revenue = print(
        "pditem", {{"查詢期間  從", "113.03.01"}, {"查詢期間  從至", "113.04.30"}, {"科目代號", "4101-000"}});
    // On a credit account a credit raises the balance and a debit lowers it: 0 + 3,000 = 3,000,
    // then 3,000 - 3,000 = 0. The day before 1 March is the 29th, 2024 being a leap year.
    EXPECT_THAT(revenue, HasSubstr("113.02.29 上日結餘 0\n"
                                   "113.03.05 A13030001 4101-000 修車收現 3,000 3,000\n"
                                   "113.04.30 A99999999 4101-000 結轉收入 3,000 0\n"));
}

TEST_F(LedgerPrints, TheTrialBalanceAndTheStatementsLeaveTheClosingVoucherOut)
{
    const std::string trial =
        print("ptrial", {{"試算期間  從", "113.04.01"}, {"試算期間  從至", "113.04.30"}});
    // Cash comes into April with debits of 10,000 + 3,000 and a credit of 1,000, pays 500 and ends
    // at 11,500. The totals before April are 13,000 + 4,000 + 1,000 = 18,000 against 1,000 +
    // 14,000 + 3,000. At the end they are 11,500 + 4,000 + 1,000 + 500 = 17,000 against 14,000 +
    // 3,000. The profit account has no entry but the closing one, so it must not appear.
    EXPECT_THAT(trial,
                AllOf(HasSubstr("1101-000 現金 13,000 1,000 500 11,500\n"),
                      HasSubstr("4101-000 維修收入 3,000 3,000\n"),
                      HasSubstr("合計 18,000 18,000 500 500 17,000 17,000\n"), Not(HasSubstr("3219-000"))));
    // Revenue 3,000, purchases 1,000 and rent 500.
    const std::string income =
        print("pincome", {{"查詢期間: 從", "113.03.01"}, {"查詢期間: 從至", "113.04.30"}});
    // Percentages are of the revenue: gross profit 3,000 - 1,000 = 2,000 is 66.67, the rent 500 /
    // 3,000 is 16.67, and the 1,500 left is 50.00. Had the closing voucher been counted, the
    // revenue would be zero.
    EXPECT_THAT(income, AllOf(HasSubstr("〔營業收入〕 3,000 100.00\n維修收入 3,000 100.00\n"),
                              HasSubstr("◎ 營業毛利 ◎ 2,000 66.67\n"), HasSubstr("租金支出 500 16.67\n"),
                              HasSubstr("◎ 稅 後 損 益 ◎ 1,500 50.00\n")));
    // The closing voucher put the revenue into the profit account; the costs make up the rest.
    const std::string report = print("passeta", {{"查詢日期  至", "113.04.30"}});
    // Assets are cash 11,500 and stock 4,000, together 15,500; the other side is capital 14,000
    // and profit 1,500. Percentages here are of that total: 1,500 / 15,500 = 9.68.
    EXPECT_THAT(report, AllOf(HasSubstr("中華民國 113 年 04 月 30 日 細科目"),
                              HasSubstr("【資產總額】 15,500 100.00\n"), HasSubstr("本期損益 1,500 9.68\n"),
                              HasSubstr("◎負債與業主權益總額◎ 15,500 100.00\n")));
    const std::string accounts = print("passetb", {{"查詢日期  至", "113.04.30"}});
    // This form sets assets and liabilities side by side, so one printed line holds an account of
    // each.
    EXPECT_THAT(accounts, AllOf(HasSubstr("存貨 4,000 本期損益 1,500\n"),
                                HasSubstr("◎ 資產總額 ◎ 15,500 ◎負債與業主權益總額◎ 15,500\n")));
}

TEST_F(LedgerPrints, ThePeriodicMethodCountsTheStockFromItsValues)
{
    periodic();
    // The stock grew from 4,000 to 4,200: of the 1,000 bought, 800 was used.
    const std::string income =
        print("pincome", {{"查詢期間: 從", "113.03.01"}, {"查詢期間: 從至", "113.04.30"}});
    // The report's screen is still open after printing and shows the two values it worked with.
    EXPECT_EQ(person.text("期初存貨"), "4,000");
    EXPECT_EQ(person.text("期末存貨"), "4,200");
    // Cost is 4,000 + 1,000 - 4,200 = 800, or 26.67 of the revenue. The closing stock is printed
    // as a deduction, hence the minus signs. Profit is 3,000 - 800 - 500 = 1,700.
    EXPECT_THAT(income, AllOf(HasSubstr("〔營業成本〕 800 26.67\n進貨 1,000 33.33\n期初存貨 4,000 133.33\n"
                                        "期末存貨 -4,200 -140.00\n"),
                              HasSubstr("◎ 稅 後 損 益 ◎ 1,700 56.67\n")));
    const std::string report = print("passeta", {{"查詢日期  至", "113.04.30"}});
    // The screen shows the first value and that of the end date, and since when the vouchers run.
    EXPECT_EQ(person.text("期初存貨"), "4,000");
    EXPECT_EQ(person.text("期末存貨"), "4,200");
    EXPECT_EQ(person.text("開帳日期"), "113.03.05");
    // The stock is now the value of 30 April and not the 4,000 on its account: 11,500 + 4,200 =
    // 15,700, matched by capital 14,000 and profit 1,700. The stock's share is 4,200 / 15,700 =
    // 26.75.
    EXPECT_THAT(report, AllOf(HasSubstr("存貨 4,200 26.75\n"), HasSubstr("本期損益 1,700 10.83\n"),
                              HasSubstr("◎負債與業主權益總額◎ 15,700 100.00\n")));
    const std::string accounts = print("passetb", {{"查詢日期  至", "113.04.30"}});
    EXPECT_THAT(accounts, HasSubstr("◎ 資產總額 ◎ 15,700 ◎負債與業主權益總額◎ 15,700\n"));

    // Without the value of the last day nothing is printed.
    const std::string missing = print("passeta", {{"查詢日期  至", "113.04.29"}});
    // The value must be of the very day asked for: neither that of 29 February nor that of the day
    // after is taken instead.
    EXPECT_THAT(prompter.takeMessages().join("|").toStdString(), HasSubstr("113.04.29未建立存貨總值"));
    EXPECT_EQ(missing, "");
}

} // namespace
} // namespace workshop
