// What the person can do, and is told, while the program works or waits.
#include "framework/window_prompter.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using Waiting = ScreenTest;

TEST_F(Waiting, AStandingNoteEndsWhenAnotherTakesItsPlace)
{
    WindowPrompter windows;
    bool ended = false;
    person.act([&] {
        windows.note("請按鍵", true);
        ended = true;
    });
    EXPECT_FALSE(ended);
    person.act([&] { windows.note("下一則", false); });
    EXPECT_TRUE(ended);
}

} // namespace
} // namespace workshop
