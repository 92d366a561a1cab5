// The windows in which the program tells the person something, and what happens while it waits.
#include "framework/window_prompter.h"
#include "support/screens/screen_test.h"

#include <QThread>

namespace workshop {
namespace {

using Waiting = ScreenTest;

TEST_F(Waiting, AMessageOfSeveralLinesIsShownWhole)
{
    WindowPrompter windows;
    person.act([&] { windows.ask({"一\n二\n三\n四", "訊息視窗"}); });
    const auto* text = person.window()->findChild<QLabel*>("qt_msgbox_label");
    EXPECT_GE(text->height(), 4 * text->fontMetrics().lineSpacing());
    person.closeAll();
}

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

TEST_F(Waiting, ANoteWhileWorkGoesOnLeavesTheProgressInSight)
{
    WindowPrompter windows;
    const auto progress = windows.progress("遠端存取中");
    windows.note("遠端存取中.........#3", false);
    QThread::msleep(550); // a progress window shows only for work that takes a while
    progress->report(0, 0);
    const auto shown = [](const char* kind) {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && (widget->objectName() == kind || widget->inherits(kind)))
                return widget;
        return static_cast<QWidget*>(nullptr);
    };
    const QWidget* bar = shown("QProgressDialog");
    ASSERT_TRUE(bar);
    for (const char* next : {"", "遠端存取中.........#3"}) {
        if (*next)
            windows.note(next, false);
        const QWidget* note = shown("passingNote");
        ASSERT_TRUE(note);
        EXPECT_FALSE(note->geometry().intersects(bar->frameGeometry())) << next;
    }
}

} // namespace
} // namespace workshop
