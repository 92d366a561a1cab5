/*
 * Runs backup, restore, structure update, maintenance pass, sole use and the weekday backup on a
 * test installation, and checks the files and rows they leave. The usual proof is a snapshot:
 * everyRow turns the tables into text before and after an operation, and the two maps are
 * compared. The fixture seeds a customer, a part and a settings title, and changeData moves the
 * store away from that state. Where two programs must meet, one runs in a SecondProcess, and tell
 * and await hand the turn over, so the order of these calls decides what is tested.
 */
#include "admin/rules/backup.h"
#include "admin/rules/data_care.h"
#include "common/files.h"
#include "common/sole_use.h"
#include "schema/builder.h"
#include "schema/databases.h"
#include "schema/ledger/accounts.h"
#include "schema/posting/templates.h"
#include "schema/repair/counters.h"
#include "schema/service/counters.h"
#include "schema/trade/codes.h"
#include "schema/trade/counters.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "support/full_disk.h"
#include "support/installation_test.h"
#include "support/second_process.h"

#include <QRandomGenerator>
#include <QThread>

namespace workshop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Every row of every table, as text: two files hold the same data when these agree.
std::map<QString, QString> everyRow(const Reader& store)
{
    // Keyed by table name, so that a test can take a single table out of the comparison, as is
    // done with phmst below.
    std::map<QString, QString> rows;
    for (const Table* table : allTables())
        rows[table->tableName()] = fieldsOf(store.rows(from(*table)), table->columns());
    return rows;
}

// Seeds customer C1, part OIL with quantity 4 and a saved title. Later expectations rest on these
// rows, such as the count of 1 in st::goods and the "C1" that leads the customer lists.
class DataCareTest : public InstallationTest {
public:
    DataCareTest()
    {
        add(st::ctm, {{st::ctm.ctmno, "C1"}, {st::ctm.ctmname, "大同汽車"}, {st::ctm.discrate, 12.5_d}});
        add(st::goods, {{st::goods.goodno, "OIL"}, {st::goods.quantity, 4}});
        settings._xTitle = "備份前的公司";
        settings.save();
    }

    // Gives the absolute path, while the tests mostly pass the bare name to the rules, which find
    // it under the same test folder. A folder that is already there is no error for mkpath.
    QString makeFolder(const QString& name) const
    {
        QDir(folder.path()).mkpath(name);
        return QDir(folder.path()).filePath(name);
    }
    // Adds a row, alters a row and removes a row, so a restore that misses one of the three kinds
    // of change leaves a difference that everyRow shows.
    void changeData()
    {
        add(st::ctm, {{st::ctm.ctmno, "C2"}});
        change({{st::goods.quantity, 9}});
        Transaction tx(store);
        tx.removeWhere(st::ctm, st::ctm.ctmno == "C1");
        tx.commit();
    }
};

TEST_F(DataCareTest, ARestoreGivesBackExactlyWhatWasBackedUpWithItsSettings)
{
    makeFolder("copy");
    manualBackup(installation, "data", "copy\\");
    const auto backedUp = everyRow(store);
    EXPECT_TRUE(QFile::exists(folder.filePath("copy/workshop.db")));
    EXPECT_TRUE(QFile::exists(folder.filePath("copy/sysinit.ovl")));

    // Both the rows and the title now differ from the copy, so the restore has to bring back the
    // settings file as well as the database.
    changeData();
    settings._xTitle = "備份後的公司";
    settings.save();
    writeFile("copy/readme.txt", "kept");
    // Without a real difference here the equality after the restore would prove nothing.
    ASSERT_NE(everyRow(store), backedUp);

    // The target is written in capitals with a closing backslash and must still be taken as the
    // data folder.
    manualRestore(installation, "copy", "DATA\\");
    EXPECT_EQ(everyRow(store), backedUp);
    // Opens the file anew, so the check is on what was put back on disk and not on the settings
    // object in memory.
    EXPECT_EQ(Settings::open(installation.path("sysinit.ovl"))._xTitle, "備份前的公司");
    EXPECT_EQ(readFile(folder.filePath("copy/readme.txt")), "kept");
    // In the copy the settings lie beside the database, but a restore puts them in their own place
    // and leaves none among the data.
    EXPECT_FALSE(QFile::exists(folder.filePath("data/sysinit.ovl")));
    // The store goes on working on the restored data.
    add(st::ctm, {{st::ctm.ctmno, "C3"}});
    // C1, removed by changeData, is back, and C2, added by it, is gone.
    EXPECT_THAT(stored(st::ctm.ctmno), ElementsAre("C1", "C3"));
}

// The cases share one store and one earlier copy. This works because a refusal may change neither,
// and both are compared again after each case.
TEST_F(DataCareTest, EveryRefusedCopyOrUpdateSaysWhyAndChangesNothing)
{
    makeFolder("empty");
    makeFolder("other");
    writeFile("other/readme.txt", "not data");
    makeFolder("broken");
    // The name is right but the content is no database, which leads to the "已損壞" refusal and not
    // to the one for a folder without a database file.
    writeFile("broken/workshop.db", QByteArray(4096, 'x'));
    makeFolder("bak");
    // Taken before changeData, so this copy differs from the live data. An update that refreshed
    // bak before it refused would show up as a changed file.
    manualBackup(installation, "data", "bak");
    const QByteArray previousCopy = readFile(folder.filePath("bak/workshop.db"));
    changeData();
    const auto before = everyRow(store);

    // The update text is read strictly: "new" in small letters is not the word NEW, and a folder
    // needs a closing backslash or slash. So "other" is refused as naming no tables, while
    // "other\\" gets as far as the search for a database file.
    const struct {
        const char* what;
        std::function<void()> action;
        const char* said;
    } cases[] = {
        {"restore from an empty folder", [&] { manualRestore(installation, "empty", "data"); },
         "沒有本系統的資料庫檔案"},
        {"restore from the data folder", [&] { manualRestore(installation, "data\\", "data"); },
         "同一個目錄"},
        {"restore from a folder of other files", [&] { manualRestore(installation, "other", "data"); },
         "沒有本系統的資料庫檔案"},
        {"restore from a damaged copy", [&] { manualRestore(installation, "broken", "data"); }, "已損壞"},
        {"restore from a missing folder", [&] { manualRestore(installation, "gone", "data"); }, "不存在"},
        {"restore with a blank field", [&] { manualRestore(installation, " ", "data"); }, "不可為空白"},
        {"backup into the data folder", [&] { manualBackup(installation, "data", "data/"); }, "同一個目錄"},
        {"update from \"new\"", [&] { updateStructure(installation, "new"); }, "沒有可回存的資料表"},
        {"update from a blank text", [&] { updateStructure(installation, "  "); }, "空白"},
        {"update without the closing backslash", [&] { updateStructure(installation, "other"); },
         "沒有可回存的資料表"},
        {"update from the data folder", [&] { updateStructure(installation, "data\\"); }, "資料目錄本身"},
        {"update from a folder without data", [&] { updateStructure(installation, "other\\"); },
         "沒有本系統的資料庫檔案"},
        {"update from a damaged file", [&] { updateStructure(installation, "broken/"); }, "已損壞"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.what);
        EXPECT_THAT(refusalOf(one.action).toStdString(), HasSubstr(one.said));
        EXPECT_EQ(everyRow(store), before);
        EXPECT_EQ(readFile(folder.filePath("bak/workshop.db")), previousCopy);
    }
}

TEST_F(DataCareTest, ABackupOntoAFullDiskKeepsThePreviousCopy)
{
    makeFolder("copy");
    manualBackup(installation, "data", "copy");
    const auto firstCopy = everyRow(*Store::openToRead(folder.filePath("copy/workshop.db")));
    // Adds 300 names of 40 characters, 12000 in all, so the second copy needs far more room than
    // the first and differs from it in content.
    for (int number = 0; number < 300; ++number)
        add(st::ctm, {{st::ctm.ctmno, QString("N%1").arg(number)}, {st::ctm.ctmname, QString(40, u'名')}});

    QString refusal;
    {
        // The inner block ends the shortage before the copy is opened and compared.
        const FullDisk full(16 * 1024);
        refusal = refusalOf([&] { manualBackup(installation, "data", "copy"); });
    }
    EXPECT_THAT(refusal.toStdString(), HasSubstr("資料被暫用"));
    EXPECT_EQ(everyRow(*Store::openToRead(folder.filePath("copy/workshop.db"))), firstCopy);
    // The exact list also shows that the failed attempt leaves no half-written file behind.
    EXPECT_THAT(QDir(folder.filePath("copy")).entryList(QDir::Files),
                ElementsAre("sysinit.ovl", "workshop.db"));
}

/// A data file of an older version: a customer table of other widths, with a field that is gone since.
struct OldCustomer : Table {
    using Table::Table;
    Code ctmno{this, "ctmno", 20};
    // The test below stores 30 characters here and finds 25 after the update, since the present
    // column is narrower.
    Text ctmname{this, "ctmname", 80};
    Text discrate{this, "discrate", 10}; // a number that was kept as text
    Text faxno2{this, "faxno2", 10};     // dropped since
};
// Has the same table name as st::ctm, so the update carries its rows into that table although the
// fields differ.
const OldCustomer oldCustomer{"ctm"};

TEST_F(DataCareTest, TheStructureUpdateRefillsEveryTableByFieldName)
{
    const QString old = makeFolder("old");
    {
        // The block closes the old file before the update reads it.
        Store source(old + "/workshop.db");
        Transaction tx(source);
        // Just three tables are created, so the update also meets tables that the old file lacks.
        // These end up empty, as st::goods shows below, and the seeded part OIL is not kept.
        tx.create(oldCustomer);
        tx.create(st::phrase);
        tx.create(rv::qrseqno);
        Row customer(oldCustomer);
        customer.set(oldCustomer.ctmno, "A1");
        customer.set(oldCustomer.ctmname, QString(30, u'長'));
        customer.set(oldCustomer.discrate, "7.25");
        customer.set(oldCustomer.faxno2, "02-1");
        tx.insert(customer);
        // Uses up id 2 and deletes its row. The customer added after the update must then get 3,
        // which holds only if the update carries over the last id given and not just the highest
        // one present.
        tx.removeWhere(oldCustomer, hasId(oldCustomer, tx.insert(Row(oldCustomer))));
        // The phrases have no group. The update puts both into 共用片語, numbers them 1 and 2 in row
        // order and stores 2 as the group's highest number.
        for (const char* text : {"先", "後"}) {
            Row phrase(st::phrase);
            phrase.set(st::phrase.phrasename, text);
            tx.insert(phrase);
        }
        Row counter(rv::qrseqno);
        counter.set(rv::qrseqno.seqno, "1130500007");
        tx.insert(counter);
        tx.commit();
    }
    const DataCare::Rebuilt rebuilt = updateStructure(installation, "old\\");
    // One customer, two phrases and one counter make 4; the deleted customer does not count.
    EXPECT_EQ(rebuilt.rows, 4);
    EXPECT_EQ(rebuilt.phrasesGrouped, 2);
    // One row shows three conversions: the name is cut to 25 characters, the text "7.25" arrives
    // in the present discount field, and faxno2, which has no present field, is dropped without
    // stopping the copy.
    EXPECT_EQ(fieldsOf(store.rows(from(st::ctm)), {st::ctm.ctmno, st::ctm.ctmname, st::ctm.discrate}),
              "A1 " + QString(25, u'長') + " 7.25");
    EXPECT_TRUE(store.rows(from(st::goods)).isEmpty());
    EXPECT_EQ(
        fieldsOf(store.rows(from(st::phrase)), {st::phrase.phrasename, st::phrase.phmstno, st::phrase.pkno}),
        "先 共用片語 1 | 後 共用片語 2");
    EXPECT_EQ(fieldsOf(store.rows(from(st::phmst)), {st::phmst.phmstno, st::phmst.imaxno}), "共用片語 2");
    EXPECT_THAT(stored(rv::qrseqno.seqno), ElementsAre("1130500007"));
    EXPECT_EQ(store.format(), dataFormat);
    EXPECT_EQ(add(st::ctm, {{st::ctm.ctmno, "A2"}}).id(), 3) << "the id of a deleted row is not given again";
    EXPECT_TRUE(store.outdated(allTables()).empty());

    // "NEW" leaves every table empty but the blank rows of the three serial counters, the account kinds and
    // the amount sources, as a first start does.
    updateStructure(installation, "NEW");
    for (const Table* table : allTables()) {
        const bool isCounter = table == &st::stseqno || table == &rv::rvseqno || table == &cr::crseqno;
        const int rows = table == &ga::kind ? 30 : table == &sg::dbsource ? 14 : isCounter ? 1 : 0;
        EXPECT_EQ(store.rows(from(*table)).size(), rows) << table->tableName();
    }
}

TEST_F(DataCareTest, TheStructureUpdateGivesEveryCopiedNameItsPlaceInTheOrderOfNames)
{
    const QString old = makeFolder("old");
    {
        Store source(old + "/workshop.db");
        Transaction tx(source);
        tx.create(oldCustomer);
        for (const auto& [number, name] : {std::pair{"A1", "長"}, std::pair{"A2", "乙"}}) {
            Row customer(oldCustomer);
            customer.set(oldCustomer.ctmno, number);
            customer.set(oldCustomer.ctmname, name);
            tx.insert(customer);
        }
        tx.commit();
    }
    updateStructure(installation, "old\\");
    // 乙 comes before 長 in Big5; a name copied without its sort key would keep the order of the rows.
    EXPECT_EQ(fieldsOf(store.rows(from(st::ctm).orderBy({st::ctm.ctmname})), {st::ctm.ctmno}), "A2 | A1");
}

TEST_F(DataCareTest, TheDefaultUpdateTakesAFreshCopyIntoBakFirst)
{
    changeData();
    const auto before = everyRow(store);
    // No bak folder is made beforehand. Unlike another source folder, "bak\\" is first filled with
    // a backup of the live data and then read back, so the rows survive the rebuild.
    updateStructure(installation, "bak\\");
    EXPECT_EQ(everyRow(*Store::openToRead(folder.filePath("bak/workshop.db"))), before);
    auto after = everyRow(store);
    // The update adds the group 共用片語 even when there are no phrases, here with 0 as its highest
    // number. extract takes that entry out of the map, so the remaining tables can be compared
    // with the state before.
    EXPECT_EQ(after.extract("phmst").mapped(), "共用片語 0");
    auto expected = before;
    expected.erase("phmst");
    EXPECT_EQ(after, expected);
}

TEST_F(DataCareTest, AnUpdateKeepsTheRowsOfATableWithAUniqueTagOnASortedText)
{
    // Two groups: their names' sort keys stand under a unique tag while the rows go in.
    add(st::phmst, {{st::phmst.phmstno, "共用片語"}, {st::phmst.imaxno, 1}});
    add(st::phmst, {{st::phmst.phmstno, "維修建議"}});
    add(st::phrase, {{st::phrase.phrasename, "先"}, {st::phrase.phmstno, "共用片語"}, {st::phrase.pkno, 1}});
    updateStructure(installation, "bak\\");
    // A group that exists already is taken over as it is: 共用片語 keeps its 1 and is not added a
    // second time.
    EXPECT_EQ(fieldsOf(store.rows(from(st::phmst).orderBy({st::phmst.phmstno})),
                       {st::phmst.phmstno, st::phmst.imaxno}),
              "共用片語 1 | 維修建議 0");
    EXPECT_EQ(fieldsOf(store.rows(from(st::phrase)), {st::phrase.phrasename, st::phrase.phmstno}),
              "先 共用片語");
}

TEST_F(DataCareTest, AFileOfANewerProgramIsRefusedAtTheStart)
{
    // The format is checked when an installation is opened, so the test raises it by one and then
    // makes a second start on the same data.
    store.setFormat(dataFormat + 1);
    try {
        anotherWorkstation();
        ADD_FAILURE() << "started";
    } catch (const Error& error) {
        EXPECT_THAT(error.message().toStdString(), HasSubstr("較新版本"));
    }
}

TEST_F(DataCareTest, ThePassEmptiesOnlyWhenToldAndWalksTheTablesInTheirListedOrder)
{
    QStringList names;
    DataCare(installation).maintain(false, [&](const Table&, const QString& name) { names << name; });
    // The length and both ends of the list are fixed here, so a table added to the list needs a
    // new number. The names come spelled as listed, capitals in "ADDR" and small letters in
    // "wkmsg".
    EXPECT_EQ(names.size(), 106);
    EXPECT_EQ(names.first(), "ADDR");
    EXPECT_EQ(names.last(), "wkmsg");
    EXPECT_EQ(store.count(from(st::ctm)), 1);
    EXPECT_TRUE(store.integrityFaults().isEmpty());

    // Unlike the update from "NEW", this leaves no blank counter rows and no account kinds.
    DataCare(installation).maintain(true);
    for (const Table* table : allTables())
        EXPECT_FALSE(store.exists(from(*table))) << table->tableName();
}

TEST_F(DataCareTest, SoleUseKeepsOtherStartsWaitingAndAnOpenTableKeepsItOut)
{
    // The second process opens the installation for itself, holds sole use while it takes a
    // snapshot, and keeps it until the test tells it to go on. The first await below makes sure
    // sole use is held before the refusals are tried.
    SecondProcess other([&](SecondProcess& line) {
        const Workstation second = anotherWorkstation();
        const SoleUse alone = SoleUse::take(second.installation);
        makeFolder("night");
        snapshotInto(second.installation.store, folder.filePath("night"));
        line.tell();
        line.await();
    });
    ASSERT_TRUE(other.await());
    EXPECT_EQ(refusalOf([&] { refuseInSoleUse(installation); }), "W檔案使用中,系統資料維護中,請稍後再試");
    EXPECT_THAT(refusalOf([&] { DataCare(installation).maintain(false); }).toStdString(),
                HasSubstr("檔案使用中"));
    // Has to be set up before awaitSoleUse: the answer to its prompt is what releases the other
    // process, and without it the wait would not end.
    prompter.answer("系統資料維護中", Answer::Ok, [&] { other.tell(); });
    awaitSoleUse(installation);
    EXPECT_TRUE(other.succeeds());
    EXPECT_FALSE(isInSoleUse(installation));
    add(st::ctm, {{st::ctm.ctmno, "C9"}});
    EXPECT_THAT(stored(st::ctm.ctmno), ElementsAre("C1", "C9"));
    // The snapshot was taken before C9 was added, so it is compared with the row of C1 alone.
    EXPECT_EQ(everyRow(*Store::openToRead(folder.filePath("night/workshop.db")))["ctm"],
              fieldsOf(store.rows(from(st::ctm).where(st::ctm.ctmno == "C1")), st::ctm.columns()));

    // The reverse case: a table held open elsewhere keeps the emptying pass out, and the message
    // names that table.
    SecondProcess holder([&](SecondProcess& line) {
        const Workstation second = anotherWorkstation();
        const TableUse use = openfile(second.installation, st::goods);
        line.tell();
        line.await();
    });
    ASSERT_TRUE(holder.await());
    EXPECT_EQ(refusalOf([&] { DataCare(installation).maintain(true); }),
              "W本系統目前有使用使用中,請使用者離線後,再執行(goods)");
    EXPECT_EQ(store.count(from(st::goods)), 1);
}

TEST_F(DataCareTest, ARestoreOrUpdateKilledHalfWayLeavesTheOldDataOrTheNew)
{
    // Many rows make a restore or update last long enough for a kill to fall in the middle of one.
    for (int number = 0; number < 2000; ++number)
        add(st::ctm, {{st::ctm.ctmno, QString("A%1").arg(number)}, {st::ctm.ctmname, QString(40, u'舊')}});
    makeFolder("first");
    manualBackup(installation, "data", "first");
    const auto first = everyRow(store);
    // Changes the name in each customer row, so a mixture of old and new rows equals neither
    // snapshot.
    change({{st::ctm.ctmname, QString(40, u'新')}});
    makeFolder("second");
    manualBackup(installation, "data", "second");
    const auto second = everyRow(store);
    makeFolder("third");
    // Holds the same rows as "second", so an update from it adds no third valid outcome.
    snapshotInto(store, folder.filePath("third"));

    for (int round = 0; round < 6; ++round) {
        SecondProcess worker([&](SecondProcess& line) {
            Workstation other = anotherWorkstation();
            line.tell();
            // Runs until killed. Turns 0, 1 and 2 restore "first", restore "second" and update
            // from "third", then the cycle starts again.
            for (int turn = 0;; ++turn) {
                if (turn % 3 == 2)
                    updateStructure(other.installation, "third/");
                else
                    manualRestore(other.installation, turn % 3 == 0 ? "first" : "second", "data");
            }
        });
        ASSERT_TRUE(worker.await());
        // Waits 20 to 219 ms, so the rounds strike at different points of the work.
        QThread::msleep(20 + QRandomGenerator::global()->bounded(200));
        worker.kill();
        // A fresh start on the files the killed process left must be able to open them before the
        // rows are judged.
        const Workstation after = anotherWorkstation();
        const auto found = everyRow(after.installation.store);
        // The update adds the phrase group and the restore does not, so phmst may rightly differ
        // and is left out on each side.
        auto withoutGroups = found;
        withoutGroups.erase("phmst");
        auto firstRows = first, secondRows = second;
        firstRows.erase("phmst");
        secondRows.erase("phmst");
        EXPECT_TRUE(withoutGroups == firstRows || withoutGroups == secondRows) << "round " << round;
        EXPECT_TRUE(after.installation.store.integrityFaults().isEmpty());
    }
}

TEST_F(DataCareTest, TheWeekdayBackupReplacesTheDaysCopyWhole)
{
    settings._xBkdir = folder.filePath("backups") + "\\";
    writeFile("rpt/own.frx", "layout");
    writeFile("prg/Scr_ctm.prg", "script");
    // The backup folder does not exist yet, and Yes lets the backup create it. The second run
    // needs no answer because the folder is there by then.
    prompter.answer("備份目錄不存", Answer::Yes);
    EXPECT_TRUE(backup7(installation));
    const QString day = folder.filePath("backups/VX_DAR70/3"); // 1 May 2024 is a Wednesday
    EXPECT_EQ(weekdayFolder(installation, 3), day);
    EXPECT_EQ(readFile(day + "/rpt/own.frx"), "layout");
    EXPECT_EQ(readFile(day + "/prg/Scr_ctm.prg"), "script");
    EXPECT_TRUE(QFile::exists(day + "/sysinit.ovl"));
    EXPECT_EQ(everyRow(*Store::openToRead(day + "/data/workshop.db")), everyRow(store));
    EXPECT_TRUE(QDir(folder.filePath("backups/VX_DAR70/7")).exists());
    EXPECT_THAT(prompter.takeMessages(), testing::Contains("備份完成,請離開系統,重新進入!"));

    // One file vanishes from the source and a stray one appears in the copy. Both must be gone
    // after the next run, which a backup that merely copied over the old files would not achieve.
    QFile::remove(folder.filePath("rpt/own.frx"));
    // writeFile takes a path relative to the test folder, so the folder's path and the slash after
    // it are cut off, leaving "backups/VX_DAR70/3".
    writeFile(day.mid(folder.path().size() + 1) + "/data/stale.txt", "old");
    EXPECT_TRUE(backup7(installation));
    EXPECT_FALSE(QFile::exists(day + "/rpt/own.frx"));
    EXPECT_FALSE(QFile::exists(day + "/data/stale.txt"));
    EXPECT_EQ(QDir(folder.filePath("backups/VX_DAR70")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(),
              7);

    settings._xBkdir = folder.filePath("nowhere");
    prompter.answer("備份目錄不存", Answer::No);
    EXPECT_FALSE(backup7(installation));
}

} // namespace
} // namespace workshop
