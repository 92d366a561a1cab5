/*
 * Runs the server layer against a real PostgreSQL server: lookups, connections, log rows,
 * transactions, stored parameter strings and the handling of a server that is stopped or silent.
 * Calls answer with a value or a status, and the prompter records what the person was told, so
 * most tests check both. Retry limits come from the settings and are lowered where a test would
 * otherwise repeat for long. A second workstation shows what is really committed.
 */
#include "common/change_log.h"
#include "common/options/general.h"
#include "common/options/library.h"
#include "common/server/server.h"
#include "common/server/server_list.h"
#include "common/server/server_settings.h"
#include "schema/trade/users.h"
#include "support/database_server.h"

#include <QScopeGuard>
#include <csignal>

namespace workshop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char noConnection[] = "通道無法建立,請重新進入";

struct ServerTest : InstallationTest {
    DatabaseServer postgres;
    Server& server = installation.server();

    ServerTest()
    {
        // The first row has a quote in its code, a long price and an empty kind; the second has
        // NULL in name, price and sold. The deferred UNIQUE lets a duplicate code pass its INSERT
        // and fail at the commit.
        postgres.connect(
            installation,
            {"CREATE TABLE part (code char(10) UNIQUE DEFERRABLE INITIALLY DEFERRED, line numeric(8, 4),"
             " kind varchar(4), name varchar(40), price numeric(18, 4), sold date)",
             "INSERT INTO part VALUES ('O''1', 1.5, '', '機油堃', 12345678901234.5678, '2024-03-01'),"
             " ('PAD', 2, 'B', NULL, NULL, NULL)"});
    }

    Value lookUp(const QString& code, const QString& result)
    {
        return server.getsqlname(code, "part", "code", "name, price, sold", result);
    }
    QStringList firstRow(const QString& statement)
    {
        QStringList texts;
        // The answer is declared in the loop's head so that it outlives the loop over its row. A
        // failed query or an empty answer throws here instead of giving an empty list.
        for (const ServerRows answer = server.query(statement).value();
             const Value& value : answer.rows.at(0))
            texts << toText(value);
        return texts;
    }
};

TEST_F(ServerTest, LookupsAnswerInTheColumnsTypeAndTakeCodesAsValues)
{
    // The result column is found whatever its letter case, and the quote in the code needs no
    // doubling by the caller.
    EXPECT_EQ(lookUp("O'1", "NAME"), Value("機油堃"));
    // The price has eighteen digits, more than a double can hold exactly, so it must travel as a
    // decimal.
    EXPECT_EQ(lookUp("O'1", "price"), Value(12345678901234.5678_d));
    EXPECT_EQ(lookUp("O'1", "sold"), Value(Date(2024, 3, 1)));
    // A NULL and a missing row answer alike, with the empty value of the column's type. The second
    // code is just a code that no row has.
    for (const char* code : {"PAD", "x' OR '1'='1"}) {
        EXPECT_EQ(lookUp(code, "name"), Value(""));
        EXPECT_EQ(lookUp(code, "price"), Value(Decimal()));
        EXPECT_EQ(lookUp(code, "sold"), Value(Date()));
    }
    // The column keeps four decimals, so 1.50004 has to be brought to 1.5000 before it can match
    // 1.5.
    EXPECT_EQ(server.get2sqlname("O'1", 1.50004_d, "part", "code", "line", "*", "name"), Value("機油堃"));
    // The null string finds the kind stored as empty text, and the code comes back without the
    // padding of its char(10) column.
    EXPECT_EQ(server.get3sqlname("機油堃", QString(), Date(2024, 3, 1), "part", "name", "kind", "sold",
                                 "code", "code"),
              Value("O'1"));
    // A table name cannot be sent as a value, so one that is not a plain name is refused.
    EXPECT_THROW(server.getsqlname("x", "part; DROP TABLE part", "code", "name", "name"), Error);
    EXPECT_THAT(prompter.takeMessages(), IsEmpty());

    // Columns are matched to the table's fields by name, and other, which has no field, is
    // ignored.
    const RowSet twins =
        server.query("SELECT code AS logno, 1 AS costmark, 2 AS other FROM part")->as(st::usermark);
    EXPECT_EQ(twins[1][st::usermark.logno], "PAD");
    EXPECT_EQ(twins[1][st::usermark.costmark], 1);

    settings.set(option::serverLookupAttempts, 1);
    // The lookup selects name, price and sold, so kind is not in its answer. A failed lookup
    // returns one blank, unlike the empty text for a row that is not found.
    EXPECT_EQ(lookUp("PAD", "kind"), Value(" "));
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("遠端存取中.........#1"));
}

TEST_F(ServerTest, AWrongPasswordIsRefusedAndNoValueAddsAKeyword)
{
    // getcnt is given no user name; it connects as the user who is logged in.
    installation.user.id = DatabaseServer::user;
    EXPECT_FALSE(server.getcnt("127.0.0.1", "postgres", "wrong"));
    // The whole text counts as the name of a database, which does not exist. If the semicolon
    // ended the value, the second keyword would connect to postgres.
    EXPECT_FALSE(server.getcnt("127.0.0.1", "nowhere;DATABASE=postgres", DatabaseServer::password));
    // The fixture's connection is gone after the failed attempts, so a statement has nothing to
    // run on.
    EXPECT_FALSE(server.sqlrun("SELECT 1"));
    EXPECT_THAT(prompter.takeMessages(), ElementsAre(noConnection));
    EXPECT_TRUE(server.getcnt(" 127.0.0.1 ", "postgres", DatabaseServer::password));
    // A value with a semicolon or a brace is wrapped in braces and its closing brace doubled, so }
    // becomes {}}}.
    EXPECT_EQ(connectionString("SQL SERVER", {"a", "b;UID=sa", "}", "d"}),
              "DRIVER=SQL SERVER;SERVER=a;UID={b;UID=sa};PWD={}}};DATABASE=d");
}

TEST_F(ServerTest, LogRowsArriveInTheTableOfTheirSuffix)
{
    ASSERT_TRUE(server.query(
        "CREATE TABLE sysvxlog_rv (datadate text, sysname text, tradeno text, starttime text,"
        " cmdname text, hostid text, osuser text, dbuser text NOT NULL, okmark text, transnote text)"));
    // The trailing blank must go, or the table name would not be sysvxlog_rv.
    settings._xLog_Head = "rv ";
    installation.log().insertlog(
        {.sysname = "客戶'資料", .tradeno = "C1", .cmdname = "newbtn", .onServer = true});
    // The command newbtn is stored as 新增. The blank user arrives as empty text, which the NOT NULL
    // column requires.
    EXPECT_THAT(firstRow("SELECT * FROM sysvxlog_rv"),
                ElementsAre("20240501", "客戶'資料", "C1", "09:30:15", "新增", "DESK1", "clerk", "", "",
                            "20240501/" + installation._xsysrunid));
    // A row sent to the server is not kept locally as well.
    EXPECT_TRUE(installation.log().rows().isEmpty());

    // With this setting the log goes to the server without being asked for in the call.
    settings._xPrgver = "SQL";
    installation.log().screenOpened("客戶資料");
    EXPECT_THAT(firstRow("SELECT count(*) FROM sysvxlog_rv WHERE tradeno = '進入處理'"), ElementsAre("1"));

    installation.log().insertlog({.onServer = true, .tableSuffix = "missing"});
    // Adds a single message, where the missing table gave two: this suffix is refused before any
    // statement is sent.
    installation.log().insertlog({.onServer = true, .tableSuffix = "rv; DROP TABLE part; --"});
    EXPECT_THAT(prompter.takeMessages(), ElementsAre(noConnection, "LOG通道無法建立", "LOG通道無法建立"));
}

TEST_F(ServerTest, ManualWorkShowsOnlyOnceCommittedAndARefusedCommitStaysAFailure)
{
    auto other = anotherWorkstation();
    // No setup statements here, since the tables already exist on the shared server.
    postgres.connect(other.installation);
    const auto seenByOther = [&] {
        return other.installation.server().query("SELECT * FROM part")->rows.size();
    };
    const QString insert = "INSERT INTO part (code, sold) VALUES (?, ?)";

    ASSERT_TRUE(server.sqlsettrans(Server::Mode::Manual));
    // The second round shows that manual mode goes on after a commit without being set again.
    for (const char* code : {"A", "B"}) {
        const size_t before = seenByOther();
        server.sqlrun(insert, {code, Date()});
        EXPECT_EQ(seenByOther(), before);
        EXPECT_TRUE(server.sqlsetcomi());
        EXPECT_EQ(seenByOther(), before + 1);
    }

    settings.set(option::serverCommitAttempts, 2);
    server.sqlrun(insert, {"A", Date()}); // the duplicate is noticed at the commit
    // PostgreSQL rolls back when a commit is refused, so a second commit would succeed with
    // nothing in it. The retry must not turn that into a success.
    EXPECT_FALSE(server.sqlsetcomi());
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("通道品質不良,請檢查通道<commimt error>...#    2",
                                                     "存檔通道連結不成功(Set Commit. Error),請重存"));

    ASSERT_TRUE(server.sqlsettrans(Server::Mode::Automatic));
    server.sqlrun(insert, {"C", Date()});
    // Two rows from the fixture, then A, B and C; the refused duplicate is not among them.
    EXPECT_EQ(seenByOther(), 5);
}

TEST_F(ServerTest, ParameterStringsGoToTheServerAndComeBack)
{
    // -1 while the table is missing, -2 once it exists but has no row for the program.
    EXPECT_EQ(getsqlmark(installation, "RV"), -1);
    ASSERT_TRUE(
        server.query("CREATE TABLE sysinit (prgname char(10), sysmark char(500), sysmark2 char(500))"));
    EXPECT_EQ(getsqlmark(installation, "RV"), -2);
    EXPECT_EQ(savesqlmark(installation, "RV", "sysmark1"), -4);
    // The name sysmarka is accepted, but the table has no such column. The result is -3 while RV
    // has no row and, further down, -2 once it has one; the unknown name sysmark1 gives -4.
    EXPECT_EQ(savesqlmark(installation, "RV", "sysmarka"), -3);

    settings.set(option::singleUserId, "老闆");
    settings.set(option::rightsOn, true);
    EXPECT_EQ(savesqlmark(installation, "RV", "sysmark2"), 1);
    EXPECT_EQ(savesqlmark(installation, "RV", "sysmarka"), -2);
    // Kept before the user id is cleared, so the comparison shows that the string came back whole
    // from its padded column.
    const QString second = settings.string(Sysmark::Two);
    settings.set(option::singleUserId, "");
    EXPECT_EQ(getsqlmark(installation, "RV"), 1);
    EXPECT_EQ(settings.string(Sysmark::Two), second);
    EXPECT_TRUE(settings[option::rightsOn]) << "a main string that was never stored must not replace ours";

    // The name is accepted in capitals too. The main string is now stored, so this time fetching
    // it does replace the local one.
    EXPECT_EQ(savesqlmark(installation, "RV", "SYSMARK"), 1);
    settings.set(option::rightsOn, false);
    getsqlmark(installation, "RV");
    EXPECT_TRUE(settings[option::rightsOn]);
}

TEST_F(ServerTest, WithTheServerStoppedRetriesEndAtTheirLimitOrWhenThePersonGivesUp)
{
    postgres.stop();
    // Here the person giving up ends the retries, before a limit is set below.
    prompter.cancelProgressAfter(5);
    EXPECT_EQ(lookUp("PAD", "name"), Value(" "));
    prompter.takeMessages();

    settings.set(option::serverLookupAttempts, 3);
    EXPECT_EQ(lookUp("PAD", "name"), Value(" "));
    // The number shown is the limit, not the attempt, so the three messages are the same.
    EXPECT_EQ(prompter.takeMessages(), QStringList(3, "遠端存取中.........#3"));

    EXPECT_FALSE(server.sqlsettrans(Server::Mode::Manual));
    const QStringList shown = prompter.takeMessages();
    // The first attempt is silent and the retries are numbered 2 to 20, which makes nineteen
    // messages, and the final one is the twentieth.
    ASSERT_THAT(shown, SizeIs(20));
    EXPECT_EQ(shown[18], "通道品質不良,請檢查通道<trans error>.....#   20");
    EXPECT_EQ(shown[19], "通道連結不成功(Set Trans. Error),請重存");
}

TEST_F(ServerTest, ASilentServerNeverFreezesTheWindow)
{
    // The process that serves this one connection. Stopping it leaves the connection open but
    // unanswered, unlike a server that is down.
    const pid_t backend = firstRow("SELECT pg_backend_pid()").first().toInt();
    // kill treats 0 and negative numbers as whole groups of processes, and 1 is the system's first
    // process.
    ASSERT_GT(backend, 1);
    kill(backend, SIGSTOP);
    // Wakes the process even if the test is left early, so it does not stay frozen.
    auto thaw = qScopeGuard([&] { kill(backend, SIGCONT); });

    prompter.cancelProgressAfter(3);
    EXPECT_EQ(lookUp("PAD", "name"), Value(" "));
    // Reports kept coming during the wait, so the window was being served.
    EXPECT_GE(prompter.progressReports, 3);

    // A statement ends by itself after this wait; it is shortened for the test and put back before
    // the count, which needs a normal answer.
    const auto usual = std::exchange(server.patience, std::chrono::milliseconds(100));
    EXPECT_FALSE(server.sqlrun("DELETE FROM part"));

    // Once awake, the process could still carry out a DELETE left waiting for it. Both rows must
    // survive.
    kill(backend, SIGCONT);
    thaw.dismiss();
    server.patience = usual;
    EXPECT_THAT(firstRow("SELECT count(*) FROM part"), ElementsAre("2"))
        << "what was given up must not run later";
}

TEST_F(InstallationTest, ServersAreListedOnceEachAndSorted)
{
    // A search that finds nothing still returns one entry, a blank one.
    EXPECT_THAT(GetSQLServersList(installation), ElementsAre(""));
    qunsetenv("COMPUTERNAME");
    // Plays two drivers with overlapping answers. SHOP and shop count as one, (Local) becomes this
    // computer's name DESK1, and the empty entry after the last comma is dropped.
    const auto browse = [](const QString& request) -> QString {
        return request.contains("Native") ? "SERVER:Server={SHOP, (Local),};UID:{x}"
                                          : "SERVER:Server={shop,ANNEX}";
    };
    EXPECT_THAT(GetSQLServersList(installation, browse), ElementsAre("ANNEX", "DESK1", "SHOP"));
}

} // namespace
} // namespace workshop
