/*
 * Checks through the sig screen that a line of 101 characters is stored uncut, its closing Z
 * showing any loss, and that typing a stored code again brings a message.
 */
#include "schema/trade/codes.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using FooterTexts = ScreenTest;

TEST_F(FooterTexts, ALineOfTheFullWidthIsStoredWholeAndACodeIsTakenOnce)
{
    const QString line = QString("A").repeated(100) + "Z";
    prompter.answer("是否繼續", Answer::No);
    person.open("sig").press("新增").keys("01\n" + line + "\n").key(Qt::Key_F3);
    EXPECT_THAT(stored(st::sig.line_1), testing::ElementsAre(line));

    person.press("新增").keys("01\n");
    EXPECT_THAT(prompter.takeMessages(), testing::Contains("此編號已存在檔內"));
}

} // namespace
} // namespace workshop
