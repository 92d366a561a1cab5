/*
 * Takes one cash receipt through entry, change and deletion by keyboard and mouse, and after each
 * save compares the sales, the returns and the customers' credit with what the receipt should have
 * done to them. The steps build on each other, so an early failure carries into the later figures.
 */
#include "accounts/rules/sales_receipt.h"
#include "support/receivables_test.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using st::cashin;
using testing::ElementsAre;
using testing::IsEmpty;

struct SalesReceiptScreen : ScreenTest, ReceivablesTest {
    SalesReceiptScreen()
    {
        sale({"S00001", "C1", 1000});
        sale({"S00002", "C1", 500});
        salesReturn({"B00001", "C1", 200});
    }
    Driver& alt(Qt::Key key) { return person.key(key, Qt::AltModifier); }
};

TEST_F(SalesReceiptScreen, ACashReceiptSettlesTheSalesAndTakesAReturnIsEditedAndIsDeleted)
{
    person.open("cashin");
    alt(Qt::Key_A).keys("\nC1\n");
    EXPECT_EQ(person.text("沖帳序號") + person.text("客戶名稱"), "R00001順發車行");
    // Cash of 1300 and the return of 200 together make the 1500 that the two sales of 1000 and 500
    // need.
    alt(Qt::Key_Q).keys("1300\n\n\n\n200\n");
    EXPECT_EQ(person.text("沖帳總計"), "1,500");
    EXPECT_THAT(person.column("退貨單號"), ElementsAre("B00001"));
    alt(Qt::Key_W);
    EXPECT_THAT(person.column("沖帳總額(含折讓)"), ElementsAre("1,000", "500"));
    person.clickCell(0, "是否沖帳");
    // The answer has to be in place before F3 raises the question. The receipt stays on screen
    // afterwards, and the edit further down works on it.
    prompter.answer("存檔完成", Answer::No);
    person.key(Qt::Key_F3);
    EXPECT_EQ(sales(), "1000 0 0 Y | 500 0 0 Y");
    EXPECT_EQ(returns(), "200 200 0 2 Y");
    // The first credit drops by the 1500 settled, from 2000 to 500; the second stays at 1000
    // throughout.
    EXPECT_EQ(credits(), "500 | 1000");
    EXPECT_THAT(person.column("目前未收額"), ElementsAre("0", "0"));

    // 100 less in cash and on the second sale: it is open by that much again.
    alt(Qt::Key_E).keys("\n\n\n1200");
    // Clicking into the grid also leaves the cash field, which was typed without a closing Return.
    // The total is now 1200 + 200 = 1400, matching 1000 + 400 on the sales.
    person.clickCell(1, "沖帳總額(含折讓)").keys("400\n").key(Qt::Key_F3);
    EXPECT_EQ(sales(), "1000 0 0 Y | 400 0 100 N");
    EXPECT_THAT(stored(cashin.totpay), ElementsAre(1400));
    EXPECT_EQ(credits(), "600 | 1000");

    prompter.answer("確定刪除本筆資料", Answer::Yes);
    alt(Qt::Key_D);
    // Deletion undoes the edited state, not the first one: both sales are open in full, the return
    // is free again and the credit is back at 2000.
    EXPECT_EQ(sales(), "0 0 1000 N | 0 0 500 N");
    EXPECT_EQ(returns(), "0 0 200 1 N");
    EXPECT_EQ(credits(), "2000 | 1000");
    EXPECT_THAT(stored(cashin.cashino), IsEmpty());
}

} // namespace
} // namespace workshop
