/*
 * Drives the to-do and message screens the way a person at the keyboard would, and checks both
 * what they show and what reaches the tables. The fixture stores one salesperson and one customer
 * before a test begins. A test then sets its options, queues the answers to coming questions,
 * works the screen, and reads back captions, boxes and stored rows. Answers have to be queued
 * before the key that raises the question. Rows added or removed straight through the store stand
 * for work done at another workstation while a window is open.
 */
#include "common/options/modules.h"
#include "framework/grid.h"
#include "masters/screens/contact_windows.h"
#include "schema/service/counters.h"
#include "schema/service/messages.h"
#include "schema/service/todos.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using namespace testing;
// The table names run against expectation: wkmsg holds the to-dos, and svevent the messages.
const auto& todo = cr::wkmsg;
const auto& message = cr::svevent;
const auto& ctm = st::ctm;

struct TodoScreens : ScreenTest {
    TodoScreens()
    {
        add(st::sales, {{st::sales.salesno, "S1"}, {st::sales.salesname, "林業務"}});
        // The telephone and address given here come back in the row of a message left for C1, so a
        // change to them must be made in the last test too.
        add(ctm,
            {{ctm.ctmno, "C1"}, {ctm.ctmname, "王小明"}, {ctm.tel1, "04-2233"}, {ctm.addressc, "台中市"}});
    }
};

TEST_F(TodoScreens, ANewToDoTakesItsNumberByDateAndRefusesAnEmptyDate)
{
    // By day, the number is the date followed by a two-digit count: 113.05.01 gives 01130501 and
    // then 01.
    settings.set(option::todoNumbering, NumberingMode::ByDay);
    prompter.answer("是否繼續", Answer::No);
    person.open("wkmsg").press("新增");
    EXPECT_EQ(person.text("待辦單號"), "0113050101");
    EXPECT_FALSE(person.isEnabled("待辦單號"));
    prompter.answer("建檔日期未輸入", Answer::Ok);
    // The empty date is refused as Return is pressed, before any save, and the focus has to stay
    // there.
    person.type("建檔日期", "").key(Qt::Key_Return);
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("建檔日期未輸入"));
    EXPECT_EQ(person.focused(), "建檔日期");

    add(todo, {{todo.tradeno, "0113050201"}}); // typed on another workstation: stepped over
    // A new date brings a new number: 113.05.02 starts at 0113050201, which the row above has
    // taken, so 0113050202 is stored and the number first shown is dropped.
    person.enter("建檔日期", "113.05.02").type("待辦主旨", "回電給王先生").key(Qt::Key_F3);
    EXPECT_THAT(stored(todo.tradeno), ElementsAre("0113050201", "0113050202"));
    EXPECT_THAT(stored(todo.wksub, todo.tradeno == "0113050202"), ElementsAre("回電給王先生"));
}

TEST_F(TodoScreens, OpenedToAddItStartsANewToDoAtOnce)
{
    settings.set(option::todoLetter, "T");
    // The counter stands at its highest value, so the next number wraps round to T00000. That one
    // is taken, which leaves T00001.
    change({{cr::crseqno.wkmsgno, "T99999"}});
    add(todo, {{todo.tradeno, "T00000"}});
    person.open("wkmsg", "ADD");
    EXPECT_EQ(person.screen().mode(), Mode::New);
    EXPECT_EQ(person.text("待辦單號"), "T00001");
    EXPECT_EQ(person.text("建檔日期"), "113.05.01");
}

TEST_F(TodoScreens, AMessageFillsInItsCustomerAndATypedNumberMustBeGiven)
{
    settings.set(option::messageNumbering, NumberingMode::Typed);
    prompter.answer("是否繼續", Answer::No);
    person.open("svevent").press("新增").enter("客戶代號", "C1");
    EXPECT_EQ(person.text("名　　稱"), "王小明");
    EXPECT_EQ(person.text("電        話"), "04-2233");
    // Closing a message fills in both the closing date and the expected reply date with the
    // current day.
    person.click("已結案");
    EXPECT_EQ(person.text("結案日期"), "113.05.01");
    EXPECT_EQ(person.text("預計回覆日期"), "113.05.01");
    // With typed numbering the first save is refused over the blank number and must store nothing.
    // The same entry is saved once M1 is given.
    person.key(Qt::Key_F3);
    EXPECT_TRUE(prompter.takeMessages().join('|').contains("空白"));
    EXPECT_TRUE(stored(message.tradeno).empty());
    person.type("留言單號", "M1").key(Qt::Key_F3);
    EXPECT_THAT(stored(message.ctmname, message.tradeno == "M1"), ElementsAre("王小明"));
}

TEST_F(TodoScreens, TheDashboardListsWhatIsOpenAndItsEditWritesOnlyWhatChanged)
{
    add(todo,
        {{todo.tradeno, "T1"}, {todo.tradedate, Date(2024, 4, 28)}, {todo.wksub, "甲"}, {todo.impmark, 9}});
    add(todo, {{todo.tradeno, "T2"},
               {todo.tradedate, Date(2024, 4, 30)},
               {todo.wksub, "乙"},
               {todo.salesno, "S1"}});
    // T3 is already closed through okmark, so it must stay off the list.
    add(todo, {{todo.tradeno, "T3"}, {todo.okmark, 1}});
    person.open("wkregistry");
    EXPECT_THAT(person.column("待辦單號"), ElementsAre("T1", "T2"));
    // The urgency colours are the screen's to change, as its caption script may.
    const Grid& list = person.grid("待辦單號");
    EXPECT_EQ(list.rowColour(list.rowAt(0)), (std::array{255, 0, 0}));
    EXPECT_EQ(list.rowColour(list.rowAt(1)), std::nullopt);
    // The colour is looked up again after the script value changes, without reopening the screen
    // or repeating the query.
    person.screen().setScriptValue("", "prgb9", "0,0,255");
    EXPECT_EQ(list.rowColour(list.rowAt(0)), (std::array{0, 0, 255}));
    // The days are a least age. On 1 May, T1 of 28 April is three days old and stays, while T2 of
    // 30 April is one day old and drops out.
    person.type("查詢天數", "3").press("查詢資料");
    EXPECT_THAT(person.column("待辦單號"), ElementsAre("T1"));
    person.type("查詢天數", "0").enter("處理人員", "S1").press("查詢資料");
    EXPECT_THAT(person.column("待辦單號"), ElementsAre("T2"));
    // Clearing the salesperson brings T1 back as row 0, which the next click relies on.
    person.enter("處理人員", "").press("查詢資料");

    person.clickCell(0, "結案");
    EXPECT_EQ(person.top(), "newwkmsg");
    person.key(Qt::Key_Escape); // only its own two buttons close it
    EXPECT_EQ(person.top(), "newwkmsg");
    // The subject changes in the store while the edit window still holds the old one. Saving must
    // leave it alone and write the two fields the person touched.
    change({{todo.wksub, "別人改的"}}, todo.tradeno == "T1");
    person.type("處理狀況", "已回電").click("已結案").key(Qt::Key_F3);
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("處理完成"));
    EXPECT_EQ(person.top(), "wkregistry");
    EXPECT_THAT(person.column("待辦單號"), ElementsAre("T2"));
    EXPECT_EQ(
        fieldsOf(store.rows(from(todo).where(todo.tradeno == "T1")), {todo.wksub, todo.msgtype, todo.okmark}),
        "別人改的 已回電 1");

    // T1 has left the list, so row 0 is now T2.
    person.clickCell(0, "結案");
    {
        Transaction tx(store);
        tx.removeWhere(todo, todo.tradeno == "T2");
        tx.commit();
    }
    // The row is gone by the time of the save, so the person is told that another user was there,
    // and 取消 is what leads back to the dashboard.
    person.key(Qt::Key_F3);
    EXPECT_TRUE(prompter.takeMessages().join('|').contains("已被其他使用者"));
    person.press("取消");
    EXPECT_EQ(person.top(), "wkregistry");
}

TEST_F(TodoScreens, AMessageLeftFromACustomersScreenIsNumberedAndListedOnTheDashboard)
{
    settings.set(option::messageLetter, "A");
    // The caller passes the customer's number and name but leaves the last part empty, so the
    // telephone and address in the stored row have to come from the customer's own record.
    person.act([&] { phoneMessageWindow.open(workspace, {"客戶", "C1", "王小明", {}}); });
    EXPECT_EQ(person.top(), "addmsg");
    person.press("留言");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("未輸入留言內容"));
    person.type("轉交業務", "S1").type("留言", "請回電").press("留言");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("留言完成!"));
    // The name is blank again after the save, though the window stays open for 歷史.
    EXPECT_EQ(person.text("名稱"), "");
    person.press("歷史");
    EXPECT_EQ(person.top(), "looksvev1");
    person.closeAll();

    EXPECT_EQ(fieldsOf(store.rows(from(message)), {message.tradeno, message.ctmno, message.ctmname,
                                                   message.tel, message.address, message.salesno}),
              "A00001 C1 王小明 04-2233 台中市 S1");
    person.open("registry");
    EXPECT_THAT(person.column("留言單號"), ElementsAre("A00001"));
}

} // namespace
} // namespace workshop
