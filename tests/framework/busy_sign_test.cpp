// The sign that long work in the store puts up by itself.
#include "schema/trade/parts.h"
#include "support/screens/screen_test.h"

#include <QThread>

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

} // namespace
} // namespace workshop
