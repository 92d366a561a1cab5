/*
 * Checks the windows that look up past orders: the history of a plate and the query over order
 * lines. The fixture stores four visits, A00001 to A00004, whose plates, owners, ages and parts
 * differ just enough that each filter or sort order gives its own list of numbers. The tests read
 * that list through numbers().
 */
#include "repair/screens/history_window.h"
#include "schema/trade/users.h"
#include "support/screens/stored_orders_test.h"

namespace workshop {
namespace {

using rv::ctmr;
using testing::ElementsAre;
using testing::IsEmpty;

struct PastOrders : StoredOrdersTest {
    PastOrders()
    {
        // Done before the second car is added, so that OLD-1 becomes the former plate of AB-1234
        // and not of AB-12345.
        change({{ctmr.ocarno, "OLD-1"}});
        add(ctmr, {{ctmr.carno, "AB-12345"}, {ctmr.ctmno, "C2"}, {ctmr.ctmname, "李大華"}});
        storeVisit("AB-1234", "C1", 30, {"OIL", 4, 300});
        storeVisit("AB-1234", "C1", 10, {"OIL2", 1, 50});
        storeVisit("AB-12345", "C2", 20, {"OIL", 1, 280});
        storeVisit("OLD-1", "C1", 5, {"OIL", 2, 250});
    }
    QStringList numbers() const { return person.column("進廠單號"); }
};

TEST_F(PastOrders, TheHistoryListsTheWholePlateAndOnRequestThePreviousOne)
{
    person.open("lookoutrvhis", "AB-1234");
    EXPECT_THAT(numbers(), ElementsAre("A00002", "A00001"));
    person.click("加入原始車牌");
    // A00004 is the newest visit, 5 days old, yet comes last: the former plate's orders follow
    // those of the present one.
    EXPECT_THAT(numbers(), ElementsAre("A00002", "A00001", "A00004"));
    person.click("加入原始車牌").key(Qt::Key_F7).key(Qt::Key_Down).keys("\n");
    EXPECT_EQ(numbers().size(), 2);
    EXPECT_THAT(person.column("金額小計"), ElementsAre("1,200"));
    person.key(Qt::Key_F3);
    EXPECT_EQ(person.result, "A00001");

    person.open("lookoutrvhis");
    EXPECT_EQ(numbers().size(), 4);
}

TEST_F(PastOrders, AnOrderChoosesInTheConfiguredOrderAndAnEstimateOnlyLooks)
{
    settings.set(option::historyNewestFirst, false);
    Screen& opener = person.open("outpay").screen();
    std::optional<QString> chosen;
    // The call waits for the window to close, so the list can be checked meanwhile; the double
    // click then ends it and fills chosen.
    person.act([&] { chosen = chooseFromHistory(opener, "AB-1234"); });
    EXPECT_THAT(numbers(), ElementsAre("A00001", "A00002"));
    person.doubleClickCell(1, "進廠日期");
    EXPECT_EQ(chosen, "A00002");

    person.act([&] { showHistory(opener, "AB-1234"); });
    // Newest first again, although the setting still says otherwise: it governs choosing, not
    // looking.
    EXPECT_THAT(numbers(), ElementsAre("A00002", "A00001"));
    EXPECT_FALSE(person.isShown("取回進廠單號"));
}

TEST_F(PastOrders, APriceThatIsTriedOutIsNeitherStoredNorKept)
{
    change({{rv::orvitem.saleprice2, 100}, {rv::orvitem.gamount, 50}});
    person.open("lookoutrvhis", "AB-1234").keys("\n").rightClickCell(0, "單價").keys("\n80").key(Qt::Key_F3);
    // The subtotal follows the trial price, 1 × 80, while the total remains the stored 50.
    EXPECT_EQ(person.cell(0, "金額小計") + " " + person.cell(0, "金額合計"), "80 50");
    person.press("查看維修明細");
    EXPECT_EQ(person.cell(0, "金額小計"), "50");
}

TEST_F(PastOrders, TheHistoryShowsCostsOnlyToThoseWhoMaySeeThem)
{
    EXPECT_TRUE(person.open("lookoutrvhis").isShown("單位進價成本"));
    grant({3, 1}, "1111111111");
    // The assignment inside the row also makes CLERK the current user for the window opened next.
    add(st::usermark, {{st::usermark.logno, installation.user.id = "CLERK"}, {st::usermark.costmark, 0}});
    EXPECT_FALSE(person.closeAll().open("lookoutrvhis").isShown("單位進價成本"));
}

TEST_F(PastOrders, TheLineQuerySelectsByPlateOrElseByOwner)
{
    change({{rv::outrv.recpno, "AB12345678"}}, rv::outrv.tradeno == "A00002");
    person.open("lookoutrvall", "AB-1234").key(Qt::Key_F3);
    EXPECT_THAT(numbers(), ElementsAre("A00002", "A00001"));
    EXPECT_THAT(person.column("發票號碼"), ElementsAre("AB12345678", ""));

    person.enter("車牌號碼", "AB-12345");
    EXPECT_EQ(person.text("車主名稱"), "李大華");
    EXPECT_FALSE(person.isEnabled("車主代號"));
    person.enter("車牌號碼", "").key(Qt::Key_F3);
    EXPECT_THAT(numbers(), ElementsAre("A00004", "A00002", "A00003", "A00001"));
    // Of rows 0 to 3, 最後 goes to 3, 下筆 has nowhere further to go, and 上筆 steps back to 2.
    EXPECT_EQ(person.press("最後").press("下筆").press("上筆").grid("進廠單號").currentRow(), 2);

    // The code brings its name along, which the unregistered plate of A00004 does not have.
    person.enter("車主代號", "C1").key(Qt::Key_F3);
    EXPECT_THAT(numbers(), ElementsAre("A00002", "A00001"));
    // A00001 dates from 113.04.01 and misses the range by a day, A00002 holds OIL2, and clearing
    // the name lets A00004 in.
    person.enter("進廠日期 從", "113.04.02")
        .type("零件代號 從至", "OIL")
        .enter("車主名稱", "")
        .key(Qt::Key_F3);
    EXPECT_THAT(numbers(), ElementsAre("A00004"));

    person.enter("車主代號", "C9").key(Qt::Key_F3);
    EXPECT_THAT(numbers(), IsEmpty());
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("此資料不在檔內", "查無資料"));
}

} // namespace
} // namespace workshop
