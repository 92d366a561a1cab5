/*
 * Keeps rows together with the values they were read with, so that edits can be detected and
 * undone. A row points to two value lists, stored and current, which are one shared list until
 * setValue copies it for the first real change. A RowSet does the like for a list: it holds its
 * original rows for revert, and the stored rows taken out of it.
 */
#include "store/row.h"

#include "core/error.h"

namespace workshop {

Row::Row(const Table& table) : m_table(&table), m_stored(table.m_blanks), m_values(m_stored) {}

Row::Row(const Table& table, std::shared_ptr<const Columns> columns, RowId id, std::vector<Value> values)
    : m_table(&table), m_columns(std::move(columns)), m_id(id),
      m_stored(std::make_shared<std::vector<Value>>(std::move(values))), m_values(m_stored)
{
}

const Columns& Row::columns() const
{
    return m_columns ? *m_columns : m_table->columns();
}

std::optional<size_t> Row::find(const Column& column) const
{
    const Columns& own = columns();
    const size_t usual = column.index();
    // The index is a place in the column's own table, so the guess is checked by address. For a
    // partner's column with index 2, place 2 holds another column and the search below finds the
    // real place.
    if (usual < own.size() && own[usual].get() == &column)
        return usual;
    const auto found = std::ranges::find(own, &column, &ColumnRef::get);
    return found == own.end() ? std::nullopt : std::optional<size_t>(found - own.begin());
}

size_t Row::placeOf(const Column& column) const
{
    if (const auto place = find(column))
        return *place;
    throw Error(QString("%1 的資料列沒有欄位 %2").arg(m_table->tableName(), column.fullName()));
}

/// A column of the row's own table goes before a partner's of the same name.
const Column* Row::columnNamed(std::string_view name) const
{
    const auto own = m_table->m_columnsByName.find(name);
    if (own != m_table->m_columnsByName.end() && has(*own->second))
        return own->second;
    if (m_columns)
        for (const Column& column : *m_columns)
            if (column.name() == name)
                return &column;
    return nullptr;
}

bool Row::has(const Column& column) const
{
    return find(column).has_value();
}

const Value& Row::value(const Column& column) const
{
    return (*m_values)[placeOf(column)];
}

Row& Row::setValue(const Column& column, Value value)
{
    const size_t place = placeOf(column);
    // Normalised before the comparison, so that a value which comes out the same makes neither a
    // change nor a copy.
    value = column.normalised(std::move(value));
    if (value == (*m_values)[place])
        return *this;
    // The list may be shared with m_stored, with copies of this row or with the table's blanks;
    // writing in place would change them too.
    if (m_values.use_count() > 1)
        m_values = std::make_shared<std::vector<Value>>(*m_values);
    (*m_values)[place] = std::move(value);
    return *this;
}

Row& Row::copyFrom(const Row& source)
{
    for (const Column& column : columns()) {
        // A partner's column that both rows have is matched by identity; by name, columnNamed
        // would prefer the source's own column.
        const bool isShared = &column.table() != m_table && source.has(column);
        const Column* namesake = isShared ? &column : source.columnNamed(column.name());
        if (namesake && source.value(*namesake).index() == value(column).index())
            setValue(column, source.value(*namesake));
    }
    return *this;
}

Value Row::storedValue(const Column& column) const
{
    return (*m_stored)[placeOf(column)];
}

bool Row::isChanged(const Column& column) const
{
    const size_t place = placeOf(column);
    return m_values != m_stored && (*m_values)[place] != (*m_stored)[place];
}

bool Row::isChanged() const
{
    return m_values != m_stored && *m_values != *m_stored;
}

void Row::revert()
{
    m_values = m_stored;
}

Row Row::asNew() const
{
    Row result = *this;
    result.m_id = 0;
    // With blanks as the stored values, isChanged reports the fields that are not blank. Selected
    // columns need a fresh list, since the old one is still shared with this row.
    result.m_stored = m_columns ? std::make_shared<std::vector<Value>>() : m_table->m_blanks;
    if (m_columns)
        for (const Column& column : *m_columns)
            result.m_stored->push_back(column.blank());
    return result;
}

RowSet::RowSet(const Table& table, std::vector<Row> rows)
    : m_table(&table), m_rows(std::move(rows)), m_original(m_rows)
{
}

Row& RowSet::append()
{
    return append(Row(*m_table));
}

Row& RowSet::append(Row row)
{
    return insert(size(), std::move(row));
}

Row& RowSet::insert(int index, Row row)
{
    // A row that is taken out and put back has only moved.
    if (!row.isNew())
        std::erase_if(m_removed, [&](const Row& removed) { return removed.id() == row.id(); });
    return *m_rows.insert(m_rows.begin() + std::clamp(index, 0, size()), std::move(row));
}

void RowSet::remove(int index)
{
    if (!m_rows.at(index).isNew())
        m_removed.push_back(m_rows[index]);
    m_rows.erase(m_rows.begin() + index);
}

void RowSet::removeIf(const std::function<bool(const Row&)>& condition)
{
    // Rows that stay move to the front and both groups keep their order: taking the even ones out
    // of 1, 2, 3, 4 gives 1, 3 and then 2, 4.
    const auto leaving = std::ranges::stable_partition(m_rows, std::not_fn(condition));
    std::ranges::copy_if(leaving, std::back_inserter(m_removed), std::not_fn(&Row::isNew));
    m_rows.erase(leaving.begin(), leaving.end());
}

void RowSet::clear()
{
    removeIf([](const Row&) { return true; });
}

void RowSet::sortBy(const Columns& columns, bool descending)
{
    std::ranges::stable_sort(m_rows, [&](const Row& left, const Row& right) {
        // The first column that differs decides; rows equal in all of them keep their order, even
        // when descending.
        for (const Column& column : columns)
            if (const int order = compare(left.value(column), right.value(column)))
                return descending ? order > 0 : order < 0;
        return false;
    });
}

Decimal RowSet::sum(const Field<Decimal>& field) const
{
    Decimal total;
    for (const Row& row : m_rows)
        total += row[field];
    return total;
}

bool RowSet::isChanged() const
{
    // The sizes are compared because a new row leaves no trace in m_removed when taken out. A
    // different order alone does not count as a change.
    return !m_removed.empty() || m_rows.size() != m_original.size() ||
           std::ranges::any_of(m_rows, [](const Row& row) { return row.isNew() || row.isChanged(); });
}

void RowSet::revert()
{
    m_rows = m_original;
    m_removed.clear();
}

} // namespace workshop
