// The parameter screens as a family: a small sheet of every kind of row, read, typed and saved.
#include "common/options/general.h"
#include "common/options/masters.h"
#include "framework/parameter_page.h"
#include "schema/trade/counters.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

const TextOption ownName = option::customerOwnFields[0].caption;
const Flag ownShown = option::customerOwnFields[0].shown;
// Two places that have no row on the sheet and are written on confirming all the same; the second
// is overwritten just where it holds no digit.
const TextOption fixedAlways{Sysmark::Main, 58};
const TextOption fixedWhereNotDigit{Sysmark::Main, 241};

// Tests reach most rows by the string and position they are kept at, such as _xSysmark_250 for the
// quantity decimals, and the directory and the counter by their captions. The S before the closing
// message is not shown.
const ParameterSheet smallSheet{
    .name = "trialmark",
    .caption = "參數試驗",
    .pages = {{"一般",
               {{"",
                 {{optionGroup(option::dateFormat, "[01]日期型態", {"台灣年", "月日年", "年月日", "日月年"})},
                  {spinner(option::quantityDecimals, "[04]數量小數", 0, 4).withHint("位(0..4)")},
                  {colourField("[02]背景顏色")},
                  {settingField(&Settings::_xBkdir, "備份目錄")}}}}},
              {"自定",
               {{"客戶",
                 {{textField(ownName, "自定(C1)"), checkBox(ownShown, "顯示")},
                  {counterField(st::stseqno.ppseqno, "目前編號")}},
                 "(英文8位)"}}}},
    .fixedValues = {{fixedAlways, "0"}, {fixedWhereNotDigit, "0", FixedValue::WhereNotDigit}},
    .closingMessage = "S參數更新完成",
};

struct ParameterPages : ScreenTest {
    ParameterPages() { addParameterScreen(registry, smallSheet); }

    /// Clicks the first option of the group and steps on to the wanted one.
    void choose(const QString& name, int option)
    {
        person.click(name);
        for (int step = 0; step < option; ++step)
            person.key(Qt::Key_Right);
    }
    /// Brings the field's page to the front, with the focus in the field.
    Driver& reach(const QString& name)
    {
        return person.act([this, name] { person.screen().focus(name); });
    }
    // Checking the message also empties the prompter, so a test may confirm more than once.
    void confirm()
    {
        person.press("確定");
        EXPECT_THAT(prompter.takeMessages(), testing::ElementsAre("參數更新完成"));
    }
    // Reads through a fresh workstation, so the result is what was really saved and not what the
    // settings of this one hold in memory.
    QString saved(TextOption place) const
    {
        return anotherWorkstation().installation.settings.getNmark(
            QString(QChar(static_cast<char>(place.string))), place.position, place.width);
    }
};

TEST_F(ParameterPages, ConfirmingUnchangedWritesOnlyTheFixedValues)
{
    // Place 241 already holds a digit and must survive, while the 7 at place 58 must give way to
    // 0.
    settings.set(TextOption{Sysmark::Main, 241}, "1");
    settings.set(TextOption{Sysmark::Main, 58}, "7");
    settings.set(option::dateFormat, DateFormat(9)); // outside the group: shown as none chosen
    settings.set(ownName, "車 色");
    settings.save();
    // A copy taken before the screen opens, to compare every string as a whole; a row that rewrote
    // its place in another form would show up here.
    Settings before = settings;
    person.open("trialmark");
    confirm();
    for (const Sysmark which : everySysmark) {
        QString expected = before.string(which);
        // Places count from one and characters from zero, so place 58 is index 57.
        if (which == Sysmark::Main)
            expected[57] = '0';
        EXPECT_EQ(settings.string(which), expected) << Settings::nameOf(which).toStdString();
        EXPECT_EQ(anotherWorkstation().installation.settings.string(which), expected);
    }
    EXPECT_EQ(saved(fixedWhereNotDigit), "1") << "a digit stays";
}

TEST_F(ParameterPages, EachKindWritesItsEncoding)
{
    // x is no digit, so the conditional fixed value replaces it with 0.
    settings.set(TextOption{Sysmark::Main, 241}, "x");
    settings.set(TextOption{option::dateFormat.string, option::dateFormat.position}, " ");
    person.open("trialmark");
    EXPECT_EQ(person.text("_xSysmark_31"), "台灣年") << "a blank shows the first option";
    // Two steps from the first option reach the third, and options are stored from zero, hence the
    // 2 expected below.
    choose("_xSysmark_31", 2);
    // The directory keeps its leading blanks and loses the trailing one. The caption typed below
    // loses its leading blanks too and is filled up to its eight places: AB and six blanks.
    person.type("_xSysmark_250", "3").type("備份目錄", "  BK2 ");
    reach("_xSysmark2_256").type("_xSysmark2_256", "  AB").click("_xSysmark2_296");
    confirm();
    EXPECT_EQ(saved(placeOf(option::dateFormat)), "2");
    EXPECT_EQ(saved(placeOf(option::quantityDecimals)), "3");
    EXPECT_EQ(saved(ownName), "AB      ");
    EXPECT_EQ(saved(placeOf(ownShown)), "1");
    EXPECT_EQ(saved(fixedWhereNotDigit), "0");
    EXPECT_EQ(anotherWorkstation().installation.settings._xBkdir, "  BK2") << "a setting is kept as typed";
    EXPECT_EQ(installation.dateFormat(), DateFormat(2)) << "this workstation sees it at once";
}

TEST_F(ParameterPages, QuittingWritesNothingButTheCounterLeft)
{
    person.open("trialmark").type("_xSysmark_250", "4");
    // The counter is stored when its field is left, here by the click on another one, so quitting
    // does not take it back; the decimals wait for the confirmation and stay 0.
    reach("目前編號").type("目前編號", "P00100").click("_xSysmark2_256");
    person.press("取消");
    EXPECT_EQ(saved(placeOf(option::quantityDecimals)), "0");
    EXPECT_THAT(stored(st::stseqno.ppseqno), testing::ElementsAre("P00100"));

    person.open("trialmark");
    // The focus is still in the counter when Escape closes the screen, so closing has to leave the
    // field first to store P00200.
    reach("目前編號").type("目前編號", "P00200").key(Qt::Key_Escape);
    EXPECT_THAT(stored(st::stseqno.ppseqno), testing::ElementsAre("P00200"))
        << "quitting leaves the field too";
}

TEST_F(ParameterPages, CancellingTheColourDialogGoesBackToTheColourInForce)
{
    // The first dialog chooses a colour and the second is cancelled. Both are offered the colour
    // in force, not the one just chosen, and cancelling drops that choice, so the default is what
    // gets saved.
    prompter.answerColour(0x102030).answerColour(std::nullopt);
    person.open("trialmark").press("更改顏色").press("更改顏色");
    confirm();
    EXPECT_EQ(prompter.coloursOffered,
              (std::vector{Settings::defaultFormColour, Settings::defaultFormColour}));
    EXPECT_EQ(anotherWorkstation().installation.settings._xformrgb, Settings::defaultFormColour);

    prompter.answerColour(0x102030);
    person.open("trialmark").press("更改顏色");
    confirm();
    EXPECT_EQ(anotherWorkstation().installation.settings._xformrgb, 0x102030);
}

TEST_F(ParameterPages, WhatAnotherWorkstationSavedMeanwhileStays)
{
    person.open("trialmark").type("_xSysmark_250", "2");
    {
        // The other workstation saves after the sheet was opened and before it is confirmed.
        // Confirming must add its own change to the file as it now is; writing back everything
        // read at opening would undo the extension and the title.
        Workstation other = anotherWorkstation();
        other.installation.settings.set(option::callerExtension, "204");
        other.installation.settings._xTitle = "另一家";
        other.installation.settings.save();
    }
    confirm();
    const Settings file = anotherWorkstation().installation.settings;
    EXPECT_EQ(file[option::callerExtension], "204");
    EXPECT_EQ(file._xTitle, "另一家");
    EXPECT_EQ(file[option::quantityDecimals], 2);
}

} // namespace
} // namespace workshop
