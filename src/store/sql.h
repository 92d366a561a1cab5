// The text of a statement and the values bound to it, built from tables and queries. Private to the store.
#pragma once

#include "store/query.h"

#include <string>

namespace workshop {

/// The bytes of a text's order, which the file keeps as a blob.
struct SortKey {
    QByteArray bytes;
    friend bool operator==(const SortKey&, const SortKey&) = default;
};

/// A value as the file holds it: a number counted in its last decimal, UTF-8, or a text's order.
using Stored = std::variant<qint64, QByteArray, SortKey>;

/// Throws StoreError for a number that is too wide.
Stored toStored(const Column& column, const Value& value);
/// What the hidden column of a text that has a sort key holds for that text.
SortKey sortKeyOf(const Value& text);
[[noreturn]] void throwTooWide(const Column& column, const Decimal& number);

/// Where a long list stopped: the values that order its last row.
struct Bookmark {
    std::vector<Stored> values;
};

class Sql {
public:
    /// The hidden row id.
    static constexpr std::string_view id = "_id";

    Sql() = default;
    explicit Sql(std::string_view text) { *this << text; }

    Sql& operator<<(std::string_view text);
    Sql& operator<<(const Table& table);
    /// The bare name, as the left of an assignment needs it.
    Sql& operator<<(const Column& column);
    /// A placeholder with its value.
    Sql& bind(Stored value);
    Sql& idOf(const Table& table);
    /// The column with its table; a blank where `query` looks it up and finds no row.
    Sql& valueOf(const Column& column, const Query& query);
    /// What orders the column: its sort key, or else its value under the collation that orders it.
    Sql& orderOf(const Column& column, const Query& query);
    /// The value under its collation, even where the column has a sort key.
    Sql& collatedOf(const Column& column, const Query& query);
    /// The hidden column of a text that has a sort key, with its table.
    Sql& sortKeyOf(const Column& column, const Query& query);
    /// The name of that column, as the left of an assignment needs it.
    Sql& sortKeyName(const Column& column);

    /// What orders the rows, in turn: the query's own order, the ids of joined tables that it sorts by
    /// and at last the row's own id.
    struct Term {
        const Column* column; ///< null for an id
        const Table* idOf;
        bool descending;
    };
    static std::vector<Term> termsOf(const Query& query);
    Sql& term(const Term& term, const Query& query);
    /// The rows after the one whose terms had these values.
    Sql& after(const Query& query, const std::vector<Stored>& values);
    /// The first rows of a walk through a looked-up table: a bound that every row passes.
    Sql& from(const Query& query);

    /// Calls `write` for each item, with commas between them.
    template <class Items>
    Sql& list(const Items& items, const auto& write)
    {
        std::string_view separator;
        for (const auto& item : items) {
            *this << std::exchange(separator, ",");
            write(item);
        }
        return *this;
    }

    /// The whole query. Unless it is distinct, `withId` puts the row id before the columns.
    Sql& select(const Query& query, const Columns& columns, bool withId);
    /// The ids, the columns and the terms of the rows after those values (none: from the first), in order.
    /// `walksOrder` keeps the conditions from choosing an index, so that the rows are read in the order's
    /// own and no stretch sorts more than its rows.
    Sql& page(const Query& query, const std::vector<Stored>& after, const Columns& columns = {},
              bool walksOrder = false);
    /// FROM, the joins and WHERE; `walksOrder` as for page.
    Sql& source(const Query& query, bool walksOrder = false);
    Sql& where(const Query& query);

    const std::string& text() const { return m_text; }
    const std::vector<Stored>& values() const { return m_values; }

private:
    void join(const Query::Join& partner, const Query& query);
    Sql& hidden(const Column& column, const Query& query, const std::string& name);
    void orderBy(const Query& query);

    std::string m_text;
    std::vector<Stored> m_values;
};

} // namespace workshop
