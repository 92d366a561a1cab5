/*
 * Turns a server's answer into rows of a local table, converting the values whose type differs
 * from the column's.
 */
#include "common/server/server_rows.h"

namespace workshop {
namespace {

/// Servers keep truth as numbers and dates as texts, in many tables.
Value convertedFor(const Column& column, const Value& value)
{
    if (value.index() == column.blank().index())
        return value;
    const QString text = toText(value);
    if (column.isText())
        return text;
    // "T" becomes 1, so that a truth value survives in a numeric column.
    if (column.isNumeric())
        return text == "T" ? Decimal(1) : Decimal::leading(text);
    if (column.type() == ColumnType::Date)
        return Date::parse(text, DateFormat::YearMonthDay).value_or(Date());
    return text == "T" || !Decimal::leading(text).isZero();
}

} // namespace

RowSet ServerRows::as(const Table& twin) const
{
    RowSet result(twin);
    for (const std::vector<Value>& values : rows) {
        Row& row = result.append();
        // Server columns that the twin lacks are dropped; twin columns that the server lacks stay
        // as append made them.
        for (qsizetype place = 0; place < columns.size(); ++place)
            if (const Column* column = twin.findColumn(columns[place]))
                row.setValue(*column, convertedFor(*column, values[place]));
    }
    return result;
}

} // namespace workshop
