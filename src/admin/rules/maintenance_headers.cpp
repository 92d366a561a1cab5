/*
 * Repairs the headers of table and memo files in place. For a table, the record count stored in
 * the header is compared with the number of whole records that the file's size holds, and
 * rewritten when they differ; for a memo file, the block number at the start is computed afresh
 * from the size. One table repair reports only by its result, the other can also ask for the file,
 * keep a copy and show messages. The byte converters at the end turn numbers into header bytes and
 * back.
 */
#include "admin/rules/maintenance_headers.h"

#include "common/dbf.h"
#include "common/installation.h"

#include <QFile>
#include <QtEndian>

namespace workshop {
namespace {

/// The negated error of a failed opening, as the system numbers them.
int openingError(const QFile& file)
{
    // A file that exists but does not open gives -5, like missing permission; a missing one gives
    // -2.
    switch (file.error()) {
    case QFileDevice::OpenError:
        return file.exists() ? -5 : -2;
    case QFileDevice::PermissionsError:
        return -5;
    default:
        return -2;
    }
}

struct Counted {
    quint32 stored = 0;
    quint32 whole = 0;
};

/// The stored count and the whole records that the file's size holds.
Counted countsOf(const QByteArray& header, qint64 size)
{
    const dbf::Header fields = dbf::readHeader(header);
    // With a header of 296 bytes, records of 50 and a size of 1297, 1001 bytes remain and the
    // count is 20; a closing byte or a cut-off record is dropped by the division. A size within
    // the header gives 0 instead of a negative number. Callers must have ruled out a record length
    // of 0.
    const quint32 whole =
        size > fields.headerLength ? quint32((size - fields.headerLength) / fields.recordLength) : 0;
    return {fields.records, whole};
}

void writeCount(QFile& file, quint32 count)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint32>(count, bytes.data());
    // The count takes bytes 4 to 7, lowest byte first; the rest of the header stays as it is.
    file.seek(4);
    file.write(bytes);
    file.flush();
}

} // namespace

// Gives 0 when the count already agrees. After a correction the result is the table's type byte,
// so 0x30 comes back as 48.
int UFIXDBF(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return openingError(file);
    const qint64 size = file.size();
    if (size <= 64)
        return fixResult::tooSmall;
    const QByteArray header = file.read(dbf::headerBytes);
    const dbf::Header fields = dbf::readHeader(header);
    if (!dbf::isKnownFileType(fields.fileType))
        return fixResult::unknownType;
    if (fields.headerLength <= 64 || fields.headerLength > size)
        return fixResult::badHeaderLength;
    // Must precede countsOf, which divides by this length.
    if (fields.recordLength == 0)
        return fixResult::badRecordLength;
    const Counted counts = countsOf(header, size);
    if (counts.stored == counts.whole)
        return 0;
    writeCount(file, counts.whole);
    return fields.fileType;
}

int UFIXFPT(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return openingError(file);
    const qint64 size = file.size();
    const QByteArray header = file.read(8);
    if (header.size() < 8)
        return fixResult::tooSmall;
    // Bytes 6 and 7 hold the block size, highest byte first. A stored 0 is taken as 1 to avoid
    // dividing by zero.
    const int blockSize = std::max<int>(1, qFromBigEndian<quint16>(header.constData() + 6));
    // A file of 1024 bytes with blocks of 64 gets 16, written as 0, 0, 0, 16; then come two zero
    // bytes and the block size as it was stored.
    QByteArray bytes = ToMSBLSB(size / blockSize, 4) + QByteArray(2, '\0') + header.mid(6, 2);
    file.seek(0);
    file.write(bytes);
    return 0;
}

// Returns the number of corrections, 0 to 2, or a negative number: -1 without a path, -2 when the
// file does not open, -3 when the header is too damaged to use.
int FixTable(Installation& installation, QString path, bool backup, bool display)
{
    const auto say = [&](const char* chinese, const char* english) {
        if (display)
            installation.msgbox(installation.wording(chinese, english));
    };
    if (path.trimmed().isEmpty())
        path =
            installation.prompter
                .fileToOpen({.title = installation.wording("選擇需要修復的表格", "Select need to fix table"),
                             .filter = installation.wording("表格名稱 (*)", "Table name (*)"),
                             .button = installation.wording("選定", "Select")})
                .value_or(QString());
    if (path.trimmed().isEmpty())
        return -1;
    if (backup) {
        // Swaps the last four characters, so "A.DBF" is kept as "A.FIX". An earlier copy is
        // removed first because QFile::copy does not overwrite. This happens before any repair, so
        // the copy shows the file as it was.
        const QString copy = path.left(path.size() - 4) + ".FIX";
        QFile::remove(copy);
        QFile::copy(path, copy);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
        say("W表格開啟確誤!", "WTable open error!");
        return -2;
    }
    if (display)
        installation.msgbox("D" +
                            installation.wording("------開始檢查文件錯誤\n1、檢查文件類型字節",
                                                 "------Start check the file error\n1、check file type"));
    const qint64 size = file.size();
    const QByteArray header = file.read(dbf::headerBytes);
    const dbf::Header fields = dbf::readHeader(header);
    // A header whose lengths cannot be trusted would have its count computed from nonsense.
    if (header.size() < dbf::headerBytes || fields.recordLength == 0 ||
        fields.headerLength <= dbf::headerBytes || fields.headerLength > size) {
        say("W表格表頭已損壞,無法修復,檔案未變更", "WThe table header is damaged and was left as it is");
        return -3;
    }
    int fixes = 0;
    if (!dbf::isKnownFileType(fields.fileType)) {
        file.seek(0);
        // Overwrites the first byte alone; the count is checked afterwards from the header already
        // read.
        file.write(QByteArray(1, char(0x30)));
        ++fixes;
    }
    const Counted counts = countsOf(header, size);
    if (counts.stored != counts.whole) {
        say("D 2、檢查表記錄數目     錯誤！！已修復！",
            "D 2、Check the number of table records     error！！fiexed！");
        writeCount(file, counts.whole);
        ++fixes;
    } else {
        say("D 2、檢查表記錄數目     正常", "D 2、Check the number of table records     normal");
    }
    file.close();
    if (display)
        installation.msgbox(installation.wording("S共修覆", "STotal fiexed") +
                            QString::number(fixes).rightJustified(5) +
                            installation.wording("個錯誤,修覆完成", "errors,revised cover is complete"));
    return fixes;
}

// Lowest byte first: 1000 is 3 * 256 + 232 and gives the bytes 232, 3. Two bytes hold 0 to 65535.
QByteArray Dec2Word(int number)
{
    QByteArray bytes(2, '\0');
    bytes[0] = char(number % 256);
    bytes[1] = char(number / 256);
    return bytes;
}

int Word2Dec(const QByteArray& bytes)
{
    // A missing byte counts as 0, and bytes after the second are ignored.
    const auto byte = [&](int at) {
        return at < bytes.size() ? int(static_cast<unsigned char>(bytes[at])) : 0;
    };
    return byte(0) + byte(1) * 256;
}

qint64 UnMSBLSB(const QByteArray& bytes)
{
    qint64 value = 0;
    // Highest byte first, so the bytes 1, 2 give 258. Without the unsigned cast, a byte from 128
    // up could count as negative.
    for (const char byte : bytes)
        value = value * 256 + static_cast<unsigned char>(byte);
    return value;
}

QByteArray ToMSBLSB(qint64 number, int count)
{
    // Filled from the last byte backwards: 258 in four bytes is 0, 0, 1, 2. In one byte only the 2
    // remains, since higher parts that do not fit are dropped. A count below 1 still gives one
    // byte.
    QByteArray bytes(std::max(count, 1), '\0');
    for (qsizetype at = bytes.size() - 1; at >= 0; --at, number /= 256)
        bytes[at] = char(number % 256);
    return bytes;
}

} // namespace workshop
