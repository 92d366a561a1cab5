#include "common/files.h"
#include "common/options/slips.h"
#include "reports/adjust/caption_scripts.h"
#include "shell/program_test.h"
#include "shell/trading_desktop.h"

#include <QMenu>

namespace workshop {
namespace {

using testing::ElementsAre;

struct TradingDesktopTest : ProgramTest {
    TradingDesktopTest() { registry.add<TradingDesktop>("funstga"); }

    /// The repair desktop's button of the first start opens it.
    Driver& openDesktop()
    {
        start().press("商業進銷存");
        EXPECT_EQ(person.top(), "funstga");
        return person;
    }
    QMenu* menu(const QString& name) { return person.screen().findChild<QMenu*>(name); }
    QStringList enabledEntries(const QString& name)
    {
        QStringList prompts;
        for (const QAction* action : menu(name)->actions())
            if (action->isEnabled())
                prompts << action->text();
        return prompts;
    }
};

TEST_F(TradingDesktopTest, AnAreaMeetsTheRightOfItsFunctionFromAClickAHotKeyAndAScript)
{
    provide("quot", RightsKey{1, 1});
    writeFile("prg/Scr_funstga.prg", R"js(ooKey.pcmd3 = "openScreen('quot')";
        Object.assign(ooKey.mainscrudf3, {caption: "報價", visible: true});)js");
    const std::function<void()> roads[] = {
        [&] { person.press("客戶報價"); },
        [&] { person.key(Qt::Key_Q, Qt::AltModifier); },
        [&] { person.press("報價"); },
    };

    openDesktop();
    grant({1, 1}, "0111111111");
    for (const auto& take : roads) {
        take();
        EXPECT_EQ(person.top(), "funstga");
    }
    EXPECT_EQ(prompter.takeMessages(), QStringList(3, "使用權限不足,不可使用此功能"));

    grant({1, 1}, "1011111111");
    for (const auto& take : roads) {
        take();
        ASSERT_EQ(person.top(), "quot");
        EXPECT_EQ(person.screen().opening().key, (RightsKey{1, 1}));
        EXPECT_FALSE(person.screen().rights().allows(Right::New));
        person.key(Qt::Key_Escape);
        EXPECT_EQ(person.top(), "funstga");
    }
}

TEST_F(TradingDesktopTest, AMenuOpensForEveryoneAndEachEntryMeetsItsOwnRight)
{
    for (const TradingEntry& entry : tradingMenu("sgsubmenu"))
        provide(entry.screen, entry.key);
    openDesktop();
    grant({5, 4}, "0111111111");
    grant({5, 6}, "1011111111");
    person.press("轉帳處理");
    ASSERT_NE(menu("sgsubmenu"), nullptr);
    EXPECT_THAT(enabledEntries("sgsubmenu"),
                ElementsAre("銷退轉帳處理", "收款沖帳轉帳", "進貨轉帳處理", "進退轉帳處理", "付款沖帳轉帳"));
    person.key(Qt::Key_Escape);

    // A right taken away while the menu is shown still counts when the entry is chosen.
    person.press("轉帳處理");
    grant({5, 5}, "0111111111");
    menu("sgsubmenu")->actions()[1]->trigger();
    EXPECT_EQ(person.top(), "funstga");
    person.key(Qt::Key_Escape).press("轉帳處理");
    person.act([this] { menu("sgsubmenu")->actions()[2]->trigger(); });
    ASSERT_EQ(person.top(), "cashiacc");
    EXPECT_EQ(person.screen().opening().key, (RightsKey{5, 6}));
    EXPECT_FALSE(person.screen().rights().allows(Right::New));
}

TEST_F(TradingDesktopTest, WhatIsNotBuiltIsGreyedAndTheSalesAreaFollowsTheSlipForm)
{
    provide("output", RightsKey{1, 2});
    openDesktop();
    const auto tile = [this](const char* name) { return person.window()->findChild<QWidget*>(name); };
    EXPECT_FALSE(tile("input")->isEnabled());
    EXPECT_TRUE(tile("output")->isEnabled());
    person.press("客戶銷貨");
    EXPECT_EQ(person.top(), "output");
    person.key(Qt::Key_Escape).key(Qt::Key_Escape);

    settings.set(option::salesSlipForm, SalesSlipForm::SalesUnits);
    provide("output1", RightsKey{1, 2});
    start().press("商業進銷存").press("客戶銷貨");
    EXPECT_EQ(person.top(), "output1");
}

TEST_F(TradingDesktopTest, OnlyAnUntouchedStarterIsReplaced)
{
    writeFile("prg/Scr_funrv8x6.prg", starterScript("funrv8x6"));
    writeFile("prg/Scr_funstga.prg", "// mine\n");
    writeDesktopScripts(installation);
    EXPECT_TRUE(readFile(installation.path("prg\\Scr_funrv8x6.prg")).contains("openScreen('funstga')"));
    EXPECT_EQ(readFile(installation.path("prg\\Scr_funstga.prg")), "// mine\n");
}

} // namespace
} // namespace workshop
