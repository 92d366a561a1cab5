/*
 * Checks the repair of table and memo file headers, the reading of the maintenance window's text,
 * and the console and pass that carry it out. Damaged files are built in memory by tableFile,
 * written to the test folder, repaired there and read back as bytes or through countIn. The
 * console reaches the same header repairs by name and also runs SQL on the store, while the "#"
 * form goes through maintenanceTextOf to runPass.
 */
#include "admin/rules/maintenance_headers.h"
#include "admin/rules/maintenance_pass.h"
#include "common/dbf.h"
#include "common/files.h"
#include "schema/trade/customers.h"
#include "support/installation_test.h"

#include <QtEndian>

namespace workshop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Maintenance = InstallationTest;

/// A table file of `records` records of 10 bytes, whose header counts `counted`, with `extra` bytes after the
/// last record.
QByteArray tableFile(int records, quint32 counted, int extra = 0, char type = 0x30)
{
    // Nine bytes of text and the leading deletion flag that each dbf record carries make the 10
    // bytes.
    dbf::Table table({{"name", dbf::type::text, 9}});
    for (int row = 0; row < records; ++row)
        table.append();
    QByteArray bytes = table.toBytes();
    bytes.chop(1); // the end mark
    bytes[0] = type;
    // The record count is a 32-bit little-endian number at offset 4 of the header. Writing it here
    // makes it disagree with the records that follow.
    qToLittleEndian<quint32>(counted, bytes.data() + 4);
    // With the end mark cut off above, `extra` alone decides what follows the last record; 1 gives
    // the usual single 0x1a.
    return bytes + QByteArray(extra, '\x1a');
}

quint32 countIn(const QString& path)
{
    return dbf::readHeader(readFile(path)).records;
}

TEST_F(Maintenance, TheHeaderRepairsCountWholeRecordsAndWriteOnlyWhatIsWrong)
{
    const QString right = writeFile("right.dbf", tableFile(3, 3, 1));
    EXPECT_EQ(UFIXDBF(right), 0);
    EXPECT_EQ(FixTable(installation, right, false, true), 0);
    EXPECT_EQ(prompter.takeMessages().last(), "共修覆    0個錯誤,修覆完成");
    // A correct file stays the same byte for byte, its end mark included, which is not counted as
    // a record.
    EXPECT_EQ(readFile(right), tableFile(3, 3, 1));

    // 70000 is 0x00011170, stored low byte first as 70 11 01 00. The count is large enough to need
    // the third byte. The result 48 equals 0x30, the type byte tableFile writes by default, while
    // a correct file gives 0.
    const QString many = writeFile("many.dbf", tableFile(70000, 60000));
    EXPECT_EQ(UFIXDBF(many), 48);
    EXPECT_EQ(readFile(many).mid(4, 4), QByteArray::fromHex("70110100"));

    // 0x31 is a known type, which the repair keeps.
    const QString typed = writeFile("typed.dbf", tableFile(2, 5, 0, 0x31));
    EXPECT_EQ(FixTable(installation, typed, true, false), 1);
    EXPECT_EQ(readFile(typed).at(0), 0x31);
    EXPECT_EQ(countIn(typed), 2u);
    // The .FIX file is the table as it was before the repair, so it still has the wrong count of
    // 5.
    EXPECT_EQ(countIn(folder.filePath("typed.FIX")), 5u);
    const QString unknown = writeFile("unknown.dbf", tableFile(2, 2, 0, 0x07));
    // Must come before FixTable: UFIXDBF refuses an unknown type, while FixTable replaces it with
    // 0x30 and counts that as one correction.
    EXPECT_EQ(UFIXDBF(unknown), fixResult::unknownType);
    EXPECT_EQ(FixTable(installation, unknown, false, false), 1);
    EXPECT_EQ(readFile(unknown).at(0), 0x30);

    QByteArray noLength = tableFile(2, 9);
    // The record length is the 16-bit number at offset 10. With 0 there, whole records cannot be
    // counted, so both repairs give up and leave the bytes alone.
    qToLittleEndian<quint16>(0, noLength.data() + 10);
    const QString broken = writeFile("broken.dbf", noLength);
    EXPECT_EQ(UFIXDBF(broken), fixResult::badRecordLength);
    EXPECT_EQ(FixTable(installation, broken, false, false), -3);
    EXPECT_EQ(readFile(broken), noLength);
    EXPECT_EQ(UFIXDBF(writeFile("small.dbf", QByteArray(64, '\x03'))), fixResult::tooSmall);
    EXPECT_EQ(UFIXDBF(folder.filePath("none.dbf")), -2);
    EXPECT_EQ(FixTable(installation, folder.filePath("none.dbf"), false, false), -2);
    // An empty name makes FixTable ask for a file, and a cancelled choice gives -1.
    prompter.answerFile(std::nullopt);
    EXPECT_EQ(FixTable(installation, "", false, false), -1);

    // A memo header holds the next free block in bytes 0 to 3 and the block size in bytes 6 and 7,
    // high byte first. 6400 bytes in blocks of 64 make 100, which is 0x64.
    QByteArray memo(6400, '\0');
    memo[7] = 64;
    const QString memoFile = writeFile("notes.fpt", memo);
    EXPECT_EQ(UFIXFPT(memoFile), 0);
    EXPECT_EQ(readFile(memoFile).left(8), QByteArray::fromHex("0000006400000040"));
    memo[7] = 0; // a block size of 0 counts as 1
    EXPECT_EQ(UFIXFPT(writeFile("zero.fpt", memo)), 0);
    EXPECT_EQ(UnMSBLSB(readFile(folder.filePath("zero.fpt")).left(4)), 6400);
    const QString shortMemo = writeFile("short.fpt", "abc");
    EXPECT_EQ(UFIXFPT(shortMemo), fixResult::tooSmall);
    EXPECT_EQ(readFile(shortMemo), "abc");

    // The Word pair puts the low byte first, 300 = 0x012c as 2c 01, and the MSBLSB pair the high
    // byte first. A single byte is read as the low one.
    EXPECT_EQ(Dec2Word(300), QByteArray::fromHex("2c01"));
    EXPECT_EQ(Word2Dec(QByteArray::fromHex("2c01")), 300);
    EXPECT_EQ(Word2Dec("\x05"), 5);
    EXPECT_EQ(ToMSBLSB(70000, 4), QByteArray::fromHex("00011170"));
    EXPECT_EQ(UnMSBLSB(QByteArray::fromHex("00011170")), 70000);
}

TEST_F(Maintenance, TheWindowsTextChoosesTheWork)
{
    // "@" at the front sends the rest to the console, and "#" needs both a table name and an "@".
    // ZAP counts in capitals alone, with blanks around it ignored; the other texts, folder names
    // included, are Plain.
    const struct {
        const char* text;
        MaintenanceText::Kind kind;
        const char* table;
        const char* command;
    } cases[] = {
        {"@DELETE FROM ctm", MaintenanceText::Console, "", "DELETE FROM ctm"},
        {" ZAP ", MaintenanceText::Empty, "", ""},
        {"zap", MaintenanceText::Plain, "", ""},
        {"#CTM@DELETE FROM ctm", MaintenanceText::OneTable, "CTM", "DELETE FROM ctm"},
        {"#CTM", MaintenanceText::Plain, "", ""},
        {"#@DELETE FROM ctm", MaintenanceText::Plain, "", ""},
        {"BAK\\", MaintenanceText::Plain, "", ""},
    };
    for (const auto& one : cases) {
        const MaintenanceText text = maintenanceTextOf(one.text);
        EXPECT_EQ(text.kind, one.kind) << one.text;
        EXPECT_EQ(text.table, one.table) << one.text;
        EXPECT_EQ(text.command, one.command) << one.text;
    }
}

TEST_F(Maintenance, TheConsoleWorksOnThisDataFileAlone)
{
    add(st::ctm, {{st::ctm.ctmno, "C1"}});
    add(st::ctm, {{st::ctm.ctmno, "C2"}});
    EXPECT_EQ(runConsole(installation, "quit"), "S結束資料維護");
    // The number in brackets is the count of rows changed, here just C2.
    EXPECT_EQ(runConsole(installation, "UPDATE ctm SET ctmname='大同' WHERE ctmno='C2'"),
              "S完成UPDATE ctm SET ctmname='大同' WHERE ctmno='C2' (1)指令,請繼續<@QUIT結束>");
    EXPECT_THAT(stored(st::ctm.ctmname), ElementsAre("", "大同"));

    const QString elsewhere = folder.filePath("elsewhere.db");
    // Commands that would reach another file, switch the journal or load code are refused, and no
    // file may appear at the other path.
    for (const QString& command : {"ATTACH '" + elsewhere + "' AS other", "VACUUM INTO '" + elsewhere + "'",
                                   QString("PRAGMA journal_mode=WAL"), QString("SELECT load_extension('x')")})
        EXPECT_THAT(refusalOf([&] { runConsole(installation, command); }).toStdString(),
                    HasSubstr("指令無法執行"))
            << command.toStdString();
    EXPECT_FALSE(QFile::exists(elsewhere));
    EXPECT_THAT(refusalOf([&] { runConsole(installation, "UFIXDBF('/etc/passwd')"); }).toStdString(),
                HasSubstr("只能修復本系統資料夾"));
    EXPECT_THAT(refusalOf([&] { runConsole(installation, "UFIXDBF('../x.dbf')"); }).toStdString(),
                HasSubstr("只能修復本系統資料夾"));

    writeFile("phone/fstatus.dbf", tableFile(1, 4));
    EXPECT_EQ(runConsole(installation, "UFIXDBF('phone\\fstatus.dbf')"),
              "S完成UFIXDBF('phone\\fstatus.dbf') = 48指令,請繼續<@QUIT結束>");
    EXPECT_EQ(countIn(folder.filePath("phone/fstatus.dbf")), 1u);

    for (const char* check :
         {"UFIXDBF('data/workshop.db')", "FixTable(data\\workshop.db)", "pragma integrity_check"})
        EXPECT_THAT(runConsole(installation, check).toStdString(), HasSubstr("檢查完成,沒有發現錯誤"))
            << check;

    // The "#" form runs its command when its table comes, the name as it is listed.
    runPass(installation, maintenanceTextOf("#ctm@DELETE FROM ctm"));
    // "ctm" does not match the listed name "CTM", so the pass goes by without running the command
    // and both rows stay.
    EXPECT_EQ(store.count(from(st::ctm)), 2);
    runPass(installation, maintenanceTextOf("#CTM@DELETE FROM ctm WHERE ctmno='C1'"));
    EXPECT_THAT(stored(st::ctm.ctmno), ElementsAre("C2"));
}

} // namespace
} // namespace workshop
