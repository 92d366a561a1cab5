// The text of a statement and the values bound to it, built from tables and queries. Private to the store.
#pragma once

#include "store/query.h"

#include <string>

namespace workshop {

/// A value as the file holds it: a number counted in its last decimal, or UTF-8.
using Stored = std::variant<qint64, QByteArray>;

/// Throws StoreError for a number that is too wide.
Stored toStored(const Column& column, const Value& value);
[[noreturn]] void throwTooWide(const Column& column, const Decimal& number);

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
    /// The same, under the collation that orders it.
    Sql& orderOf(const Column& column, const Query& query);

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
    /// FROM, the joins and WHERE.
    Sql& source(const Query& query);
    Sql& where(const Query& query);

    const std::string& text() const { return m_text; }
    const std::vector<Stored>& values() const { return m_values; }

private:
    void join(const Query::Join& partner, const Query& query);
    void orderBy(const Query& query);

    std::string m_text;
    std::vector<Stored> m_values;
};

} // namespace workshop
