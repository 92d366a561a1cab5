// The catalogue of adjustment windows names screens, scripts and layouts by text: these tests hold it to
// them.
#include "reports/adjust/catalogue.h"
#include "reports/layout/layout_file.h"
#include "reports/screens/report_screen.h"
#include "sample/generator/sample.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using namespace testing;
using EveryAdjustment = ScreenTest;

// Opens every registered screen and holds three things together: the script it names, the button
// it shows, and the adjustment window registered under that script's name. A screen with a button
// and no window fails, and so does the reverse, apart from the listed exceptions.
TEST_F(EveryAdjustment, IsReachedByTheButtonOfItsScreenAndEditsThatScreensScript)
{
    // The first two have a window that no button opens, and the last a button and no window.
    const QStringList unpaired{"scr_items", "scr_funstga", "scr_pdeptfixt"};
    for (const QString& name : registry.names()) {
        SCOPED_TRACE(name.toStdString());
        // Lower case is needed because the script name is looked up below among the registered
        // names.
        const QString script = person.open(name).screen().scriptName().toLower();
        // Screens caption the button in one of two ways; the longer caption is tried first.
        const char* button = person.screen().part("程式調整") ? "程式調整" : "調整";
        const bool shows = person.screen().part(button) && person.isShown(button);
        if (workspace.has("scr_" + name)) {
            EXPECT_EQ(script, "scr_" + name);
        }
        if (!unpaired.contains(script)) {
            EXPECT_EQ(shows, workspace.has(script)) << "it has a button without a window, or the reverse";
        }
        // A button may be shown but disabled, and then there is nothing to press.
        if (shows && workspace.has(script) && person.isEnabled(button)) {
            EXPECT_EQ(person.press(button).top(), script);
        }
        person.closeAll();
        // Drops what this screen reported, so that messages do not pile up from screen to screen.
        prompter.takeMessages();
    }
}

TEST_F(EveryAdjustment, OpensLayoutsThatItsScreenPrints)
{
    // Fills the tables with sample rows before the screens are asked for their sample reports.
    makeSample(installation, 200);
    for (const Adjustment& adjustment : adjustments()) {
        // An adjustment may name another screen as the one that prints; otherwise its own screen
        // does.
        const QString name = adjustment.printedBy.isEmpty() ? adjustment.screen : adjustment.printedBy;
        if (!adjustment.offers(Adjustment::Choice::Report) || !workspace.has(name))
            continue;
        auto* screen = dynamic_cast<ReportScreen*>(person.open(name).window());
        ASSERT_NE(screen, nullptr) << name.toStdString();
        QStringList printed;
        for (const Report& report : screen->samples())
            printed << layoutFileName(installation, report.layout);
        // Both sides go through layoutFileName, so names are compared as the files they lead to.
        for (const QString& layout : adjustment.layouts(settings))
            EXPECT_THAT(printed, Contains(layoutFileName(installation, layout))) << name.toStdString();
        person.closeAll();
    }
}

TEST_F(EveryAdjustment, DesignsEachShippedLayoutOnMadeUpRowsAndSavesItUnchanged)
{
    for (const QString& file : shippedLayouts()) {
        SCOPED_TRACE(file.toStdString());
        // Saves without touching anything, so whatever the designer loses or alters by itself
        // shows up as a difference below.
        person.open("layoutdesigner", file).press("存檔").closeAll();
        EXPECT_THAT(prompter.takeMessages(), IsEmpty());
        // Proves that the save wrote a file under rpt before its contents are compared with the
        // shipped layout.
        EXPECT_TRUE(QFile::exists(installation.path("rpt/" + file)));
        EXPECT_TRUE(loadLayout(installation, file) == shippedLayout(file));
    }
}

} // namespace
} // namespace workshop
