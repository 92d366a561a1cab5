// Table files of the older desktop-database format, which other programs hand over and take: the caller
// exchange table, the postal tables, the second screen's files and the ledger import. Text is Big5; a row
// can be marked deleted; columns are found by name, in any letter case.
//
// Every length and count of a file is checked before it is used. A file that does not hold together is
// reported, naming it, and left as it is.
#pragma once

#include "core/date.h"
#include "core/decimal.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace workshop::dbf {

/// The type letters that are read and written: text, number, floating number, date, logical and 4-byte
/// integer. A file may hold others (memo pointers, binary numbers, currency, date-times); their rows are
/// kept as they are, and their values can be read as raw text only.
namespace type {
inline constexpr char text = 'C';
inline constexpr char number = 'N';
inline constexpr char floating = 'F';
inline constexpr char date = 'D';
inline constexpr char logical = 'L';
inline constexpr char integer = 'I';
} // namespace type

struct Column {
    QString name; ///< up to 10 ASCII letters, digits and underscores
    char type = type::text;
    int width = 1; ///< in bytes; a Chinese character takes two
    int decimals = 0;
};

/// The header's first byte for a file without memo that the older and the newer readers both take.
inline constexpr unsigned char plainFileType = 0x03;

/// The type bytes of a table file that the format knows.
bool isKnownFileType(unsigned char type);

/// The fixed parts of a table file's header, as stored. Nothing here is checked.
struct Header {
    unsigned char fileType = 0;
    quint32 records = 0;
    quint16 headerLength = 0;
    quint16 recordLength = 0;
};
inline constexpr int headerBytes = 32;
/// The first 32 bytes as the header's fields; a shorter input gives zeros.
Header readHeader(const QByteArray& bytes);

/// A whole table in memory.
class Table {
public:
    /// An empty table with these columns. Throws Error for a name, type, width or count that the format
    /// cannot hold.
    explicit Table(std::vector<Column> columns);

    /// Throws Error, naming the file, when it cannot be read or does not hold together.
    static Table read(const QString& path);
    /// `shownName` names the file in what is thrown.
    static Table fromBytes(const QByteArray& bytes, const QString& shownName);

    /// Replaces the file whole, or throws Error and leaves it as it was.
    void write(const QString& path) const;
    QByteArray toBytes() const;

    const std::vector<Column>& columns() const { return m_columns; }
    /// The column's place, found in any letter case.
    std::optional<int> column(const QString& name) const;
    bool hasColumn(const QString& name) const { return column(name).has_value(); }

    int count() const { return static_cast<int>(m_rows.size()); }
    bool isDeleted(int row) const;
    void setDeleted(int row, bool deleted);

    /// Text without trailing blanks. A number, date or logical comes as it is written in the file, trimmed.
    /// Throws Error for a row or column that does not exist.
    QString text(int row, const QString& column) const;
    /// The value of a number, floating or integer column; 0 for a blank or unreadable value.
    Decimal number(int row, const QString& column) const;
    /// The empty date for a blank value or no such day.
    Date date(int row, const QString& column) const;
    /// True for T, t, Y and y.
    bool logical(int row, const QString& column) const;

    /// A new row of blanks, live; its place.
    int append();
    /// Text is cut to the column's width between characters. A number that does not fit, rounded to the
    /// column's decimals, throws Error, as does a value of the wrong kind for the column.
    void setText(int row, const QString& column, const QString& value);
    void setNumber(int row, const QString& column, const Decimal& value);
    void setDate(int row, const QString& column, const Date& value);
    void setLogical(int row, const QString& column, bool value);

    /// The date written into the header; the empty date when none is set.
    Date updated() const { return m_updated; }
    void setUpdated(const Date& day) { m_updated = day; }

private:
    Table() = default;
    struct Place {
        int offset = 0;
        const Column* column = nullptr;
    };
    Place place(int row, const QString& column) const;
    void put(int row, const Place& where, const QByteArray& value);
    /// Sets the columns' offsets; the record length.
    int layColumns();

    QString m_shownName;
    std::vector<Column> m_columns;
    std::vector<int> m_offsets;
    int m_recordLength = 1;
    unsigned char m_fileType = plainFileType;
    unsigned char m_codePage = 0;
    Date m_updated;
    std::vector<QByteArray> m_rows; ///< each with its deletion mark in front
};

} // namespace workshop::dbf
