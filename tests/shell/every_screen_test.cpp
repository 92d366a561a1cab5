// A screen that is only data needs no test of its own: this one opens them all.
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using EveryScreen = ScreenTest;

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
        person.closeAll();
        EXPECT_THAT(prompter.takeMessages().filter("作業未完成"), testing::IsEmpty());
    }
}

} // namespace
} // namespace workshop
