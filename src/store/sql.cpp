/*
 * Turns queries, conditions and bookmarks into SQL text and, in step with it, the list of values
 * for its placeholders. A Sql object grows from left to right: select and page write the result
 * columns, then source adds FROM, the joins and WHERE, and then come the order and the limit.
 * ConditionWriter walks the tree of a condition and writes into the same Sql object. Since a value
 * is stored at the moment its "?" is written, the pieces must be written in the order in which
 * they stand in the statement. Bookmarks rest on termsOf, which ORDER BY, the result columns of
 * page and the bounds of after all share.
 */
#include "store/sql.h"

#include "store/condition_node.h"
#include "store/store.h"

#include "core/big5.h"

namespace workshop {
namespace {

using Node = Condition::Node;
using Test = Condition::Test;

// These two tests compare values as they are stored, so they need neither a collation nor a range
// of an index.
bool isEquality(Test test)
{
    return test == Test::Equal || test == Test::NotEqual;
}

// Columns whose values sort under the big5 collation, which collatedOf has to name in the
// statement.
bool isInBig5Order(const Column& column)
{
    return column.type() == ColumnType::Text || column.type() == ColumnType::Memo;
}

// The numeric value of `test` is the place in the array, so the two must keep the same order.
// Contains, BeginsWith and Matches have no sign here and must be handled before this is called.
std::string_view signOf(Test test)
{
    static constexpr std::string_view signs[] = {"=", "<>", "<", "<=", ">", ">="};
    return signs[static_cast<int>(test)];
}

/// "%" and "_" as GLOB's "*" and "?"; GLOB's own "*", "?" and "[" stand for themselves.
QByteArray globOf(const QString& pattern)
{
    // For example, "A_%[1]" becomes "A?*[[]1]": a wildcard in brackets is a class of one character
    // and stands for itself, and a lone "]" needs no brackets.
    QString glob;
    for (const QChar character : pattern)
        glob += character == '%'                                           ? QString("*")
                : character == '_'                                         ? QString("?")
                : character == '*' || character == '?' || character == '[' ? QString("[%1]").arg(character)
                                                                           : QString(character);
    return glob.toUtf8();
}

// A table that is looked up with LEFT JOIN gives NULL in each of its columns where no partner
// exists. Callers use this to decide where ifnull is needed.
bool mayBeMissing(const Table& table, const Query& query)
{
    return std::ranges::any_of(query.joins, [&](const Query::Join& partner) {
        return !partner.required && &partner.partnerKey->table() == &table;
    });
}

// Only a unique tag on this one column counts. Under a unique tag of two columns, the column alone
// may still repeat.
bool isUnique(const Column& column)
{
    return std::ranges::any_of(column.table().tags(), [&](const Tag* tag) {
        return tag->kind == Tag::Unique && tag->columns.size() == 1 && tag->columns[0].get() == &column;
    });
}

/// Whether an index can narrow the rows to a range that the condition asks for.
bool hasIndexedRange(const Condition& condition)
{
    if (!condition.node())
        return false;
    // With AND, a range on one side is enough, since the other side only filters what the index
    // delivers.
    if (const auto* both = std::get_if<Node::Both>(&condition.node()->form))
        return hasIndexedRange(both->left) || hasIndexedRange(both->right);
    // Alternatives, negations, id lists and comparisons with another column are no WithValue and
    // so end here with false.
    const auto* node = std::get_if<Node::WithValue>(&condition.node()->form);
    if (!node || isEquality(node->test) || node->test == Test::Contains || node->test == Test::Matches ||
        (isInBig5Order(*node->column) && node->test != Test::BeginsWith))
        return false;
    // An index can be entered by a range only through its leading column, so a tag that has the
    // column further back does not count.
    return std::ranges::any_of(node->column->table().tags(),
                               [&](const Tag* tag) { return tag->columns[0].get() == node->column; });
}

// Visits the forms of a condition, with one call operator for each. Column names are written for
// `m_query`, since its joins decide which columns need a blank in place of NULL.
class ConditionWriter {
public:
    ConditionWriter(Sql& sql, const Query& query) : m_sql(sql), m_query(query) {}

    // An empty condition lets every row pass. It is written as "1" so that it can still stand
    // beside an AND or inside NOT.
    void write(const Condition& condition)
    {
        if (condition.node())
            std::visit(*this, condition.node()->form);
        else
            m_sql << "1";
    }

    void operator()(const Node::WithValue& node)
    {
        const Column& column = *node.column;
        // The file keeps numbers as whole units of the column's last decimal. A wanted number with
        // more decimals than that cannot be converted directly, so numbers take a way of their
        // own.
        if (column.isNumeric())
            return compareNumber(column, node.test, std::get<Decimal>(node.value));
        const Stored value = toStored(column, node.value);
        // Contains and Matches look at the characters themselves, which a sort key does not show,
        // so they use the stored text even where a key exists.
        const bool byKey = column.hasSortKey() && node.test != Test::Contains && node.test != Test::Matches;
        const Stored compared = byKey ? workshop::sortKeyOf(node.value) : value;
        const auto side = [&]() -> Sql& {
            return byKey ? m_sql.sortKeyOf(column, m_query) : m_sql.valueOf(column, m_query);
        };
        if (node.test == Test::Contains) {
            (m_sql << "instr(").valueOf(column, m_query) << ",";
            m_sql.bind(value) << ")>0";
        } else if (node.test == Test::Matches) {
            // GLOB, since it heeds letter case; its own wildcards in the text are taken as plain characters.
            (m_sql.valueOf(column, m_query) << " GLOB ").bind(globOf(std::get<QString>(node.value)));
        } else if (node.test == Test::BeginsWith) {
            // Neither UTF-8 nor a sort key has a character that begins with the byte FF, so this range
            // holds exactly the texts with that beginning.
            const auto above = [](const Stored& beginning) -> Stored {
                if (const auto* key = std::get_if<SortKey>(&beginning))
                    return SortKey{key->bytes + '\xFF'};
                return std::get<QByteArray>(beginning) + '\xFF';
            };
            // For the beginning "AB" the range runs from "AB" up to, but without, "AB" followed by
            // FF: "ABZ" lies inside and "AC" outside. Unlike a function call on the column, a
            // range can be served by an index.
            m_sql << "(";
            (side() << ">=").bind(compared) << " AND ";
            (side() << "<").bind(above(compared)) << ")";
        } else if (byKey) {
            (side() << signOf(node.test)).bind(compared);
        } else {
            // In a comparison, SQLite takes an explicit collation from the left operand first, so
            // it is the column's side that carries it.
            leftSide(column, node.test);
            (m_sql << signOf(node.test)).bind(value);
        }
    }

    void operator()(const Node::WithColumn& node)
    {
        // With a column on the right there is no constant from which to build a range, so the
        // position that instr finds decides: 1 means at the very beginning.
        if (node.test == Test::Contains || node.test == Test::BeginsWith) {
            (m_sql << "instr(").valueOf(*node.column, m_query) << ",";
            m_sql.valueOf(*node.other, m_query) << (node.test == Test::Contains ? ")>0" : ")=1");
            return;
        }
        // Keys can be compared only with keys. If just one of the columns has one, both sides fall
        // back to their values below.
        if (node.column->hasSortKey() && node.other->hasSortKey()) {
            (m_sql.sortKeyOf(*node.column, m_query) << signOf(node.test)).sortKeyOf(*node.other, m_query);
            return;
        }
        // Numbers with different decimals are stored in different units, so the coarser side is
        // multiplied up. With 2 decimals on the left and 3 on the right, 12.50 is stored as 1250
        // and 12.500 as 12500, and the left side gets "*10". One of the two scaleUp calls writes
        // nothing, and with equal decimals neither writes.
        const int finer = node.other->decimals() - node.column->decimals();
        if (isEquality(node.test))
            m_sql.valueOf(*node.column, m_query);
        else
            m_sql.collatedOf(*node.column, m_query);
        scaleUp(finer);
        (m_sql << signOf(node.test)).valueOf(*node.other, m_query);
        scaleUp(-finer);
    }

    void operator()(const Node::Among& node)
    {
        const Column& wanted = node.query.columns[0];
        // Both sides of IN must be of one kind, keys or values. A limited query is written by
        // select, which yields values, so keys are ruled out for it.
        const bool byKey = !node.query.rowLimit && node.column->hasSortKey() && wanted.hasSortKey();
        (byKey ? m_sql.sortKeyOf(*node.column, m_query) : m_sql.valueOf(*node.column, m_query)) << " IN (";
        // The limit keeps the first rows of an order, so the subquery needs its ORDER BY and
        // LIMIT, which source alone would leave out. IN takes a subquery of one column, so such a
        // query must name exactly one.
        if (node.query.rowLimit)
            m_sql.select(node.query, node.query.columns, false);
        else if (byKey)
            (m_sql << "SELECT ").sortKeyOf(wanted, node.query).source(node.query);
        else
            (m_sql << "SELECT ").valueOf(wanted, node.query).source(node.query);
        m_sql << ")";
    }

    void operator()(const Node::Ids& node)
    {
        // An empty list gives "IN ()", which SQLite accepts and which no row passes.
        m_sql.idOf(*node.table) << " IN (";
        m_sql.list(node.ids, [&](qint64 id) { m_sql.bind(id); }) << ")";
    }

    // Needs no brackets: Either and Not bring their own, and AND binds more tightly than the OR
    // around it.
    void operator()(const Node::Both& node)
    {
        write(node.left);
        m_sql << " AND ";
        write(node.right);
    }

    void operator()(const Node::Either& node)
    {
        // One pair of brackets holds the whole chain of alternatives, so that an AND beside it
        // does not take only the nearest one.
        m_sql << "(";
        writeAlternatives(node);
        m_sql << ")";
    }

    void operator()(const Node::Not& node)
    {
        m_sql << "NOT (";
        write(node.inner);
        m_sql << ")";
    }

private:
    /// Without nested brackets, of which SQLite's parser takes only a hundred.
    void writeAlternatives(const Node::Either& node)
    {
        // Alternatives within alternatives are written into the same chain: (a or b) or c comes
        // out as a OR b OR c. The separator is local to each call, so it is written only between
        // the two sides of one node.
        std::string_view separator;
        for (const Condition* side : {&node.left, &node.right}) {
            m_sql << std::exchange(separator, " OR ");
            if (const auto* either = std::get_if<Node::Either>(&side->node()->form))
                writeAlternatives(*either);
            else
                write(*side);
        }
    }

    // Less and greater must follow the order in which lists are sorted, while equality is left to
    // the stored value.
    void leftSide(const Column& column, Test test)
    {
        if (isEquality(test))
            m_sql.valueOf(column, m_query);
        else
            m_sql.orderOf(column, m_query);
    }

    // Three places write "*1000". Zero or a negative count writes nothing, which lets the caller
    // pass the same difference with both signs.
    void scaleUp(int places)
    {
        if (places > 0)
            m_sql << "*1" << std::string(places, '0');
    }

    /// A number between two that the column can hold equals neither, and is compared through the lower one.
    void compareNumber(const Column& column, Test test, const Decimal& number)
    {
        // The bound of 2 * 10^18 units stays below the largest qint64, about 9.2 * 10^18, so that
        // the conversion to units cannot overflow. The result of the comparison holds as long as
        // the stored numbers lie within that bound.
        const Decimal beyond = Decimal::fromScaled(2'000'000'000'000'000'000, column.decimals());
        const Decimal bounded = std::clamp(number, -beyond, beyond);
        const Decimal cut = bounded.truncated(column.decimals());
        qint64 units = cut.toScaled(column.decimals());
        if (cut != bounded) {
            if (isEquality(test)) {
                // No stored number can equal one that lies between two units, so the answer is the
                // same for every row and no value is bound.
                m_sql << (test == Test::Equal ? "0" : "1");
                return;
            }
            // With 2 decimals, 12.345 is cut to 1234 units, so "less" becomes <=1234 and "greater"
            // becomes >1234. Cutting goes toward zero, so -12.345 gives -1234, which is the upper
            // neighbour; taking off one gives -1235, the lower one.
            units -= bounded.isNegative();
            test = test == Test::Less || test == Test::LessOrEqual ? Test::LessOrEqual : Test::Greater;
        }
        (m_sql.valueOf(column, m_query) << signOf(test)).bind(units);
    }

    Sql& m_sql;
    const Query& m_query;
};

} // namespace

void throwTooWide(const Column& column, const Decimal& number)
{
    throw StoreError(StoreError::TooWide,
                     QString("數值 %1 超出欄位 %2 的位數").arg(number.toString(), column.fullName()));
}

// The value must hold a text; std::get throws for any other kind.
SortKey sortKeyOf(const Value& text)
{
    return {big5::sortKey(std::get<QString>(text))};
}

Stored toStored(const Column& column, const Value& value)
{
    if (const auto* text = std::get_if<QString>(&value))
        return text->isEmpty() ? QByteArray() : text->toUtf8();
    if (const auto* number = std::get_if<Decimal>(&value)) {
        // Zero is the same in any unit and is stored without asking whether the column holds it.
        if (number->isZero())
            return qint64(0);
        if (!column.holds(value))
            throwTooWide(column, *number);
        // In a column with 2 decimals, 12.5 is stored as 1250.
        return number->toScaled(column.decimals());
    }
    if (const auto* date = std::get_if<Date>(&value))
        return date->isEmpty() ? QByteArray() : date->toIso().toLatin1();
    return qint64(std::get<bool>(value));
}

Sql& Sql::operator<<(std::string_view text)
{
    m_text += text;
    return *this;
}

Sql& Sql::operator<<(const Table& table)
{
    // The brackets let a name be a keyword of SQL or contain a space.
    return *this << "[" << table.tableName() << "]";
}

Sql& Sql::operator<<(const Column& column)
{
    return *this << "[" << column.name() << "]";
}

// The n-th value belongs to the n-th "?", so a placeholder must not be written into the text in
// any other way.
Sql& Sql::bind(Stored value)
{
    m_values.push_back(std::move(value));
    return *this << "?";
}

Sql& Sql::idOf(const Table& table)
{
    return *this << table << "." << id;
}

Sql& Sql::valueOf(const Column& column, const Query& query)
{
    if (!mayBeMissing(column.table(), query))
        return *this << column.table() << "." << column;
    // NULL passes neither a comparison nor its NOT, so a row without a partner would drop out of
    // both. With a blank of the column's own kind it is compared like a row whose partner has an
    // empty field.
    const bool isStoredAsText = column.isText() || column.type() == ColumnType::Date;
    return *this << "ifnull(" << column.table() << "." << column << (isStoredAsText ? ",'')" : ",0)");
}

Sql& Sql::orderOf(const Column& column, const Query& query)
{
    return column.hasSortKey() ? sortKeyOf(column, query) : collatedOf(column, query);
}

Sql& Sql::collatedOf(const Column& column, const Query& query)
{
    return valueOf(column, query) << (isInBig5Order(column) ? " COLLATE big5" : "");
}

Sql& Sql::sortKeyOf(const Column& column, const Query& query)
{
    const std::string name = column.sortKeyName();
    if (!mayBeMissing(column.table(), query))
        return *this << column.table() << ".[" << name << "]";
    // The blank is an empty blob and not '', since SQLite sorts every text before every blob and
    // treats the two as unequal. An empty blob comes before every other key.
    return *this << "ifnull(" << column.table() << ".[" << name << "],X'')";
}

Sql& Sql::sortKeyName(const Column& column)
{
    return *this << "[" << column.sortKeyName() << "]";
}

std::vector<Sql::Term> Sql::termsOf(const Query& query)
{
    std::vector<Term> terms;
    for (const Order& order : query.order)
        terms.push_back({order.column.get(), nullptr, order.descending});
    // The ids take the direction of the last order. If the query's own orders all go one way, the
    // terms then do so too, and after can use its short form.
    const bool lastDescends = !query.order.empty() && query.order.back().descending;
    // Rows of a joined table that tie on its columns are told apart by it, so that an index of it can
    // deliver them in order.
    for (const Order& order : query.order) {
        const Table* table = &order.column->table();
        if (table != query.table &&
            std::ranges::none_of(terms, [&](const Term& t) { return t.idOf == table; }))
            terms.push_back({nullptr, table, lastDescends});
    }
    // The row's own id settles the last ties, so that a bookmark marks one definite place. It also
    // means that the list of terms is never empty, and after and from may take its front.
    terms.push_back({nullptr, query.table, lastDescends});
    return terms;
}

Sql& Sql::term(const Term& term, const Query& query)
{
    if (term.column)
        return orderOf(*term.column, query);
    if (!mayBeMissing(*term.idOf, query))
        return idOf(*term.idOf);
    // An id of NULL would make the comparison in after NULL as well, and rows without a partner
    // would be lost from the next stretch.
    return (*this << "ifnull(").idOf(*term.idOf) << ",0)";
}

// `values` must hold one value for each term, in the order of termsOf for the same query. The text
// goes on from the WHERE that source has written, so it must follow it directly.
Sql& Sql::after(const Query& query, const std::vector<Stored>& values)
{
    const std::vector<Term> terms = termsOf(query);
    const bool descends = terms.front().descending;
    const bool oneWay = std::ranges::all_of(terms, [&](const Term& t) { return t.descending == descends; });
    const std::string_view beyond = descends ? "<" : ">";
    // The first term alone lets an index begin where the list stopped.
    *this << (query.condition.node() ? " AND " : " WHERE ");
    if (terms.size() > 1) {
        (term(terms.front(), query) << (descends ? "<=" : ">=")).bind(values.front()) << " AND ";
    }
    // If all terms go one way, SQLite compares the rows of values from left to right as the order
    // does: (a,b,id)>(?,?,?).
    if (oneWay) {
        *this << "(";
        list(terms, [&](const Term& t) { term(t, query); }) << ")" << beyond << "(";
        list(values, [&](const Stored& value) { bind(value); }) << ")";
        return *this;
    }
    *this << "(";
    // With mixed directions each term gets its own alternative. For name ascending and date
    // descending this gives name>?, or name=? and date<?, or name=? and date=? and id<?. The
    // values of the earlier terms are bound again in each alternative.
    for (size_t place = 0; place < terms.size(); ++place) {
        *this << (place > 0 ? " OR (" : "(");
        for (size_t same = 0; same < place; ++same)
            (term(terms[same], query) << "=").bind(values[same]) << " AND ";
        (term(terms[place], query) << (terms[place].descending ? "<" : ">")).bind(values[place]) << ")";
    }
    return *this << ")";
}

Sql& Sql::select(const Query& query, const Columns& columns, bool withId)
{
    *this << (query.isDistinct ? "SELECT DISTINCT " : "SELECT ");
    // An id among the columns would make every row different, and DISTINCT would drop none.
    if (withId && !query.isDistinct)
        idOf(*query.table) << (columns.empty() ? "" : ",");
    list(columns, [&](const Column& column) { valueOf(column, query); });
    source(query);
    orderBy(query);
    if (query.rowLimit)
        (*this << " LIMIT ").bind(qint64(*query.rowLimit));
    return *this;
}

// Readers rely on the layout of the result: the id at place 0, then the columns, then the terms
// from place 1 + the number of columns.
Sql& Sql::page(const Query& query, const std::vector<Stored>& values, const Columns& columns, bool walksOrder)
{
    (*this << "SELECT ").idOf(*query.table);
    for (const Column& column : columns)
        (*this << ",").valueOf(column, query);
    for (const Term& t : termsOf(query))
        (*this << ",").term(t, query);
    source(query, walksOrder);
    // Both calls add to the WHERE part and so must come before ORDER BY. With a bookmark, after
    // already bounds the first term, and from is not needed.
    if (!values.empty())
        after(query, values);
    else if (std::ranges::any_of(query.joins, &Query::Join::walked))
        from(query);
    orderBy(query);
    if (query.rowLimit)
        (*this << " LIMIT ").bind(qint64(*query.rowLimit));
    return *this;
}

Sql& Sql::from(const Query& query)
{
    // Without a bound on the looked-up table's column, SQLite may read the list's own table first and sort
    // what it found. A bound that every value passes (the least of the column's kind of stored value) lets
    // the looked-up table's tag lead from the first row on.
    const Term first = termsOf(query).front();
    // The bound is a lower one on a column, so it is left out where the list begins with an id or
    // runs downward.
    if (!first.column || first.descending)
        return *this;
    const Value blank = first.column->blank();
    const Stored least = first.column->hasSortKey() ? Stored(SortKey{})
                         : std::holds_alternative<Decimal>(blank) || std::holds_alternative<bool>(blank)
                             ? Stored(std::numeric_limits<qint64>::min())
                             : Stored(QByteArray(""));
    *this << (query.condition.node() ? " AND " : " WHERE ");
    return (term(first, query) << ">=").bind(least);
}

Sql& Sql::source(const Query& query, bool walksOrder)
{
    *this << " FROM " << *query.table;
    for (const Query::Join& partner : query.joins)
        join(partner, query);
    if (walksOrder && query.condition.node()) {
        // A unary plus makes the whole condition one that no index can serve.
        ConditionWriter(*this << " WHERE +(", query).write(query.condition);
        return *this << ")";
    }
    return where(query);
}

// Writes nothing without a condition. For the same reason after and from look at the condition to
// choose between WHERE and AND.
Sql& Sql::where(const Query& query)
{
    if (query.condition.node())
        ConditionWriter(*this << " WHERE ", query).write(query.condition);
    return *this;
}

void Sql::join(const Query::Join& partner, const Query& query)
{
    const Table& table = partner.partnerKey->table();
    // A looked-up key that may repeat would multiply the rows of the list. Only the partner with
    // the smallest id is taken then: of the ids 3 and 7 with the same key, 3 is joined. A required
    // partner that is not walked gives a row for each match.
    const bool takesFirstOfSeveral = (!partner.required || partner.walked) && !isUnique(partner.partnerKey);
    const auto sameKey = [&] {
        if (partner.partnerKey->hasSortKey() && partner.ownKey->hasSortKey())
            ((*this << table << ".").sortKeyName(partner.partnerKey) << "=").sortKeyOf(partner.ownKey, query);
        else
            (*this << table << "." << *partner.partnerKey.get() << "=").valueOf(partner.ownKey, query);
    };
    *this << (partner.required ? " JOIN " : " LEFT JOIN ") << table << " ON ";
    // The subquery alone makes the partner depend on the list's row, so the list would have to be
    // read first. The plain comparison of the keys beside it lets SQLite start from the partner
    // and look for its rows.
    if (partner.walked) {
        sameKey();
        if (!takesFirstOfSeveral)
            return;
        *this << " AND ";
    }
    // Inside the subquery the table's name means its own FROM, while the own key still comes from
    // the row outside.
    if (takesFirstOfSeveral)
        idOf(table) << "=(SELECT min(" << id << ") FROM " << table << " WHERE ";
    sameKey();
    *this << (takesFirstOfSeveral ? ")" : "");
}

void Sql::orderBy(const Query& query)
{
    *this << " ORDER BY ";
    // Distinct rows have no id to settle ties, so all result columns follow the query's own order.
    // Each order ends with a comma, so there must be at least one result column.
    if (query.isDistinct) {
        for (const Order& order : query.order)
            orderOf(order.column, query) << (order.descending ? " DESC," : ",");
        list(query.resultColumns(), [&](const Column& column) { orderOf(column, query); });
        return;
    }
    // To save sorting a few rows, SQLite would read the whole table in stored order. The "+" forbids that.
    if (query.order.empty() && hasIndexedRange(query.condition)) {
        (*this << "+").idOf(*query.table);
        return;
    }
    // These are the terms that after compares. If the two differed, a stretch could skip or repeat
    // rows.
    list(termsOf(query), [&](const Term& t) { term(t, query) << (t.descending ? " DESC" : ""); });
}

} // namespace workshop
