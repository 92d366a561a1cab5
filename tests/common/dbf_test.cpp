/*
 * Tests reading and writing dBase tables, both through the table's own methods and byte by byte in
 * the file. postalTable supplies a file with each kind of column that can be written, and
 * foreignFile builds by hand one such as another program leaves. The damaged cases each change one
 * spot of a good file, so a refusal can be traced to that spot. Columns are found by name
 * regardless of case.
 */
#include "common/dbf.h"
#include "core/big5.h"
#include "core/error.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace workshop {
namespace {

using dbf::Column;
using dbf::Table;
namespace type = dbf::type;

/// The shape of a postal table, with one column of each kind that is written.
Table postalTable()
{
    // A column is given by name, kind, width and decimals. Date, logical and integer need no
    // width, as the format fixes it at 8, 1 and 4 bytes.
    Table table({{"zipcode", type::text, 5},
                 {"County", type::text, 7},
                 {"AMOUNT", type::number, 8, 2},
                 {"since", type::date},
                 {"open", type::logical},
                 {"serno", type::integer}});
    const int taipei = table.append();
    table.setText(taipei, "zipcode", "100");
    table.setText(taipei, "county", "臺北市中正區"); // 12 bytes into 7: three characters
    table.setNumber(taipei, "amount", -12.5_d);
    table.setDate(taipei, "since", Date(2024, 5, 1));
    table.setLogical(taipei, "open", true);
    table.setNumber(taipei, "serno", 300001);
    // This row gets a code only, so its other columns show how blank fields read back: an empty
    // date and the number 0.
    const int gone = table.append();
    table.setText(gone, "zipcode", "999");
    // Deletion is just a mark in the record. The row still counts and its text can still be read.
    table.setDeleted(gone, true);
    return table;
}

TEST(Dbf, AWrittenFileReadsBackByNameWithItsBytesWhereOtherProgramsLookForThem)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("rall1.dbf");
    // Reading back alone would not notice an error made alike in writing and reading, so the raw
    // bytes are checked further down as well.
    postalTable().write(path);

    const Table read = Table::read(path);
    ASSERT_EQ(read.count(), 2);
    EXPECT_EQ(read.text(0, "ZIPCODE"), "100");
    EXPECT_EQ(read.text(0, "county"), "臺北市");
    EXPECT_EQ(read.number(0, "amount"), -12.5_d);
    EXPECT_EQ(read.date(0, "since"), Date(2024, 5, 1));
    EXPECT_TRUE(read.logical(0, "open"));
    EXPECT_EQ(read.number(0, "serno"), 300001);
    EXPECT_FALSE(read.isDeleted(0));
    EXPECT_TRUE(read.isDeleted(1));
    EXPECT_EQ(read.text(1, "zipcode"), "999");
    EXPECT_TRUE(read.date(1, "since").isEmpty());
    EXPECT_EQ(read.number(1, "amount"), 0);

    // A header of 32 bytes, 6 descriptors and the end mark; a record of the mark and 5+7+8+8+1+4 bytes.
    const QByteArray bytes = read.toBytes();
    const dbf::Header header = dbf::readHeader(bytes);
    EXPECT_EQ(header.fileType, dbf::plainFileType);
    EXPECT_EQ(header.records, 2u);
    EXPECT_EQ(header.headerLength, 32 + 6 * 32 + 1);
    EXPECT_EQ(header.recordLength, 1 + 5 + 7 + 8 + 8 + 1 + 4);
    // 225 bytes of header, two records of 34 and one end mark make 294.
    EXPECT_EQ(bytes.size(), header.headerLength + 2 * header.recordLength + 1);
    EXPECT_EQ(bytes.back(), '\x1a');
    // The descriptor stores the name in capitals, although the table was built with zipcode.
    EXPECT_EQ(bytes.mid(32, 7), QByteArray("ZIPCODE"));
    // Positions in the record: mark 0, zipcode 1 to 5, county 6 to 12, amount 13 to 20, since 21
    // to 28, open 29, serno 30 to 33.
    const QByteArray first = bytes.mid(header.headerLength, header.recordLength);
    // The three characters take six bytes in Big5, so a blank fills the seventh. Half of a fourth
    // character must not be written there.
    EXPECT_EQ(first.left(13), " 100  " + big5::encode(u"臺北市") + " ");
    EXPECT_EQ(first.mid(13, 8), QByteArray("  -12.50"));
    EXPECT_EQ(first.mid(21, 9), QByteArray("20240501T"));
    // The integer column is binary with the lowest byte first, unlike the amount, which is written
    // as digits.
    EXPECT_EQ(qFromLittleEndian<qint32>(first.constData() + 30), 300001);
    EXPECT_EQ(bytes.at(header.headerLength + header.recordLength), '*');
}

/// A file written by another program: the newer header with its 263 bytes after the descriptors, a memo
/// column that is not read, and a mark of the end that the count leaves out.
QByteArray foreignFile(int extraBytes)
{
    // 32 + 64 + 1 + 263 = 360 bytes, which is also the header length written at offset 8.
    QByteArray bytes(32 + 2 * 32 + 1 + 263, '\0');
    bytes[0] = 0x30;
    // One record is announced. Rows come from this count and not from the file's size, so trailing
    // end marks are not taken for data.
    qToLittleEndian<quint32>(1, bytes.data() + 4);
    qToLittleEndian<quint16>(quint16(bytes.size()), bytes.data() + 8);
    // Deletion mark, telno and memo reference: 9 bytes, matching the 5 and 4 appended below.
    qToLittleEndian<quint16>(1 + 4 + 4, bytes.data() + 10);
    // Fills the descriptor at the given position: name at its start, kind at byte 11, width at
    // byte 16.
    const auto describe = [&](int at, const char* name, char kind, int width) {
        char* descriptor = bytes.data() + 32 + 32 * at;
        qstrcpy(descriptor, name);
        descriptor[11] = kind;
        descriptor[16] = char(width);
    };
    describe(0, "telno", 'C', 4);
    describe(1, "rem", 'M', 4);
    // The end mark of the descriptors, right after the second one at offset 96.
    bytes[32 + 64] = 0x0d;
    bytes += " 0912";
    bytes += QByteArray(4, '\0');
    bytes += QByteArray(extraBytes, '\x1a');
    return bytes;
}

// The memo column is known by name, but asking for its value throws. Its width still has to count,
// or the record length would not add up.
TEST(Dbf, AFileOfAnotherProgramIsReadAsItsCountSays)
{
    const Table table = Table::fromBytes(foreignFile(2), "fstatus.dbf");
    ASSERT_EQ(table.count(), 1);
    EXPECT_EQ(table.text(0, "TELNO"), "0912");
    EXPECT_TRUE(table.hasColumn("rem"));
    EXPECT_THROW(table.number(0, "rem"), Error);
    // Writing the table again keeps the longer header, including the 263 bytes.
    EXPECT_EQ(dbf::readHeader(table.toBytes()).headerLength, 32 + 64 + 1 + 263);
}

TEST(Dbf, ADamagedFileIsReportedByNameAndLeftAlone)
{
    const QByteArray sound = postalTable().toBytes();
    // Overwrites bytes in a copy of the good file without changing its length, so each case has
    // one fault and the original stays intact for the next.
    const auto with = [&](int at, QByteArray bytes) {
        return QByteArray(sound).replace(at, bytes.size(), bytes);
    };
    // Lengths in the header are 16-bit and the record count is 32-bit, lowest byte first in both.
    const auto little16 = [](int value) {
        QByteArray bytes(2, '\0');
        qToLittleEndian<quint16>(quint16(value), bytes.data());
        return bytes;
    };
    const auto little32 = [](quint32 value) {
        QByteArray bytes(4, '\0');
        qToLittleEndian<quint32>(value, bytes.data());
        return bytes;
    };
    const int headerLength = 32 + 6 * 32 + 1;
    // The good file has 294 bytes, a header of 225 and records of 34. Three records would need 225
    // + 102 = 327 bytes, and 0xffffffff times 34 does not fit in 32 bits, so the size has to be
    // worked out in a wider type.
    const struct {
        const char* fault;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"header cut short", sound.left(20)},
        {"unknown file type", with(0, "\x04")},
        {"header length below one descriptor's end", with(8, little16(32))},
        {"header length beyond the file", with(8, little16(sound.size() + 1))},
        {"record length of 0", with(10, little16(0))},
        {"record length shorter than the columns", with(10, little16(20))},
        {"descriptors without an end mark", with(32 + 6 * 32, "\x01")},
        {"a column of width 0", with(32 + 16, QByteArray(1, '\0'))},
        {"a column without a name", with(32, QByteArray(11, '\0'))},
        {"more records than the file holds", with(4, little32(3))},
        {"a count that would overflow", with(4, little32(0xffffffff))},
        {"a record without its deletion mark", with(headerLength, "#")},
    };
    QTemporaryDir folder;
    for (const auto& one : cases) {
        SCOPED_TRACE(one.fault);
        const QString path = folder.filePath("addr.dbf");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(one.bytes);
        file.close();
        try {
            Table::read(path);
            ADD_FAILURE() << "read";
        } catch (const Error& error) {
            EXPECT_TRUE(error.message().contains("addr.dbf")) << error.message().toStdString();
        }
        // The file is read again to show that the failed attempt did not alter it.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), one.bytes);
    }
    // The unchanged bytes do load, so the refusals above come from the planted faults.
    EXPECT_EQ(Table::fromBytes(sound, "addr.dbf").count(), 2);
}

TEST(Dbf, WhatAColumnCannotHoldIsRefused)
{
    Table table = postalTable();
    EXPECT_THROW(table.setNumber(0, "amount", 123456_d), Error); // 123456.00 takes 9 places
    // Rounded to two decimals this is 12345.68, which fills the eight places exactly.
    table.setNumber(0, "amount", 12345.678_d);
    EXPECT_EQ(table.text(0, "amount"), "12345.68");
    EXPECT_THROW(table.setText(0, "amount", "12"), Error);
    EXPECT_THROW(table.setNumber(0, "county", 1), Error);
    EXPECT_THROW(table.setText(0, "nosuch", "x"), Error);
    // The table has rows 0 and 1, so row 2 is out of range.
    EXPECT_THROW(table.text(2, "zipcode"), Error);
    // 2147483648 is one more than a signed 32-bit integer can hold. The cast comes before the
    // shift because shifting a plain int that far would overflow.
    EXPECT_THROW(table.setNumber(0, "serno", Decimal(qint64(1) << 31)), Error);

    // Tables refused on construction: no columns, names that are empty, too long or start with a
    // digit, widths out of range, four decimals in five places, a memo column, and two names that
    // differ by case alone.
    const std::vector<std::vector<Column>> unwritable = {
        {},
        {{"", type::text, 5}},
        {{"elevenchars", type::text, 5}},
        {{"1st", type::text, 5}},
        {{"name", type::text, 0}},
        {{"name", type::text, 255}},
        {{"qty", type::number, 21}},
        {{"qty", type::number, 5, 4}},
        {{"rem", 'M', 10}},
        {{"name", type::text, 5}, {"NAME", type::text, 5}},
    };
    for (const auto& columns : unwritable)
        EXPECT_THROW(Table{columns}, Error) << (columns.empty() ? "none" : columns[0].name.toStdString());
}

} // namespace
} // namespace workshop
