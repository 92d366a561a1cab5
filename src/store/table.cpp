/*
 * Registers a table's fields and tags as they are constructed, and fits values to a field's type,
 * width and decimals. Each constructor adds its object to lists that the table holds, so the
 * fields stand there in the order of their construction. normalised() goes through typed() first,
 * and holds() measures a rounded number against range().
 */
#include "store/table.h"

#include "core/error.h"

#include <algorithm>
#include <limits>

namespace workshop {
namespace {

/// The greatest number of so many digits; 64 bits hold 18 of them.
qint64 allNines(int digits)
{
    qint64 result = 0;
    for (int i = 0; i < std::min(digits, 18); ++i)
        result = result * 10 + 9;
    return result;
}

} // namespace

// The index is taken before the column joins the list, so it equals the column's position there
// and that of its blank in m_blanks.
Column::Column(Table* table, const char* name, ColumnType type, int width, int decimals)
    : m_table(table), m_name(name), m_type(type), m_width(width), m_decimals(decimals),
      m_index(static_cast<int>(table->m_columns.size()))
{
    table->m_columns.emplace_back(*this);
    table->m_columnsByName.emplace(name, this);
    table->m_blanks->push_back(blank());
}

Value Column::blank() const
{
    if (isText())
        return QString();
    if (isNumeric())
        return Decimal();
    return m_type == ColumnType::Date ? Value(Date()) : Value(false);
}

Value Column::typed(Value value) const
{
    Value ownBlank = blank();
    if (value.index() == ownBlank.index())
        return value;
    if (!isBlank(value))
        throw Error(QString("欄位 %1 的資料型態不符:%2").arg(fullName(), toText(value)));
    return ownBlank;
}

Value Column::normalised(Value value) const
{
    value = typed(std::move(value));
    if (auto* text = std::get_if<QString>(&value)) {
        // A character takes at most two bytes in Big5, so 5 characters surely fit a width of 10
        // and need no count. Trimming follows the cut, which may itself leave a blank at the end.
        if (m_width > 0 && text->size() * 2 > m_width && big5::width(*text) > m_width)
            *text = big5::left(*text, m_width);
        *text = trimmedRight(std::move(*text));
    } else if (auto* number = std::get_if<Decimal>(&value)) {
        *number = number->rounded(m_decimals);
    }
    return value;
}

bool Column::holds(const Value& value) const
{
    const auto* number = std::get_if<Decimal>(&value);
    if (!number || !isNumeric() || number->isZero())
        return true;
    // With width 8 and 2 decimals, 99999.996 rounds to 100000.00 and is refused.
    const auto [least, greatest] = range();
    const Decimal stored = number->rounded(m_decimals);
    return stored >= Decimal::fromScaled(least, m_decimals) &&
           stored <= Decimal::fromScaled(greatest, m_decimals);
}

std::pair<qint64, qint64> Column::range() const
{
    if (m_type == ColumnType::Int)
        return {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
    // The point takes one place and a minus sign another. Width 8 with 2 decimals leaves 7 digits:
    // at most 99999.99, at least -9999.99. Width 3 with 2 decimals has no place for a sign, so its
    // least is 0.
    const int digits = m_width - (m_decimals > 0);
    return {digits > m_decimals ? -allNines(digits - 1) : 0, allNines(digits)};
}

bool Column::hasSortKey() const
{
    return m_type == ColumnType::Text && std::ranges::any_of(m_table->tags(), [this](const Tag* tag) {
               return std::ranges::any_of(tag->columns,
                                          [this](const ColumnRef& column) { return column.get() == this; });
           });
}

QString Column::fullName() const
{
    return QString("%1.%2").arg(m_table->tableName(), m_name);
}

Tag::Tag(Table* table, const char* name, Columns columns, Kind kind)
    : name(name), columns(std::move(columns)), kind(kind)
{
    table->m_tags.push_back(this);
}

const Column* Table::findColumn(QStringView name) const
{
    // A scan, because a lookup in m_columnsByName would tell letter cases apart.
    for (const Column& column : m_columns) {
        const QLatin1String candidate(column.name());
        if (candidate.size() == name.size() && name.compare(candidate, Qt::CaseInsensitive) == 0)
            return &column;
    }
    return nullptr;
}

} // namespace workshop
