/*
 * Builds queries as values: each building method copies the query, changes one part of the copy
 * and returns it, so a chain of calls leaves its starting query untouched. Nothing is read here;
 * resultColumns and decimalsOf only work out what the rows will look like.
 */
#include "store/query.h"

#include <algorithm>

namespace workshop {

Query Query::select(Columns wanted) const
{
    Query result = *this;
    result.columns = std::move(wanted);
    return result;
}

Query Query::where(const Condition& further) const
{
    Query result = *this;
    result.condition = condition && further;
    return result;
}

Query Query::orderBy(std::vector<Order> wanted) const
{
    Query result = *this;
    result.order = std::move(wanted);
    return result;
}

Query Query::lookUp(const Column& partnerKey, const Column& ownKey) const
{
    Query result = *this;
    result.joins.push_back({partnerKey, ownKey, false});
    return result;
}

Query Query::join(const Column& partnerKey, const Column& ownKey) const
{
    Query result = *this;
    result.joins.push_back({partnerKey, ownKey, true});
    return result;
}

Query Query::distinct() const
{
    Query result = *this;
    result.isDistinct = true;
    return result;
}

Query Query::limit(int rows) const
{
    Query result = *this;
    // A negative count becomes 0, a limit of no rows; no limit at all is an empty rowLimit.
    result.rowLimit = std::max(rows, 0);
    return result;
}

Query Query::rounding(const Field<Decimal>& number, int decimals) const
{
    Query result = *this;
    // An earlier rounding of the column goes first, or decimalsOf would still find that one. For a
    // field of 4 decimals, 6 is kept as 4 and -1 as 0.
    std::erase_if(result.roundings, [&](const auto& each) { return each.first.get() == &number; });
    result.roundings.emplace_back(number, std::clamp(decimals, 0, number.decimals()));
    return result;
}

int Query::decimalsOf(const Column& number) const
{
    for (const auto& [column, decimals] : roundings)
        if (column.get() == &number)
            return decimals;
    return number.decimals();
}

Columns Query::resultColumns() const
{
    if (!columns.empty())
        return columns;
    Columns all = table->columns();
    // The table's own columns stay in front, where Row::find meets them at their index.
    for (const Join& partner : joins)
        std::ranges::copy(partner.partnerKey->table().columns(), std::back_inserter(all));
    return all;
}

} // namespace workshop
