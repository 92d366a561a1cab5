/*
 * Pays supplier S1 through the payment screen and follows the money into the purchases, the return
 * and the supplier's statement. The fixture stores purchases of 1000 and 500 and a return of 200,
 * so 1,300 is owed at the start. The tests save, edit and delete a payment, choose currency rates,
 * and save while another workstation changes a purchase.
 */
#include "accounts/rules/payment_settlement.h"
#include "common/options/masters.h"
#include "schema/trade/codes.h"
#include "support/payables_test.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using st::cashout;
using testing::ElementsAre;
using testing::IsEmpty;

struct PaymentScreen : ScreenTest, PayablesTest {
    PaymentScreen()
    {
        purchase({"I00001", "S1", 1000});
        purchase({"I00002", "S1", 500});
        purchaseReturn({"B00001", "S1", 200});
    }
    Driver& alt(Qt::Key key) { return person.key(key, Qt::AltModifier); }
    /// What S1's statement of May says it owes in all; nothing when it has no statement.
    QString owed()
    {
        // The statement opens on top of the current screen and is closed again below, so a test
        // can call this in the middle of a payment and go on with its keys.
        person.open("psupde3").enter("對帳月份", "1305");
        const QString text = QString::fromStdString(printed());
        person.press("結束離開");
        const qsizetype total = text.indexOf("本期應付總計 ");
        // The label is seven characters with its space; the amount runs from there to the end of
        // the line.
        return total < 0 ? QString() : text.mid(total + 7).section('\n', 0, 0);
    }
};

TEST_F(PaymentScreen, AChequeSettlesThePurchasesAndTakesAReturnIsEditedAndIsDeleted)
{
    EXPECT_EQ(owed(), "1,300");
    person.open("cashout");
    alt(Qt::Key_A).keys("\nS1\n");
    EXPECT_EQ(person.text("沖帳序號") + person.text("廠商名稱"), "P00001大發零件行");
    // 300 in cash and the 200 of the return; with the cheque's 1000 they make the 1,500 expected
    // below.
    alt(Qt::Key_Q).keys("300\n\n\n\n200");
    // The cheque's face amount, typed in its own window, counts in the total as that closes.
    person.press("票據明細").keys("CK1\n113.06.30\n1000\n").key(Qt::Key_F3);
    EXPECT_EQ(person.text("沖帳總計"), "1,500");
    alt(Qt::Key_W);
    EXPECT_THAT(person.column("沖帳總額(含折讓)"), ElementsAre("1,000", "500"));
    person.clickCell(0, "是否沖帳");
    prompter.answer("存檔完成", Answer::No);
    person.key(Qt::Key_F3);
    // Per purchase: the amount paid first, what is still open third, the settled mark last.
    EXPECT_EQ(purchases(), "1000 0 0 Y | 500 0 0 Y");
    EXPECT_EQ(returns(), "200 200 0 2 Y");
    EXPECT_THAT(person.column("目前未付額"), ElementsAre("0", "0"));
    EXPECT_EQ(fieldsOf(store.rows(from(cashout)), {cashout.checkno, cashout.checkpay, cashout.totpay}),
              "CK1 1000 1500");
    EXPECT_EQ(owed(), "");

    // 100 less in cash, and less on the second purchase: it is open by that much again.
    alt(Qt::Key_E).keys("\n\n\n200");
    // The lines must come down with the cash: 1000 + 400 equals 200 cash + 1000 cheque + 200
    // return.
    person.clickCell(1, "沖帳總額(含折讓)").keys("400\n").key(Qt::Key_F3);
    EXPECT_EQ(purchases(), "1000 0 0 Y | 400 0 100 N");
    EXPECT_EQ(returns(), "200 200 0 2 Y");
    EXPECT_THAT(stored(cashout.totpay), ElementsAre(1400));
    EXPECT_EQ(owed(), "100");

    prompter.answer("確定刪除本筆資料", Answer::Yes);
    alt(Qt::Key_D);
    // Deleting gives back what the payment took, from the purchases and from the return alike, so
    // the statement is at 1,300 again.
    EXPECT_EQ(purchases(), "0 0 1000 N | 0 0 500 N");
    EXPECT_EQ(returns(), "0 0 200 1 N");
    EXPECT_THAT(stored(cashout.cashino), IsEmpty());
    EXPECT_EQ(owed(), "1,300");
}

TEST_F(PaymentScreen, AnotherCurrencyBringsItsRateUnlessARateWasTyped)
{
    settings.set(option::foreignCurrencies, true);
    add(st::currency, {{st::currency.curtype, "USD"}, {st::currency.exrate, 31.5_d}});
    add(st::currency, {{st::currency.curtype, "JPY"}, {st::currency.exrate, 0.21_d}});
    purchase({"I00003", "S1", 100, "1305", Date(2024, 5, 2), 31.5_d, "USD"});
    person.open("cashout").press("新增").enter("廠商代號", "S1").enter("幣別", "USD");
    EXPECT_EQ(person.text("匯率NT$"), "31.5000");
    person.press("代入帳款");
    // S1's two purchases without a currency stay out of a payment in USD.
    EXPECT_THAT(person.column("進貨單號"), ElementsAre("I00003"));
    // The typed 32 survives the change to JPY, whose stored rate is 0.21.
    person.enter("匯率NT$", "32").enter("幣別", "JPY");
    EXPECT_EQ(person.text("匯率NT$"), "32.0000");
}

TEST_F(PaymentScreen, PaysWhatIsStoredWhileAnotherWorkstationEditsThePurchase)
{
    person.open("cashout");
    alt(Qt::Key_A).keys("\nS1\n");
    alt(Qt::Key_Q).keys("1500");
    alt(Qt::Key_W);
    {
        // The purchase grows from 1000 to 1100 after its line was brought in. The block ends the
        // other workstation and its transaction before this one saves.
        Workstation other = anotherWorkstation();
        Transaction tx(other.installation.store);
        tx.update({{st::inp.amount, 1100}, {st::inp.tamount, 1100}, {st::inp.unpay, 1100}},
                  st::inp.tradeno == "I00001");
        tx.commit();
    }
    prompter.answer("存檔完成", Answer::No);
    person.key(Qt::Key_F3);
    // The 1000 of the line is set against the stored 1100, so 100 stays open; saving the old
    // figures would have lost the change.
    EXPECT_EQ(purchases(), "1000 0 100 N | 500 0 0 Y");
    EXPECT_THAT(person.column("目前未付額"), ElementsAre("100", "0"));
    // 100 still open less the return of 200, which this payment did not take.
    EXPECT_EQ(owed(), "-100");
}

} // namespace
} // namespace workshop
