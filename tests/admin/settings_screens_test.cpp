/*
 * Drives the company title screen and the single password screen as a person would, then checks
 * the settings in memory and as a second workstation loads them. The second view matters because
 * it shows what was really stored. Both screens must write their own values without disturbing
 * those they do not show.
 */
#include "common/login.h"
#include "common/options/general.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using namespace testing;
using SettingsScreens = ScreenTest;

TEST_F(SettingsScreens, TheTitleIsSavedWithoutLosingWhatAnotherWorkstationSavedMeanwhile)
{
    // Ten characters more than the entry field takes, so the opened screen has to cut the stored
    // text to 60.
    settings._xTitle = QString(70, 'A');
    settings.save();
    person.open("settitle");
    EXPECT_EQ(person.text("公司名稱"), QString(60, 'A')) << "cut to its width";
    {
        // The other workstation saves while the title screen is already open, so this one still
        // holds an outdated smtpServer. Writing back all settings on 確定 would wipe out the new
        // value.
        Workstation other = anotherWorkstation();
        other.installation.settings.smtpServer = "mail.example";
        other.installation.settings.save();
    }
    person.type("公司名稱", "").type("公司電話", "02-1234").press("確定");
    EXPECT_THAT(prompter.takeMessages(), Contains("更新完成"));
    const Workstation after = anotherWorkstation();
    EXPECT_EQ(after.installation.settings._xTitle, "");
    EXPECT_EQ(after.installation.settings._xTel, "02-1234");
    EXPECT_EQ(after.installation.settings.smtpServer, "mail.example");

    // Giving up must leave both the stored number and the one in memory alone, hence the two
    // checks.
    person.open("settitle").type("公司電話", "999").press("放棄");
    EXPECT_EQ(anotherWorkstation().installation.settings._xTel, "02-1234");
    EXPECT_EQ(settings._xTel, "02-1234");
}

TEST_F(SettingsScreens, TheSinglePasswordIsKeptAsAHashAndABlankEntryKeepsIt)
{
    // The blanks in front are dropped from both entries: the id is stored as boss, and the login
    // below succeeds with pw1.
    person.open("setpass")
        .type("使用者名稱", "  boss")
        .type("使用者密碼", " pw1")
        .enter("密碼檢查", "啟動密碼");
    person.press("確定");
    EXPECT_THAT(prompter.takeMessages(), Contains("系統參數設定完成!!"));
    EXPECT_TRUE(settings[option::rightsOn]);
    EXPECT_EQ(settings[option::singleUserId], "boss");
    EXPECT_EQ(settings[option::singlePasswordInClear], "");
    EXPECT_FALSE(settings._xPwdhash.contains("pw1"));
    EXPECT_EQ(refusalOf([&] { logIn(installation, "boss", "pw1"); }), "");

    // The password field opens blank because the hash cannot be turned back into text. A blank
    // entry therefore means no change: the check is switched off, yet pw1 still matches the stored
    // hash.
    person.open("setpass");
    EXPECT_EQ(person.text("使用者密碼"), "");
    person.enter("密碼檢查", "不使用").press("確定");
    EXPECT_FALSE(settings[option::rightsOn]);
    const Workstation after = anotherWorkstation();
    EXPECT_FALSE(after.installation.settings[option::rightsOn]);
    EXPECT_TRUE(passwordMatches("pw1", after.installation.settings._xPwdhash));
}

} // namespace
} // namespace workshop
