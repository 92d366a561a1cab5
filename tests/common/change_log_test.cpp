/*
 * Tests the change log, which is kept in a database file apart from the business data. Rows are
 * added through insertlog or in bulk with fill, and archiveIfFull moves an overfull log into a CSV
 * file in the upd folder and empties it. The tests cover what happens when the log file is
 * missing, damaged, held by another workstation or cannot be archived.
 */
#include "common/change_log.h"
#include "common/files.h"
#include "common/options/general.h"
#include "support/installation_test.h"

namespace workshop {
namespace {

using testing::ElementsAre;

struct ChangeLogTest : InstallationTest {
    ChangeLog& log = installation.log();

    // Inserts the same row many times in a single transaction. The name holds a comma and quotes,
    // which the CSV has to escape.
    void fill(int rows)
    {
        Transaction tx(log.Crtvxlog());
        const Row row = Row(sysvxlog).set(sysvxlog.sysname, "客戶,\"甲\"");
        while (rows--)
            tx.insert(row);
        tx.commit();
    }
    QStringList archives() const { return QDir(installation.path("upd")).entryList(QDir::Files); }
};

TEST_F(ChangeLogTest, ARowSaysWhoDidWhatAndOutlivesARollback)
{
    installation.user.id = "amy";
    // The log row takes its date from the moved clock, 2024/05/02, while its last text keeps
    // 20240501, the day before the move.
    platform.clock = platform.clock.addDays(1);
    {
        // Leaves the block without a commit. The log row stays because it is not part of this
        // store's transaction.
        Transaction abandoned(store);
        installation.insertlog("車輛維修管理系統", "A00001", " savebtn", "START", "A#0");
    }
    // With logging off the second call adds nothing, which is why one row is expected.
    settings.set(option::logOn, false);
    installation.insertlog("車輛維修管理系統", "A00001", "closebtn");

    const RowSet rows = log.rows();
    ASSERT_EQ(rows.size(), 1);
    QStringList texts;
    for (const Column& column : sysvxlog.columns())
        texts << toText(rows[0].value(column));
    EXPECT_THAT(texts,
                ElementsAre("2024/05/02", "車輛維修管理系統", "A00001", "09:30:15", "存檔", "DESK1", "clerk",
                            "amy", "START", "", "20240501/A#0" + installation._xsysrunid.left(8)));
}

// Writing the log must not stop the caller: a damaged file leads to a message instead of an
// exception.
TEST_F(ChangeLogTest, AMissingLogIsMadeAgainAndADamagedOneDoesNotStopTheWork)
{
    writeFile("sysvxlog.db", QByteArray(4096, 'x'));
    installation.insertlog("甲", "", "");
    EXPECT_TRUE(prompter.takeMessages().value(0).startsWith("異動記錄無法寫入"));

    // Each round removes the file, so the new log holds just the row of that round. Reading
    // through another workstation shows that the row reached the file.
    for (int round = 0; round < 2; ++round) {
        QFile::remove(installation.path("sysvxlog.db"));
        installation.insertlog("乙", "", "");
        EXPECT_EQ(anotherWorkstation().installation.log().rows().size(), 1);
    }
}

TEST_F(ChangeLogTest, OnlyAFullLogIsArchivedAndNoArchiveIsOverwritten)
{
    // Exactly rowsKept rows is not yet full; one more row, added below, starts the archive.
    fill(ChangeLog::rowsKept);
    log.archiveIfFull();
    EXPECT_THAT(archives(), ElementsAre());

    // Takes the name that the archive of this day and hour would get, so the new one has to move
    // on to the ending _2.
    const QString earlier = writeFile("upd/vxlog20240501_09.csv", "earlier");
    fill(1);
    log.archiveIfFull();
    EXPECT_EQ(readFile(earlier), "earlier");
    EXPECT_TRUE(log.rows().isEmpty());

    const QStringList lines =
        QString(readFile(installation.path("upd/vxlog20240501_09_2.csv"))).split("\r\n");
    // The rowsKept + 1 data lines, the heading, and the empty piece after the last line break.
    ASSERT_EQ(lines.size(), ChangeLog::rowsKept + 3);
    EXPECT_TRUE(lines[0].endsWith(
        "datadate,sysname,tradeno,starttime,cmdname,hostid,osuser,dbuser,okmark,transnote"));
    EXPECT_TRUE(lines[1].startsWith(R"("","客戶,""甲""","",)"));
}

// The other workstation's open transaction blocks the archive. Yes puts it off and writes no file;
// with No, the callback ends that transaction while the question is answered, and the archive goes
// through.
TEST_F(ChangeLogTest, WhileAnotherWorkstationHoldsTheLogTheArchiveIsPutOffOrWaitedFor)
{
    fill(ChangeLog::rowsKept + 1);
    auto other = anotherWorkstation();
    std::optional<Transaction> held(other.installation.log().Crtvxlog());

    prompter.answer("下次封存", Answer::Yes);
    log.archiveIfFull();
    EXPECT_THAT(archives(), ElementsAre());

    prompter.answer("下次封存", Answer::No, [&] { held.reset(); });
    log.archiveIfFull();
    EXPECT_THAT(archives(), ElementsAre("vxlog20240501_09.csv"));
}

// Without its folder the archive fails, and the rows must not be deleted before they are safely in
// the file.
TEST_F(ChangeLogTest, RowsStayWhenTheArchiveCannotBeWritten)
{
    fill(ChangeLog::rowsKept + 1);
    QDir(installation.path("upd")).removeRecursively();
    EXPECT_THROW(log.archiveIfFull(), Error);
    EXPECT_EQ(log.Crtvxlog().count(from(sysvxlog)), ChangeLog::rowsKept + 1);
}

} // namespace
} // namespace workshop
