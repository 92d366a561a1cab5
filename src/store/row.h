// A row in memory, and a list of them. Both remember what was stored, which makes them the edit buffers.
#pragma once

#include "store/table.h"

#include <functional>
#include <memory>

namespace workshop {

/// The hidden identity of a stored row, and its place in the stored order. 0 for a row not yet stored.
using RowId = qint64;

/// The values of a table's columns, or of the columns that a query selected. Cheap to copy.
/// Asking for a column that the row does not have throws Error.
class Row {
public:
    /// A new row, blank in every field.
    explicit Row(const Table& table);
    /// A row as it was read.
    Row(const Table& table, std::shared_ptr<const Columns> columns, RowId id, std::vector<Value> values);

    const Table& table() const { return *m_table; }
    const Columns& columns() const;
    bool has(const Column& column) const;
    RowId id() const { return m_id; }
    bool isNew() const { return m_id == 0; }

    template <class T>
    T operator[](const Field<T>& field) const
    {
        return Field<T>::from(value(field));
    }
    /// Cuts a text and rounds a number as the field will store it.
    template <class T>
    Row& set(const Field<T>& field, const std::type_identity_t<T>& value)
    {
        return setValue(field, Field<T>::toValue(value));
    }
    const Value& value(const Column& column) const;
    Row& setValue(const Column& column, Value value);
    /// Takes every field that `source` has under the same name and with a like type.
    Row& copyFrom(const Row& source);

    /// The value when the row was read; blank in a new row.
    Value storedValue(const Column& column) const;
    bool isChanged(const Column& column) const;
    bool isChanged() const;
    /// Back to the stored values.
    void revert();
    /// The same values as a row that is not stored yet.
    Row asNew() const;

private:
    std::optional<size_t> find(const Column& column) const;
    size_t placeOf(const Column& column) const;
    const Column* columnNamed(std::string_view name) const;

    const Table* m_table;
    std::shared_ptr<const Columns> m_columns; ///< null: exactly the table's
    RowId m_id = 0;
    std::shared_ptr<std::vector<Value>> m_stored;
    std::shared_ptr<std::vector<Value>> m_values; ///< copied on the first write
};

/// Rows in order: the result of a query, the lines of a document while they are edited, the rows of a report.
class RowSet {
public:
    explicit RowSet(const Table& table, std::vector<Row> rows = {});

    const Table& table() const { return *m_table; }
    int size() const { return static_cast<int>(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    Row& operator[](int index) { return m_rows.at(index); }
    const Row& operator[](int index) const { return m_rows.at(index); }
    auto begin() { return m_rows.begin(); }
    auto end() { return m_rows.end(); }
    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }

    /// A reference into the set lasts until the next row is added or removed.
    Row& append();
    Row& append(Row row);
    Row& insert(int index, Row row);
    void remove(int index);
    void removeIf(const std::function<bool(const Row&)>& condition);
    void clear();
    /// Stable; text in Big5 order.
    void sortBy(const Columns& columns, bool descending = false);
    Decimal sum(const Field<Decimal>& field) const;

    /// The stored rows that were taken out, which writing the set deletes.
    const std::vector<Row>& removed() const { return m_removed; }
    bool isChanged() const;
    /// Back to the rows that the set was made with.
    void revert();

private:
    const Table* m_table;
    std::vector<Row> m_rows;
    std::vector<Row> m_removed;
    std::vector<Row> m_original;
};

/// Puts the next stretch of a long list's rows after those read so far; false once the last are read.
using RowFeed = std::function<bool(RowSet& rows)>;

/// Reads whatever rows the feed has left onto `rows`, and lets it go.
inline void readAll(RowFeed& feed, RowSet& rows)
{
    while (feed && feed(rows))
        ;
    feed = {};
}

} // namespace workshop
