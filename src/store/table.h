// How a table is declared: its fields, with their types and widths, and its index tags.
#pragma once

#include "core/value.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace workshop {

class Table;

enum class ColumnType { Code, Text, Memo, Number, Int, Date, Logical };

/// A field of a table, whatever its type. Columns are compared by address.
class Column {
public:
    Column(const Column&) = delete;

    const Table& table() const { return *m_table; }
    const char* name() const { return m_name; }
    ColumnType type() const { return m_type; }
    /// Big5 bytes of a text; places of a number, its sign and point included. 0 for a memo.
    int width() const { return m_width; }
    int decimals() const { return m_decimals; }
    /// Its place in the table, from 0.
    int index() const { return m_index; }

    bool isText() const { return m_type <= ColumnType::Memo; }
    /// A text in Big5 order that a tag covers. The file keeps it a second time, hidden, as the bytes of its
    /// order, so that an ordinary index serves a list in that order and no collation is needed to check it.
    bool hasSortKey() const;
    /// The name of that hidden column: "_ctmname".
    std::string sortKeyName() const { return std::string("_") + m_name; }
    bool isNumeric() const { return m_type == ColumnType::Number || m_type == ColumnType::Int; }
    Value blank() const;
    /// A blank of any type becomes this field's blank; any other value of the wrong type throws Error.
    Value typed(Value value) const;
    /// The value as the field keeps it: text cut and without trailing blanks, a number rounded.
    Value normalised(Value value) const;
    /// False for a number that is too wide.
    bool holds(const Value& value) const;
    /// The least and the greatest number that it holds, counted in its last decimal.
    std::pair<qint64, qint64> range() const;
    /// "orvitem.price", for messages.
    QString fullName() const;
    /// The pattern that a code is typed through, such as "9999-XXX"; empty for none.
    const char* inputMask() const { return m_mask; }

protected:
    Column(Table* table, const char* name, ColumnType type, int width = 0, int decimals = 0);

private:
    const Table* m_table;
    const char* m_name;
    ColumnType m_type;
    int m_width;
    int m_decimals;
    int m_index;

protected:
    const char* m_mask = "";
};

/// A column whose values have the C++ type T.
template <class T>
class Field : public Column {
public:
    using Type = T;

    static T from(const Value& value)
    {
        if constexpr (std::is_same_v<T, int>)
            return std::get<Decimal>(value).toInt();
        else
            return std::get<T>(value);
    }
    static Value toValue(const T& value)
    {
        if constexpr (std::is_same_v<T, int>)
            return Decimal(value);
        else
            return value;
    }

protected:
    using Column::Column;
};

using TextField = Field<QString>;

/// Text that identifies something (a number, a plate). It is ordered by its bytes, as the indexes are.
struct Code : TextField {
    Code(Table* table, const char* name, int width) : Field(table, name, ColumnType::Code, width) {}
};
/// A code typed through a pattern: a 9 takes a digit, an X any character, anything else stands as it is and
/// is put in by itself. "9999-XXX" takes 1101000 as 1101-000.
struct MaskedCode : Code {
    MaskedCode(Table* table, const char* name, int width, const char* mask) : Code(table, name, width)
    {
        m_mask = mask;
    }
};
/// Text that people read. It is ordered as Big5 orders it.
struct Text : TextField {
    Text(Table* table, const char* name, int width) : Field(table, name, ColumnType::Text, width) {}
};
struct Memo : TextField {
    Memo(Table* table, const char* name) : Field(table, name, ColumnType::Memo) {}
};
/// Stored as a whole count of its last decimal, so that sums and increments are exact.
struct Number : Field<Decimal> {
    Number(Table* table, const char* name, int width, int decimals = 0)
        : Field(table, name, ColumnType::Number, width, decimals)
    {
    }
};
struct Int : Field<int> {
    Int(Table* table, const char* name) : Field(table, name, ColumnType::Int, 11) {}
};
struct Day : Field<Date> {
    Day(Table* table, const char* name) : Field(table, name, ColumnType::Date, 10) {}
};
struct Logical : Field<bool> {
    Logical(Table* table, const char* name) : Field(table, name, ColumnType::Logical, 1) {}
};

/// Lets a list of columns be written without ampersands: {ctm.ctmno, ctm.ctmname}.
class ColumnRef {
public:
    ColumnRef(const Column& column) : m_column(&column) {}
    operator const Column&() const { return *m_column; }
    const Column* operator->() const { return m_column; }
    const Column* get() const { return m_column; }

private:
    const Column* m_column;
};
using Columns = std::vector<ColumnRef>;

/// An index, declared as a member after the fields that it covers.
class Tag {
public:
    enum Kind { Ordinary, Unique };
    Tag(Table* table, const char* name, Columns columns, Kind kind = Ordinary);
    Tag(const Tag&) = delete;

    const char* const name;
    const Columns columns;
    const Kind kind;
};

/// The base of every table's declaration. A table that no database lists is just a shape for rows in
/// memory, such as those of a report.
class Table {
public:
    explicit Table(const char* name) : m_name(name) {}
    Table(const Table&) = delete;

    const char* tableName() const { return m_name; }
    const Columns& columns() const { return m_columns; }
    const std::vector<const Tag*>& tags() const { return m_tags; }
    /// By name, in any letter case; null when there is none.
    const Column* findColumn(QStringView name) const;

private:
    friend class Column;
    friend class Row;
    friend class Tag;
    const char* m_name;
    Columns m_columns;
    std::vector<const Tag*> m_tags;
    std::unordered_map<std::string_view, const Column*> m_columnsByName;
    /// Shared by every new row until it is written to.
    std::shared_ptr<std::vector<Value>> m_blanks = std::make_shared<std::vector<Value>>();
};

} // namespace workshop
