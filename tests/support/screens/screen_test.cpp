/*
 * Prepares an installation for screen tests with the theme applied and a fake printer in place, so
 * that pressing a print button yields text. Rights are changed directly in the settings and the
 * signed-in user.
 */
#include "support/screens/screen_test.h"

#include "common/options/general.h"
#include "framework/theme.h"
#include "schema/trade/users.h"
#include "shell/all_screens.h"
#include "support/reports/read_back.h"

namespace workshop {

ScreenTest::ScreenTest() : registry(allScreens())
{
    applyTheme(settings._xformrgb);
    FakePrinter::of(installation);
}

void ScreenTest::grant(RightsKey key, const QString& usright)
{
    settings.set(option::rightsOn, true);
    installation.user.rights[key] = {usright};
}

std::string ScreenTest::printed(const QString& button)
{
    person.press(button);
    return FakePrinter::of(installation).takeText();
}

void ScreenTest::denyCosts()
{
    settings.set(option::rightsOn, true);
    installation.user.logno = "clerk";
    add(st::usermark, {{st::usermark.logno, "clerk"}, {st::usermark.costmark, 0}});
}

void ScreenTest::TearDown()
{
    // Messages that the test already took are gone from the list and cannot fail it here.
    EXPECT_THAT(prompter.takeMessages().filter("作業未完成"), testing::IsEmpty());
}

} // namespace workshop
