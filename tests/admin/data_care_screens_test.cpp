/*
 * Exercises the windows that look after the data as a whole: maintenance and structure update,
 * backup and restore, document counters, the lock for sole use, and the version window. Most tests
 * press the buttons on an open workspace and then check the last message together with the stored
 * rows or the files on disk. The final test starts the whole program instead, because its button
 * also ends it.
 */
#include "common/files.h"
#include "common/options/general.h"
#include "common/sole_use.h"
#include "schema/repair/counters.h"
#include "schema/trade/customers.h"
#include "shell/program_test.h"
#include "support/screens/screen_test.h"
#include "support/second_process.h"

namespace workshop {

// Declared outside the unnamed namespace on purpose: inside it, the name would be a separate
// function local to these tests and would not link to the real one.
void registerScreens_admin_backup_windows(Registry& registry);

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using DataCareScreens = ScreenTest;

TEST_F(DataCareScreens, TheMaintenanceWindowRunsTheConsoleThePassAndTheUpdate)
{
    add(st::ctm, {{st::ctm.ctmno, "C1"}});
    person.open("autondx");
    EXPECT_EQ(person.text("暫存目錄"), "BAK\\");
    // Text starting with @ in the folder field is taken as a command and not as a folder. After
    // @quit the window stays open, whereas a finished pass closes it.
    person.type("暫存目錄", "@quit").press("執行維護");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("結束資料維護"));
    EXPECT_EQ(person.top(), "autondx");

    person.type("暫存目錄", "BAK\\").press("執行維護");
    EXPECT_EQ(prompter.takeMessages().last(), "資料索引完成");
    EXPECT_NE(person.top(), "autondx");
    EXPECT_THAT(stored(st::ctm.ctmno), ElementsAre("C1"));

    // A folder without tables to take back is refused before the update, and the window stays open
    // for another try with a different folder.
    person.open("autondx").type("暫存目錄", "other").press("結構更新");
    EXPECT_THAT(prompter.takeMessages().last().toStdString(), testing::HasSubstr("沒有可回存的資料表"));
    person.type("暫存目錄", "bak\\").press("結構更新");
    EXPECT_EQ(prompter.takeMessages().last(), "資料結構更新完成");
    EXPECT_THAT(stored(st::ctm.ctmno), ElementsAre("C1"));
    EXPECT_TRUE(QFile::exists(folder.filePath("bak/workshop.db")));
}

// Opened with "start", the window stands for the time before anybody has logged in. Commands that
// could change rows, and an update from NEW, are turned away with the advice to log in first.
TEST_F(DataCareScreens, BeforeTheLoginOnlyThePlainPassAndTheUsualUpdateAreOffered)
{
    settings.set(option::rightsOn, true);
    add(st::ctm, {{st::ctm.ctmno, "C1"}});
    for (const char* text : {"ZAP", "@DELETE FROM ctm", "#CTM@DELETE FROM ctm"}) {
        person.open("autondx", "start").type("暫存目錄", text).press("執行維護");
        EXPECT_THAT(prompter.takeMessages().last().toStdString(), testing::HasSubstr("登入後由選單執行"))
            << text;
        person.type("暫存目錄", "NEW").press("結構更新");
        EXPECT_THAT(prompter.takeMessages().last().toStdString(), testing::HasSubstr("登入後由選單執行"));
        person.closeAll();
    }
    // The surviving customer shows that the three texts were refused before they ran, not just
    // answered with a message.
    EXPECT_THAT(stored(st::ctm.ctmno), ElementsAre("C1"));
}

TEST_F(DataCareScreens, TheBackupWindowsCopyTheirFoldersAndSayWhenTheyCannot)
{
    add(st::ctm, {{st::ctm.ctmno, "C1"}});
    // The target folder is made beforehand, so the backup does not have to deal with a folder that
    // is absent.
    QDir(folder.path()).mkpath("copy");
    prompter.answer("請確定其他人員已離開系統", Answer::Yes);
    person.open("pbackup").type("資料存放目錄", folder.filePath("copy")).press("確定");
    EXPECT_EQ(prompter.takeMessages().last(), "資料庫備份完成，請重新進入系統");
    EXPECT_TRUE(QFile::exists(folder.filePath("copy/workshop.db")));
    person.closeAll();

    // Added after the backup, C2 exists in the live data alone. Its absence after the restore
    // proves that the copy replaced the data and was not merged into it.
    add(st::ctm, {{st::ctm.ctmno, "C2"}});
    // No file stands for a cancelled folder dialog. The field stays empty, and confirming then is
    // refused.
    prompter.answerFile(std::nullopt);
    prompter.answer("請確定其他人員已離開系統", Answer::Yes);
    person.open("preduce").press("browseSource");
    EXPECT_EQ(person.text("資料存放目錄"), "");
    person.press("確定");
    EXPECT_EQ(prompter.takeMessages().last(), "目錄不可為空白，請輸入");
    prompter.answerFile(folder.filePath("copy"));
    prompter.answer("請確定其他人員已離開系統", Answer::Yes);
    person.press("browseSource").press("確定");
    EXPECT_EQ(prompter.takeMessages().last(), "資料庫還原成功，請重新進入系統");
    EXPECT_THAT(stored(st::ctm.ctmno), ElementsAre("C1"));
}

TEST_F(DataCareScreens, TheCounterWindowShowsAPeriodAndWritesOnlyTheTickedCounters)
{
    add(rv::rseqno, {{rv::rseqno.seqno, "13050042"}});
    person.open("chgtradeno").type("年月或年月日", "1305").press("搜尋資料");
    EXPECT_EQ(person.text("進廠維修"), "13050042");
    person.type("進廠維修", "13050100").type("進貨單號", "99");
    person.click("更新").press("確定");
    EXPECT_EQ(prompter.takeMessages().last(), "更新完成");
    // Exactly one row with the new number means that the counter of the period was overwritten,
    // not joined by a second one.
    EXPECT_THAT(stored(rv::rseqno.seqno), ElementsAre("13050100"));
}

TEST_F(DataCareScreens, NoScreenOpensWhileAnotherRunHoldsSoleUse)
{
    // Sole use is held by a process of its own. The two sides take turns: the other tells when it
    // has the lock and then waits, so the attempt below surely falls while the lock is held.
    SecondProcess other([&](SecondProcess& line) {
        const Workstation second = anotherWorkstation();
        const SoleUse alone = SoleUse::take(second.installation);
        line.tell();
        line.await();
    });
    ASSERT_TRUE(other.await());
    // The guard turns the refusal into the message checked next; no screen may be left half open.
    person.act([&] { workspace.guard([&] { workspace.open("versview"); }); });
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("檔案使用中,系統資料維護中,請稍後再試"));
    EXPECT_THAT(workspace.screens(), IsEmpty());
    // Lets the other process run to its end, where the local holding sole use goes out of scope.
    // Only after that can the same screen open.
    other.tell();
    EXPECT_TRUE(other.succeeds());
    person.open("versview");
    EXPECT_EQ(person.top(), "versview");
}

TEST_F(DataCareScreens, TheAboutBoxShowsTheVersionAndTheMakersAddressesFromTheSettings)
{
    settings.makerAddress = "https://example.invalid/";
    person.open("versview");
    EXPECT_EQ(person.text("版        序"), "Ver 07.00.0134");
    EXPECT_TRUE(person.isShown("web"));
    EXPECT_FALSE(person.isShown("adjust"));
    person.press("web");
    EXPECT_THAT(platform.openedAddresses, ElementsAre("https://example.invalid/"));
    person.closeAll();

    // With ROZ.INI present, the window shows a general program name and hides the web button, even
    // though the address is still set.
    writeFile("ROZ.INI");
    person.open("versview");
    EXPECT_EQ(person.text("軟體名稱"), "汽車修護管理系統");
    EXPECT_FALSE(person.isShown("web"));
}

using WeekdayBackup = ProgramTest;

TEST_F(WeekdayBackup, TheDesktopsButtonBacksUpAndEndsTheProgram)
{
    // Registration and the backup folder must be in place before start().
    registerScreens_admin_backup_windows(registry);
    settings._xBkdir = folder.filePath("night");
    start();
    ASSERT_EQ(started, true);
    // The folder night does not exist yet; Yes to the question lets the backup create it.
    prompter.answer("備份目錄不存", Answer::Yes);
    person.press("備份");
    EXPECT_TRUE(program->hasEnded());
    EXPECT_TRUE(QFile::exists(folder.filePath("night/VX_DAR70/3/data/workshop.db")));
}

} // namespace
} // namespace workshop
