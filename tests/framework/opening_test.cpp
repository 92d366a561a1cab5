// What a window takes over from the screen that opens it.
#include "framework/dialog.h"
#include "framework/script.h"
#include "framework/typed_window.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

/// Reaches the window "below" along every road there is.
class Opener : public Screen {
public:
    explicit Opener(const Opening& opening) : Screen(opening, opening.name)
    {
        setModeless();
        setForm(
            Stack{button("名", [this] { open("below"); }),
                  button("型", [this] { TypedWindow<int>{"below"}.open(workspace(), 1); }),
                  button("直", [this] { workspace().registry.find("below")->make(child("below"))->run(); }),
                  button("本", [this] { workspace().makeScript()->run("openScreen('below')", "t"); })});
    }
};

struct Openers : ScreenTest {
    Openers()
    {
        registry.add<Opener>("denied", RightsKey{20, 1});
        registry.add<Opener>("granted", RightsKey{20, 2});
        for (const char* name : {"below", "scr_denied"})
            registry.add(name, [](const Opening& opening) {
                auto screen = std::make_unique<Dialog>(opening, "下");
                screen->setDialog(note("下"));
                return screen;
            });
        grant({20, 1}, "1111110111");
    }

    bool belowMayAdjust(const QString& below = "below")
    {
        EXPECT_EQ(person.top(), below);
        const bool may = person.screen().rights().allows(Right::Adjust);
        person.key(Qt::Key_Escape);
        return may;
    }
};

TEST_F(Openers, TheRightToAdjustComesFromTheScreenThatActsAndNotFromTheOneInFront)
{
    person.open("denied").open("granted");
    Screen& denied = *workspace.screens().front();
    for (const char* road : {"名", "型", "直", "本"}) {
        person.act([&] { dynamic_cast<ButtonControl*>(denied.part(road))->press(); });
        EXPECT_FALSE(belowMayAdjust()) << road;
    }

    person.closeAll().open("denied").open("below");
    EXPECT_TRUE(belowMayAdjust()) << "from the desktop";
}

TEST_F(Openers, ACaptionScriptHasNoMoreRightThanItsScreen)
{
    writeFile("prg/Scr_denied.prg", "openScreen('below')");
    person.open("granted").open("denied");
    EXPECT_FALSE(belowMayAdjust());
}

TEST_F(Openers, AScriptOpensAsTheMenuWouldAndAdjustsNoScreenThatItsUserMayNotAdjust)
{
    // A screen that the user may adjust cannot lend that right to the adjustment of one that he may not.
    writeFile("prg/Scr_granted.prg", "openScreen('scr_denied', 'Scr_denied')");
    person.open("granted");
    EXPECT_FALSE(belowMayAdjust("scr_denied"));
    writeFile("prg/Scr_granted.prg", "openScreen('scr_stdadj', 'Scr_denied')");
    person.closeAll().open("granted");
    EXPECT_EQ(person.top(), "granted");
    EXPECT_THAT(prompter.takeMessages().join("").toStdString(),
                testing::HasSubstr("使用權限不足,不可使用此功能"));

    // A window without a key of its own, which the menu opens under one that the user is denied.
    registry.setMenuKey("below", {20, 3});
    grant({20, 3}, "0111111111");
    person.closeAll().act(
        [&] { workspace.guard([&] { workspace.makeScript()->run("openScreen('below')", "t"); }); });
    EXPECT_THAT(prompter.takeMessages(), testing::ElementsAre("使用權限不足,不可使用此功能"));
    EXPECT_EQ(person.top(), "");
}

TEST_F(Openers, AModalWindowBelongsToTheModelessScreenThatOpenedIt)
{
    const Screen& opener = person.open("granted").screen();
    EXPECT_EQ(person.press("名").window()->parentWidget(), &opener);
}

} // namespace
} // namespace workshop
