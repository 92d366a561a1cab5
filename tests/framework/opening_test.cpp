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
        registry.add("below", [](const Opening& opening) {
            auto screen = std::make_unique<Dialog>(opening, "下");
            screen->setDialog(note("下"));
            return screen;
        });
        grant({20, 1}, "1111110111");
    }

    bool belowMayAdjust()
    {
        EXPECT_EQ(person.top(), "below");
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

TEST_F(Openers, AModalWindowBelongsToTheModelessScreenThatOpenedIt)
{
    const Screen& opener = person.open("granted").screen();
    EXPECT_EQ(person.press("名").window()->parentWidget(), &opener);
}

} // namespace
} // namespace workshop
