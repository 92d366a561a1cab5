/*
 * Builds conditions on rows and tests them in memory. The constructors and helper functions check
 * that columns and values fit together, then wrap one node in a Condition; the operators join
 * Conditions into a tree. holdsFor visits the node at the top with RowTest, which calls holdsFor
 * again for the branches below it. A Condition without a node holds for every row, and the
 * operators keep to that meaning.
 */
#include "core/error.h"
#include "store/condition_node.h"
#include "store/row.h"

#include <QRegularExpression>

namespace workshop {
namespace {

using Node = Condition::Node;
using Test = Condition::Test;

// The node is const once it is made, so Conditions can share a subtree without one changing
// another.
template <class Form>
Condition made(Form form)
{
    return Condition(std::make_shared<const Node>(Node{std::move(form)}));
}

// Alike means that both blanks hold the same alternative of the variant. A different number of
// decimals passes here, which is why isAmong compares the decimals itself.
void requireAlike(const Column& column, const Column& other)
{
    if (column.blank().index() != other.blank().index())
        throw Error(QString("欄位 %1 與 %2 的資料型態不符").arg(column.fullName(), other.fullName()));
}

// These three tests read both sides as QString in passes(), where std::get would throw on any
// other kind of value.
void requireTextForSearch(const Column& column, Test test)
{
    if ((test == Test::BeginsWith || test == Test::Contains || test == Test::Matches) && !column.isText())
        throw Error(QString("欄位 %1 不是文字").arg(column.fullName()));
}

// Translates the pattern character by character: % becomes .*, _ becomes a single dot, and the
// rest is escaped so that it stands for itself. "A_%" turns into "A..*", which matches "AB" and
// "ABCD" but not "A". The expression is anchored, so a match in the middle of the text is not
// enough.
bool matchesWhole(const QString& text, const QString& pattern)
{
    QString expression;
    for (const QChar character : pattern)
        expression += character == '%'   ? QString(".*")
                      : character == '_' ? QString(".")
                                         : QRegularExpression::escape(QString(character));
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::DotMatchesEverythingOption)
        .match(text)
        .hasMatch();
}

bool passes(const Column& column, const Value& own, Test test, const Value& other)
{
    // Codes are ordered by their UTF-8 bytes, other columns by compare(). It is a lambda so that
    // only the four tests that need an order work it out, and only for those must a Code hold a
    // QString.
    const auto order = [&] {
        return column.type() == ColumnType::Code
                   ? std::get<QString>(own).toUtf8().compare(std::get<QString>(other).toUtf8())
                   : compare(own, other);
    };
    switch (test) {
    case Test::Equal:
        return own == other;
    case Test::NotEqual:
        return own != other;
    case Test::Less:
        return order() < 0;
    case Test::LessOrEqual:
        return order() <= 0;
    case Test::Greater:
        return order() > 0;
    case Test::GreaterOrEqual:
        return order() >= 0;
    case Test::BeginsWith:
        return std::get<QString>(own).startsWith(std::get<QString>(other));
    case Test::Contains:
        return std::get<QString>(own).contains(std::get<QString>(other));
    case Test::Matches:
        return matchesWhole(std::get<QString>(own), std::get<QString>(other));
    }
    return false;
}

struct RowTest {
    const Row& row;

    bool operator()(const Node::WithValue& node) const
    {
        return passes(*node.column, row.value(*node.column), node.test, node.value);
    }
    bool operator()(const Node::WithColumn& node) const
    {
        return passes(*node.column, row.value(*node.column), node.test, row.value(*node.other));
    }
    // The inner query needs the file, which a row in memory does not have. Both and Either stop at
    // the side that decides, so this throws only when the test is reached.
    bool operator()(const Node::Among& node) const
    {
        throw Error(QString("欄位 %1 的條件只能用於資料檔的查詢").arg(node.column->fullName()));
    }
    // An id counts only together with its table, compared by address. An empty list holds for no
    // row.
    bool operator()(const Node::Ids& node) const
    {
        return node.table == &row.table() && std::ranges::count(node.ids, row.id()) > 0;
    }
    bool operator()(const Node::Both& node) const
    {
        return node.left.holdsFor(row) && node.right.holdsFor(row);
    }
    bool operator()(const Node::Either& node) const
    {
        return node.left.holdsFor(row) || node.right.holdsFor(row);
    }
    bool operator()(const Node::Not& node) const { return !node.inner.holdsFor(row); }
};

} // namespace

Condition::Condition(const Column& column, Test test, Value value)
{
    requireTextForSearch(column, test);
    // Neither cut nor rounded: a key that is too long must not find the row that has its beginning.
    value = column.typed(std::move(value));
    if (auto* text = std::get_if<QString>(&value)) {
        // Contains and Matches keep the text as given, since blanks at its end are part of what is
        // searched for.
        if (test != Test::Contains && test != Test::Matches)
            *text = trimmedRight(std::move(*text));
        // Leaves the Condition without a node, so an empty search text finds every row. Equal with
        // an empty text goes on and becomes a real test. This must follow the trimming, which can
        // itself leave nothing.
        if (text->isEmpty() && (test == Test::BeginsWith || test == Test::Contains))
            return;
    }
    *this = made(Node::WithValue{&column, test, std::move(value)});
}

// The node exists before the checks run, but a failed check throws out of the constructor, so no
// caller receives the mismatched condition.
Condition::Condition(const Column& column, Test test, const Column& other)
    : Condition(made(Node::WithColumn{&column, test, &other}))
{
    requireTextForSearch(column, test);
    requireAlike(column, other);
}

bool Condition::holdsFor(const Row& row) const
{
    return !m_node || std::visit(RowTest{row}, m_node->form);
}

// A side without a node adds no restriction, so the other side is returned as it is. Conditions
// can therefore be gathered in a loop that starts from Condition().
Condition operator&&(const Condition& left, const Condition& right)
{
    if (!left.node() || !right.node())
        return left.node() ? left : right;
    return made(Node::Both{left, right});
}

// One side that holds for every row makes the whole hold for every row. Unlike with &&, a loop
// that starts from Condition() would stay without a node whatever is added to it.
Condition operator||(const Condition& left, const Condition& right)
{
    return left.node() && right.node() ? made(Node::Either{left, right}) : Condition();
}

// Denying a Condition without a node still makes a Not node, which holds for no row.
Condition operator!(const Condition& condition)
{
    return made(Node::Not{condition});
}

Condition equals(const Column& column, Value value)
{
    return {column, Test::Equal, std::move(value)};
}

// Both ends belong to the range. When first comes after last, no row passes.
Condition between(const Column& column, Value first, Value last)
{
    return Condition(column, Test::GreaterOrEqual, std::move(first)) &&
           Condition(column, Test::LessOrEqual, std::move(last));
}

Condition beginsWith(const Column& column, const QString& text)
{
    return {column, Test::BeginsWith, Value(text)};
}

Condition contains(const Column& column, const QString& text)
{
    return {column, Test::Contains, Value(text)};
}

Condition matchesPattern(const Column& column, const QString& pattern)
{
    return {column, Test::Matches, Value(pattern)};
}

Condition isAmong(const Column& column, const Query& query)
{
    // The size is tested first, so columns[0] is read only when it exists. Decimals must agree
    // because the file holds numbers as scaled integers: 12.5 is 125 with one decimal and 1250
    // with two.
    if (query.columns.size() != 1 || query.columns[0]->decimals() != column.decimals())
        throw Error(QString("欄位 %1 只能與一個同型態的欄位比對").arg(column.fullName()));
    requireAlike(column, query.columns[0]);
    return made(Node::Among{&column, query});
}

Condition hasId(const Table& table, qint64 rowId)
{
    return hasId(table, std::vector{rowId});
}

Condition hasId(const Table& table, std::vector<qint64> rowIds)
{
    return made(Node::Ids{&table, std::move(rowIds)});
}

} // namespace workshop
