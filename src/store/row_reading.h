// How the store reads the rows of a query from a statement. For the store's own files only.
#pragma once

#include "store/connection.h"
#include "store/query.h"
#include "store/row.h"

namespace workshop {

/// How the rows of a query are read from a statement: its columns, and those that it rounds.
struct RowReading {
    explicit RowReading(const Query& query)
        : query(query), selection(query.columns.empty() && query.joins.empty()
                                      ? nullptr
                                      : std::make_shared<const Columns>(query.resultColumns())),
          columns(selection ? *selection : query.table->columns())
    {
        for (size_t place = 0; place < columns.size(); ++place)
            if (const int decimals = query.decimalsOf(columns[place]); decimals < columns[place]->decimals())
                roundings.emplace_back(place, decimals);
    }

    /// The columns' values from `place` on, each in the decimals that the query gives it.
    std::vector<Value> valuesAt(const Statement& statement, int place) const
    {
        std::vector<Value> values;
        values.reserve(columns.size());
        for (const Column& column : columns)
            values.push_back(statement.value(place++, column));
        for (const auto& [at, decimals] : roundings)
            values[at] = std::get<Decimal>(values[at]).rounded(decimals);
        return values;
    }

    /// The row whose id is at `place`, with its columns after it.
    Row rowAt(const Statement& statement, int place) const
    {
        const RowId id = query.isDistinct ? 0 : statement.integer(place++);
        return row(id, valuesAt(statement, place));
    }

    Row row(RowId id, std::vector<Value> values) const
    {
        return Row(*query.table, selection, id, std::move(values));
    }

    const Query& query;
    std::shared_ptr<const Columns> selection;
    const Columns& columns;
    std::vector<std::pair<size_t, int>> roundings;
};

} // namespace workshop
