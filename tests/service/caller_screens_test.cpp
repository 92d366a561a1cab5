/*
 * Plays the telephone program against the workshop's screens through an exchange table on disk. In
 * the Calls tests the program runs with nearly all its screens, and its own polling has to notice
 * the written calls and show a notice or open a screen. The UnknownCaller tests open the windows
 * for unknown numbers and for dialling directly and check what those store or write. Rights are
 * granted as strings of digits, and refusals are read back from the prompter.
 */
#include "common/dbf.h"
#include "common/options/modules.h"
#include "masters/screens/contact_windows.h"
#include "schema/service/messages.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"
#include "shell/all_screens.h"
#include "shell/program_test.h"
#include "support/second_process.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>

namespace workshop {
namespace {

using namespace testing;
const auto& ctm = st::ctm;
const auto& message = cr::svevent;

/// Plays the telephone program: writes the calls waiting in the exchange table.
void writeCalls(const QString& path, const QStringList& numbers)
{
    // The table is built anew each time and written whole, so an empty list of numbers takes away
    // the calls that were waiting.
    dbf::Table table({{"callid", dbf::type::text, 20},
                      {"telidno", dbf::type::text, 5},
                      {"wstatus", dbf::type::text, 1},
                      {"DateM", dbf::type::text, 14}});
    for (const QString& number : numbers) {
        const int row = table.append();
        table.setText(row, "callid", number);
        table.setText(row, "telidno", "21");
        table.setText(row, "wstatus", "1");
        table.setText(row, "DateM", "20250621090000");
    }
    table.write(path);
}

struct Calls : ProgramTest {
    Calls()
    {
        const Registry every = allScreens();
        // The reminder window, which opens at the start, would stand in front of what these tests press.
        for (const QString& name : every.names())
            if (const auto* registered = every.find(name); !registry.find(name) && name != "hintform")
                registry.add(name, registered->make, registered->key);
        for (const char* procedure : {"callerpoll", "callerscreen"})
            registry.addProcedure(procedure, every.procedure(procedure));
        QDir(folder.path()).mkpath("tel");
        exchange = folder.filePath("tel/fstatus.dbf");
        settings.set(option::exchangeFolder, folder.filePath("tel") + "/");
        // The same value that writeCalls puts into telidno, so the calls are meant for this
        // workstation.
        installation._xTelidno = "21";
        writeCalls(exchange, {});
        // Stored with a hyphen, while the call arrives as 042233: the caller is only found if the
        // hyphen is passed over.
        add(ctm, {{ctm.ctmno, "C1"}, {ctm.ctmname, "王小明"}, {ctm.tel1, "04-2233"}});
    }

    QWidget* banner() { return program->window().findChild<QWidget*>("phonecall"); }
    int opened(const QString& name)
    {
        return static_cast<int>(std::ranges::count_if(
            workspace.screens(), [&](const Screen* screen) { return screen->name() == name; }));
    }

    QString exchange;
};

TEST_F(Calls, ACallWrittenByTheTelephoneProgramRaisesTheNoticeAndAClickOpensTheCaller)
{
    start();
    EXPECT_FALSE(banner()->isVisible());
    QElapsedTimer clock;
    // Written from another process, as a real telephone program would do it, so nothing inside
    // this one can announce the change.
    SecondProcess telephone([&](SecondProcess&) { writeCalls(exchange, {"042233"}); });
    ASSERT_TRUE(telephone.succeeds());
    clock.start();
    person.waitUntil([&] { return banner()->isVisible(); });
    // The clock starts once the table is written, so this bounds how long the program may take to
    // notice a call.
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(opened("ctm"), 0);

    // The first digit is the right to open customers. Without it the notice can still be pressed,
    // but the press brings only the refusal.
    grant({2, 4}, "0111111111");
    person.press("來電: 042233  王小明");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("使用權限不足,不可使用此功能"));
    EXPECT_EQ(opened("ctm"), 0);
    grant({2, 4}, "1111111111");
    person.press("來電: 042233  王小明");
    EXPECT_EQ(person.top(), "ctm");
    EXPECT_EQ(person.text("客戶代號"), "C1");
    person.press("離開");

    writeCalls(exchange, {});
    person.waitUntil([&] { return !banner()->isVisible(); });
}

TEST_F(Calls, AnsweringByItselfOpensTheCallersScreenOnceWhileItIsOpen)
{
    settings.set(option::answerCalls, true);
    writeCalls(exchange, {"042233"});
    start();
    grant({2, 4}, "0111111111"); // without the right, the notice shows and nothing opens
    person.waitUntil([&] { return banner()->isVisible(); });
    // Sleeping holds up this thread's timers as well, so the waitUntil that follows, whose
    // condition is already true, is there to let those that have fallen due run.
    QThread::msleep(1100);
    person.waitUntil([] { return true; });
    EXPECT_EQ(opened("ctm"), 0);
    EXPECT_THAT(prompter.takeMessages(), IsEmpty());

    // The call is still waiting in the table, so granting the right is enough for the screen to
    // open; no new call is written.
    grant({2, 4}, "1111111111");
    person.waitUntil([&] { return person.top() == "ctm"; });
    QThread::msleep(50);
    for (int tick = 0; tick < 25; ++tick) { // two and a half seconds of ticks
        person.waitUntil([] { return true; });
        QThread::msleep(100);
    }
    EXPECT_EQ(opened("ctm"), 1);

    // Emptied before the screen is closed, since a call still waiting could open it again.
    writeCalls(exchange, {});
    person.press("離開");
    person.waitUntil([&] { return !banner()->isVisible(); });
    EXPECT_EQ(opened("ctm"), 0);
}

TEST_F(Calls, AnUnknownNumberOpensItsWindowAndAnUnreadableTableIsTriedAgain)
{
    settings.set(option::answerCalls, true);
    QFile damaged(exchange);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Stands for a table that cannot be read at that moment. The polling has to survive it without
    // opening a screen and read the good table written below at a later turn.
    damaged.write("not a table");
    damaged.close();
    start();
    QThread::msleep(1200);
    person.waitUntil([] { return true; });
    EXPECT_EQ(person.top(), "");

    writeCalls(exchange, {"0999"});
    person.waitUntil([&] { return person.top() == "tunknow"; });
    EXPECT_EQ(person.text("來電號碼"), "0999");
    // True while the window for the unknown number is open and false again once it is left.
    EXPECT_TRUE(workspace._xTelstatus);
    writeCalls(exchange, {});
    person.press("離開");
    EXPECT_FALSE(workspace._xTelstatus);
}

struct UnknownCaller : ScreenTest {
    UnknownCaller()
    {
        add(ctm, {{ctm.ctmno, "C1"}, {ctm.ctmname, "王小明"}, {ctm.tellist, "0911"}});
        add(st::sales, {{st::sales.salesno, "S1"}, {st::sales.salesname, "林業務"}});
    }
};

TEST_F(UnknownCaller, APartyIsMadeOrChangedOnlyWithTheRightsToDoSo)
{
    grant({2, 4}, "1011111111"); // may open and edit customers, not add them
    person.open("tunknow", "0999").type("代號", "C2").type("名稱", "新客戶").press("新增客戶");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("使用權限不足,不可使用此功能"));
    EXPECT_THAT(stored(ctm.ctmno), ElementsAre("C1"));

    // The second digit is the right to add and the third the right to edit. Looking up C1 still
    // works, but joining the number to its group changes the customer and is refused.
    grant({2, 4}, "1110111111"); // may add, not edit
    person.type("代號", "C1").type("名稱", "").press("查客戶");
    EXPECT_EQ(person.top(), "lookctm");
    person.key(Qt::Key_Return);
    EXPECT_EQ(person.text("名稱"), "王小明");
    person.press("加入電話群組");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("使用權限不足,不可使用此功能"));
    EXPECT_THAT(stored(ctm.tellist), ElementsAre("0911"));

    grant({2, 4}, "1111111111");
    person.press("加入電話群組");
    EXPECT_EQ(person.top(), "ctm");
    person.press("離開");
    EXPECT_EQ(person.top(), "");
    // The new number goes behind the old one and a comma ends the list: "0911" becomes
    // "0911,0999,".
    EXPECT_THAT(stored(ctm.tellist), ElementsAre("0911,0999,"));
}

TEST_F(UnknownCaller, ABlankCodeMakesNoPartyAndAMessageWithoutAPartyKeepsTheNumber)
{
    person.open("tunknow", "0999").type("名稱", "陌生人").press("新增客戶");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("代號未輸入,無法新增"));
    person.press("新增廠商");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("代號未輸入,無法新增"));

    // Picks C1 first and then clears it, so that a code remembered from the choice would show up
    // in the message. The C9 typed afterwards belongs to nobody: the message keeps its name and
    // number but no code, and no customer is made.
    person.type("代號", "C1")
        .type("名稱", "")
        .press("查客戶")
        .key(Qt::Key_Return)
        .press("清除")
        .type("代號", "C9")
        .type("名稱", "陌生人");
    person.type("轉交業務", "S1").type("留言", "請回電").press("留言");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("留言完成!"));
    EXPECT_EQ(person.top(), "");
    EXPECT_THAT(stored(message.ctmno), ElementsAre(""));
    EXPECT_EQ(fieldsOf(store.rows(from(message)), {message.ctmname, message.tel, message.salesno}),
              "陌生人 0999 S1");
    EXPECT_THAT(stored(ctm.ctmno), ElementsAre("C1"));
}

} // namespace
} // namespace workshop

namespace workshop {
namespace {

TEST_F(UnknownCaller, TheDiallingWindowsAskTheTelephoneProgramToDialInBothTables)
{
    QDir(folder.path()).mkpath("tel");
    settings.set(option::exchangeFolder, folder.filePath("tel") + "/");
    installation._xTelidno = "21";
    // Only the first of the two tables exists yet, so dialling is refused. The counts of two
    // further down show that this attempt left no row behind.
    writeCalls(folder.filePath("tel/fstatus.dbf"), {});
    person.open("phonecall").press("鍵0").press("鍵2").press("鍵*").press("鍵#");
    EXPECT_EQ(person.text("撥出號碼"), "02*#");
    person.press("撥號");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("撥號主機設定錯誤,請檢查"));
    writeCalls(folder.filePath("tel/tfstatus.dbf"), {});

    person.type("名稱", "王").press("查客戶").key(Qt::Key_Return);
    EXPECT_THAT(person.column("電話"), ElementsAre("0911"));
    // Dials twice: the group's 0911 by the double click, then the typed number, which loses its
    // hyphen but keeps its space and becomes "123 45".
    person.doubleClickCell(0, "群組撥號").type("撥出號碼", "1-23 45").press("撥號");
    for (const char* file : {"tel/fstatus.dbf", "tel/tfstatus.dbf"}) {
        const dbf::Table table = dbf::Table::read(folder.filePath(file));
        ASSERT_EQ(table.count(), 2);
        EXPECT_EQ(table.text(0, "callid") + "," + table.text(1, "callid") + "," + table.text(1, "wstatus"),
                  "0911,123 45,2");
    }
    person.closeAll();

    // Opened with numbers handed over instead of a customer's group. The second line is dialled
    // and becomes the third row of the table, after the two from before.
    person.act([&] { dialWindow.open(workspace, {{"0922", "0933"}}); });
    EXPECT_THAT(person.column("電話"), ElementsAre("0922", "0933"));
    person.clickCell(1, "電話").press("撥號一行");
    EXPECT_EQ(dbf::Table::read(folder.filePath("tel/tfstatus.dbf")).text(2, "callid"), "0933");
}

} // namespace
} // namespace workshop
