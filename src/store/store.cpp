/*
 * Answers questions about the stored rows: each method of Reader builds a Sql object, runs it as a
 * Statement on the connection and turns the result columns back into rows, numbers or names. Long
 * lists are read in stretches by rowsAfter and idsAfter, which take a Bookmark, continue behind it
 * and move it to the last row they hand out. No statement stays open between two such calls, so
 * the bookmark is all that links them. Store opens the file and adds questions about the file
 * itself, such as which tables lack columns or tags and whether it is damaged.
 */
#include "store/store.h"

#include "store/connection.h"
#include "store/row_reading.h"

#include <functional>

namespace workshop {
namespace {

/// The one number that the statement yields; 0 when it yields none.
qint64 numberFrom(Connection& connection, const Sql& sql)
{
    Statement statement(connection, sql);
    return statement.next() ? statement.integer(0) : 0;
}

// min or max of a sort key would yield the key's bytes, so a column with a key is sorted by it and
// the text of the first row is taken. There, any `function` but "max" sorts upward.
Value extreme(Connection& connection, std::string_view function, const Column& column,
              const Condition& condition)
{
    const Query query = from(column.table()).where(condition);
    Sql sql("SELECT ");
    if (column.hasSortKey()) // the text itself, of the row that its key puts first or last
        (sql.valueOf(column, query).source(query) << " ORDER BY ").sortKeyOf(column, query)
            << (function == "max" ? " DESC" : "") << " LIMIT 1";
    else
        ((sql << function << "(").orderOf(column, query) << ")").source(query);
    Statement statement(connection, sql);
    // Where the text is read through its key and no row meets the condition, there is no result
    // row and the column's blank is returned.
    return statement.next() ? statement.value(0, column) : column.blank();
}

/// The first column of every row that the statement yields.
std::set<QString> namesFrom(Connection& connection, const Sql& sql)
{
    std::set<QString> names;
    // Names are put in lower case because SQLite ignores their case; whoever looks one up in the
    // set must do the same.
    for (Statement statement(connection, sql); statement.next();)
        names.insert(statement.text(0).toLower());
    return names;
}

} // namespace

std::set<QString> storedColumnsOf(Connection& connection, const Table& table)
{
    Sql sql("SELECT name FROM pragma_table_info(");
    return namesFrom(connection, sql.bind(QByteArray(table.tableName())) << ")");
}

std::set<QString> storedTagsOf(Connection& connection, const Table& table)
{
    Sql sql("SELECT name FROM sqlite_schema WHERE type='index' AND tbl_name=");
    return namesFrom(connection, sql.bind(QByteArray(table.tableName())) << " COLLATE NOCASE");
}

QString tagName(const Table& table, const Tag& tag)
{
    // Indexes share one set of names across the whole database, so the table's name comes first to
    // keep equal tags of two tables apart. Lower case matches what namesFrom collects.
    return QString("%1_%2").arg(table.tableName(), tag.name).toLower();
}

void Reader::forEach(const Query& query, const std::function<void(const Row&)>& visit) const
{
    const RowReading reading(query);
    Sql sql;
    // The statement stays open while `visit` runs, one row at a time. select and rowAt must use
    // the same columns, so both take them from `reading`.
    Statement statement(*m_connection, sql.select(query, reading.columns, true));
    while (statement.next())
        visit(reading.rowAt(statement, 0));
}

// `wanted` must be at least 1, since the doubling below cannot enlarge 0. `together` is the number
// of leading orders that make up a run.
Reader::RowStretch Reader::rowsAfter(const Query& query, Bookmark& place, int wanted,
                                     std::optional<int> together) const
{
    // Distinct rows have no id for a bookmark to end on, and a limit of the query's own would be
    // replaced by that of the stretch.
    if (query.isDistinct || query.rowLimit)
        throw Error("A list read in stretches is neither distinct nor limited");
    const RowReading reading(query);
    // Without an index in the list's order, each stretch would sort the whole list: it comes in one.
    Sql plan("EXPLAIN QUERY PLAN ");
    Statement planned(*m_connection, plan.page(query.limit(wanted + 1), place.values, reading.columns, true));
    // Column 3 of the plan holds its description. SQLite words a sort of only the last terms
    // differently, so such a partial sort does not count here.
    while (planned.next())
        if (planned.text(3).contains("TEMP B-TREE FOR ORDER BY"))
            return {rows(query), true};
    const int terms = static_cast<int>(Sql::termsOf(query).size());
    // The page has the id at place 0, then the columns, then the terms.
    const int firstTerm = 1 + static_cast<int>(reading.columns.size());
    // A run: the rows that agree on every order but the last, such as the lines of one document.
    const auto runTerms = static_cast<std::ptrdiff_t>(std::clamp<size_t>(
        together.value_or(std::max<size_t>(query.order.size(), 1) - 1), 0, query.order.size()));
    // Each turn begins again at the same bookmark, which changes only when a stretch is handed
    // out. A run longer than `wanted` is therefore read anew with twice the room until it fits or
    // the list ends.
    for (;; wanted *= 2) {
        std::vector<Row> rows;
        std::vector<std::vector<Stored>> places;
        Sql sql;
        Statement statement(*m_connection,
                            sql.page(query.limit(wanted + 1), place.values, reading.columns, true));
        while (statement.next()) {
            rows.push_back(reading.rowAt(statement, 0));
            // The terms are kept for every row, since it is not yet known which row will be the
            // last of the stretch.
            std::vector<Stored>& values = places.emplace_back();
            for (int term = 0; term < terms; ++term)
                values.push_back(statement.stored(firstTerm + term));
        }
        // One row more than wanted was asked for; if it does not come, the list ends here.
        const bool isLast = std::ssize(rows) <= wanted;
        if (!isLast) {
            // The row beyond the stretch tells whose run goes on into the next one: that run waits for it.
            const auto runOf = [&](const std::vector<Stored>& values) {
                return std::vector<Stored>(values.begin(), values.begin() + runTerms);
            };
            const std::vector<Stored> next = runOf(places.back());
            rows.pop_back();
            places.pop_back();
            // If 4 rows are wanted and the runs are A A B B with a fifth row B, that row and both
            // other Bs are dropped, and the next stretch begins with B. If the fifth row is C, all
            // four stay. With no run terms every run would look equal and the stretch would be
            // emptied, hence the first test.
            while (runTerms > 0 && !rows.empty() && runOf(places.back()) == next) {
                rows.pop_back();
                places.pop_back();
            }
            if (rows.empty())
                continue; // one run is longer than the stretch
        }
        // A last stretch without rows leaves the bookmark where it was.
        if (!places.empty())
            place.values = places.back();
        return {RowSet(*query.table, std::move(rows)), isLast};
    }
}

RowSet Reader::rows(const Query& query) const
{
    std::vector<Row> found;
    forEach(query, [&](const Row& row) { found.push_back(row); });
    return RowSet(*query.table, std::move(found));
}

std::optional<Row> Reader::first(const Query& query) const
{
    std::optional<Row> found;
    // A limit of 0 stays 0 and finds nothing; any larger limit, or none, becomes 1.
    forEach(query.limit(std::min(query.rowLimit.value_or(1), 1)), [&](const Row& row) { found = row; });
    return found;
}

std::vector<RowId> Reader::ids(const Query& query) const
{
    // Distinct rows have no ids, so the list holds a 0 for each, the same id that RowReading gives
    // such rows. Only its length tells anything.
    if (query.isDistinct)
        return std::vector<RowId>(count(query));
    std::vector<RowId> found;
    Sql sql;
    Statement statement(*m_connection, sql.select(query, {}, true));
    while (statement.next())
        found.push_back(statement.integer(0));
    return found;
}

int Reader::count(const Query& query) const
{
    Sql sql("SELECT count(*)");
    // A distinct query is counted as a subquery, since duplicates must be dropped before counting.
    if (query.isDistinct)
        (sql << " FROM (").select(query, query.resultColumns(), false) << ")";
    else
        sql.source(query);
    const int all = static_cast<int>(numberFrom(*m_connection, sql));
    // source knows no limit, so it is applied to the number afterwards: 120 rows under a limit of
    // 50 count as 50.
    return std::min(all, query.rowLimit.value_or(all));
}

qint64 Reader::lastId(const Table& table) const
{
    // max of an empty table is NULL, which becomes 0.
    Sql sql("SELECT ifnull(max(");
    sql.idOf(table) << "),0) FROM " << table;
    return numberFrom(*m_connection, sql);
}

bool Reader::exists(const Query& query) const
{
    // A limit of 0 allows no row, so the file need not be asked. Otherwise the first row found
    // settles the question; order and duplicates do not matter.
    return query.rowLimit != 0 && numberFrom(*m_connection, Sql("SELECT 1").source(query) << " LIMIT 1") != 0;
}

Decimal Reader::sum(const Field<Decimal>& field, const Query& query) const
{
    // The SQL sum below takes in every row that source yields, so distinct or limited rows are
    // read and added up here. For a limit the field alone is enough, but a distinct query must
    // keep its columns, since they decide which rows are duplicates.
    if (query.isDistinct || query.rowLimit)
        return rows(query.isDistinct ? query : query.select({field})).sum(field);
    Sql sql("SELECT sum(");
    (sql.valueOf(field, query) << ")").source(query);
    // The stored units are added as whole numbers and only the total is turned back: 1250 and 250
    // with 2 decimals give 1500, which is 15.00.
    return Decimal::fromScaled(numberFrom(*m_connection, sql), field.decimals());
}

std::vector<std::pair<Value, std::vector<Decimal>>>
Reader::sumsBy(const Column& key, const std::vector<const Field<Decimal>*>& fields, const Query& query) const
{
    // The grouped statement applies neither DISTINCT nor a limit to the rows, so such a query is
    // refused rather than summed over too many.
    if (query.isDistinct || query.rowLimit)
        throw Error("Sums by a key are taken over every row of a query");
    Sql sql("SELECT ");
    sql.valueOf(key, query);
    for (const Field<Decimal>* field : fields)
        (sql << ",sum(").valueOf(*field, query) << ")";
    // The 1 stands for the first result column, the key as valueOf writes it, so rows without a
    // partner form a group under the blank. No order of the groups is asked for.
    sql.source(query) << " GROUP BY 1";
    std::vector<std::pair<Value, std::vector<Decimal>>> sums;
    for (Statement rows(*m_connection, sql); rows.next();) {
        std::vector<Decimal> values;
        // The key is at place 0, so the sum of each field is one place further on than the field
        // in `fields`.
        for (size_t place = 0; place < fields.size(); ++place)
            values.push_back(Decimal::fromScaled(rows.integer(int(place) + 1), fields[place]->decimals()));
        sums.emplace_back(rows.value(0, key), std::move(values));
    }
    return sums;
}

Value Reader::lowest(const Column& column, const Condition& condition) const
{
    return extreme(*m_connection, "min", column, condition);
}

Value Reader::highest(const Column& column, const Condition& condition) const
{
    return extreme(*m_connection, "max", column, condition);
}

std::optional<Row> Reader::find(const Column& key, const Value& value) const
{
    // If several rows have the value, the one with the smallest id is returned, since a query
    // without an order is sorted by id.
    return first(from(key.table()).where(equals(key, value)));
}

bool Reader::has(const Column& key, const Value& value) const
{
    return exists(from(key.table()).where(equals(key, value)));
}

std::optional<Row> Reader::reread(const Row& row) const
{
    // A new row is not looked for in the file. For a row that has been deleted since, the result
    // is also empty.
    return row.isNew() ? std::nullopt : first(from(row.table()).where(hasId(row.table(), row.id())));
}

Value Reader::lookUpValue(const Column& wanted, const Column& key, const Value& value) const
{
    const auto row = first(from(key.table()).select({wanted}).where(equals(key, value)));
    // The result does not tell a row that was not found from one whose field is blank.
    return row ? row->value(wanted) : wanted.blank();
}

QString Reader::plan(const Query& query) const
{
    constexpr int detail = 3;
    Sql sql("EXPLAIN QUERY PLAN ");
    Statement statement(*m_connection, sql.select(query, query.resultColumns(), true));
    QStringList steps;
    while (statement.next())
        steps << statement.text(detail);
    return steps.join(u'\n');
}

// Unlike rowsAfter, this neither keeps runs together nor checks how the list would be sorted.
Reader::Stretch Reader::idsAfter(const Query& query, Bookmark& place, int wanted) const
{
    Stretch stretch;
    Sql sql;
    Statement statement(*m_connection, sql.page(query.limit(wanted + 1), place.values));
    const size_t terms = Sql::termsOf(query).size();
    while (statement.next()) {
        // The row beyond the wanted ones only shows that the list goes on. It is not handed out,
        // and the bookmark stays on the row before it.
        if (std::ssize(stretch.ids) == wanted)
            return stretch;
        stretch.ids.push_back(statement.integer(0));
        // The bookmark moves along with every row taken. The statement holds its own copies of the
        // old values, since bind takes them by value. If no row comes, the bookmark is left as it
        // was.
        place.values.clear();
        for (size_t term = 0; term < terms; ++term)
            place.values.push_back(statement.stored(1 + static_cast<int>(term)));
    }
    stretch.isLast = true;
    return stretch;
}

QString Reader::planOfStretch(const Query& query, bool afterARow) const
{
    // A bookmark of blanks: the plan is the same for any.
    Bookmark place;
    // With `afterARow` false the values stay empty, and page writes the beginning of the list
    // instead.
    for (const Sql::Term& term : Sql::termsOf(query))
        if (afterARow)
            place.values.push_back(term.column && term.column->hasSortKey() ? Stored(SortKey{})
                                                                            : Stored(qint64(0)));
    Sql sql("EXPLAIN QUERY PLAN ");
    Statement statement(*m_connection, sql.page(query, place.values));
    QStringList steps;
    while (statement.next())
        steps << statement.text(3);
    return steps.join(u'\n');
}

Store::Store(const QString& path) : Reader(Connection::open(path))
{
    isEmpty(); // reads the list of tables, so that a damaged one is reported now
}

QString Store::path() const
{
    return m_connection->path();
}

void Store::onWait(std::function<void()> keepAlive)
{
    m_connection->keepAlive = std::move(keepAlive);
}

void Store::onWork(std::function<void()> pulse)
{
    m_connection->pulse = std::move(pulse);
}

bool Store::inTransaction() const
{
    // The depth counts nested transactions, so this holds until the outermost one has ended.
    return m_connection->depth > 0;
}

bool Store::hasTable(const Table& table) const
{
    Sql sql("SELECT 1 FROM sqlite_schema WHERE type='table' AND name=");
    // Table names ignore case in SQLite, but a plain comparison with the stored name would not.
    return numberFrom(*m_connection, sql.bind(QByteArray(table.tableName())) << " COLLATE NOCASE") != 0;
}

std::vector<const Table*> Store::outdated(const std::vector<const Table*>& tables) const
{
    // Two statements for the whole file, since every start asks.
    const Sql allColumns("SELECT lower(m.name)||'.'||lower(p.name) FROM sqlite_schema AS m "
                         "JOIN pragma_table_info(m.name) AS p WHERE m.type='table'");
    // Each entry has the form "table.column" in lower case, so equal column names of different
    // tables stay apart.
    const std::set<QString> columns = namesFrom(*m_connection, allColumns);
    const std::set<QString> tags =
        namesFrom(*m_connection, Sql("SELECT name FROM sqlite_schema WHERE type='index'"));
    // A table is current when the file has all its columns, the hidden ones for sort keys and all
    // its tags. Anything more in the file is ignored, and the types of the columns are not
    // compared. For a table that is not in the file no column is found, so it counts as outdated.
    const auto isCurrent = [&](const Table* table) {
        const QString prefix = QString(table->tableName()).toLower() + '.';
        return std::ranges::all_of(
                   table->columns(),
                   [&](const Column& column) {
                       const auto has = [&](const std::string& name) {
                           return columns.contains(prefix + QString::fromStdString(name).toLower());
                       };
                       return has(column.name()) && (!column.hasSortKey() || has(column.sortKeyName()));
                   }) &&
               std::ranges::all_of(table->tags(),
                                   [&](const Tag* tag) { return tags.contains(tagName(*table, *tag)); });
    };
    std::vector<const Table*> found;
    std::ranges::copy_if(tables, std::back_inserter(found), std::not_fn(isCurrent));
    return found;
}

Store::Stamp Store::stamp() const
{
    // SQLite raises schema_version with every change to the tables or indexes, while user_version
    // is left to the program.
    return {numberFrom(*m_connection, Sql("PRAGMA user_version")),
            numberFrom(*m_connection, Sql("PRAGMA schema_version"))};
}

bool Store::isEmpty() const
{
    // The schema has a row for each table, index, view and trigger, so a file with tables that
    // hold no rows is not empty.
    return numberFrom(*m_connection, Sql("SELECT 1 FROM sqlite_schema LIMIT 1")) == 0;
}

void Store::setCacheSize(int megabytes)
{
    m_connection->execute(Sql("PRAGMA cache_size=-") << std::to_string(qint64(megabytes) * 1024));
}

QStringList Store::integrityFaults() const
{
    const Sql sql("PRAGMA integrity_check");
    QStringList faults;
    for (Statement findings(*m_connection, sql); findings.next();)
        faults << findings.text(0);
    // Without a fault, SQLite reports the single row "ok", so an empty list means that none was
    // found. By default the check stops after 100 faults, and the list may be incomplete.
    faults.removeAll("ok");
    return faults;
}

} // namespace workshop
