// The sign that long work in the store puts up by itself.
#include "schema/trade/codes.h"
#include "schema/trade/parts.h"
#include "support/screens/screen_test.h"

#include <QThread>
#include <QTimer>

namespace workshop {
namespace {

using BusySigns = ScreenTest;

bool isSignUp()
{
    return std::ranges::any_of(QApplication::topLevelWidgets(), [](const QWidget* window) {
        return window->objectName() == "busySign" && window->isVisible();
    });
}

TEST_F(BusySigns, ComeAfterHalfASecondOfWorkAndLeaveWhenItEnds)
{
    const auto manySmallQueries = [this] {
        for (int query = 0; query < 2000; ++query)
            store.has(st::goods.goodno, "OIL");
    };
    bool wasUp = false;
    person.act([&] {
        manySmallQueries();
        QThread::msleep(500);
        manySmallQueries();
        wasUp = isSignUp();
    });
    EXPECT_TRUE(wasUp);
    EXPECT_FALSE(isSignUp());

    // The time that the person takes is not work.
    QThread::msleep(200);
    person.act([&] {
        manySmallQueries();
        wasUp = isSignUp();
    });
    EXPECT_FALSE(wasUp);
}

TEST_F(BusySigns, StandWhileAnotherWorkstationIsWaitedForAndTheScreenCannotBeClosed)
{
    add(st::phmst, {{st::phmst.phmstno, "G"}});
    QWidget* window = person.open("phrase").window();
    auto other = anotherWorkstation();
    Transaction holding(other.installation.store);
    bool wasUp = false, wasClosed = true;
    prompter.answer("是否確定刪除?", Answer::Yes, [&] {
        QTimer::singleShot(100, window, [&] {
            wasUp = isSignUp();
            wasClosed = window->close();
            holding.commit();
        });
    });
    person.press("刪除");
    EXPECT_TRUE(wasUp);
    EXPECT_FALSE(wasClosed || isSignUp());
    EXPECT_THAT(stored(st::phmst.phmstno), testing::IsEmpty());
}

} // namespace
} // namespace workshop
