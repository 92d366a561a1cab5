/*
 * Collects money from car owner C1 through the repair receipt screen and checks how it lands on
 * the stored repair orders. The fixture's orders of 600, 300 and 400 make 1,300 owed. The tests
 * take a receipt through save, edit and delete, step through receipts, edit the cheque window, and
 * cover numbering, rates, a missing date and the search. Prompts are answered in advance, since
 * they come up while the key is being handled.
 */
#include "accounts/rules/repair_receipt.h"
#include "common/options/masters.h"
#include "schema/trade/codes.h"
#include "support/screens/stored_orders_test.h"

namespace workshop {
namespace {

using rv::cashinrv;
using rv::outrv;
using testing::ElementsAre;
using testing::IsEmpty;

struct ReceiptScreen : StoredOrdersTest {
    ReceiptScreen()
    {
        for (const int total : {600, 300, 400})
            storeOrder(total);
    }
    Driver& alt(Qt::Key key) { return person.key(key, Qt::AltModifier); }
    // One group per order: paid, discount, still open.
    QString balances() const
    {
        return fieldsOf(store.rows(from(outrv)), {outrv.moneypay, outrv.discount, outrv.unpay});
    }
};

TEST_F(ReceiptScreen, OneReceiptSettlesThreeOrdersIsEditedAndIsDeleted)
{
    // Kept so that the delete at the end can be held against the exact state before the receipt.
    const QString before = balances();
    person.open("cashinrv");
    alt(Qt::Key_A).keys("\nC1\n");
    EXPECT_EQ(person.text("沖帳序號") + person.text("車主名稱"), "R00001王小明");
    // 1250 in cash and a discount of 50 cover the 1,300 of the three orders.
    alt(Qt::Key_Q).keys("1250\n\n50");
    EXPECT_EQ(person.text("沖帳總計"), "1,300");
    alt(Qt::Key_W);
    EXPECT_THAT(person.column("沖帳總額(含折讓)"), ElementsAre("600", "300", "400"));
    prompter.answer("存檔完成", Answer::No);
    person.key(Qt::Key_F3);
    // The whole discount falls on the first order, 550 + 50 = 600; the others are paid in money
    // alone.
    EXPECT_EQ(balances(), "550 50 0 | 300 0 0 | 400 0 0");
    EXPECT_THAT(stored(outrv.clsmark), ElementsAre("Y", "Y", "Y"));
    EXPECT_THAT(person.column("目前未收額"), ElementsAre("0", "0", "0"));
    EXPECT_EQ(creditOf("C1"), 0);

    // 150 less in cash: the save asks until the last order gets 150 less too.
    alt(Qt::Key_E).keys("\n\n\n1100");
    EXPECT_FALSE(person.isEnabled("自動沖帳"));
    prompter.answer("沖帳總計不等於實際沖帳總額", Answer::No);
    person.key(Qt::Key_F3);
    EXPECT_EQ(creditOf("C1"), 0);
    // F6 goes to the lines and two steps down reach the third order: 600 + 300 + 250 = 1,150, and
    // the save goes through.
    person.key(Qt::Key_F6).key(Qt::Key_Down).key(Qt::Key_Down).keys("\n\n250").key(Qt::Key_F3);
    EXPECT_EQ(balances(), "550 50 0 | 300 0 0 | 250 0 150");
    EXPECT_EQ(creditOf("C1"), 150);

    prompter.answer("確定刪除本筆資料", Answer::Yes);
    alt(Qt::Key_D);
    EXPECT_EQ(balances(), before);
    EXPECT_THAT(stored(outrv.clsmark), ElementsAre("N", "N", "N"));
    EXPECT_EQ(creditOf("C1"), 1300);
    EXPECT_THAT(stored(cashinrv.cashino), IsEmpty());
    EXPECT_THAT(stored(rv::cashvtra.tradeno), IsEmpty());
}

TEST_F(ReceiptScreen, ADeleteShowsTheReceiptThatFollowedAndKnowsWhenItIsTheLast)
{
    // Stored through the settlement rule, not the screen: R00001 to R00003, each paying 100 on an
    // order of its own.
    for (const char* order : {"A00001", "A00002", "A00003"}) {
        Record receipt = newDocument(repairReceipts);
        receipt.header.set(cashinrv.ctmno, "C1").set(cashinrv.cashpay, 100);
        receipt.lines().append().set(rv::cashvtra.tradeno, order).set(rv::cashvtra.tpay, 100);
        saveSettlement(repairReceiptSettlement, installation, receipt);
    }
    person.open("cashinrv").press("下筆");
    // Two answers, one for each delete. The first removes R00002 and shows the one after it; the
    // second removes R00003, the last, so the screen falls back to R00001.
    prompter.answer("確定刪除本筆資料", Answer::Yes).answer("確定刪除本筆資料", Answer::Yes);
    alt(Qt::Key_D);
    EXPECT_EQ(person.text("沖帳序號"), "R00003");
    EXPECT_FALSE(person.isEnabled("下筆"));
    EXPECT_FALSE(person.isEnabled("尾筆"));
    alt(Qt::Key_D);
    EXPECT_EQ(person.text("沖帳序號"), "R00001");
    EXPECT_EQ(balances(), "100 0 500 | 0 0 300 | 0 0 400");
}

TEST_F(ReceiptScreen, TheChequeWindowEditsTheUnsavedReceiptAndItsAmountCounts)
{
    person.open("cashinrv").press("新增").enter("車主代號", "C1");
    person.addLine({{"進廠單號", "A00002"}, {"沖帳總額(含折讓)", "300"}});
    // No keeps the typed line and brings in nothing else, so only A00002 is settled below.
    prompter.answer("此沖帳單已有資料", Answer::No);
    person.press("代入未沖").press("票據明細").keys("AB1\n113.06.30\n300\n\n\n\n2\n");
    // The due day 113.06.30 plus the 2 days typed last.
    EXPECT_EQ(person.text("預估兌現日期"), "113.07.02");
    person.key(Qt::Key_F3);
    EXPECT_EQ(person.text("沖帳總計"), "300");
    prompter.answer("存檔完成", Answer::No);
    person.key(Qt::Key_F3);
    EXPECT_EQ(balances(), "0 0 600 | 300 0 0 | 0 0 400");
    EXPECT_THAT(stored(cashinrv.paydate), ElementsAre(installation.today));

    person.press("票據明細");
    EXPECT_EQ(person.text("票據號碼"), "AB1");
    // Once the receipt is saved the window still opens, but only to be read.
    EXPECT_FALSE(person.isEnabled("票面金額"));
    person.key(Qt::Key_Escape);

    // Changed while the receipt is edited: its boxes take input again, and its calendar picks the due day.
    alt(Qt::Key_E);
    alt(Qt::Key_T).keys("AB2\n").key(Qt::Key_F2);
    person.key(Qt::Key_Right).key(Qt::Key_Return);
    EXPECT_EQ(person.text("兌現日期"), "113.07.01");
    // The first F3 closes the cheque window, the second saves the receipt. The picked due day is
    // stored; the expected day stays as it was.
    person.key(Qt::Key_F3).key(Qt::Key_F3);
    EXPECT_EQ(fieldsOf(store.rows(from(cashinrv)), {cashinrv.checkno, cashinrv.cashdate, cashinrv.pcashdate}),
              "AB2 2024/07/01 2024/07/02");
}

TEST_F(ReceiptScreen, NumberingByDateInsistsOnADateAndAZeroRateIsFilledIn)
{
    settings.set(option::repairReceiptNumbering, NumberingMode::ByDay);
    settings.set(option::foreignCurrencies, true);
    add(st::currency, {{st::currency.curtype, "USD"}, {st::currency.exrate, 32}});
    person.open("cashinrv").press("新增").keys("\n");
    // Year 113, month 05, day 01, then the day's serial 01.
    EXPECT_EQ(person.text("沖帳序號"), "0113050101");
    person.enter("幣別", "USD");
    // A rate other than zero counts as given, so the currency's 32 is filled in only after the box
    // is set to 0.
    EXPECT_EQ(person.text("匯率NT$"), "1.0000");
    person.enter("匯率NT$", "0").enter("幣別", "USD");
    EXPECT_EQ(person.text("匯率NT$"), "32.0000");

    // Ok returns to the date box. Cancel does not let the receipt through either: F3 refuses it
    // with a message of its own.
    prompter.answer("進貨日期未輸入", Answer::Ok).answer("進貨日期未輸入", Answer::Cancel);
    person.enter("沖帳日期", "");
    EXPECT_EQ(person.focused(), "沖帳日期");
    person.keys("\n").key(Qt::Key_F3);
    EXPECT_EQ(prompter.takeMessages().last(), "日期未輸入");
    EXPECT_THAT(stored(cashinrv.cashino), IsEmpty());
}

TEST_F(ReceiptScreen, IsFoundByNumberOrByPeriodAndOwner)
{
    int number = 0;
    for (const auto& [ctmno, days] : {std::pair{"C2", 0}, {"C1", -1}, {"C1", -9}, {"C1", 1}})
        add(cashinrv, {{cashinrv.cashino, "R" + QString::number(++number)},
                       {cashinrv.ctmno, ctmno},
                       {cashinrv.datadate, installation.today.addDays(days)}});
    person.open("cashinrv").press("查詢").enter("車主代號", "C1").key(Qt::Key_F3);
    // R1 belongs to C2 and R4 is dated tomorrow, outside the period the search opens with. The
    // others come by date, nine days ago before yesterday.
    EXPECT_THAT(person.column("收款單號"), ElementsAre("R3", "R2"));
    person.keys("\n");
    EXPECT_EQ(person.text("沖帳序號"), "R3");

    person.press("查詢").key(Qt::Key_Escape);
    EXPECT_EQ(person.text("沖帳序號"), "R3");

    // A number finds R4 whatever its date; the owner is then filled in from the receipt and
    // locked.
    person.press("查詢").keys("R4\n");
    EXPECT_EQ(person.text("車主名稱"), "王小明");
    EXPECT_FALSE(person.isEnabled("車主代號"));
    person.keys("\n");
    EXPECT_EQ(person.text("沖帳序號"), "R4");
}

} // namespace
} // namespace workshop
