/*
 * Works the service console, vxtool, through strings of keys in which "\n" is Return: a menu
 * choice, then the answers to its prompts. The console comes up instead of the ordinary program
 * when a marker file lies in the folder, so the fixture writes that file before starting. What a
 * prompt changed is judged by loading the settings afresh as another workstation, apart from the
 * copy in memory. The prompter keeps every box in a growing list, while taking messages yields
 * those that came since the last take.
 */
#include "common/formats.h"
#include "common/options/library.h"
#include "common/options/reports.h"
#include "shell/program_test.h"
#include "support/database_server.h"
#include "support/full_disk.h"

namespace workshop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct ServiceConsole : ProgramTest {
    Driver& startConsole()
    {
        // The marker must exist before start(), as the start is what looks for it.
        writeFile("sysinit.exe");
        return start();
    }
    // Reads what was written to disk, which can differ from the settings in memory when a save
    // fails.
    Settings saved() const { return anotherWorkstation().installation.settings; }
};

TEST_F(ServiceConsole, TheMarkerStartsItOnceAndAChangedPositionIsInForceAtTheNextStart)
{
    startConsole().keys("1\n40\n1\n");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("參數設定完成"));
    // Neither d nor z leaves the console; the empty line after them does.
    person.keys("d\nz\n");
    EXPECT_EQ(person.top(), "vxtool");
    person.keys("\n");
    EXPECT_EQ(started, false);
    // Leaving has used up the marker, so the next start is an ordinary one and stops at the
    // password window.
    EXPECT_FALSE(QFile::exists(folder.filePath("sysinit.exe")));
    EXPECT_TRUE(installation.log().rows().isEmpty());

    settings = saved();
    EXPECT_EQ(start().top(), "password");
}

TEST_F(ServiceConsole, AFullDiskIsNamedAndTheChangeStaysOnTheScreenOnly)
{
    // The value is typed without its Return, so that the save itself falls inside the block where
    // the disk is full.
    startConsole().keys("b\n_xTitle\n順發");
    {
        const FullDisk full(1000);
        person.keys("\n");
    }
    EXPECT_EQ(prompter.takeMessages().filter("磁碟空間不足").size(), 1);
    EXPECT_EQ(person.text("value"), "順發");
    // A failed save must not leave the memory ahead of the disk: both still hold the old title.
    // The typed value stays in the field, so one more Return, once the block has ended, saves it.
    EXPECT_EQ(settings._xTitle, "");
    EXPECT_EQ(saved()._xTitle, "");

    person.keys("\n");
    EXPECT_EQ(saved()._xTitle, "順發");
}

TEST_F(ServiceConsole, CanBeReachedWhenTheScratchFolderStopsTheStart)
{
    settings._xTemppath = "sysinit.ovl\\tmp\\";
    settings.save();
    // Both calls find the same saved path. The marker is the one thing that differs, and it turns
    // the failing start into one that goes through.
    EXPECT_THROW(anotherWorkstation(), Error);
    writeFile("sysinit.exe");
    EXPECT_NO_THROW(anotherWorkstation());
}

TEST_F(ServiceConsole, TakesPositionsUpTo400AndSwitchesItsOwnLanguage)
{
    startConsole().keys("a\n401\n");
    EXPECT_EQ(person.focused(), "輸入參數<1-400>:");
    person.type("position", "400").keys("\nx\n");
    // Positions count from 1. Three characters from 399 are the untouched 0, the x just typed at
    // 400, and a blank for 401, which lies past the last position.
    EXPECT_EQ(saved().getNmark("0", 399, 3), "0x ");
    person.keys("5\n9\n");
    person.type("character", " ").keys("\n");
    EXPECT_EQ(saved().getNmark("5", 9, 1), " ");
    // A blank is a value like any other: storing it must not shorten the string, or later
    // positions would shift or be lost.
    EXPECT_EQ(saved().string(Sysmark::Five).size(), Settings::stringLength);
    // Empties the messages so far, so that the check below sees the two that follow.
    prompter.takeMessages();

    person.keys("A\n97\n!\nk\n");
    // Taken messages remain in this list, so the boxes are counted from its end: the one before
    // the language switch and the one after it.
    const std::vector<Message>& boxes = prompter.boxes;
    ASSERT_GE(boxes.size(), 2);
    EXPECT_EQ(boxes[boxes.size() - 2].title, "訊息視窗");
    EXPECT_EQ(boxes.back().title, "Message window");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("參數設定完成", "Pages to select settings to complete"));
    EXPECT_EQ(person.window()->windowTitle(), "Parameter settings management system");
    EXPECT_TRUE(saved()[option::askPagesToPrint]);
}

TEST_F(ServiceConsole, ChangesSettingsByNameAndTheScratchFolder)
{
    // The name is found whatever its case, the title loses its outer blanks, and the folder gains
    // a closing backslash. The second g is answered with an empty line, which keeps the path and
    // still reports success.
    startConsole().keys("b\n_xtitle\n 大同汽車 \ng\nwork\ng\n\nb\nnothing\n");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("變數設定完成", "暫存檔路徑設定完成",
                                                     "暫存檔路徑設定完成", "沒有這個變數:nothing"));
    EXPECT_EQ(saved()._xTitle, "大同汽車");
    EXPECT_EQ(saved()._xTemppath, "work\\");
    person.enter("name", "");
    EXPECT_EQ(started, false);
}

TEST_F(ServiceConsole, ShowsNoPasswordAndKeepsOneThatIsLeftAlone)
{
    settings.smsPassword = "topsecret";
    settings.smtpPassword = "mailsecret";
    const Settings before = settings;
    startConsole().keys("7\n73\n");
    EXPECT_EQ(person.text("character"), "*");
    // Return on the masking star must keep the stored character and not write the star itself.
    person.keys("\n");
    for (const QString name : {"_xSysmark7", "_xSysmark2", "smtpPassword", "smsPassword"}) {
        EXPECT_FALSE(person.keys("B\n" + name + "\n").text("value").contains("secret"));
        person.keys("\n");
    }
    // One box for the position and four for the names: leaving a value alone still counts as a
    // completed setting.
    EXPECT_EQ(prompter.takeMessages().size(), 5);
    for (const Sysmark which : everySysmark)
        EXPECT_EQ(saved().string(which), before.string(which));
    EXPECT_EQ(saved().smtpPassword, "mailsecret");
    EXPECT_EQ(saved().smsPassword, "topsecret");
}

TEST_F(ServiceConsole, RunsACommandAgainUntilTheLineIsEmptied)
{
    startConsole().keys("c\nmsgbox('S' + capprice(120))\n");
    // The command does not finish within the key press, hence the wait. Return then runs the same
    // line again, and emptying it goes back to the menu.
    person.waitUntil([&] { return prompter.boxes.size() == 1; }).keys("\n").enter("command", "");
    // The S in front does not appear in the box, so what is compared is the price text alone, once
    // per run.
    EXPECT_EQ(prompter.takeMessages(), QStringList(2, capprice(120)));
    EXPECT_EQ(person.focused(), "功能選擇<0->K>:");

    writeFile("slip.pdf");
    person.keys("c\nMSFaxon('office')\n").enter("command", "msgbox('S' + MSFaxSetdoc('slip.pdf'))");
    // Two boxes came from the price command and connecting the fax shows none, so the third is the
    // answer to this line.
    person.waitUntil([&] { return prompter.boxes.size() == 3; });
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("2"))
        << "the fax that one line connects serves the next";

    person.enter("command", "nosuch(");
    person.waitUntil([&] { return prompter.boxes.size() == 4; });
    EXPECT_THAT(prompter.takeMessages().join(' ').toStdString(), HasSubstr("vxtool 第 1 行"));
    EXPECT_EQ(person.focused(), "指令:") << "a command that fails leaves the line to be put right";
}

TEST_F(ServiceConsole, TestsTheConnectionToAServer)
{
    startConsole().keys("j\nnowhere\n");
    EXPECT_EQ(person.text("database"), "DUZIR");
    person.keys("\nsa\nsecret\n").waitUntil([&] { return !prompter.boxes.empty(); });
    EXPECT_EQ(prompter.takeMessages().last(), "通道無法建立,測試失敗");

    const DatabaseServer postgres;
    settings.serverDriver = "PostgreSQL Unicode";
    // Without this the old boxes would satisfy the wait below at once, before the new test of the
    // connection had answered.
    prompter.boxes.clear();
    person.keys(QString("j\n127.0.0.1\npostgres\n%1\n%2\n").arg(postgres.user, postgres.password));
    person.waitUntil([&] { return !prompter.boxes.empty(); });
    EXPECT_EQ(prompter.takeMessages().last(), "通道測試成功");

    person.keys("j\n\n\n");
    EXPECT_EQ(started, false) << "an empty server name leaves";
}

TEST_F(ServiceConsole, KeepsItsWidthFromPromptToPrompt)
{
    const int width = startConsole().window()->width();
    // Each string goes on from the prompt where the last one stopped. A leading Return closes that
    // prompt first: "\nc\n" leaves the value of _xTitle and then chooses c.
    for (const char* keys :
         {"j\nabc\n", "\n", "u\n", "p\n", "b\n", "_xTitle\n", "\nc\n", "\ng\n", "\n7\n73\n"}) {
        person.keys(keys);
        EXPECT_EQ(person.window()->width(), width) << keys;
    }
}

} // namespace
} // namespace workshop
