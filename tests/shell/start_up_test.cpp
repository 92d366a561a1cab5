/*
 * Starts the program and follows it through the login, the version check, the one-time rewrite of
 * the orders and the log, up to the desktop or an early end. Most tests run it in the test's own
 * process: they prepare settings, users and screens, call start(), act as the person, and read
 * started, which is empty while the program asks, false when it ended and true once the desktop is
 * reached. What must outlast the run is read through another workstation. The last tests launch
 * the built executable and judge it by its folder and its error output.
 */
#include "common/files.h"
#include "common/login.h"
#include "common/options/desktop.h"
#include "common/table_use.h"
#include "schema/repair/orders.h"
#include "schema/trade/users.h"
#include "shell/program_test.h"

#include <QProcess>

namespace workshop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct StartUp : ProgramTest {
    // The rights and the login for each user are switched on as well, so the next start asks who
    // is there. The password is stored as given: a caller passes a hash, or an empty text for a
    // user who only presses Enter.
    void addUser(const QString& id, const QString& password, const QString& funno, const QString& usright)
    {
        settings.set(option::rightsOn, true);
        settings.set(option::perUserLogin, true);
        add(st::usermark, {{st::usermark.logno, id}, {st::usermark.logid, password}});
        add(st::useritem,
            {{st::useritem.logno, id}, {st::useritem.funno, funno}, {st::useritem.usright, usright}});
    }

    // Read through another workstation, this is the version that was stored, not the one in this
    // program's memory.
    QString savedVersion() const { return anotherWorkstation().installation.settings._xOldVerno; }
    // Any version other than the running one would not show up in savedVersion() without the save.
    void makeVersionDue()
    {
        settings._xOldVerno = "06.00.0001";
        settings.save();
    }
};

TEST_F(StartUp, AFirstStartAsksNothingAndOpensTheDesktopAndTheReminders)
{
    // The spaces inside the name are dropped in the window's title, so this becomes 大同汽車.
    settings._xTitle = "大 同 汽車";
    writeFile("ODM.INI");
    provide("hintform");
    start();
    // The reminders come a moment after the desktop.
    person.waitUntil([&] { return person.top() == "hintform"; });
    EXPECT_EQ(person.top(), "hintform");
    person.closeAll();

    EXPECT_EQ(started, true);
    EXPECT_TRUE(workspace.isOpen("funrv8x6"));
    EXPECT_EQ(program->window().windowTitle(), "公司名稱:大同汽車   軟體版本:V07.00.0134(汽車修護)");
    // The main window refuses to close while the desktop is open in it.
    EXPECT_FALSE(program->window().close());
    EXPECT_TRUE(settings[option::ownPictures]);
    EXPECT_THAT(runLog(), ElementsAre("進入系統/"));
    EXPECT_THAT(prompter.takeMessages(), IsEmpty());
}

TEST_F(StartUp, TheLogOfTheStartIsWrittenOnceTheDesktopIsInSight)
{
    const auto stored = [&] { return anotherWorkstation().installation.log().rows().size(); };
    // The fixture's start() returns only when the program waits for the person, and by then the
    // log may be written. Calling the program directly lets the test look before that.
    program.emplace(workspace);
    ASSERT_TRUE(program->start());
    EXPECT_EQ(stored(), 0);
    person.waitUntil([&] { return stored() > 0; });
    EXPECT_EQ(stored(), 2) << "the start and the desktop, together";
    // Two rows are stored but one is listed, because runLog() keeps only the rows of the program's
    // own start and exit.
    EXPECT_THAT(runLog(), ElementsAre("進入系統/"));
}

TEST_F(StartUp, TheSinglePasswordIsAskedUntilItIsRight)
{
    settings.set(option::rightsOn, true);
    settings.set(option::singleUserId, "boss");
    setSinglePassword(settings, "secret");
    start().keys("boss\nwrong\n");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("密碼不符;請重新輸入"));
    EXPECT_EQ(person.focused(), "使用識別碼");
    EXPECT_FALSE(workspace.isOpen("funrv8x6"));

    person.key(Qt::Key_Escape).type("使用者密碼", "secret").press("進入系統");
    EXPECT_EQ(started, true);
    // The password is kept as an Argon2id hash, not as the text that was typed.
    EXPECT_TRUE(settings._xPwdhash.startsWith("$argon2id$"));
    EXPECT_EQ(installation.log().rows().size(), 2) << "the start and the desktop, but not the login";
}

TEST_F(StartUp, AUsersOwnLoginBringsThatUsersRights)
{
    // The first digit is the right to open, so this user can log in but is refused the repair
    // screen under 03-01.
    addUser("amy", hashPassword("pw"), "03-01", "0111111111");
    provide("outrv");
    start().keys("bob\npw\n");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("無此使用識別碼,請重新輸入"));
    person.keys("amy\npw\n");
    ASSERT_EQ(started, true);

    person.press("車輛維修");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("使用權限不足,不可使用此功能"));
}

TEST_F(StartUp, AfterALoginThatIsGivenUpNothingOpens)
{
    settings.set(option::rightsOn, true);
    // The version check and both screens are made ready so that they would appear if the start
    // went on after the login was given up.
    makeVersionDue();
    provide("hintform");
    provide("autondx");
    start().press("放棄登入");

    EXPECT_EQ(started, false);
    EXPECT_THAT(workspace.screens(), IsEmpty());
    EXPECT_EQ(program->window().menuWidget(), nullptr);
    EXPECT_THAT(runLog(), ElementsAre("進入系統/"));
}

TEST_F(StartUp, ANewVersionIsRecordedOnlyAfterTheMaintenanceWindow)
{
    makeVersionDue();
    provide("autondx");
    // Three starts follow: one refused at the backup question, one whose window is left with
    // Escape, and one that runs the update. Only the last may change the saved version.
    prompter.answer("請確認已先作備份", Answer::No);
    start();
    EXPECT_EQ(started, false);
    EXPECT_EQ(prompter.takeMessages().last(), "請重新確認後再執行本系統!");

    // Left without a pass or an update, the window leaves the check due.
    prompter.answer("請確認已先作備份", Answer::Yes);
    EXPECT_EQ(start().top(), "autondx");
    person.key(Qt::Key_Escape);
    EXPECT_EQ(started, true);
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("請確認已先作備份及所有使用者已離線,是否繼續"));
    EXPECT_EQ(savedVersion(), "06.00.0001");
    person.closeAll();

    // The empty screen of provide() can only be left. This one finishes with "done", which tells
    // the start that the update has run.
    struct Updating : Screen {
        explicit Updating(const Opening& opening) : Screen(opening, "autondx")
        {
            setForm(note(opening.value));
            setFooter({button("結構更新", [this] { finish("done"); })}, {});
        }
    };
    // The registry is emptied because the name autondx is taken by the empty screen; the help goes
    // with it.
    registry = {};
    registry.add<Updating>("autondx");
    prompter.answer("請確認已先作備份", Answer::Yes);
    start().press("結構更新");
    EXPECT_EQ(started, true);
    EXPECT_EQ(prompter.takeMessages().last(), "版本已更新為07.00.0134");
    EXPECT_EQ(savedVersion(), _xVerno);
}

TEST_F(StartUp, WithoutAMaintenanceWindowTheVersionCheckStaysDue)
{
    // The old version stays saved, so the check comes again at a start that does have the window.
    makeVersionDue();
    start();
    EXPECT_EQ(started, true);
    EXPECT_THAT(prompter.takeMessages(), IsEmpty());
    EXPECT_EQ(savedVersion(), "06.00.0001");
}

TEST_F(StartUp, WithTheLoginOnTheMaintenanceWindowNeedsItsRight)
{
    // Both users have the same function and differ only in the first digit, so the refusal of amy
    // can come only from that right.
    addUser("amy", "", "11-01", "0111111111");
    addUser("boss", "", "11-01", "1111111111");
    makeVersionDue();
    provide("autondx");
    EXPECT_EQ(start().top(), "password");
    person.keys("amy\n\n");
    EXPECT_EQ(started, false);
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("使用權限不足,不可使用此功能"));
    EXPECT_EQ(savedVersion(), "06.00.0001");

    prompter.answer("請確認已先作備份", Answer::Yes);
    EXPECT_EQ(start().keys("boss\n\n").top(), "autondx");
}

TEST_F(StartUp, TheOneTimeRewritePutsTheOrdersInOrderWhenNobodyElseHasThem)
{
    // The orders are added as A3, A1, A2. Put in the order of their numbers, their plates read a,
    // b, c.
    for (const auto& [number, plate] : {std::pair{"A3", "c"}, {"A1", "a"}, {"A2", "b"}})
        add(rv::outrv, {{rv::outrv.tradeno, number}, {rv::outrv.carno, plate}});
    settings.set(option::ordersRewritten, false);
    // The flag is stored as false first, so the true that another workstation reads at the end
    // must come from the rewrite.
    settings.save();
    {
        // The block ends the other workstation's use of the table. Until then the rewrite is
        // refused and the three orders must still be there.
        auto other = anotherWorkstation();
        const TableUse inUse = openfile(other.installation, rv::outrv);
        start();
        EXPECT_EQ(started, false);
        EXPECT_THAT(prompter.takeMessages(), ElementsAre("維修單系統目前仍有使用者未離線,請確認後再執行!"));
        EXPECT_EQ(stored(rv::outrv.carno).size(), 3);
    }
    start();
    // A rewrite that succeeds ends the start too, and the person has to enter again.
    EXPECT_EQ(started, false);
    EXPECT_EQ(prompter.takeMessages().last(), "維修單重整完成,請重新進入系統");
    EXPECT_THAT(stored(rv::outrv.carno), ElementsAre("a", "b", "c"));
    EXPECT_TRUE(anotherWorkstation().installation.settings[option::ordersRewritten]);
}

TEST_F(StartUp, MaintenanceCanBeSwitchedOff)
{
    settings.set(option::startUpMaintenance, false);
    // Both the rewrite and the version check are due, so a start without any message shows that
    // the one option holds back both.
    settings.set(option::ordersRewritten, false);
    makeVersionDue();
    start();
    EXPECT_EQ(started, true);
    EXPECT_THAT(prompter.takeMessages(), IsEmpty());
}

struct RealProgram : testing::Test {
    void launch() { process.start(QCoreApplication::applicationDirPath() + "/workshop", {path}); }
    // Tries up to 1000 times with waits of 20 ms, about 20 seconds in all, and gives up early when
    // the process ends.
    bool eventually(const std::function<bool()>& holds)
    {
        for (int tries = 0; tries < 1000 && !holds(); ++tries)
            if (process.waitForFinished(20))
                return false;
        return holds();
    }
    // The process must be gone before the members are destroyed, since it works in the folder that
    // parent owns.
    ~RealProgram() override
    {
        process.kill();
        process.waitForFinished();
    }

    // The path is made from parent, which therefore has to be declared before it.
    TestFolder parent;
    const QString path = parent.filePath("new");
    QProcess process;
};

TEST_F(RealProgram, BuildsANewFolderAndReachesTheDesktop)
{
    launch();
    // The second workstation is opened only once the program has built the folder, so that it does
    // not take part in the building.
    ASSERT_TRUE(eventually([&] { return QFile::exists(path + "/prg"); }));
    Workstation other(path);
    ASSERT_TRUE(eventually([&] { return other.installation.log().rows().size() == 2; }));
    const RowSet rows = other.installation.log().rows();
    EXPECT_EQ(rows[0][sysvxlog.sysname], "進入系統");
    EXPECT_EQ(rows[1][sysvxlog.tradeno], "進入處理");
    // A false answer means that the program is still running 300 ms later, and did not fail just
    // after writing its log.
    EXPECT_FALSE(process.waitForFinished(300)) << process.readAllStandardError().toStdString();
}

TEST_F(RealProgram, StopsAtDamagedSettingsAndLeavesThemAlone)
{
    makeFolder(path);
    replaceFile(path + "/sysinit.ovl", "{ broken");
    launch();
    // Each read takes only what has arrived since the last one, so the pieces are joined before
    // the search.
    QString said;
    EXPECT_TRUE(eventually([&] { return (said += process.readAllStandardError()).contains("已損毀"); }));
    EXPECT_EQ(readFile(path + "/sysinit.ovl"), "{ broken");
    EXPECT_FALSE(QFile::exists(path + "/data"));
}

} // namespace
} // namespace workshop
