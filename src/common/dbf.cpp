/*
 * Reads a whole DBF table into memory, lets its records be read and changed by row number and
 * column name, and builds the file's bytes again. fromBytes checks the header, the column
 * descriptors and each record's mark, and throws rather than return part of a table. Records stay
 * as raw bytes: the getters and setters convert one field at a time, at the offset that `place`
 * finds for it. Changes stay in memory until write is called.
 */
#include "common/dbf.h"

#include "common/files.h"
#include "core/big5.h"
#include "core/error.h"

#include <QDir>
#include <QtEndian>
#include <algorithm>
#include <array>

namespace workshop::dbf {
namespace {

constexpr int descriptorBytes = 32;
constexpr char headerEnd = 0x0d;
// Written after the last record; reading does not ask for it.
constexpr char fileEnd = 0x1a;
constexpr char liveMark = ' ';
constexpr char deletedMark = '*';
/// The header's mark for code page 950, Traditional Chinese.
constexpr unsigned char big5CodePage = 0x78;
constexpr int maximumRecordLength = 65535;

Error damaged(const QString& shownName, const QString& what)
{
    return Error(
        QString("表格檔 %1 已損壞 (%2), 未做任何變更").arg(QDir::toNativeSeparators(shownName), what));
}

bool isNameCharacter(QChar character)
{
    return character.isDigit() || character == '_' || (character.unicode() < 128 && character.isLetter());
}

// Zero means that the type has no width of its own, and the column's stated width counts.
int fixedWidth(char type)
{
    switch (type) {
    case type::date:
        return 8;
    case type::logical:
        return 1;
    case type::integer:
        return 4;
    default:
        return 0;
    }
}

bool isWritable(char type)
{
    return type == type::text || type == type::number || type == type::floating || fixedWidth(type) > 0;
}

// The low byte comes first: 0x41 0x01 is 321. The caller must see to it that both bytes are there.
quint16 little16(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

} // namespace

bool isKnownFileType(unsigned char type)
{
    static constexpr std::array<unsigned char, 12> known{0x02, 0x03, 0x30, 0x31, 0x32, 0x43,
                                                         0x63, 0x83, 0x8b, 0xcb, 0xf5, 0xfb};
    return std::ranges::find(known, type) != known.end();
}

Header readHeader(const QByteArray& bytes)
{
    Header header;
    // Too few bytes give a header with its default values, not an error.
    if (bytes.size() < headerBytes)
        return header;
    header.fileType = static_cast<unsigned char>(bytes[0]);
    header.records = qFromLittleEndian<quint32>(bytes.constData() + 4);
    header.headerLength = little16(bytes, 8);
    header.recordLength = little16(bytes, 10);
    return header;
}

Table::Table(std::vector<Column> columns) : m_columns(std::move(columns)), m_codePage(big5CodePage)
{
    m_shownName = "(新表格)";
    for (Column& column : m_columns) {
        column.name = column.name.toUpper();
        // A date, logical or integer column gets its width here, whatever the caller gave, and so
        // passes the width check below.
        if (const int fixed = fixedWidth(column.type))
            column.width = fixed;
        // The test for an empty name must come first, because the last one looks at the first
        // character.
        const bool named = !column.name.isEmpty() && column.name.size() <= 10 &&
                           std::ranges::all_of(column.name, isNameCharacter) && !column.name[0].isDigit();
        if (!named)
            throw Error(QString("表格欄位名稱 %1 不適用").arg(column.name));
        if (!isWritable(column.type))
            throw Error(QString("表格欄位 %1 的型態 %2 無法寫入").arg(column.name, QChar(column.type)));
        const bool numeric = column.type == type::number || column.type == type::floating;
        const int widest = column.type == type::text ? 254 : numeric ? 20 : column.width;
        if (column.width < 1 || column.width > widest)
            throw Error(QString("表格欄位 %1 的寬度 %2 不適用").arg(column.name).arg(column.width));
        // Decimals need room for the point and a digit before it: a number 5 wide takes at most 3,
        // as in 0.123.
        if (!numeric)
            column.decimals = 0;
        else if (column.decimals < 0 || (column.decimals > 0 && column.decimals > column.width - 2))
            throw Error(QString("表格欄位 %1 的小數位數 %2 不適用").arg(column.name).arg(column.decimals));
    }
    // The names are in capitals by now, so "qty" and "QTY" clash. `column` would find only the
    // first of them.
    for (size_t one = 0; one < m_columns.size(); ++one)
        for (size_t other = 0; other < one; ++other)
            if (m_columns[one].name == m_columns[other].name)
                throw Error(QString("表格欄位名稱 %1 重複").arg(m_columns[one].name));
    if (m_columns.empty() || m_columns.size() > 255)
        throw Error("表格欄位數不適用");
    if (layColumns() > maximumRecordLength)
        throw Error("表格欄位寬度合計超過 65535");
}

int Table::layColumns()
{
    // The places follow from the widths alone: an offset stored in the file is not trusted.
    m_offsets.clear();
    // Byte 0 of a record is its deletion mark, so fields begin at 1. Widths 10 and 8 give offsets
    // 1 and 11 and a record of 19 bytes.
    m_recordLength = 1;
    for (const Column& column : m_columns) {
        m_offsets.push_back(m_recordLength);
        m_recordLength += column.width;
    }
    return m_recordLength;
}

Table Table::read(const QString& path)
{
    return fromBytes(readFile(path), path);
}

Table Table::fromBytes(const QByteArray& bytes, const QString& shownName)
{
    Table table;
    table.m_shownName = shownName;
    if (bytes.size() < headerBytes + 1)
        throw damaged(shownName, "檔案過短");
    const Header header = readHeader(bytes);
    if (!isKnownFileType(header.fileType))
        throw damaged(shownName, QString("檔案類型 0x%1 不明").arg(header.fileType, 2, 16, QChar('0')));
    table.m_fileType = header.fileType;
    table.m_codePage = static_cast<unsigned char>(bytes[29]);
    const auto byte = [&](int at) { return static_cast<unsigned char>(bytes[at]); };
    table.m_updated = Date(byte(1) + 1900, byte(2), byte(3));
    // The loop below reads up to this length without looking at the file's size again, so it must
    // lie within the bytes.
    if (header.headerLength < headerBytes + 1 || header.headerLength > bytes.size())
        throw damaged(shownName, QString("表頭長度 %1 不符").arg(header.headerLength));
    if (header.recordLength < 2)
        throw damaged(shownName, QString("記錄長度 %1 不符").arg(header.recordLength));

    // Descriptors follow one another until the end mark. The header's length is checked before
    // each byte and each descriptor is read, so a lost end mark cannot lead the loop into the
    // records.
    for (int at = headerBytes;; at += descriptorBytes) {
        if (at >= header.headerLength)
            throw damaged(shownName, "欄位說明沒有結尾");
        if (bytes[at] == headerEnd)
            break;
        if (at + descriptorBytes > header.headerLength)
            throw damaged(shownName, "欄位說明超出表頭");
        const QByteArray descriptor = bytes.mid(at, descriptorBytes);
        Column column;
        // The name ends at its first zero byte; what stands after that is left out.
        column.name = QString::fromLatin1(descriptor.left(11).split('\0').front()).trimmed().toUpper();
        column.type = descriptor[11];
        column.width = static_cast<unsigned char>(descriptor[16]);
        column.decimals = static_cast<unsigned char>(descriptor[17]);
        if (column.name.isEmpty() || column.width == 0)
            throw damaged(shownName, QString("第 %1 個欄位的名稱或寬度不符").arg(table.m_columns.size() + 1));
        table.m_columns.push_back(column);
    }
    if (table.m_columns.empty())
        throw damaged(shownName, "沒有欄位");
    if (table.layColumns() > header.recordLength)
        throw damaged(shownName, QString("欄位寬度合計超過記錄長度 %1").arg(header.recordLength));
    // The file's own record length replaces the sum of the widths, which may be smaller. Bytes
    // after the last field thus stay in each record and are written back.
    table.m_recordLength = header.recordLength;

    const qint64 room = bytes.size() - header.headerLength;
    // Multiplied in 64 bits, since a damaged record count times the length can pass 32 bits. Bytes
    // left over after the last record are allowed.
    if (qint64(header.records) * header.recordLength > room)
        throw damaged(shownName, QString("記錄數 %1 超過檔案大小").arg(header.records));
    table.m_rows.reserve(header.records);
    for (quint32 row = 0; row < header.records; ++row) {
        QByteArray record =
            bytes.mid(header.headerLength + qint64(row) * header.recordLength, header.recordLength);
        // Deleted records are loaded too and keep their row numbers; isDeleted tells them apart.
        if (record[0] != liveMark && record[0] != deletedMark)
            throw damaged(shownName, QString("第 %1 筆記錄的刪除記號不符").arg(row + 1));
        table.m_rows.push_back(std::move(record));
    }
    return table;
}

QByteArray Table::toBytes() const
{
    // Two columns take 65 bytes after the fixed part: two descriptors and the end mark. The three
    // file types named here get 263 more, which stay zero.
    const int headerLength = headerBytes + descriptorBytes * int(m_columns.size()) + 1 +
                             (m_fileType == 0x30 || m_fileType == 0x31 || m_fileType == 0x32 ? 263 : 0);
    // The header stores its own length in 16 bits, so a longer one would be cut to a wrong number.
    if (headerLength > maximumRecordLength)
        throw Error(QString("表格 %1 的欄位太多").arg(QDir::toNativeSeparators(m_shownName)));
    QByteArray bytes(headerLength, '\0');
    bytes[0] = char(m_fileType);
    if (!m_updated.isEmpty()) {
        // The year is one byte counted from 1900, as fromBytes reads it: 124 is 2024. Years
        // outside 1900 to 2155 are held to the nearest end.
        bytes[1] = char(std::clamp(m_updated.year() - 1900, 0, 255));
        bytes[2] = char(m_updated.month());
        bytes[3] = char(m_updated.day());
    }
    qToLittleEndian<quint32>(quint32(m_rows.size()), bytes.data() + 4);
    qToLittleEndian<quint16>(quint16(headerLength), bytes.data() + 8);
    qToLittleEndian<quint16>(quint16(m_recordLength), bytes.data() + 10);
    bytes[29] = char(m_codePage);
    for (size_t at = 0; at < m_columns.size(); ++at) {
        const Column& column = m_columns[at];
        char* descriptor = bytes.data() + headerBytes + descriptorBytes * int(at);
        // Ten characters at most, so that the eleventh byte stays zero and ends the name.
        const QByteArray name = column.name.toLatin1().left(10);
        std::copy(name.begin(), name.end(), descriptor);
        descriptor[11] = column.type;
        qToLittleEndian<quint32>(quint32(m_offsets[at]), descriptor + 12);
        descriptor[16] = char(column.width);
        descriptor[17] = char(column.decimals);
    }
    bytes[headerBytes + descriptorBytes * int(m_columns.size())] = headerEnd;
    bytes.reserve(headerLength + qint64(m_rows.size()) * m_recordLength + 1);
    for (const QByteArray& record : m_rows)
        bytes += record;
    bytes += fileEnd;
    return bytes;
}

void Table::write(const QString& path) const
{
    // The bytes are complete before the file is touched, so an error in toBytes leaves the old
    // file as it was.
    replaceFile(path, toBytes());
}

std::optional<int> Table::column(const QString& name) const
{
    const QString wanted = name.trimmed().toUpper();
    for (size_t at = 0; at < m_columns.size(); ++at)
        if (m_columns[at].name == wanted)
            return int(at);
    return std::nullopt;
}

Table::Place Table::place(int row, const QString& name) const
{
    if (row < 0 || row >= count())
        throw Error(
            QString("表格 %1 沒有第 %2 筆記錄").arg(QDir::toNativeSeparators(m_shownName)).arg(row + 1));
    const std::optional<int> at = column(name);
    if (!at)
        throw Error(QString("表格 %1 沒有欄位 %2").arg(QDir::toNativeSeparators(m_shownName), name));
    // The result points into `m_columns`, so it holds only as long as the columns stay as they
    // are.
    return {m_offsets[*at], &m_columns[*at]};
}

bool Table::isDeleted(int row) const
{
    if (row < 0 || row >= count())
        throw Error(
            QString("表格 %1 沒有第 %2 筆記錄").arg(QDir::toNativeSeparators(m_shownName)).arg(row + 1));
    return m_rows[row][0] == deletedMark;
}

void Table::setDeleted(int row, bool deleted)
{
    // Called for its check of the row number alone; the answer is not used.
    isDeleted(row);
    m_rows[row][0] = deleted ? deletedMark : liveMark;
}

QString Table::text(int row, const QString& name) const
{
    const Place where = place(row, name);
    const QByteArray bytes = m_rows[row].mid(where.offset, where.column->width);
    // Text loses only the blanks on its right, since those on its left may belong to it. An
    // integer is held in binary and has to be turned into digits. Other types are already written
    // as characters and are trimmed on both sides.
    switch (where.column->type) {
    case type::text:
        return trimmedRight(big5::decode(bytes));
    case type::integer:
        return QString::number(qFromLittleEndian<qint32>(bytes.constData()));
    default:
        return QString::fromLatin1(bytes).trimmed();
    }
}

Decimal Table::number(int row, const QString& name) const
{
    const Place where = place(row, name);
    if (where.column->type == type::integer)
        return qFromLittleEndian<qint32>(m_rows[row].constData() + where.offset);
    if (where.column->type != type::number && where.column->type != type::floating)
        throw Error(QString("表格欄位 %1 不是數值").arg(where.column->name));
    // A field that is blank or cannot be read as a number gives a default Decimal, not an error.
    return Decimal::parse(text(row, name)).value_or(Decimal());
}

Date Table::date(int row, const QString& name) const
{
    const QString digits = text(row, name);
    // A blank date field is trimmed to nothing and gives an empty date, which is how setDate
    // stores one. The column's type is not checked, so eight digits in a text column are read as
    // year, month and day too.
    if (digits.size() != 8)
        return {};
    return Date(digits.left(4).toInt(), digits.mid(4, 2).toInt(), digits.mid(6, 2).toInt());
}

bool Table::logical(int row, const QString& name) const
{
    const QString letter = text(row, name);
    // Everything else counts as false, a blank field included.
    return letter == "T" || letter == "t" || letter == "Y" || letter == "y";
}

int Table::append()
{
    QByteArray record(m_recordLength, ' ');
    // An integer field needs binary zeros: four blanks would read as 538976288.
    for (size_t at = 0; at < m_columns.size(); ++at)
        if (m_columns[at].type == type::integer)
            record.replace(m_offsets[at], 4, QByteArray(4, '\0'));
    m_rows.push_back(record);
    return count() - 1;
}

// `value` must be exactly as wide as the column. A shorter or longer one would change the record's
// length and shift every field after it, so the setters bring their values to width first.
void Table::put(int row, const Place& where, const QByteArray& value)
{
    m_rows[row].replace(where.offset, where.column->width, value);
}

void Table::setText(int row, const QString& name, const QString& value)
{
    const Place where = place(row, name);
    if (where.column->type != type::text)
        throw Error(QString("表格欄位 %1 不是文字").arg(where.column->name));
    put(row, where, big5::encode(big5::padRight(value, where.column->width)));
}

void Table::setNumber(int row, const QString& name, const Decimal& value)
{
    const Place where = place(row, name);
    const Column& column = *where.column;
    if (column.type == type::integer) {
        const Decimal whole = value.rounded(0);
        // Checked after rounding: 2147483647.4 becomes 2147483647 and fits, while 2147483647.6 is
        // refused. Without the check the conversion to 32 bits would store another number.
        if (whole > Decimal(std::numeric_limits<qint32>::max()) ||
            whole < Decimal(std::numeric_limits<qint32>::min()))
            throw Error(QString("數值 %1 超出表格欄位 %2 的範圍").arg(value.toString(), column.name));
        QByteArray bytes(4, '\0');
        qToLittleEndian<qint32>(qint32(whole.toScaled(0)), bytes.data());
        put(row, where, bytes);
        return;
    }
    if (column.type != type::number && column.type != type::floating)
        throw Error(QString("表格欄位 %1 不是數值").arg(column.name));
    const QString written = value.rounded(column.decimals).toString(column.decimals);
    // In a column 6 wide with 2 decimals, 123.456 becomes "123.46" and fits, but 1234.567 becomes
    // "1234.57" and is refused. The record is unchanged then, as nothing has been put yet.
    if (written.size() > column.width)
        throw Error(QString("數值 %1 超出表格欄位 %2 的寬度").arg(value.toString(), column.name));
    // Numbers stand at the right of their field, with blanks before them.
    put(row, where, written.rightJustified(column.width).toLatin1());
}

void Table::setDate(int row, const QString& name, const Date& value)
{
    const Place where = place(row, name);
    if (where.column->type != type::date)
        throw Error(QString("表格欄位 %1 不是日期").arg(where.column->name));
    put(row, where, value.isEmpty() ? QByteArray(8, ' ') : value.toDigits().toLatin1());
}

void Table::setLogical(int row, const QString& name, bool value)
{
    const Place where = place(row, name);
    if (where.column->type != type::logical)
        throw Error(QString("表格欄位 %1 不是邏輯值").arg(where.column->name));
    put(row, where, value ? "T" : "F");
}

} // namespace workshop::dbf
