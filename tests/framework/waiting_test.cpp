// The windows in which the program tells the person something, and what happens while it waits.
#include "framework/window_prompter.h"
#include "support/screens/screen_test.h"

#include <QTest>
#include <QThread>

namespace workshop {
namespace {

using Waiting = ScreenTest;

TEST_F(Waiting, AMessageOfSeveralLinesIsShownWhole)
{
    WindowPrompter windows;
    // The box is still open when `act` returns, which is why the next lines can measure it and the
    // test has to close it.
    person.act([&] { windows.ask({"一\n二\n三\n四", "訊息視窗"}); });
    // This is the object name that Qt gives the text label inside a message box.
    const auto* text = person.window()->findChild<QLabel*>("qt_msgbox_label");
    EXPECT_GE(text->height(), 4 * text->fontMetrics().lineSpacing());
    person.closeAll();
}

TEST_F(Waiting, AStandingNoteEndsWhenAnotherTakesItsPlace)
{
    WindowPrompter windows;
    // Set after `note` returns, so it tells whether the standing note still holds its caller.
    bool ended = false;
    person.act([&] {
        windows.note("請按鍵", true);
        ended = true;
    });
    EXPECT_FALSE(ended);
    // The second note does not stand, so its own call comes back at once; it also lets the first
    // call finish.
    person.act([&] { windows.note("下一則", false); });
    EXPECT_TRUE(ended);
}

TEST_F(Waiting, APassingNoteGoesAtTheNextMoveOfTheMouse)
{
    WindowPrompter windows;
    person.act([&] { windows.note("處理中", false); });
    // The note is looked up afresh each time by its object name, so no pointer is kept to a window
    // that may be gone.
    const auto shown = [] {
        const auto widgets = QApplication::topLevelWidgets();
        return std::ranges::any_of(widgets, [](const QWidget* widget) {
            return widget->objectName() == "passingNote" && widget->isVisible();
        });
    };
    ASSERT_TRUE(shown());
    // Unlike a plain sleep, this wait runs the event loop, so a timer that took the note away
    // would show up here.
    QTest::qWait(250);
    EXPECT_TRUE(shown()) << "it stays while the mouse is still";
    // The new position is counted from the present one, so the pointer really moves wherever it
    // was.
    QCursor::setPos(QCursor::pos() + QPoint(5, 5));
    person.waitUntil([&] { return !shown(); });
}

TEST_F(Waiting, ANoteWhileWorkGoesOnLeavesTheProgressInSight)
{
    WindowPrompter windows;
    const auto progress = windows.progress("遠端存取中");
    windows.note("遠端存取中.........#3", false);
    QThread::msleep(550); // a progress window shows only for work that takes a while
    progress->report(0, 0);
    // The progress window is known by its Qt class and the note by its object name, so either
    // match counts.
    const auto shown = [](const char* kind) {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && (widget->objectName() == kind || widget->inherits(kind)))
                return widget;
        return static_cast<QWidget*>(nullptr);
    };
    const QWidget* bar = shown("QProgressDialog");
    ASSERT_TRUE(bar);
    // The first round looks at the note that was there before the progress window; the second puts
    // up a new one while that window is showing.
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
