// A layout needs no test of its own: this one prints them all, each from its report screen's real rows.
#include "reports/layout/layout_file.h"
#include "reports/pages/paginator.h"
#include "reports/screens/report_screen.h"
#include "sample/generator/sample.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using EveryLayout = ScreenTest;

TEST_F(EveryLayout, PrintsTheSampleWorkshopThroughItsScreen)
{
    makeSample(installation, 200);
    // The list starts with the shipped layouts and loses a name only when a report with rows has
    // been paginated, so a layout whose samples are empty stays in it and fails the last check.
    QStringList unprinted = shippedLayouts();
    for (const QString& name : registry.names()) {
        // A window that is not a report screen casts to null and gives an empty list of samples.
        auto* screen = dynamic_cast<ReportScreen*>(person.open(name).window());
        for (const Report& report : screen ? screen->samples() : std::vector<Report>()) {
            SCOPED_TRACE((name + " prints " + report.layout).toStdString());
            // A throw becomes a failed expectation here, so the remaining reports are still
            // printed.
            EXPECT_NO_THROW(EXPECT_GT(paginate(installation, report).count(), 0));
            if (!report.rows.isEmpty())
                unprinted.removeAll(layoutFileName(installation, report.layout));
        }
        person.closeAll();
    }
    EXPECT_THAT(unprinted, testing::IsEmpty()) << "no screen, as it opens, has rows for these layouts";
}

TEST_F(EveryLayout, IsSavedWithoutLoss)
{
    for (const QString& name : shippedLayouts()) {
        const Layout layout = loadLayout(installation, name);
        EXPECT_TRUE(parseLayout(toJson(layout), name) == layout) << name.toStdString();
    }
}

} // namespace
} // namespace workshop
