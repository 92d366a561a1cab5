#include "store/sql.h"

#include "store/condition_node.h"
#include "store/store.h"

namespace workshop {
namespace {

using Node = Condition::Node;
using Test = Condition::Test;

bool isEquality(Test test)
{
    return test == Test::Equal || test == Test::NotEqual;
}

bool isInBig5Order(const Column& column)
{
    return column.type() == ColumnType::Text || column.type() == ColumnType::Memo;
}

std::string_view signOf(Test test)
{
    static constexpr std::string_view signs[] = {"=", "<>", "<", "<=", ">", ">="};
    return signs[static_cast<int>(test)];
}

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
    if (const auto* both = std::get_if<Node::Both>(&condition.node()->form))
        return hasIndexedRange(both->left) || hasIndexedRange(both->right);
    const auto* node = std::get_if<Node::WithValue>(&condition.node()->form);
    if (!node || isEquality(node->test) || node->test == Test::Contains ||
        (isInBig5Order(*node->column) && node->test != Test::BeginsWith))
        return false;
    return std::ranges::any_of(node->column->table().tags(),
                               [&](const Tag* tag) { return tag->columns[0].get() == node->column; });
}

class ConditionWriter {
public:
    ConditionWriter(Sql& sql, const Query& query) : m_sql(sql), m_query(query) {}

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
        if (column.isNumeric())
            return compareNumber(column, node.test, std::get<Decimal>(node.value));
        const Stored value = toStored(column, node.value);
        if (node.test == Test::Contains) {
            (m_sql << "instr(").valueOf(column, m_query) << ",";
            m_sql.bind(value) << ")>0";
        } else if (node.test == Test::BeginsWith) {
            // No UTF-8 text has the byte FF, so this range holds exactly the texts with that beginning.
            ((m_sql << "(").valueOf(column, m_query) << ">=").bind(value) << " AND ";
            (m_sql.valueOf(column, m_query) << "<").bind(std::get<QByteArray>(value) + '\xFF') << ")";
        } else {
            leftSide(column, node.test);
            (m_sql << signOf(node.test)).bind(value);
        }
    }

    void operator()(const Node::WithColumn& node)
    {
        if (node.test == Test::Contains || node.test == Test::BeginsWith) {
            (m_sql << "instr(").valueOf(*node.column, m_query) << ",";
            m_sql.valueOf(*node.other, m_query) << (node.test == Test::Contains ? ")>0" : ")=1");
            return;
        }
        const int finer = node.other->decimals() - node.column->decimals();
        leftSide(*node.column, node.test);
        scaleUp(finer);
        (m_sql << signOf(node.test)).valueOf(*node.other, m_query);
        scaleUp(-finer);
    }

    void operator()(const Node::Among& node)
    {
        m_sql.valueOf(*node.column, m_query) << " IN (";
        if (node.query.rowLimit)
            m_sql.select(node.query, node.query.columns, false);
        else
            (m_sql << "SELECT ").valueOf(node.query.columns[0], node.query).source(node.query);
        m_sql << ")";
    }

    void operator()(const Node::Ids& node)
    {
        m_sql.idOf(*node.table) << " IN (";
        m_sql.list(node.ids, [&](qint64 id) { m_sql.bind(id); }) << ")";
    }

    void operator()(const Node::Both& node)
    {
        write(node.left);
        m_sql << " AND ";
        write(node.right);
    }

    void operator()(const Node::Either& node)
    {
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
        std::string_view separator;
        for (const Condition* side : {&node.left, &node.right}) {
            m_sql << std::exchange(separator, " OR ");
            if (const auto* either = std::get_if<Node::Either>(&side->node()->form))
                writeAlternatives(*either);
            else
                write(*side);
        }
    }

    void leftSide(const Column& column, Test test)
    {
        if (isEquality(test))
            m_sql.valueOf(column, m_query);
        else
            m_sql.orderOf(column, m_query);
    }

    void scaleUp(int places)
    {
        if (places > 0)
            m_sql << "*1" << std::string(places, '0');
    }

    /// A number between two that the column can hold equals neither, and is compared through the lower one.
    void compareNumber(const Column& column, Test test, const Decimal& number)
    {
        const Decimal beyond = Decimal::fromScaled(2'000'000'000'000'000'000, column.decimals());
        const Decimal bounded = std::clamp(number, -beyond, beyond);
        const Decimal cut = bounded.truncated(column.decimals());
        qint64 units = cut.toScaled(column.decimals());
        if (cut != bounded) {
            if (isEquality(test)) {
                m_sql << (test == Test::Equal ? "0" : "1");
                return;
            }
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

Stored toStored(const Column& column, const Value& value)
{
    if (const auto* text = std::get_if<QString>(&value))
        return text->isEmpty() ? QByteArray() : text->toUtf8();
    if (const auto* number = std::get_if<Decimal>(&value)) {
        if (number->isZero())
            return qint64(0);
        if (!column.holds(value))
            throwTooWide(column, *number);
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
    return *this << "[" << table.tableName() << "]";
}

Sql& Sql::operator<<(const Column& column)
{
    return *this << "[" << column.name() << "]";
}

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
    const bool mayBeMissing = std::ranges::any_of(query.joins, [&](const Query::Join& partner) {
        return !partner.required && &partner.partnerKey->table() == &column.table();
    });
    if (!mayBeMissing)
        return *this << column.table() << "." << column;
    const bool isStoredAsText = column.isText() || column.type() == ColumnType::Date;
    return *this << "ifnull(" << column.table() << "." << column << (isStoredAsText ? ",'')" : ",0)");
}

Sql& Sql::orderOf(const Column& column, const Query& query)
{
    return valueOf(column, query) << (isInBig5Order(column) ? " COLLATE big5" : "");
}

Sql& Sql::select(const Query& query, const Columns& columns, bool withId)
{
    *this << (query.isDistinct ? "SELECT DISTINCT " : "SELECT ");
    if (withId && !query.isDistinct)
        idOf(*query.table) << (columns.empty() ? "" : ",");
    list(columns, [&](const Column& column) { valueOf(column, query); });
    source(query);
    orderBy(query);
    if (query.rowLimit)
        (*this << " LIMIT ").bind(qint64(*query.rowLimit));
    return *this;
}

Sql& Sql::source(const Query& query)
{
    *this << " FROM " << *query.table;
    for (const Query::Join& partner : query.joins)
        join(partner, query);
    return where(query);
}

Sql& Sql::where(const Query& query)
{
    if (query.condition.node())
        ConditionWriter(*this << " WHERE ", query).write(query.condition);
    return *this;
}

void Sql::join(const Query::Join& partner, const Query& query)
{
    const Table& table = partner.partnerKey->table();
    const bool takesFirstOfSeveral = !partner.required && !isUnique(partner.partnerKey);
    *this << (partner.required ? " JOIN " : " LEFT JOIN ") << table << " ON ";
    if (takesFirstOfSeveral)
        idOf(table) << "=(SELECT min(" << id << ") FROM " << table << " WHERE ";
    (*this << table << "." << *partner.partnerKey.get() << "=").valueOf(partner.ownKey, query);
    *this << (takesFirstOfSeveral ? ")" : "");
}

void Sql::orderBy(const Query& query)
{
    *this << " ORDER BY ";
    for (const Order& order : query.order)
        orderOf(order.column, query) << (order.descending ? " DESC," : ",");
    if (query.isDistinct) {
        list(query.resultColumns(), [&](const Column& column) { orderOf(column, query); });
        return;
    }
    // To save sorting a few rows, SQLite would read the whole table in stored order. The "+" forbids that.
    if (query.order.empty() && hasIndexedRange(query.condition))
        *this << "+";
    idOf(*query.table) << (!query.order.empty() && query.order.back().descending ? " DESC" : "");
}

} // namespace workshop
