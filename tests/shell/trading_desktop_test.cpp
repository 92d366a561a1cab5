/*
 * Opens the trading desktop from the repair desktop and checks which screens can be reached from
 * it, and under which right. A tile or a menu entry opens a screen under the key of the area or
 * the entry, while openScreen in a script uses the key the screen is registered with, so the tests
 * give these keys different rights and see which one counted. The first fixture works with empty
 * screens that a test provides; the second takes the whole program's screens and the starter
 * scripts. Rights are changed while the desktop stays open, and messages are taken after a step so
 * that the next comparison starts with none.
 */
#include "common/files.h"
#include "common/options/slips.h"
#include "reports/adjust/caption_scripts.h"
#include "shell/all_screens.h"
#include "shell/program_test.h"
#include "shell/trading_desktop.h"

#include <QMenu>
#include <QPushButton>

namespace workshop {
namespace {

using testing::ElementsAre;

struct TradingDesktopTest : ProgramTest {
    // The program fixture leaves only the help registered, so the desktop under test has to be
    // added by hand.
    TradingDesktopTest() { registry.add<TradingDesktop>("funstga"); }

    /// The repair desktop's button of the first start opens it.
    Driver& openDesktop()
    {
        start().press("商業進銷存");
        EXPECT_EQ(person.top(), "funstga");
        return person;
    }
    /// The menu of that name that is shown.
    QMenu* menu(const QString& name)
    {
        // The screen can hold several menus of one name, such as one from an earlier press, so the
        // visible one is looked for. Null means that none is shown.
        for (QMenu* shown : person.screen().findChildren<QMenu*>(name))
            if (shown->isVisible())
                return shown;
        return nullptr;
    }
    /// Clicks the entry of the menu that is shown.
    Driver& choose(const QString& name, const QString& prompt)
    {
        QMenu* shown = menu(name);
        // Without a menu the list is empty, the search ends at its end and the error is thrown
        // before the null menu is used.
        const QList<QAction*> actions = shown ? shown->actions() : QList<QAction*>();
        const auto found = std::ranges::find(actions, prompt, &QAction::text);
        if (found == actions.end())
            throw Error("no entry " + prompt + " is shown in " + name);
        // The click goes to the middle of the entry's rectangle instead of triggering its action,
        // so a greyed entry reacts as it would to the mouse.
        return person.clickAt(shown, shown->actionGeometry(*found).center());
    }
    // The menu must be shown when this is called, as it is used without a check.
    QStringList enabledEntries(const QString& name)
    {
        QStringList prompts;
        for (const QAction* action : menu(name)->actions())
            if (action->isEnabled())
                prompts << action->text();
        return prompts;
    }
};

TEST_F(TradingDesktopTest, EveryAreaMeetsTheRightOfItsFunctionFromAClickAHotKeyAndAScript)
{
    // Each screen has a key of its own, as on the main menu, which a script opens it under.
    std::vector<std::pair<TradingArea, RightsKey>> areas;
    // Each area's screen is registered under a key that differs from the area's own. The size is
    // read before the pair is added, so the first gets {30, 1} and the second {30, 2}.
    for (const TradingArea& area : tradingAreas())
        if (area.key != RightsKey{})
            provide(area.name, areas.emplace_back(area, RightsKey{30, int(areas.size()) + 1}).second);
    // The script is written before the desktop opens. It only makes the button visible; what the
    // button does is set later through pcmd1.
    writeFile("prg/Scr_funstga.prg",
              R"js(Object.assign(ooKey.mainscrudf1, {caption: "指令", visible: true});)js");
    openDesktop();

    for (const auto& [area, own] : areas) {
        SCOPED_TRACE(area.caption.toStdString());
        // The same button is given a new command for each area, so one script serves the whole
        // loop.
        person.screen().setScriptValue({}, "pcmd1", "openScreen('" + area.name + "')");
        const std::function<void()> click = [&] { person.press(area.caption); },
                                    hotKey = [&] { person.key(area.hotKey, Qt::AltModifier); },
                                    script = [&] { person.press("指令"); };
        // The rights of the area before are cleared, then both keys are denied, so neither the
        // tile nor the script can pass.
        installation.user.rights.clear();
        grant(area.key, "0111111111");
        grant(own, "0111111111");
        for (const auto& take : {click, hotKey, script}) {
            take();
            EXPECT_EQ(person.top(), "funstga");
        }
        EXPECT_EQ(prompter.takeMessages(), QStringList(3, "使用權限不足,不可使用此功能"));

        // The second digit is New and the third is Query. The area's key lacks New and the
        // screen's own key lacks Query, so the rights of the opened screen tell which key was
        // used: a click gives Query without New, a script New without Query.
        grant(area.key, "1011111111");
        grant(own, "1101111111");
        for (const auto& [take, byScript] : {std::pair(click, false), {hotKey, false}, {script, true}}) {
            take();
            ASSERT_EQ(person.top(), area.name);
            EXPECT_EQ(person.screen().opening().key, byScript ? own : area.key);
            EXPECT_EQ(person.screen().rights().allows(Right::New), byScript);
            EXPECT_EQ(person.screen().rights().allows(Right::Query), !byScript);
            person.key(Qt::Key_Escape);
            EXPECT_EQ(person.top(), "funstga");
        }
    }
}

TEST_F(TradingDesktopTest, AMenuOpensForEveryoneAndEachEntryMeetsItsOwnRight)
{
    for (const TradingEntry& entry : tradingMenu("sgsubmenu"))
        provide(entry.screen, entry.key);
    openDesktop();
    // The entry under {5, 4} may not be opened and is missing from the enabled ones. The entry
    // under {5, 6} can be opened but lacks New, which shows at the end that its own right reached
    // the screen.
    grant({5, 4}, "0111111111");
    grant({5, 6}, "1011111111");
    person.press("轉帳處理");
    ASSERT_NE(menu("sgsubmenu"), nullptr);
    EXPECT_THAT(enabledEntries("sgsubmenu"),
                ElementsAre("銷退轉帳處理", "收款沖帳轉帳", "進貨轉帳處理", "進退轉帳處理", "付款沖帳轉帳"));
    person.key(Qt::Key_Escape);

    // A right taken away while the menu is shown still counts when the entry is chosen.
    person.press("轉帳處理");
    // The entry was enabled when the menu opened and still takes the click, so the refusal must
    // come from a second check at the moment of choosing.
    grant({5, 5}, "0111111111");
    choose("sgsubmenu", "銷退轉帳處理");
    EXPECT_EQ(person.top(), "funstga");
    EXPECT_EQ(prompter.takeMessages(), QStringList("使用權限不足,不可使用此功能"));
    person.press("轉帳處理");
    choose("sgsubmenu", "收款沖帳轉帳");
    ASSERT_EQ(person.top(), "cashiacc");
    EXPECT_EQ(person.screen().opening().key, (RightsKey{5, 6}));
    EXPECT_FALSE(person.screen().rights().allows(Right::New));
}

TEST_F(TradingDesktopTest, EveryMenuEntryIsGreyedWithoutItsRightFromAClickAHotKeyAndAScript)
{
    std::vector<TradingArea> menus;
    for (const TradingArea& area : tradingAreas())
        if (area.key == RightsKey{}) {
            // An area with the default key has no right of its own. Its name is the name of the
            // menu it shows.
            menus.push_back(area);
            for (const TradingEntry& entry : tradingMenu(area.name))
                provide(entry.screen, entry.key);
        }
    writeFile("prg/Scr_funstga.prg",
              R"js(Object.assign(ooKey.mainscrudf1, {caption: "指令", visible: true});)js");
    openDesktop();

    for (const TradingArea& area : menus) {
        person.screen().setScriptValue({}, "pcmd1", "showMenu('" + area.name + "')");
        for (const TradingEntry& denied : tradingMenu(area.name)) {
            SCOPED_TRACE(denied.prompt.toStdString());
            // A key with no entry in the rights is not denied, so after the clearing only the one
            // entry denied here is greyed.
            installation.user.rights.clear();
            grant(denied.key, "0111111111");
            for (const auto& show : std::vector<std::function<void()>>{
                     [&] { person.press(area.caption); }, [&] { person.key(area.hotKey, Qt::AltModifier); },
                     [&] { person.press("指令"); }}) {
                show();
                ASSERT_NE(menu(area.name), nullptr);
                // The expected prompts are gathered in the menu's order, since the comparison
                // depends on it.
                QStringList others;
                for (const TradingEntry& entry : tradingMenu(area.name))
                    if (entry.prompt != denied.prompt)
                        others << entry.prompt;
                EXPECT_EQ(enabledEntries(area.name), others);
                choose(area.name, denied.prompt); // a click on a greyed entry does nothing
                // A greyed entry leaves the menu open, and Escape puts it away before the next way
                // in is tried.
                person.key(Qt::Key_Escape);
                EXPECT_EQ(person.top(), "funstga");
            }
            // Through the screen's own key, a script is refused as well.
            person.screen().setScriptValue({}, "pcmd1", "openScreen('" + denied.screen + "')");
            person.press("指令");
            EXPECT_EQ(person.top(), "funstga");
            EXPECT_EQ(prompter.takeMessages(), QStringList("使用權限不足,不可使用此功能"));
            // The button goes back to showing the menu, which the next denied entry needs.
            person.screen().setScriptValue({}, "pcmd1", "showMenu('" + area.name + "')");
        }
        // The rights still deny the entry that came last in the loop, so the first one can be
        // opened.
        const TradingEntry& first = tradingMenu(area.name).front();
        person.press(area.caption);
        choose(area.name, first.prompt);
        ASSERT_EQ(person.top(), first.screen);
        EXPECT_EQ(person.screen().opening().key, first.key);
        person.key(Qt::Key_Escape);
    }
    // A menu name that does not exist gives a message that quotes the call, and opens nothing.
    person.screen().setScriptValue({}, "pcmd1", "showMenu('nomenu')");
    person.press("指令");
    EXPECT_EQ(prompter.takeMessages(), QStringList("程式檔showMenu('nomenu')未建立,請先建立!"));
}

TEST_F(TradingDesktopTest, WhatIsNotBuiltIsGreyedAndTheSalesAreaFollowsTheSlipForm)
{
    // Only two screens are provided. One of them is an entry of gamenu, and a single built entry
    // is enough to enable a menu's tile, while sgsubmenu has none.
    provide("output", RightsKey{1, 2});
    provide("pacc", RightsKey{4, 5});
    openDesktop();
    const auto tile = [this](const char* name) { return person.window()->findChild<QWidget*>(name); };
    EXPECT_FALSE(tile("input")->isEnabled());
    EXPECT_TRUE(tile("output")->isEnabled());
    EXPECT_FALSE(tile("sgsubmenu")->isEnabled()) << "none of its screens is built";
    EXPECT_TRUE(tile("gamenu")->isEnabled());
    person.press("客戶銷貨");
    EXPECT_EQ(person.top(), "output");
    // The first Escape leaves the sales screen, the second the trading desktop, before the program
    // is started again.
    person.key(Qt::Key_Escape).key(Qt::Key_Escape);

    // The tile keeps its caption, and the option alone decides that it opens output1 in place of
    // output.
    settings.set(option::salesSlipForm, SalesSlipForm::SalesUnits);
    provide("output1", RightsKey{1, 2});
    start().press("商業進銷存").press("客戶銷貨");
    EXPECT_EQ(person.top(), "output1");
}

/// The whole program's screens, with the desktops' starter scripts that a first start writes.
struct StarterScript : TradingDesktopTest {
    // The assignment replaces what the base fixtures registered, the help and the trading desktop
    // included.
    StarterScript() { registry = allScreens(); }

    /// The reminders, which open a moment after the start, are closed first.
    void openDesktop()
    {
        // Without the wait, the reminders could open on top of the trading desktop and take the
        // keys and clicks meant for it.
        start().waitUntil([this] { return person.top() == "hintform"; }).key(Qt::Key_Escape);
        person.press("商業進銷存");
        ASSERT_EQ(person.top(), "funstga");
    }

    /// Presses a button of the desktop, and gives the entries of the menu that it shows.
    QList<QAction*> entriesOf(QPushButton* button)
    {
        // The menu is found as the active popup, because these buttons are known by their place
        // and not by a menu's name. A button that shows no menu gives an empty list.
        person.clickAt(button, button->rect().center());
        auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return shown ? shown->actions() : QList<QAction*>();
    }
    // The entry must belong to the menu that is open now, since its rectangle is asked of that
    // menu.
    void click(QAction* entry)
    {
        QMenu* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        person.clickAt(shown, shown->actionGeometry(entry).center());
    }
};

TEST_F(StarterScript, EachButtonOpensItsScreensUnderTheirOwnFunctions)
{
    openDesktop();
    QStringList captions, opened;
    for (int place = 1; place <= 7; ++place) {
        auto* button = person.screen().findChild<QPushButton*>("mainscrudf" + QString::number(place));
        ASSERT_TRUE(button->isVisible());
        captions << button->text();
        // Only the number of entries is kept from this first look. The menu closes after a choice,
        // so it is opened again for each place and the entry is fetched anew.
        const int count = static_cast<int>(entriesOf(button).size());
        EXPECT_GT(count, 0) << button->text().toStdString();
        person.key(Qt::Key_Escape);
        for (int at = 0; at < count; ++at) {
            QAction* entry = entriesOf(button).at(at);
            // The entry carries the name of its screen as data, which is compared with the screen
            // that then opens.
            const QString screen = entry->data().toString();
            SCOPED_TRACE(screen.toStdString());
            // A screen that is not built yet is greyed.
            ASSERT_EQ(entry->isEnabled(), workspace.has(screen));
            if (!entry->isEnabled()) {
                person.key(Qt::Key_Escape);
                continue;
            }
            click(entry);
            ASSERT_EQ(person.top(), screen);
            const auto* registered = registry.find(screen);
            // The entries of this one button are excused from having a function of their own; for
            // the others the opened screen must carry the key it is registered with.
            if (button->text() != "資產負債表") {
                EXPECT_TRUE(registered->keyFromMenu());
                EXPECT_EQ(person.screen().opening().key, registered->keyFromMenu());
            }
            opened << screen;
            person.act([this] { person.screen().reject(); });
            ASSERT_EQ(person.top(), "funstga");
            // Messages from opening or leaving a screen are dropped, as this test is about which
            // screen opens.
            prompter.takeMessages();
        }
    }
    EXPECT_THAT(captions, ElementsAre("參數設定", "銷售報表", "應收報表", "採購庫存報表", "轉帳設定",
                                      "總帳作業", "資產負債表"));
    // These names are the least that must have been reached, and further screens do not fail the
    // test.
    for (const char* reached :
         {"setstmark", "setgamark", "sig", "pdayqc", "pdayoc2", "pdayci", "model", "ctmitem", "supitem",
          "totst", "trans", "ppriacc", "pditem1", "accin", "passeta", "passetb"})
        EXPECT_TRUE(opened.contains(reached)) << reached;
}

TEST_F(StarterScript, AnEntryWithoutItsRightIsGreyedAndRefusedWhenChosen)
{
    openDesktop();
    auto* parameters = person.screen().findChild<QPushButton*>("mainscrudf1");
    const RightsKey tradingParameters = *registry.find("setstmark")->key;
    grant(tradingParameters, "0111111111");
    QStringList greyed;
    for (const QAction* entry : entriesOf(parameters))
        if (!entry->isEnabled())
            greyed << entry->data().toString();
    // One denied key greys two entries, because setgamark asks for the right of setstmark besides
    // its own.
    EXPECT_THAT(greyed, ElementsAre("setstmark", "setgamark"))
        << "the accounting parameters need that right too";
    person.key(Qt::Key_Escape);

    grant(tradingParameters, "1111111111");
    // The menu is opened while the right is granted, and the right is withdrawn before the click.
    // The entry is therefore still enabled, and the refusal comes with a message.
    QAction* entry = entriesOf(parameters).front();
    ASSERT_TRUE(entry->isEnabled());
    grant(tradingParameters, "0111111111");
    click(entry);
    EXPECT_EQ(person.top(), "funstga");
    EXPECT_EQ(prompter.takeMessages(), QStringList("使用權限不足,不可使用此功能"));
}

TEST_F(TradingDesktopTest, OnlyAnUntouchedStarterIsReplaced)
{
    // This file holds exactly the starter text and may be replaced, while the other holds a
    // person's own line and must be kept.
    writeFile("prg/Scr_funrv8x6.prg", starterScript("funrv8x6"));
    writeFile("prg/Scr_funstga.prg", "// mine\n");
    writeDesktopScripts(installation);
    EXPECT_TRUE(readFile(installation.path("prg\\Scr_funrv8x6.prg")).contains("openScreen('funstga')"));
    EXPECT_EQ(readFile(installation.path("prg\\Scr_funstga.prg")), "// mine\n");

    // What earlier versions wrote, unchanged, gets the buttons of this one.
    for (const QString earlier :
         {":/scripts/earlier/Scr_funstga.1.prg", ":/scripts/earlier/Scr_funstga.2.prg"}) {
        // The text must match an earlier starter as a whole to be replaced by the present one.
        writeFile("prg/Scr_funstga.prg", readFile(earlier));
        writeDesktopScripts(installation);
        EXPECT_EQ(readFile(installation.path("prg\\Scr_funstga.prg")), readFile(":/scripts/Scr_funstga.prg"));
    }
    // One line added to an earlier starter makes it the person's own, so the file keeps its
    // ending.
    writeFile("prg/Scr_funstga.prg", readFile(":/scripts/earlier/Scr_funstga.2.prg") + "// mine\n");
    writeDesktopScripts(installation);
    EXPECT_TRUE(readFile(installation.path("prg\\Scr_funstga.prg")).endsWith("// mine\n"));
}

} // namespace
} // namespace workshop
