/*
 * Tests the main window: its menu, its board of tiles, its hot keys and the script that can alter
 * it. Most tests register the screens they need, write any script file, start the program, and
 * then look at which screen is on top and which messages came. Registration and scripts come
 * before the start. Most screens are put in by name through provide(), while a few tests add the
 * real screen where its own behaviour matters. Settings and rights may change after the start, and
 * some tests depend on that taking effect at the next choice.
 */
#include "common/options/desktop.h"
#include "common/server/server.h"
#include "framework/window_prompter.h"
#include "reports/adjust/script_editor.h"
#include "shell/all_screens.h"
#include "shell/menu_table.h"
#include "shell/program_test.h"
#include "support/database_server.h"

#include <QMenuBar>
#include <QTextBrowser>
#include <QThread>

namespace workshop {
namespace {

using testing::ElementsAre;

struct MenuAndDesktop : ProgramTest {
    /// As the person sees it when its menu drops down.
    QAction& entry(const QString& prompt)
    {
        // The text of an entry may carry its shortcut after a tab, so the part before the tab is
        // compared.
        for (QMenu* menu : program->window().menuBar()->findChildren<QMenu*>())
            for (QAction* action : menu->actions())
                if (action->text().section('\t', 0, 0) == prompt) {
                    // Sends the signal that a real opening would send, so that the entry's enabled
                    // state is up to date before a test reads or triggers it. An unknown prompt
                    // throws, which tells a misspelt name from a greyed entry.
                    menu->aboutToShow();
                    return *action;
                }
        throw Error("no entry " + prompt);
    }

    Driver& choose(const QString& prompt)
    {
        // The entry is looked up, and its state refreshed, before the action is triggered. Qt
        // ignores trigger() on a disabled action, so a greyed entry does nothing.
        return person.act([&action = entry(prompt)] { action.trigger(); });
    }

    // Gives null when no widget has that object name, which some tests use to show that a picture
    // was not made.
    QWidget* widget(const QString& name) { return program->window().findChild<QWidget*>(name); }
    QString focusedTile() { return program->window().focusWidget()->objectName(); }
};

TEST_F(MenuAndDesktop, ARightCountsAlikeFromTheMenuTheDesktopAHotKeyAndAScript)
{
    provide("outrv", RightsKey{3, 1});
    // The script supplies the fourth road: its button 開單 runs a command that opens the same
    // screen.
    writeFile("prg/Scr_funrv8x6.prg", R"js(ooKey.pcmd2 = "openScreen('outrv')";
        Object.assign(ooKey.mainscrudf2, {caption: "開單", visible: true});)js");
    start();
    const std::function<void()> roads[] = {
        [&] { choose("車輛維修管理系統"); },
        [&] { person.key(Qt::Key_F4); },
        [&] { person.press("車輛維修"); },
        [&] { person.press("開單"); },
    };

    // The first character of the rights decides whether the screen may be opened at all. In the
    // string used further down the second character is 0 instead, so the screen opens but does not
    // allow New.
    grant({3, 1}, "0111111111");
    EXPECT_FALSE(entry("車輛維修管理系統").isEnabled());
    for (const auto& take : roads) {
        take();
        EXPECT_EQ(person.top(), "");
    }
    // Four roads are refused but two messages are expected, so two of them refuse without a word.
    EXPECT_EQ(prompter.takeMessages(), QStringList(2, "使用權限不足,不可使用此功能"))
        << "a greyed entry is silent";

    grant({3, 1}, "1011111111");
    for (const auto& take : roads) {
        take();
        // Stops the test here on failure, since the lines below read the screen on top.
        ASSERT_EQ(person.top(), "outrv");
        EXPECT_FALSE(person.screen().rights().allows(Right::New));
        EXPECT_FALSE(entry("車輛維修管理系統").isEnabled()) << "it is open";
        person.key(Qt::Key_Escape);
    }
}

TEST_F(MenuAndDesktop, InsideAScreenTheHotKeysAreNotTheMenus)
{
    provide("ctmr");
    provide("outrv");
    // F3 opens ctmr from the desktop. Both screens are registered, so if F4 still reached the
    // menu, outrv would be on top.
    start().key(Qt::Key_F3).key(Qt::Key_F4);
    EXPECT_EQ(person.top(), "ctmr");
}

TEST_F(MenuAndDesktop, EntriesHandOverTheirOwnKeyAndPage)
{
    for (const char* name : {"advmark", "setpass", "usermark"})
        provide(name);
    start();
    choose("簡訊精靈參數設定");
    // The key and page come from the menu entry, as provide() was given neither.
    EXPECT_EQ(person.screen().opening().key, (RightsKey{10, 11}));
    EXPECT_EQ(person.screen().opening().value, "3");
    EXPECT_FALSE(entry("精靈參數設定").isEnabled());
    person.closeAll();

    EXPECT_EQ(choose("系統密碼設定").top(), "setpass");
    person.closeAll();
    // The option changes after the start, so the entry must choose between setpass and usermark at
    // the moment it is used.
    settings.set(option::perUserLogin, true);
    EXPECT_EQ(choose("系統密碼設定").top(), "usermark");
}

TEST_F(MenuAndDesktop, WhatIsNotRegisteredIsGreyed)
{
    provide("goods");
    start();
    for (const char* name : {"outrv", "wkregistry", "backup7"})
        EXPECT_FALSE(widget(name)->isEnabled()) << name;
    EXPECT_TRUE(widget("goods")->isEnabled());
    EXPECT_FALSE(entry("車輛維修管理系統").isEnabled());
    EXPECT_TRUE(entry("零件基本資料管理系統").isEnabled());
}

TEST_F(MenuAndDesktop, AScriptMeetsTheSameRightAsTheMenu)
{
    const Registry real = allScreens();
    // Menus nest, so the function calls itself. That takes a named std::function captured by
    // reference, as a lambda cannot name itself.
    const std::function<void(const std::vector<MenuEntry>&)> compare = [&](const auto& entries) {
        for (const MenuEntry& entry : entries) {
            compare(entry.entries);
            // Entries with a page are left out because they hand over a key of their own, as
            // 簡訊精靈參數設定 does with {10, 11}. Headings that name no registered screen are passed over
            // as well.
            if (const auto* registered = real.find(entry.screen); registered && !entry.page) {
                EXPECT_EQ(registered->key, entry.key) << entry.screen.toStdString();
            }
        }
    };
    compare(menuPads());
}

TEST_F(MenuAndDesktop, OnlyTheMenusExitIsLogged)
{
    // Escape on the desktop does not end the program; the 結束 button is there for that.
    start().key(Qt::Key_Escape);
    EXPECT_FALSE(program->hasEnded());
    EXPECT_TRUE(widget("exit")->isVisible());
    person.press("結束");
    EXPECT_TRUE(program->hasEnded());
    EXPECT_THAT(runLog(), ElementsAre("進入系統/"));

    start();
    choose("結束系統作業");
    EXPECT_TRUE(program->hasEnded());
    // The log carries on across starts: two entries in, and one out, from the menu. The button's
    // exit added no line.
    EXPECT_THAT(runLog(), ElementsAre("進入系統/", "進入系統/", "離開系統/"));
}

TEST_F(MenuAndDesktop, AnOpenEntryInAModelessScreenHoldsUpTheExit)
{
    // Takes the real screen, because the refusal depends on how it handles an entry that is not
    // saved.
    registry.add("phrase", allScreens().find("phrase")->make);
    start().open("phrase").press("新增").keys("A1");
    choose("結束系統作業");
    EXPECT_FALSE(program->hasEnded());
    EXPECT_EQ(prompter.takeMessages().filter("尚未存檔").size(), 1);
    EXPECT_THAT(runLog(), ElementsAre("進入系統/"));

    // The screen has the keys here, so F4 is its own. After it no unsaved entry holds up the exit.
    person.key(Qt::Key_F4);
    choose("結束系統作業");
    EXPECT_TRUE(program->hasEnded());
}

TEST_F(MenuAndDesktop, TheBoardWorksByKeyboard)
{
    for (const char* name : {"ctmr", "outrv", "goods", "sup", "priskexp"})
        provide(name);
    start();
    EXPECT_EQ(focusedTile(), "outrv");
    // Backtab and Tab cancel out, so the focus ends where Left and Down took it. Which of two
    // tiles that is depends on the layout, hence the choice of names.
    person.key(Qt::Key_Left).key(Qt::Key_Down).key(Qt::Key_Backtab).key(Qt::Key_Tab);
    EXPECT_THAT(focusedTile(), testing::AnyOf("goods", "sup"));
    person.key(Qt::Key_Up).key(Qt::Key_Right).key(Qt::Key_Right);
    ASSERT_EQ(focusedTile(), "crmmenu") << "past the greyed checkout";
    // From crmmenu, Return, Down and Return lead to priskexp, which must receive the key {7, 1}.
    person.key(Qt::Key_Return).key(Qt::Key_Down).key(Qt::Key_Return);
    ASSERT_EQ(person.top(), "priskexp");
    EXPECT_EQ(person.screen().opening().key, (RightsKey{7, 1}));
}

TEST_F(MenuAndDesktop, AUserCommandStandsWhereTheScriptPutsItAndReportsAFailure)
{
    // The command has blanks round it that the message must not show. The script gives no caption,
    // so the button is pressed by its default one, and the second button stays hidden because
    // nothing makes it visible.
    writeFile("prg/Scr_funrv8x6.prg", R"(ooKey.pcmd1 = " nothing() ";
        Object.assign(ooKey.mainscrudf1, {visible: true, left: 0, top: 0});)");
    start().press("Command1");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("程式檔nothing()未建立,請先建立!"));
    EXPECT_EQ(widget("mainscrudf1")->pos(), QPoint(0, 0));
    EXPECT_FALSE(widget("mainscrudf2")->isVisible());
}

TEST_F(MenuAndDesktop, TheAdjustPictureEditsTheStarterThatTheFirstStartWrote)
{
    registry.add<ScriptEditor>("scripteditor");
    // This file makes the start count as the first one, which writes the starter script that the
    // editor then opens.
    writeFile("sysinit.set");
    start().press("vxadjust").keys("(;\n").press("存檔").press("離開");
    const QStringList messages = prompter.takeMessages();
    // Both messages are indexed below, so the count has to hold first.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], "按確定編譯程式prg\\Scr_funrv8x6.prg");
    EXPECT_THAT(messages[1].toStdString(), testing::HasSubstr("編寫錯誤,請修正\nScr_funrv8x6.prg 第 1 行"));
}

TEST_F(MenuAndDesktop, WebAddressesOpenInTheBrowser)
{
    settings.makerAddress = "https://maker.example/";
    start().press("監理站").press("veltrix");
    // Three presses are expected to open two addresses: whether this file exists decides if the
    // second picture opens one.
    writeFile("ROZ.INI");
    person.press("veltrix");
    EXPECT_THAT(platform.openedAddresses, ElementsAre(settings.vehicleOfficeAddress, settings.makerAddress));

    // With the platform refusing, the same press must end in a message and not pass unnoticed.
    platform.failing = true;
    person.press("監理站");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("網路無法連接或網路未設定完成,請洽硬體管理人員"));
}

TEST_F(MenuAndDesktop, OwnPicturesShowOnlyWhenSwitchedOnAndOnFile)
{
    QImage picture(60, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(folder.filePath("jpg/head.png")));
    // The folder on disk is written jpg and the option says JPG, so the picture must be found
    // whatever the case.
    settings.set(option::pictureFolder, "JPG");
    settings.set(option::headerPicture, "head.png");
    settings.set(option::logoPicture, "none.png");
    start();
    // While the option is off the widget is not made at all, so null is expected and not merely a
    // hidden one.
    EXPECT_EQ(widget("header"), nullptr);

    settings.set(option::ownPictures, true);
    start();
    EXPECT_TRUE(widget("header") && widget("header")->isVisible());
    // The option is on now, but none.png was not saved, so there is no logo.
    EXPECT_EQ(widget("logo"), nullptr);
}

TEST_F(MenuAndDesktop, ThePollShowsACallAndTheBannerOpensTheCaller)
{
    QString answered;
    registry.addProcedure("callerpoll",
                          [](Workspace& here, const QString&) { here.showCall("0912", "王先生"); });
    registry.addProcedure("callerscreen", [&](Workspace&, const QString& number) { answered = number; });
    start();
    EXPECT_FALSE(widget("phonecall")->isVisible());
    // The poll has to run before the banner appears, hence the wait. Pressing it passes on the
    // number alone, 0912, without the name.
    person.waitUntil([&] { return widget("phonecall")->isVisible(); }).press("來電: 0912 王先生");
    EXPECT_EQ(answered, "0912");
}

TEST_F(MenuAndDesktop, ThePollRestsWhileWorkShowsItsProgress)
{
    int polls = 0;
    registry.addProcedure("callerpoll", [&](Workspace&, const QString&) { ++polls; });
    start().act([&] {
        const auto progress = WindowPrompter().progress("工作");
        // The progress must live through the whole check. It goes at the end of this block, after
        // which the polls are expected again.
        QThread::msleep(1100);
        // The sleep holds up the event loop, so a poll that falls due meanwhile is still waiting.
        // The count restarts here, so what follows shows whether reporting progress lets it
        // through.
        polls = 0;
        progress->report(0, 0);
        EXPECT_EQ(polls, 0);
    });
    person.waitUntil([&] { return polls > 0; });
}

TEST_F(MenuAndDesktop, HelpOpensAtItsTopicOrElseAtTheContents)
{
    // Looks for the current window at each call, since help is closed and reopened between the
    // checks.
    const auto page = [&] { return person.window()->findChild<QTextBrowser*>()->toPlainText(); };
    start().key(Qt::Key_F1);
    EXPECT_TRUE(page().startsWith("說明目錄") && page().contains("登入與權限"));
    // Down moves from the contents to the next topic, and the page must follow the selection.
    person.key(Qt::Key_Down);
    EXPECT_TRUE(page().startsWith("桌面與功能表"));
    person.closeAll().open("helpvx", "LOGIN");
    EXPECT_TRUE(page().startsWith("登入與權限"));
    // A name that is no topic, even one written like a path, must lead to the contents.
    person.closeAll().open("helpvx", "../nothing");
    EXPECT_TRUE(page().startsWith("說明目錄"));
}

TEST_F(MenuAndDesktop, TheDesktopsScriptConnectsAndTheScreensLogOnTheServer)
{
    const DatabaseServer postgres;
    // A second workstation with a connection of its own makes the log table beforehand and reads
    // it afterwards, so the rows are seen from outside the program under test.
    auto other = anotherWorkstation();
    postgres.connect(other.installation,
                     {"CREATE TABLE sysvxlog (datadate text, sysname text, tradeno text, starttime text,"
                      " cmdname text, hostid text, osuser text, dbuser text, okmark text, transnote text)"});
    settings._xPrgver = "SQL";
    settings.serverDriver = "PostgreSQL Unicode";
    installation.user.id = DatabaseServer::user;
    // The desktop's script makes the connection during the start, so the table, driver and user
    // must be ready before it.
    writeFile("prg/Scr_funrv8x6.prg",
              QString("getcnt('127.0.0.1', 'postgres', '%1')").arg(DatabaseServer::password).toUtf8());
    provide("outrv");
    start().key(Qt::Key_F4);
    ASSERT_EQ(person.top(), "outrv");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre());

    QStringList logged;
    const auto answer = other.installation.server().query("SELECT sysname, dbuser FROM sysvxlog");
    for (const std::vector<Value>& row : answer.value().rows)
        logged << toText(row[0]) + '/' + toText(row[1]);
    // The query gives the caption and then the user, joined by a slash. The desktop's caption is
    // empty, which leaves "/amy".
    EXPECT_THAT(logged, ElementsAre("/amy", "outrv/amy"))
        << "the desktop, which has no caption, and the screen";
}

} // namespace
} // namespace workshop
