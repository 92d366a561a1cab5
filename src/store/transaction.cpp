/*
 * Changes rows and tables inside SQLite transactions and undoes what was not committed. The
 * connection's depth counts the open levels: the outermost begins a transaction, an inner one sets
 * a savepoint, and they must end innermost first. Writes go through writer(), which refuses them
 * once this level has ended, the file is damaged or SQLite has dropped the transaction. Where a
 * text has a sort key, a row's statement sets both together, so that the indexes made by create()
 * and complete() stay in order.
 */
#include "store/connection.h"
#include "store/store.h"

namespace workshop {
namespace {

/// A write after SQLite has rolled back on its own would be stored alone, without the rest of its save.
void requireTransaction(const Connection& connection)
{
    if (!connection.inTransaction())
        connection.throwFileError("先前的寫入失敗,這次的異動已全部取消");
}

[[noreturn]] void throwConflict(const Row& row, const char* what)
{
    throw StoreError(StoreError::Conflict,
                     QString("%1 的這筆資料已被其他使用者%2").arg(row.table().tableName(), what));
}

/// Leaves out the columns that a joined row has from its partners.
Columns ownColumns(const Row& row)
{
    Columns own = row.columns();
    std::erase_if(own, [&](const Column& column) { return &column.table() != &row.table(); });
    return own;
}

Sql& columnDefinition(Sql& sql, const Column& column)
{
    // SQLite adds a NOT NULL column to a stored table only with a default that is not null, so
    // complete() depends on these defaults.
    const bool isStoredAsText = column.isText() || column.type() == ColumnType::Date;
    return sql << column << (isStoredAsText ? " TEXT NOT NULL DEFAULT ''" : " INTEGER NOT NULL DEFAULT 0");
}

Sql& sortKeyDefinition(Sql& sql, const Column& column)
{
    return sql.sortKeyName(column) << " BLOB NOT NULL DEFAULT X''";
}

/// The names of the columns that the tag's index holds, in small letters.
QStringList indexedNames(const Tag& tag)
{
    QStringList names;
    for (const Column& column : tag.columns)
        names << QString::fromStdString(column.hasSortKey() ? column.sortKeyName() : column.name()).toLower();
    return names;
}

// Sorted by place in the index, because complete() compares the list with indexedNames(), where
// the order counts.
QStringList storedIndexNames(Connection& connection, const Table& table, const Tag& tag)
{
    Sql sql("SELECT lower(name) FROM pragma_index_info(");
    sql.bind(tagName(table, tag).toUtf8()) << ") ORDER BY seqno";
    QStringList names;
    for (Statement statement(connection, sql); statement.next();)
        names << statement.text(0);
    return names;
}

/// Sets a text's sort key along with the text.
void assignWithKey(Sql& sql, const Column& column, const Value& value)
{
    (sql << column << "=").bind(toStored(column, value));
    // A key left behind would keep the row at its old text's place in the index.
    if (column.hasSortKey())
        ((sql << ",").sortKeyName(column) << "=").bind(sortKeyOf(value));
}

Sql tableDefinition(const Table& table)
{
    // AUTOINCREMENT keeps SQLite from giving a deleted row's id to a new row, which write() and
    // remove() would then take for the old one.
    Sql sql("CREATE TABLE ");
    sql << table << "(" << Sql::id << " INTEGER PRIMARY KEY AUTOINCREMENT";
    for (const Column& column : table.columns())
        columnDefinition(sql << ",", column);
    for (const Column& column : table.columns())
        if (column.hasSortKey())
            sortKeyDefinition(sql << ",", column);
    return sql << ")";
}

Sql tagDefinition(const Table& table, const Tag& tag)
{
    Sql sql(tag.kind == Tag::Unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ");
    sql << "[" << table.tableName() << "_" << tag.name << "] ON " << table << "(";
    return sql.list(tag.columns, [&](const Column& column) {
        column.hasSortKey() ? sql.sortKeyName(column) : sql << column;
    }) << ")";
}

/// The highest row id that the table has ever given out.
qint64 lastIdOf(Connection& connection, const Table& table)
{
    // SQLite makes sqlite_sequence along with the first AUTOINCREMENT table; before that, the
    // query below would fail.
    const Sql counters("SELECT 1 FROM sqlite_schema WHERE name='sqlite_sequence'");
    if (!Statement(connection, counters).next())
        return 0;
    Sql sql("SELECT seq FROM sqlite_sequence WHERE name=");
    Statement statement(connection, sql.bind(QByteArray(table.tableName())));
    return statement.next() ? statement.integer(0) : 0;
}

} // namespace

Transaction::Transaction(Store& store) : Reader(store.m_connection), m_level(m_connection->depth + 1)
{
    m_connection->refuseIfDamaged();
    if (m_level > 1)
        requireTransaction(*m_connection);
    // IMMEDIATE takes the write lock at the start, so no other workstation can change what is read
    // here before it is written. Savepoints can share one name, since SQLite takes the innermost.
    m_connection->execute(Sql(m_level > 1 ? "SAVEPOINT nested" : "BEGIN IMMEDIATE"));
    // Set only after the statement has succeeded: when a constructor throws, no destructor runs to
    // lower the depth again.
    m_connection->depth = m_level;
}

Transaction::~Transaction()
{
    if (!m_open)
        return;
    // An outer level that ended first has lowered the depth already, and it must not rise again
    // here.
    m_connection->depth = std::min(m_connection->depth, m_level - 1);
    // A destructor must not throw, so an Error becomes false. With no transaction left there is
    // nothing to undo, which counts as success. ROLLBACK TO leaves the savepoint standing, hence
    // the RELEASE after it.
    const auto attempt = [this](const char* statement) {
        try {
            if (m_connection->inTransaction())
                m_connection->execute(Sql(statement));
            return true;
        } catch (const Error&) {
            return false;
        }
    };
    // A savepoint that cannot be undone takes the whole transaction with it, whose next write says so.
    if (m_level == 1 || !attempt("ROLLBACK TO nested") || !attempt("RELEASE nested"))
        attempt("ROLLBACK");
}

Connection& Transaction::writer() const
{
    if (!m_open)
        throw Error("異動已經結束,不能再寫入");
    m_connection->refuseIfDamaged();
    requireTransaction(*m_connection);
    return *m_connection;
}

void Transaction::commit()
{
    Connection& connection = writer();
    // With an inner level open, RELEASE would end that level's savepoint instead of this one, as
    // they share a name.
    if (connection.depth != m_level)
        throw Error("內層的異動尚未結束");
    // A released savepoint is still undone when the outer level rolls back. If the statement
    // throws, m_open stays true and the destructor rolls back.
    connection.execute(Sql(m_level > 1 ? "RELEASE nested" : "COMMIT"));
    connection.depth = m_level - 1;
    m_open = false;
}

RowId Transaction::insert(const Row& row)
{
    const Columns columns = ownColumns(row);
    // Names and values must match place by place, so both lists run through the row's own columns
    // first and then the sort keys.
    Columns keyed = columns;
    std::erase_if(keyed, [](const Column& column) { return !column.hasSortKey(); });
    Sql sql("INSERT INTO ");
    sql << row.table() << "(";
    sql.list(columns, [&](const Column& column) { sql << column; });
    for (const Column& column : keyed)
        (sql << ",").sortKeyName(column);
    sql << ")VALUES(";
    sql.list(columns, [&](const Column& column) { sql.bind(toStored(column, row.value(column))); });
    for (const Column& column : keyed)
        (sql << ",").bind(sortKeyOf(row.value(column)));
    sql << ")";
    writer().execute(sql);
    return m_connection->lastId();
}

RowId Transaction::write(const Row& row, Write how)
{
    if (row.isNew())
        return insert(row);
    Columns changed = ownColumns(row);
    std::erase_if(changed, [&](const Column& column) { return !row.isChanged(column); });

    const Query sameRow = from(row.table()).where(hasId(row.table(), row.id()));
    Query target = sameRow;
    // The old values join the WHERE clause, so that check and write are one statement. A price
    // read as 10 and changed to 15 is written only where 10 still stands; if somebody has made it
    // 12, no row is met. Changes to columns that this row leaves alone do not matter.
    if (how == Write::Checked)
        for (const Column& column : changed)
            target = target.where(equals(column, row.storedValue(column)));
    if (!changed.empty()) {
        Sql sql("UPDATE ");
        (sql << row.table() << " SET ").list(changed, [&](const Column& column) {
            assignWithKey(sql, column, row.value(column));
        });
        if (writer().execute(sql.where(target)) > 0)
            return row.id();
    }
    // Reached when the update met no row or there was nothing to update. This query tells a
    // deleted row from a changed one; an unchanged row passes once it is known to exist.
    if (!exists(sameRow))
        throwConflict(row, "刪除");
    if (!changed.empty())
        throwConflict(row, "修改");
    return row.id();
}

void Transaction::write(const RowSet& rows, Write how)
{
    // Somebody else took the row out since it was read: the set no longer stands for what is stored.
    for (const Row& row : rows.removed())
        if (!remove(row))
            throwConflict(row, "刪除");
    // The deleted rows have freed their values under unique tags by now, for changes and additions
    // to take. When one write throws, the earlier ones stay until the transaction is rolled back.
    for (const Row& row : rows)
        if (!row.isNew() && row.isChanged())
            write(row, how);
    for (const Row& row : rows)
        if (row.isNew())
            insert(row);
}

bool Transaction::remove(const Row& row)
{
    return removeWhere(row.table(), hasId(row.table(), row.id())) > 0;
}

int Transaction::removeWhere(const Table& table, const Condition& condition)
{
    return writer().execute((Sql("DELETE FROM ") << table).where(from(table).where(condition)));
}

int Transaction::update(const std::vector<Assignment>& values, const Condition& condition)
{
    if (values.empty())
        return 0;
    const Table& table = values.front().column->table();
    Sql sql("UPDATE ");
    (sql << table << " SET ").list(values, [&](const Assignment& assignment) {
        const Column& column = assignment.column;
        // Thrown while the statement is still being built, so nothing has been written.
        if (&column.table() != &table)
            throw Error(QString("欄位 %1 不屬於 %2").arg(column.fullName(), table.tableName()));
        assignWithKey(sql, column, column.normalised(assignment.value));
    });
    return writer().execute(sql.where(from(table).where(condition)));
}

int Transaction::increase(const Field<Decimal>& field, const Decimal& amount, const Condition& condition)
{
    const auto [least, greatest] = field.range();
    const Decimal step = amount.rounded(field.decimals());
    // A step wider than the whole range takes any stored number out of it: with a range of -99 to
    // 999, a step beyond 1098. Refusing it here also keeps the scaled step within 64 bits.
    if (step.abs() > Decimal::fromScaled(greatest - least, field.decimals()))
        throwTooWide(field, step);
    Sql sql("UPDATE ");
    sql << field.table() << " SET " << field << "=within(" << field << "+";
    ((sql.bind(step.toScaled(field.decimals())) << ",").bind(least) << ",").bind(greatest) << ")";
    try {
        return writer().execute(sql.where(from(field.table()).where(condition)));
    } catch (const StoreError& error) {
        if (error.kind != StoreError::TooWide)
            throw;
        // The number nearest the limit goes into the message: the lowest when the step goes down,
        // the highest when it goes up.
        const Value utmost = step.isNegative() ? lowest(field, condition) : highest(field, condition);
        throwTooWide(field, std::get<Decimal>(utmost) + step);
    }
}

void Transaction::create(const Table& table)
{
    Connection& connection = writer();
    // Read before the DROP, since SQLite deletes the table's counter along with it.
    const qint64 lastId = lastIdOf(connection, table);
    connection.execute(Sql("DROP TABLE IF EXISTS ") << table);
    connection.execute(tableDefinition(table));
    for (const Tag* tag : table.tags())
        connection.execute(tagDefinition(table, *tag));
    // The ids go on from where they were, so that a row read before never stands for a newer one.
    if (lastId > 0) {
        // With 41 here, the next row gets 42. The new table has no counter until its first insert,
        // so this adds no second one.
        Sql sql("INSERT INTO sqlite_sequence VALUES(");
        connection.execute((sql.bind(QByteArray(table.tableName())) << ",").bind(lastId) << ")");
    }
}

void Transaction::keep(qint32 number)
{
    writer().execute(Sql("PRAGMA user_version=") << std::to_string(number));
}

void Transaction::complete(const Table& table)
{
    Connection& connection = writer();
    const std::set<QString> columns = storedColumnsOf(connection, table);
    for (const Column& column : table.columns()) {
        if (!columns.contains(QString(column.name()).toLower())) {
            Sql sql("ALTER TABLE ");
            connection.execute(columnDefinition(sql << table << " ADD COLUMN ", column));
        }
    }
    // The fields come first, since the fill below reads a text that may have been added just now.
    // Without the fill, stored rows would keep the empty default key and sort as equals.
    for (const Column& column : table.columns()) {
        if (column.hasSortKey() &&
            !columns.contains(QString::fromStdString(column.sortKeyName()).toLower())) {
            Sql sql("ALTER TABLE ");
            connection.execute(sortKeyDefinition(sql << table << " ADD COLUMN ", column));
            Sql fill("UPDATE ");
            (fill << table << " SET ").sortKeyName(column) << "=big5key(" << column << ")";
            connection.execute(fill);
        }
    }
    // A tag that orders by a text is made anew on its sort key.
    const std::set<QString> tags = storedTagsOf(connection, table);
    for (const Tag* tag : table.tags()) {
        const bool isStored = tags.contains(tagName(table, *tag));
        // The name alone is not enough: an index on ctmname itself is dropped and made again on
        // _ctmname.
        if (isStored && storedIndexNames(connection, table, *tag) == indexedNames(*tag))
            continue;
        if (isStored)
            connection.execute(Sql("DROP INDEX [") << tagName(table, *tag).toStdString() << "]");
        connection.execute(tagDefinition(table, *tag));
    }
}

} // namespace workshop
