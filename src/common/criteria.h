// What a range report is asked for: the criteria's typed ranges and choices, the layout variables named after
// them, and the rows that a rows function hands back. No widgets: rows functions are tested without a window.
#pragma once

#include "store/store.h"

#include <functional>
#include <map>
#include <vector>

namespace workshop {

/// `pchoice_x` and `pchoice_w`: a period or a range of codes, both ends included.
template <class T>
struct Range {
    T xbeginno{};
    T xendno{};

    /// From the lowest to the highest value on file, so that a report over everything needs no typing.
    static Range of(const Reader& reader, const Field<T>& column)
    {
        return {Field<T>::from(reader.lowest(column)), Field<T>::from(reader.highest(column))};
    }

    Condition covers(const Column& column) const { return between(column, xbeginno, xendno); }
};

/// A choice of an option group, held as the number of its button (from 1 unless the group says otherwise).
template <class Enum>
struct OneOf {
    int chosen;

    OneOf(Enum value) : chosen(static_cast<int>(value)) {} // NOLINT: a choice is written as its value
    Enum value() const { return static_cast<Enum>(chosen); }
    bool operator==(Enum other) const { return value() == other; }
};

/// A layout variable taken from the criteria. The members are named in code, so a misspelt one does not
/// compile; the layout's name for it is written once, beside the criteria.
template <class Criteria>
struct Named {
    QString name;
    std::function<Value(const Criteria&)> value;

    Named(const char* name, std::function<Value(const Criteria&)> value) : name(name), value(std::move(value))
    {
    }

    template <class Member>
    Named(const char* name, Member Criteria::*member)
        : name(name), value([member](const Criteria& criteria) { return valueOf(criteria.*member); })
    {
    }

    /// One end of a range.
    template <class T>
    Named(const char* name, Range<T> Criteria::*range, T Range<T>::*end)
        : name(name), value([range, end](const Criteria& criteria) { return Value((criteria.*range).*end); })
    {
    }

private:
    static Value valueOf(const QString& text) { return text; }
    static Value valueOf(const Decimal& number) { return number; }
    static Value valueOf(const Date& date) { return date; }
    static Value valueOf(bool tick) { return tick; }
    static Value valueOf(int number) { return Decimal(number); }
    template <class Enum>
    static Value valueOf(const OneOf<Enum>& choice)
    {
        return Decimal(choice.chosen);
    }
};

template <class Criteria>
using NamedVariables = std::vector<Named<Criteria>>;

/// The variables of `named`, from `criteria`.
template <class Criteria>
std::map<QString, Value> variablesOf(const NamedVariables<Criteria>& named, const Criteria& criteria)
{
    std::map<QString, Value> variables;
    for (const Named<Criteria>& one : named)
        variables.emplace(one.name, one.value(criteria));
    return variables;
}

/// Makes each field of `row` a variable, named "table.field".
inline void addFields(std::map<QString, Value>& variables, const Row& row)
{
    for (const Column& column : row.columns())
        variables[QString("%1.%2").arg(column.table().tableName(), column.name())] = row.value(column);
}

/// What a rows function hands back: the rows, in the order in which they print, and what it worked out on
/// the way (totals, a name looked up).
struct Listed {
    Listed(RowSet rows, std::map<QString, Value> variables = {}) // NOLINT: most give rows alone
        : rows(std::move(rows)), variables(std::move(variables)), found(static_cast<int>(this->rows.size()))
    {
    }

    /// A list too long to be read before its first page shows: the first rows, and the rest to be read a
    /// stretch at a time by `more`. `shape` goes over each stretch as it is read, and may leave rows out or
    /// fill fields in; it must not ask anything or hold a transaction. A stretch keeps together the rows
    /// that agree on the `together` first orders (unless told: on all but the last, as Reader::rowsAfter).
    static Listed inStretches(const Reader& reader, const Query& query,
                              std::function<void(RowSet&)> shape = {},
                              std::map<QString, Value> variables = {},
                              std::optional<int> together = std::nullopt);

    /// These rows made into rows of `table` by `make`, a stretch at a time where they come so.
    Listed madeInto(const Table& table, std::function<void(const RowSet& read, RowSet& made)> make) &&;

    /// Reads whatever rows are left.
    Listed& complete()
    {
        readAll(more, rows);
        return *this;
    }

    RowSet rows;
    std::map<QString, Value> variables;
    /// What the query found before the rows that the criteria leave out. With none found, the report has
    /// nothing to print and says so; rows that are all left out still print as an empty list.
    int found;
    /// The rest of the rows, where they are not all read yet.
    RowFeed more = {};
};

} // namespace workshop
