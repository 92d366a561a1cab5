/*
 * Answers one set of requests, made of Lookup and Match, either from the local store or from a
 * database server. The local classes turn a request into a store Query and Condition; the server
 * classes turn it into SQL text with the values bound apart as parameters. Changes go through a
 * writer that exists only while change runs, so its reads and writes belong to that one
 * transaction. On the server side each data statement passes through ServerSource::run, which
 * turns a missing answer into a ServerFailure.
 */
#include "touch/rules/touch_source.h"

#include "common/server/server.h"
#include "store/store.h"
#include "touch/rules/touch_tables.h"

namespace workshop::touch {

// The lookup is taken by value so that its limit can be overwritten without touching the caller's;
// an offset still applies, so offset 2 gives the third row.
std::optional<Row> TouchSource::first(Lookup lookup)
{
    lookup.limit = 1;
    RowSet found = rows(lookup);
    if (found.isEmpty())
        return std::nullopt;
    return found[0];
}

namespace {

// Tests are joined with "and" one by one, starting from a default Condition, which is what an
// empty list returns.
Condition conditionOf(const std::vector<Match>& equal)
{
    Condition condition;
    for (const Match& match : equal)
        condition = condition && equals(match.column, match.value);
    return condition;
}

Query queryOf(const Lookup& lookup)
{
    Query query = from(*lookup.table).where(conditionOf(lookup.equal));
    if (!lookup.order.empty())
        query = query.orderBy(lookup.order);
    // The query carries no offset, so the rows to be skipped are fetched too: limit 10 with offset
    // 20 asks for 30 rows, and dropLeading then takes off the first 20.
    if (lookup.limit)
        query = query.limit(*lookup.limit + lookup.offset);
    return query;
}

RowSet dropLeading(RowSet rows, int count)
{
    // The check for an empty set lets an offset beyond the last row end in an empty result.
    for (int i = 0; i < count && !rows.isEmpty(); ++i)
        rows.remove(0);
    return RowSet(rows.table(), std::vector<Row>(rows.begin(), rows.end()));
}

std::vector<Assignment> assignmentsOf(const std::vector<Match>& values)
{
    std::vector<Assignment> assignments;
    for (const Match& match : values) {
        // An Assignment is built here from a field and a value, so nowcond only serves to
        // construct it; both parts are replaced at once by those of the match.
        Assignment assignment(ts::tstable.nowcond, QString());
        assignment.column = match.column;
        assignment.value = match.value;
        assignments.push_back(assignment);
    }
    return assignments;
}

class LocalWriter : public TouchWriter {
public:
    explicit LocalWriter(Transaction& tx) : m_tx(tx) {}

    RowSet rows(const Lookup& lookup) override
    {
        return dropLeading(m_tx.rows(queryOf(lookup)), lookup.offset);
    }
    // The table is not passed on: the columns in the values and tests are all that the transaction
    // receives.
    int update(const Table&, const std::vector<Match>& values, const std::vector<Match>& where) override
    {
        return m_tx.update(assignmentsOf(values), conditionOf(where));
    }
    void increase(const Column& number, int by, const std::vector<Match>& where) override
    {
        // The cast is unchecked, so callers must pass a column that really is a Decimal field.
        m_tx.increase(static_cast<const Field<Decimal>&>(number), Decimal(by), conditionOf(where));
    }
    void insert(const Row& row) override { m_tx.insert(row); }
    int remove(const Table& table, const std::vector<Match>& where) override
    {
        return m_tx.removeWhere(table, conditionOf(where));
    }

private:
    Transaction& m_tx;
};

class LocalSource : public TouchSource {
public:
    explicit LocalSource(Store& store) : m_store(store) {}

    RowSet rows(const Lookup& lookup) override
    {
        return dropLeading(m_store.rows(queryOf(lookup)), lookup.offset);
    }
    int count(const Lookup& lookup) override
    {
        return m_store.count(from(*lookup.table).where(conditionOf(lookup.equal)));
    }
    void change(const std::function<void(TouchWriter&)>& work) override
    {
        Transaction tx(m_store);
        LocalWriter writer(tx);
        // An exception from the work leaves before the commit is reached, and the transaction
        // object is destroyed uncommitted.
        work(writer);
        tx.commit();
    }
    bool isServer() const override { return false; }

private:
    Store& m_store;
};

/// " WHERE a = ? AND b = ?", adding the values to `parameters`.
QString whereOf(const std::vector<Match>& equal, std::vector<Value>& parameters)
{
    QStringList tests;
    for (const Match& match : equal) {
        // Column names go into the text and values into the parameters, in the same order, since
        // each "?" is filled by position.
        tests << QString("%1 = ?").arg(match.column->name());
        parameters.push_back(match.value);
    }
    // Without tests there is no WHERE at all, so an UPDATE or DELETE built with an empty list
    // reaches every row of the table.
    return tests.isEmpty() ? QString() : " WHERE " + tests.join(" AND ");
}

class ServerWriter;

class ServerSource : public TouchSource {
public:
    explicit ServerSource(Server& server) : m_server(server) {}

    RowSet rows(const Lookup& lookup) override
    {
        std::vector<Value> parameters;
        QString statement =
            "SELECT * FROM " + ts::twinName(*lookup.table) + whereOf(lookup.equal, parameters);
        QStringList order;
        for (const Order& by : lookup.order)
            order << QString(by.column->name()) + (by.descending ? " DESC" : "");
        if (!order.isEmpty())
            statement += " ORDER BY " + order.join(", ");
        // Counts of our own making, never typed: they stand in the text, where every server takes them.
        if (lookup.limit)
            statement += QString(" LIMIT %1").arg(*lookup.limit);
        if (lookup.offset > 0)
            statement += QString(" OFFSET %1").arg(lookup.offset);
        return run(statement, parameters).as(*lookup.table);
    }

    int count(const Lookup& lookup) override
    {
        std::vector<Value> parameters;
        // The parameters go to run by reference, so it sees the values that whereOf adds while the
        // arguments are still being built. The same holds for the writer's statements below.
        const ServerRows answer =
            run("SELECT COUNT(*) FROM " + ts::twinName(*lookup.table) + whereOf(lookup.equal, parameters),
                parameters);
        // An answer without a row or a column counts as 0; a failed query has already thrown in
        // run.
        return answer.rows.empty() || answer.rows[0].empty()
                   ? 0
                   : Field<Decimal>::from(answer.rows[0][0]).toInt();
    }
    void change(const std::function<void(TouchWriter&)>& work) override;
    bool isServer() const override { return true; }

    ServerRows run(const QString& statement, const std::vector<Value>& parameters)
    {
        std::optional<ServerRows> answer = m_server.query(statement, parameters);
        if (!answer)
            throw ServerFailure(noChannel);
        return *answer;
    }

private:
    Server& m_server;
};

// Sends its statements through the source that opened the transaction, hence over the same
// connection, which is what puts them inside it.
class ServerWriter : public TouchWriter {
public:
    explicit ServerWriter(ServerSource& source) : m_source(source) {}

    RowSet rows(const Lookup& lookup) override { return m_source.rows(lookup); }
    int update(const Table& table, const std::vector<Match>& values, const std::vector<Match>& where) override
    {
        // The new values must be added before whereOf adds the tests, because SET stands before
        // WHERE: with two columns set and one test, the test is the third parameter.
        std::vector<Value> parameters;
        QStringList sets;
        for (const Match& match : values) {
            sets << QString("%1 = ?").arg(match.column->name());
            parameters.push_back(match.value);
        }
        m_source.run("UPDATE " + ts::twinName(table) + " SET " + sets.join(", ") + whereOf(where, parameters),
                     parameters);
        return 1;
    }
    void increase(const Column& number, int by, const std::vector<Match>& where) override
    {
        std::vector<Value> parameters{Decimal(by)};
        // The server does the addition itself, so no value is read first and a change made in
        // between is not overwritten. The step comes first in the parameters, ahead of the tests.
        m_source.run(QString("UPDATE %1 SET %2 = %2 + ?").arg(ts::twinName(number.table()), number.name()) +
                         whereOf(where, parameters),
                     parameters);
    }
    void insert(const Row& row) override
    {
        QStringList names, places;
        std::vector<Value> parameters;
        // Names, places and values grow together in one pass over the table's columns, so the nth
        // value always meets the nth name.
        for (const ColumnRef& column : row.table().columns()) {
            names << column->name();
            places << "?";
            parameters.push_back(row.value(column));
        }
        m_source.run(QString("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(ts::twinName(row.table()), names.join(", "), places.join(", ")),
                     parameters);
    }
    int remove(const Table& table, const std::vector<Match>& where) override
    {
        std::vector<Value> parameters;
        m_source.run("DELETE FROM " + ts::twinName(table) + whereOf(where, parameters), parameters);
        return 1;
    }

private:
    ServerSource& m_source;
};

// Defined after ServerWriter because it creates one. The work's exception is passed on unchanged
// after the rollback, so callers see the original error.
void ServerSource::change(const std::function<void(TouchWriter&)>& work)
{
    // Outside the manual mode every statement would stand by itself.
    if (!m_server.sqlsettrans(Server::Mode::Manual))
        throw ServerFailure(noChannel);
    try {
        ServerWriter writer(*this);
        work(writer);
    } catch (...) {
        m_server.sqlrollback();
        throw;
    }
    const bool committed = m_server.sqlsetcomi();
    // The mode is set back before the commit's result is looked at, so a refused commit also
    // leaves the connection in automatic mode.
    m_server.sqlsettrans(Server::Mode::Automatic);
    if (!committed)
        throw ServerFailure(noChannel);
}

} // namespace

// The source keeps only a reference, so the store must outlive it.
std::unique_ptr<TouchSource> localSource(Store& store)
{
    return std::make_unique<LocalSource>(store);
}

// The server must likewise outlive the source, which neither owns nor copies it.
std::unique_ptr<TouchSource> serverSource(Server& server)
{
    return std::make_unique<ServerSource>(server);
}

} // namespace workshop::touch
