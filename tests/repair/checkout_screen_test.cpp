/*
 * Takes a stored order through checkout at the keyboard: the departure, the payment and the
 * printed slip. Every test begins with the fixture's order of 1,300, opens "outpay" through
 * person, and compares what the screen shows with what is stored or printed. Answers to questions
 * are queued in prompter before the keys that raise them.
 */
#include "common/change_log.h"
#include "support/screens/stored_orders_test.h"

namespace workshop {
namespace {

using rv::cashinrv;
using rv::outrv;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct CheckoutScreen : StoredOrdersTest {
    // Saved while the fixture is built, so it is A00001 in the tests that type that number. Its
    // total is 4 × 300 + 200 − 100 = 1,300.
    const QString number = saveOrder(installation, draft({{"OIL", 4, 300, 200, 100}}));
};

TEST_F(CheckoutScreen, EnterLeadsFromTheNumberThroughPaymentToTheSlip)
{
    // Logging must be on, or the missing payment entry checked further down would prove nothing.
    settings.set(option::logOn, true);
    change({{rv::orvitem.gamount, 1300}});
    prompter.answer("確定結帳更新", Answer::Yes);
    person.open("outpay").keys("A00001\n\n17:30\n\n");
    EXPECT_EQ(person.text("目前未收"), "1,300");
    person.keys("\n");
    EXPECT_THAT(stored(outrv.foutdate), ElementsAre(installation.today));
    EXPECT_THAT(stored(outrv.fouttime), ElementsAre("17:30"));
    EXPECT_THAT(stored(outrv.fdbdate), ElementsAre(installation.today));

    // Cash 1,000, allowance 50 and card 250 settle the 1,300. The allowance is kept apart from the
    // money, hence "1250 50 0 Y" below.
    person.keys("\n1000\n\n50\n\n250\n");
    EXPECT_EQ(person.text("沖帳總計"), "1,300");
    person.keys("\n");
    EXPECT_EQ(balanceOf(number), "1250 50 0 Y");
    EXPECT_EQ(creditOf("C1"), 0);
    EXPECT_EQ(person.text("目前未收"), "0");
    EXPECT_EQ(person.text("結帳方式"), "現金,刷卡,折讓");
    EXPECT_THAT(fieldsOf(installation.log().rows(), {sysvxlog.sysname}).toStdString(),
                Not(HasSubstr("結帳收款")));

    person.keys("\n");
    const std::string slip = printed();
    for (const char* text :
         {"A00001", "王小明", "OIL 機油 4 300 100 200 1,300\n", "應收總計 1,300", "尚待支付 0"})
        EXPECT_THAT(slip, HasSubstr(text));

    person.key(Qt::Key_Escape).press("付款沖帳");
    EXPECT_EQ(prompter.takeMessages().last().trimmed(), "此筆應收帳款已沖完!!");
}

TEST_F(CheckoutScreen, OpenedWithANumberItShowsWhatIsStoredAndKeepsIt)
{
    const Date left = installation.today.addDays(-3);
    change({{outrv.foutdate, left}, {outrv.fouttime, "9:00"}});
    // Answers are used in the order given: the first F3 confirms the stored 9:00 unchanged, the
    // second is declined with 10:00 typed.
    prompter.answer("確定結帳更新", Answer::Yes).answer("確定結帳更新", Answer::No);
    person.open("outpay", number);
    EXPECT_EQ(person.text("出廠時間"), "9:00");
    person.key(Qt::Key_F3).type("出廠時間", "10:00").key(Qt::Key_F3);
    EXPECT_THAT(stored(outrv.foutdate), ElementsAre(left));
    EXPECT_THAT(stored(outrv.fouttime), ElementsAre("9:00"));
    EXPECT_THAT(stored(outrv.fdbdate), ElementsAre(Date()));
}

TEST_F(CheckoutScreen, WithoutAnOrderNothingIsWrittenPaidOrPrinted)
{
    // The consent stands ready, so an update that went ahead without an order would show up as
    // 更新完成.
    prompter.answer("確定結帳更新", Answer::Yes);
    person.open("outpay").press("出廠結帳").press("付款沖帳").press("列印").keys("A9\n");
    EXPECT_EQ(person.top() + person.focused(), "outpay進廠單號");
    const QStringList messages = prompter.takeMessages();
    EXPECT_EQ(messages.filter("此資料不在檔內").size(), 3);
    EXPECT_THAT(messages.filter("更新完成"), IsEmpty());
}

TEST_F(CheckoutScreen, AChequeLeadsOnToItsBoxesAndACancelledPaymentTakesNoNumber)
{
    person.open("outpay", number).press("付款沖帳").keys("500").key(Qt::Key_Escape);
    person.press("付款沖帳").keys("\n800\n\n\n\nAB1\n113.06.30\n台灣銀行\n\n\n30\n\n");
    EXPECT_EQ(fieldsOf(store.rows(from(cashinrv)), {cashinrv.cashino, cashinrv.checkno, cashinrv.paybank}),
              "R00001 AB1 台灣銀行");
    // The cheque's date, 113.06.30, is 60 days after today, 113.05.01; the 30 typed after the bank
    // makes it 90.
    EXPECT_THAT(stored(cashinrv.pcashdate), ElementsAre(installation.today.addDays(90)));
    EXPECT_EQ(balanceOf(number), "800 0 500 N");
}

TEST_F(CheckoutScreen, TheTotalFollowsAnAmountTooWideForItsBoxUntilTheBoxRefusesIt)
{
    person.open("outpay", number).press("付款沖帳").keys("1234567890");
    EXPECT_EQ(person.text("沖帳總計"), "1,234,567,890");
    person.key(Qt::Key_F3).keys("\n");
    EXPECT_THAT(prompter.takeMessages().filter("數字超出此欄位的位數"), testing::SizeIs(2));
    EXPECT_TRUE(store.rows(from(cashinrv)).isEmpty());
    EXPECT_EQ(person.focused(), "本次收現");
    EXPECT_EQ(person.text("本次收現"), "1234567890");
    // Nine digits fit the box, so removing the tenth is enough to let the focus move on.
    person.key(Qt::Key_Backspace).keys("\n");
    EXPECT_EQ(person.text("沖帳總計"), "123,456,789");
    EXPECT_EQ(person.focused(), "期票金額");
}

TEST_F(CheckoutScreen, TheSlipHoldsTwentyLinesToAPageAndTheHalfPageTen)
{
    // One line more than a full page holds: 20 + 1 makes two pages, 10 + 10 + 1 makes three.
    const QString longer = saveOrder(installation, draft(std::vector<Line>(21, {"OIL", 1, 100})));
    const auto pages = [this] { return QString::fromStdString(printed()).count('\f'); };
    person.open("outpay", longer).press("列印");
    EXPECT_EQ(pages(), 2);
    person.enter("結帳單格式", "中一刀");
    EXPECT_EQ(pages(), 3);
}

} // namespace
} // namespace workshop
