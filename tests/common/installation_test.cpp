/*
 * Checks how an installation treats its folder: what a first start creates, when a later start
 * must stop, how stored paths resolve, and how message letters, rights and date formats are read.
 * A test changes the fixture's settings, rows or files, calls the installation, then looks at the
 * disk or at what the prompter recorded. A second workstation opened on the same folder plays the
 * next start.
 */
#include "support/installation_test.h"
#include "common/files.h"
#include "common/options/general.h"
#include "common/scratch.h"
#include "schema/trade/users.h"

namespace workshop {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(InstallationTest, AFirstStartAsksNothingAndASecondFindsItsData)
{
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                ElementsAre("bak", "data", "jpg", "prg", "tmp", "upd"));
    EXPECT_THAT(prompter.takeMessages(), ElementsAre());
    add(st::usermark, {{st::usermark.logno, "amy"}});
    // The row comes back through a second start, so that start opened the existing database and
    // did not lay a new one over it.
    EXPECT_TRUE(anotherWorkstation().installation.store.has(st::usermark.logno, QString("amy")));
}

TEST_F(InstallationTest, LostSettingsBesideTheDataStopTheStartAndNothingIsWritten)
{
    const QString settingsFile = folder.filePath(Settings::fileName);
    const QFileInfo data(folder.filePath("data/workshop.db"));
    // Taken before the failed start, so the last check can show that the database file was not
    // even touched.
    const QDateTime dataWritten = data.lastModified();
    ASSERT_TRUE(QFile::remove(settingsFile));
    EXPECT_THAT([&] { anotherWorkstation(); },
                ThrowsMessage<Error>(AllOf(HasSubstr(settingsFile.toStdString()), HasSubstr("由備份還原"))));
    EXPECT_FALSE(QFile::exists(settingsFile));
    EXPECT_EQ(QFileInfo(data.filePath()).lastModified(), dataWritten);
}

TEST_F(InstallationTest, StoredPathsMayUseEitherSlashAndAnyLetterCase)
{
    const QString script = writeFile("prg/Scr_ctm.prg");
    // Trailing blanks go, and the spelling found on disk wins over the stored one.
    EXPECT_EQ(installation.path("PRG\\scr_CTM.prg  "), script);
    EXPECT_EQ(installation.path(script), script);
    // No such file exists, so just the part that does, jpg, takes its spelling from the disk;
    // New/Logo.png stays as given.
    EXPECT_EQ(installation.path("JPG\\New\\Logo.png"), folder.filePath("jpg/New/Logo.png"));

    EXPECT_FALSE(installation.hasOwnBranding());
    writeFile("roz.ini");
    EXPECT_TRUE(installation.hasOwnBranding());
}

TEST_F(InstallationTest, TheFirstLetterOfAMessageSelectsItsBox)
{
    prompter.answer("繼續", Answer::Yes);
    // The letter and the outer blanks are not shown: the recorded text is 是否繼續.
    EXPECT_TRUE(installation.confirms("y 是否繼續 "));
    EXPECT_EQ(prompter.boxes.back().title, "選擇視窗");

    settings.set(option::english, true);
    EXPECT_EQ(installation.msgbox("W不可"), Answer::Ok);
    EXPECT_EQ(prompter.boxes.back().title, "Message window");
    EXPECT_EQ(prompter.boxes.back().icon, Message::Stop);

    // The Q text and the empty one put up no box, which is why the list below ends with 請稍後.
    for (const char* text : {"C請稍後", "Q無此種類", ""})
        EXPECT_EQ(installation.msgbox(text), Answer::None);
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("是否繼續", "不可", "請稍後"));
}

TEST_F(InstallationTest, RightsAndHiddenCostsApplyOnlyWhileRightsAreOn)
{
    add(st::usermark, {{st::usermark.logno, "amy"}, {st::usermark.costmark, 0}});
    installation.user = {"amy", {{{3, 1}, {"0111111111"}}}};
    // With rights off the entry for {3, 1} grants nothing, and the costmark of 0 hides nothing.
    EXPECT_FALSE(installation.isgetright({3, 1}));
    EXPECT_TRUE(installation.maySeeCosts());

    settings.set(option::rightsOn, true);
    EXPECT_TRUE(installation.isgetright({3, 1}));
    EXPECT_FALSE(installation.isgetright({3, 2}));
    EXPECT_FALSE(installation.maySeeCosts());
    installation.user.id = "nobody";
    // A user without a usermark row has no costmark to hide costs by.
    EXPECT_TRUE(installation.maySeeCosts());
}

TEST_F(InstallationTest, AnUnknownDateFormatIsTheTaiwaneseOne)
{
    settings.set(option::dateFormat, DateFormat::DayMonthYear);
    EXPECT_EQ(installation.dateFormat(), DateFormat::DayMonthYear);
    settings.set(option::dateFormat, DateFormat(7));
    EXPECT_EQ(installation.dateFormat(), DateFormat::Roc);
}

TEST_F(InstallationTest, ErasingAScratchNameTakesAllItsFilesAndNoOthers)
{
    // This form returns a name that already leads into the folder; the form without an
    // installation returns the bare name, so its path is built below.
    const QString name = tempfile(installation);
    const QString other = tempfile();
    for (const QString& path : {name + ".txt", name + ".pdf", installation.path("tmp/" + other + ".txt")})
        replaceFile(path, "x");
    erasetemp(installation, name);
    // The star must not work as a wildcard, or the other name's file would go too.
    erasetemp(installation, "*");
    EXPECT_THAT(QDir(installation.path("tmp")).entryList(QDir::Files), ElementsAre(other + ".txt"));
}

TEST_F(InstallationTest, AWriterThatFailsLeavesTheEarlierFileAndNothingElse)
{
    const QString path = writeFile("bak/list.xlsx", "earlier");
    // The writer is handed a path beside the target, so the half-written text never reaches
    // list.xlsx.
    const auto failHalfWay = [](const QString& aside) {
        replaceFile(aside, "half");
        throw Error("disk full");
    };
    EXPECT_THROW(replaceFileBy(path, failHalfWay), Error);
    EXPECT_EQ(readFile(path), "earlier");

    replaceFileBy(path, [](const QString& aside) { replaceFile(aside, "later"); });
    EXPECT_EQ(readFile(path), "later");
    EXPECT_THAT(QDir(installation.path("bak")).entryList(QDir::Files), ElementsAre("list.xlsx"));
}

} // namespace
} // namespace workshop
