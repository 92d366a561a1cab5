// A screen that is only data needs no test of its own: this one opens them all.
#include "support/screens/screen_test.h"

#include <QTextBrowser>

namespace workshop {
namespace {

using EveryScreen = ScreenTest;

/// The letters that, with Alt, stand for more than one of the buttons that can be pressed now.
std::string sharedAccessKeys(const Screen& screen)
{
    std::string shared;
    for (char letter = '0'; letter <= 'Z'; ++letter) {
        const QKeyEvent event(QEvent::KeyPress, letter, Qt::AltModifier);
        const auto answers = [&](const Adjustable* part) {
            const auto* button = dynamic_cast<const ButtonControl*>(part);
            return button && button->answersTo(event) && button->isEnabled();
        };
        if (std::ranges::count_if(screen.parts(), answers) > 1)
            shared += letter;
    }
    return shared;
}

TEST_F(EveryScreen, OpensOnAnEmptyInstallationAndFitsASmallDisplay)
{
    for (const QString& name : registry.names()) {
        SCOPED_TRACE(name.toStdString());
        person.open(name);
        ASSERT_NE(person.window(), nullptr);
        const QSize least = person.window()->minimumSizeHint();
        EXPECT_LE(least.width(), 1350);
        EXPECT_LE(least.height(), 690);
        for (const Adjustable* part : person.screen().parts())
            if (const auto* entry = dynamic_cast<const Entry*>(part);
                entry && !entry->spec().lookup.isEmpty()) {
                EXPECT_TRUE(workspace.has(entry->spec().lookup)) << entry->spec().lookup.toStdString();
            }
        EXPECT_EQ(sharedAccessKeys(person.screen()), "");
        if (person.screen().part("vxhelp") && person.isEnabled("vxhelp") && person.isShown("vxhelp")) {
            person.press("vxhelp");
            ASSERT_EQ(person.top(), "helpvx");
            EXPECT_FALSE(person.window()->findChild<QTextBrowser*>()->toPlainText().startsWith("說明目錄"))
                << "a help topic that is not written";
        }
        person.closeAll();
        EXPECT_THAT(prompter.takeMessages().filter("作業未完成"), testing::IsEmpty());
    }
}

} // namespace
} // namespace workshop
