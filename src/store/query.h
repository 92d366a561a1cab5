// Queries as values. What is compared is always bound, never spliced into SQL.
#pragma once

#include "store/table.h"

#include <memory>
#include <optional>

namespace workshop {

class Query;
class Row;

/// A test of a row. The default one holds for every row, so conditions can be gathered with &&.
class Condition {
public:
    enum class Test {
        Equal,
        NotEqual,
        Less,
        LessOrEqual,
        Greater,
        GreaterOrEqual,
        BeginsWith,
        Contains,
        Matches
    };
    struct Node;

    Condition() = default;
    Condition(const Column& column, Test test, Value value);
    Condition(const Column& column, Test test, const Column& other);
    explicit Condition(std::shared_ptr<const Node> node) : m_node(std::move(node)) {}

    /// Tests a row in memory, as a query would test it. `isAmong` needs the file, and throws Error here.
    bool holdsFor(const Row& row) const;
    /// Null for the condition that always holds.
    const Node* node() const { return m_node.get(); }

private:
    std::shared_ptr<const Node> m_node;
};

Condition operator&&(const Condition& left, const Condition& right);
Condition operator||(const Condition& left, const Condition& right);
Condition operator!(const Condition& condition);

#define WORKSHOP_COMPARISON(op, test)                                                                        \
    template <class T>                                                                                       \
    Condition operator op(const Field<T>& field, const std::type_identity_t<T>& value)                       \
    {                                                                                                        \
        return {field, Condition::Test::test, Field<T>::toValue(value)};                                     \
    }
WORKSHOP_COMPARISON(==, Equal) ///< the whole text; trailing blanks do not count
WORKSHOP_COMPARISON(!=, NotEqual)
WORKSHOP_COMPARISON(<, Less)
WORKSHOP_COMPARISON(<=, LessOrEqual)
WORKSHOP_COMPARISON(>, Greater)
WORKSHOP_COMPARISON(>=, GreaterOrEqual) ///< from here on
#undef WORKSHOP_COMPARISON

Condition equals(const Column& column, Value value);
/// Both ends included.
Condition between(const Column& column, Value first, Value last);
/// In these two, letter case counts, "%" and "_" are plain characters, and an empty text matches every row.
Condition beginsWith(const Column& column, const QString& text);
Condition contains(const Column& column, const QString& text);
/// The whole text matches the pattern, in which "%" stands for any run of characters and "_" for any one
/// character; letter case counts. For boxes that take a pattern from the person.
Condition matchesPattern(const Column& column, const QString& pattern);
/// The column holds one of the values that `query` finds in the one column that it selects.
Condition isAmong(const Column& column, const Query& query);
Condition hasId(const Table& table, qint64 rowId);
Condition hasId(const Table& table, std::vector<qint64> rowIds);

struct Order {
    Order(const Column& column, bool descending = false) : column(column), descending(descending) {}
    ColumnRef column;
    bool descending;
};
inline Order descending(const Column& column)
{
    return {column, true};
}

/// from(rv::orvitem).where(rv::orvitem.tradeno == number).orderBy({rv::orvitem.line_no})
/// Rows that the order does not tell apart come in their stored order (reversed when the last column
/// descends).
class Query {
public:
    struct Join {
        ColumnRef partnerKey;
        ColumnRef ownKey;
        bool required;
        /// A look-up narrowed to the rows that have a partner, so that the partner's tag can lead the way
        /// through a list in the order of its columns; it still takes the first of several.
        bool walked = false;
    };

    explicit Query(const Table& table) : table(&table) {}

    /// Only these columns. Without it: every column of the table and of its partners.
    Query select(Columns wanted) const;
    /// In addition to the conditions so far.
    Query where(const Condition& further) const;
    /// In place of the order so far.
    Query orderBy(std::vector<Order> wanted) const;
    /// Adds the first row of another table whose `partnerKey` equals `ownKey`; blanks where there is none.
    Query lookUp(const Column& partnerKey, const Column& ownKey) const;
    /// Adds the row of another table that `partnerKey` identifies, and leaves out rows that have none.
    Query join(const Column& partnerKey, const Column& ownKey) const;
    /// Each combination of the selected columns once. Such rows have no id.
    Query distinct() const;
    Query limit(int rows) const;
    /// Delivers the number rounded to fewer decimals than its field keeps, as a view may declare it. What is
    /// written back is rounded only to the field's own decimals.
    Query rounding(const Field<Decimal>& number, int decimals) const;

    /// The columns that its rows have.
    Columns resultColumns() const;
    /// The decimals in which its rows carry the number.
    int decimalsOf(const Column& number) const;

    const Table* table;
    Columns columns;
    std::vector<Join> joins;
    Condition condition;
    std::vector<Order> order;
    bool isDistinct = false;
    std::optional<int> rowLimit;
    std::vector<std::pair<ColumnRef, int>> roundings;
};

inline Query from(const Table& table)
{
    return Query(table);
}

} // namespace workshop
