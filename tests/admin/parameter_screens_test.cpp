// The two parameter screens, used as a person uses them.
#include "admin/rules/parameter_sheets.h"
#include "common/change_log.h"
#include "common/options/desktop.h"
#include "common/options/general.h"
#include "common/options/labels.h"
#include "common/options/modules.h"
#include "common/options/slips.h"
#include "common/options/trade.h"
#include "common/parameter_draft.h"
#include "framework/parameter_page.h"
#include "schema/trade/counters.h"
#include "schema/trade/users.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using testing::ElementsAre;

// Both screens end a successful save with this text. Since confirm() expects it as the sole
// message, any extra warning fails the test too.
const QString closing = "系統參數更新完成,請關閉本系統,重新進入";

// Reads the stored characters of an option directly, without turning them into its type. The value
// of place.string is itself a character, which becomes the one-letter name that getNmark takes.
QString runOf(const Settings& settings, TextOption place)
{
    return settings.getNmark(QString(QChar(static_cast<char>(place.string))), place.position, place.width);
}

struct ParameterScreens : ScreenTest {
    // Puts the focus on a row by its name instead of tabbing through the sheet, so that tests do
    // not depend on the order of the rows.
    Driver& reach(const QString& name)
    {
        return person.act([this, name] { person.screen().focus(name); });
    }
    // Taking the messages also empties the list, so a later check in the same test starts clean.
    void confirm()
    {
        person.press("確定");
        EXPECT_THAT(prompter.takeMessages(), ElementsAre(closing));
    }
    // Sets up another workstation on the same installation and returns its settings by value. What
    // it shows has been through the save, unlike the fixture's own settings object, which may hold
    // unsaved changes.
    Settings afterRestart() const { return anotherWorkstation().installation.settings; }
};

TEST_F(ParameterScreens, ConfirmingUnchangedKeepsEveryStringButTheFixedValues)
{
    // Positions that only the trading edition's screen sets, set there before.
    settings.set(option::salesNumbering, NumberingMode::ByDay);
    settings.set(option::salesSlipForm, SalesSlipForm::SalesUnits);
    settings.set(option::sixteenths, true);
    settings.set(option::sixteenthsUnit, "才");
    settings.set(option::labelsByScript, true);
    settings.set(option::taxBasis, TaxBasis::Lines);
    settings.set(TextOption{Sysmark::Main, 263}, "x"); // no digit: the fixed value goes in
    settings.save();
    // Copied after the last change and the save, so that whatever differs later was done by the
    // screen.
    const Settings before = settings;

    person.open("setrvmark");
    confirm();
    std::map<Sysmark, QString> expected;
    for (const Sysmark which : everySysmark)
        expected[which] = before.string(which);
    // Positions count from one and string indexes from zero: position 263, set to x above, is
    // index 262 here and comes back as 0.
    expected[Sysmark::Main][260] = ' ';
    expected[Sysmark::Main][262] = '0';
    expected[Sysmark::Three].replace(34, 2, "20");
    for (const Sysmark which : everySysmark) {
        EXPECT_EQ(settings.string(which), expected[which]) << Settings::nameOf(which).toStdString();
        EXPECT_EQ(afterRestart().string(which), expected[which]) << Settings::nameOf(which).toStdString();
    }

    // The second screen is confirmed on top of the first one's save, and the same strings are
    // expected. It must therefore keep the positions it does not show and repeat no change of its
    // own.
    person.open("setstmark");
    confirm();
    for (const Sysmark which : everySysmark)
        EXPECT_EQ(afterRestart().string(which), expected[which]) << Settings::nameOf(which).toStdString();
    EXPECT_TRUE(afterRestart()[option::labelsByScript]) << "the tax basis has a position of its own";
    EXPECT_EQ(afterRestart()[option::taxBasis], TaxBasis::Lines);
}

/// Gives every row a value that differs from a fresh installation's, and reads it back after a restart.
void walk(ParameterScreens& test, const ParameterSheet& sheet)
{
    // users and passwords can be switched on: somebody can log in
    test.add(st::usermark, {{st::usermark.logno, "A"}});
    test.add(st::useritem, {{st::useritem.logno, "A"}, {st::useritem.funno, "01-01"}});
    // Expected values are collected while typing and compared at the end, since a single save
    // writes the whole sheet. This also catches two rows that overwrite each other's positions.
    std::vector<std::pair<TextOption, QString>> expected;
    test.person.open(sheet.name);
    for (const ParameterRow* row : sheet.rows()) {
        // Rows without a place have nothing to read back from the strings, and counters are kept
        // in a table; a separate test covers one of those.
        if (!row->place || row->kind == ParameterRow::Counter)
            continue;
        const TextOption place = *row->place;
        test.reach(row->name());
        switch (row->kind) {
        case ParameterRow::OptionGroup:
            // Steps from the choice now shown to the last one. With four choices and the first one
            // shown, three key presses follow and 3 is expected, as the stored value is the index
            // from zero. Groups of more than six choices are moved with Down, smaller ones with
            // Right.
            for (qsizetype step = row->choices.indexOf(test.person.text(row->name()));
                 step < row->choices.size() - 1; ++step)
                test.person.key(row->choices.size() > 6 ? Qt::Key_Down : Qt::Key_Right);
            expected.emplace_back(place, QString::number(row->choices.size() - 1));
            break;
        case ParameterRow::Spinner:
            test.person.type(row->name(), QString::number(row->highest));
            expected.emplace_back(place, QString::number(row->highest));
            break;
        case ParameterRow::CheckBox:
            // A click toggles, so the expected 1 holds only for a box that starts unticked, as in
            // a fresh installation.
            test.person.click(row->name());
            expected.emplace_back(place, "1");
            break;
        default: {
            // At most twelve digits are typed, and fewer where the place is narrower: a width of 5
            // gives 98765. storedText then gives the form in which the place keeps them.
            const QString typed = QString("98765432109876543210").left(std::min(place.width, 12));
            test.person.type(row->name(), typed);
            expected.emplace_back(place, parameter::storedText(typed, place.width));
        }
        }
    }
    test.person.press("確定");
    EXPECT_THAT(test.prompter.takeMessages(), ElementsAre(closing));
    const Settings restarted = test.afterRestart();
    for (const auto& [place, value] : expected)
        EXPECT_EQ(runOf(restarted, place), value)
            << Settings::nameOf(place.string).toStdString() << ' ' << place.position;
}

TEST_F(ParameterScreens, EveryRowOfTheWorkshopsScreenReachesTheReaderAfterARestart)
{
    walk(*this, setrvmark);
    const Settings restarted = afterRestart();
    EXPECT_EQ(restarted[option::dateFormat], DateFormat::DayMonthYear);
    EXPECT_TRUE(restarted[option::rightsOn]);
    EXPECT_TRUE(restarted[option::perUserLogin]);
    EXPECT_EQ(restarted[option::quantityDecimals], 4);
    // The walk compares the place that a row names. The repair price source is also written to a
    // second place, which has to be read here by itself.
    EXPECT_EQ(runOf(restarted, placeOf(option::repairPriceSourceCopy)), "2")
        << "the repair price source again";
}

TEST_F(ParameterScreens, EveryRowOfTheTradingScreenReachesTheReaderAfterARestart)
{
    // Set before the sheet is opened, because the rows about sixteenths appear for this slip form;
    // a hidden row could not be reached and filled.
    settings.set(option::salesSlipForm, SalesSlipForm::SalesUnits); // shows the sixteenths
    walk(*this, setstmark);
    EXPECT_EQ(afterRestart()[option::salesSlipForm], SalesSlipForm::Sizes);
}

TEST_F(ParameterScreens, SettingsBesideTheStringsAndTheCounters)
{
    // Three kinds of clean-up on saving: an empty temporary folder falls back to tmp\, and the
    // blanks around the disk and after the backup folder are cut off.
    person.open("setrvmark").type("[03]暫存目錄", "").type("[22]備份磁碟", " D ").type("備份目錄", "BK ");
    // The counter goes to its own table and not into the strings, hence the check with stored()
    // below.
    reach("目前編號").type("目前編號", "A00100");
    confirm();
    const Settings restarted = afterRestart();
    EXPECT_EQ(restarted._xTemppath, "tmp\\");
    EXPECT_EQ(restarted._xBkdisk, "D");
    EXPECT_EQ(restarted._xBkdir, "BK");
    EXPECT_THAT(stored(st::stseqno.ppseqno), ElementsAre("A00100"));
}

TEST_F(ParameterScreens, OwnBrandingHidesTheDesktopPicturesWhichAreStillWritten)
{
    writeFile("ROZ.INI");
    settings.set(option::ownPictures, true);
    settings.set(option::pictureFolder, "");
    settings.save();
    person.open("setrvmark");
    // The row is hidden, yet the save still covers it: the switch stays on, and the empty folder
    // becomes jpg\.
    EXPECT_FALSE(person.isShown("_xSysmark_115"));
    confirm();
    EXPECT_TRUE(afterRestart()[option::ownPictures]);
    EXPECT_EQ(afterRestart()[option::pictureFolder], "jpg\\");
}

TEST_F(ParameterScreens, UsersAndPasswordsWithoutAnyUserAreRefused)
{
    for (const char* screen : {"setrvmark", "setstmark"}) {
        person.open(screen);
        // Moves both switches to their next choice while the user table is empty. The walk over
        // the sheets avoids this refusal by adding a user and a right first.
        for (const char* name : {"_xSysmark_40", "_xSysmark2_346"})
            reach(name).key(Qt::Key_Right);
        person.press("確定");
        EXPECT_THAT(prompter.takeMessages(),
                    ElementsAre("尚未建立任何可登入的使用者,請先於系統權限設定建立使用者,再啟動多組密碼"));
        // A refused save leaves the screen open with its entries, so the person can correct or
        // cancel them.
        EXPECT_EQ(person.top(), screen);
        person.press("取消");
    }
    EXPECT_FALSE(afterRestart()[option::rightsOn]);
}

TEST_F(ParameterScreens, SixteenthsOfTheSalesUnitNeedTheUnitsName)
{
    settings.set(option::salesSlipForm, SalesSlipForm::SalesUnits);
    person.open("setstmark");
    EXPECT_FALSE(person.isShown("十六進制單位名稱"));
    // Switching the sixteenths on brings up the field for the unit's name at once, without a save
    // in between.
    reach("_xSysmark_306").key(Qt::Key_Right);
    EXPECT_TRUE(person.isShown("十六進制單位名稱"));
    person.type("十六進制單位名稱", "");
    person.press("確定");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("為十六進位制，單位不可為空白"));
    // The check comes before anything is written: the switch has not been stored either.
    EXPECT_FALSE(afterRestart()[option::sixteenths]);
    // The same window is used again after the refusal, and the switch turned on earlier is still
    // in effect for this save.
    person.type("十六進制單位名稱", "才");
    confirm();
    EXPECT_EQ(afterRestart()[option::sixteenthsUnit], "才");

    settings.set(option::salesSlipForm, SalesSlipForm::Standard);
    person.open("setstmark");
    EXPECT_FALSE(person.isShown("_xSysmark_306"));
    person.press("取消");
}

TEST_F(ParameterScreens, AnotherWorkstationsExtensionAndColourSurviveTheSave)
{
    // The window is opened before the other workstation saves, so it holds older values of the
    // extension and the colour.
    person.open("setrvmark").type("_xSysmark_250", "3");
    {
        Workstation other = anotherWorkstation();
        other.installation.settings.set(option::callerExtension, "204");
        other.installation.settings._xformrgb = 0x203040;
        other.installation.settings.save();
    }
    // The save must write what was changed here onto the newest state, not the whole strings as
    // they were at opening; otherwise 204 and the new colour would be lost.
    confirm();
    const Settings restarted = afterRestart();
    EXPECT_EQ(restarted[option::callerExtension], "204");
    EXPECT_EQ(restarted._xformrgb, 0x203040);
    EXPECT_EQ(restarted[option::quantityDecimals], 3);
}

TEST_F(ParameterScreens, TheLogRecordsTheSaveUnderTheSwitchAsItStandsThen)
{
    // Reads the log afresh on each call and keeps the entries of the parameter screen, so the
    // later list still contains the earlier entry.
    const auto logged = [this] {
        QStringList commands;
        for (const Row& row : installation.log().rows())
            if (row[sysvxlog.cmdname].startsWith("s參數設定"))
                commands << row[sysvxlog.cmdname];
        return commands;
    };
    settings.set(option::logOn, false);
    person.open("setrvmark");
    // Logging is off at opening, so no START is written; the save turns it on, and the END that
    // follows is recorded.
    reach("_xSysmark_104").key(Qt::Key_Right);
    confirm();
    EXPECT_THAT(logged(), ElementsAre("s參數設定-END"));
    person.open("setrvmark");
    // Now the other way round: START is written while logging is still on, and the save switches
    // it off before END would be recorded.
    reach("_xSysmark_104").key(Qt::Key_Left);
    confirm();
    EXPECT_THAT(logged(), ElementsAre("s參數設定-END", "s參數設定-START"));
}

TEST_F(ParameterScreens, TheTradingScreenNeedsTheRightOfTheWorkshops)
{
    // One right, {11, 4}, governs both screens.
    grant({11, 4}, "0111111111");
    for (const char* screen : {"setrvmark", "setstmark"}) {
        person.open(screen);
        EXPECT_NE(person.top(), screen);
        // Clears the refusal so that the next round starts without old messages.
        prompter.takeMessages();
    }
}

} // namespace
} // namespace workshop
