// Copies of the whole file, and rows from another one.
#include "store/connection.h"
#include "store/store.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <set>
#include <sqlite3.h>

namespace workshop {
namespace {

void requireNoTransaction(const Connection& connection, const char* work)
{
    if (connection.depth > 0)
        throw Error(QString("%1不能在異動中進行").arg(work));
}

/// Every page of `source` into `target` in one step, as SQLite's backup does it: the source is read in one
/// reading, so the copy is consistent, and the target is written in one transaction with its journal, so it
/// is whole or as it was. Waits, through `shared`, while another workstation is writing the file that it
/// shares.
void copyPages(const Connection& source, Connection& target, Connection& shared)
{
    sqlite3_backup* backup = sqlite3_backup_init(target.handle(), "main", source.handle(), "main");
    if (!backup)
        target.fail(sqlite3_errcode(target.handle()));
    int code;
    for (int attempt = 0; (code = sqlite3_backup_step(backup, -1)) == SQLITE_BUSY || code == SQLITE_LOCKED;)
        shared.wait(attempt++);
    sqlite3_backup_finish(backup);
    if (code != SQLITE_DONE)
        target.fail(code);
}

/// The stored value as the column holds it: text cut to its width, a number in its decimals.
Value converted(const Column& column, bool isInteger, qint64 number, const QString& text)
{
    switch (column.type()) {
    case ColumnType::Code:
    case ColumnType::Text:
    case ColumnType::Memo: {
        const QString value = isInteger ? QString::number(number) : trimmedRight(text);
        return column.width() > 0 ? big5::left(value, column.width()) : value;
    }
    case ColumnType::Date:
        return isInteger ? Date() : Date::fromIso(text.trimmed());
    case ColumnType::Logical:
        return isInteger ? number != 0 : Decimal::leading(text) != 0;
    default:
        return isInteger ? Decimal::fromScaled(number, column.decimals())
                         : Decimal::parse(text).value_or(Decimal()).rounded(column.decimals());
    }
}

/// What a typed statement may do: anything to the tables of this file, but attach another file, switch
/// how this one is kept, or load code.
int authorizeTyped(void*, int action, const char* first, const char*, const char*, const char*)
{
    static const std::set<std::string_view> readingPragmas{
        "integrity_check", "quick_check",       "table_info", "table_xinfo",   "index_list",
        "index_info",      "foreign_key_check", "page_count", "freelist_count"};
    switch (action) {
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
        return SQLITE_DENY;
    case SQLITE_PRAGMA:
        return first && readingPragmas.contains(first) ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_FUNCTION:
        return first && std::string_view(first) == "load_extension" ? SQLITE_DENY : SQLITE_OK;
    default:
        return SQLITE_OK;
    }
}

qint64 lastIdIn(Connection& connection, const Table& table)
{
    const Sql counters("SELECT 1 FROM sqlite_schema WHERE name='sqlite_sequence'");
    if (!Statement(connection, counters).next())
        return 0;
    Sql sql("SELECT seq FROM sqlite_sequence WHERE name=");
    Statement statement(connection, sql.bind(QByteArray(table.tableName())));
    return statement.next() ? statement.integer(0) : 0;
}

} // namespace

int Store::runTyped(const QString& statement)
{
    requireNoTransaction(*m_connection, "指令");
    const QString text = statement.trimmed();
    // VACUUM INTO asks to attach its file too, and is refused with ATTACH.
    sqlite3_set_authorizer(m_connection->handle(), authorizeTyped, nullptr);
    const auto restore =
        qScopeGuard([&] { sqlite3_set_authorizer(m_connection->handle(), nullptr, nullptr); });
    const Sql sql(text.toUtf8().toStdString());
    return m_connection->execute(sql);
}

Store::Store(std::shared_ptr<Connection> connection) : Reader(std::move(connection))
{
    isEmpty();
}

std::unique_ptr<Store> Store::openToRead(const QString& path)
{
    if (!QFileInfo(path).isFile())
        throw StoreError(StoreError::File,
                         QString("資料檔 %1:檔案不存在").arg(QDir::toNativeSeparators(path)));
    return std::unique_ptr<Store>(new Store(std::make_shared<Connection>(path, SQLITE_OPEN_READONLY)));
}

void Store::copyTo(const QString& path) const
{
    requireNoTransaction(*m_connection, "複製資料檔");
    const QString target = QFileInfo(path).absoluteFilePath();
    if (QFileInfo::exists(target))
        throw Error(QString("複製資料檔的目的檔 %1 已經存在").arg(target));
    try {
        Connection copy(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        copyPages(*m_connection, copy, *m_connection);
    } catch (...) {
        QFile::remove(target + "-journal");
        QFile::remove(target);
        throw;
    }
}

void Store::replaceWith(const QString& path)
{
    requireNoTransaction(*m_connection, "還原資料檔");
    copyPages(Connection(path, SQLITE_OPEN_READONLY), *m_connection, *m_connection);
}

void Store::compact()
{
    requireNoTransaction(*m_connection, "整理資料檔");
    m_connection->execute(Sql("VACUUM"));
    m_connection->execute(Sql("REINDEX"));
}

qint32 Store::format() const
{
    const Sql sql("PRAGMA application_id");
    Statement statement(*m_connection, sql);
    return statement.next() ? static_cast<qint32>(statement.integer(0)) : 0;
}

void Store::setFormat(qint32 number)
{
    m_connection->execute(Sql("PRAGMA application_id=") << std::to_string(number));
}

int appendFrom(Transaction& target, const Reader& source, const Table& table)
{
    Connection& from = *source.m_connection;
    const std::set<QString> stored = storedColumnsOf(from, table);
    if (stored.empty())
        return 0;
    std::vector<const Column*> shared;
    for (const Column& column : table.columns())
        if (stored.contains(QString(column.name()).toLower()))
            shared.push_back(&column);

    Sql select("SELECT ");
    select << Sql::id;
    for (const Column* column : shared)
        select << ",typeof(" << *column << ")," << *column;
    select << " FROM " << table << " ORDER BY " << Sql::id;
    Connection& to = target.writer();
    int copied = 0;
    for (Statement rows(from, select); rows.next(); ++copied) {
        Sql insert("INSERT INTO ");
        insert << table << "(" << Sql::id;
        for (const Column* column : shared) {
            insert << "," << *column;
            // A text that lists are ordered by carries its sort key, made as the row goes in, since a unique
            // tag may stand on it.
            if (column->hasSortKey())
                (insert << ",").sortKeyName(*column);
        }
        insert << ")VALUES(";
        insert.bind(rows.integer(0));
        int place = 1;
        for (const Column* column : shared) {
            const bool isInteger = rows.text(place++) == "integer";
            const Value value = converted(*column, isInteger, rows.integer(place), rows.text(place));
            ++place;
            insert << ",";
            insert.bind(toStored(*column, value));
            if (column->hasSortKey()) {
                insert << ",big5key(";
                insert.bind(toStored(*column, value));
                insert << ")";
            }
        }
        to.execute(insert << ")");
    }
    // The ids go on from where the source's went, so that a row read before never stands for a newer one.
    if (const qint64 last = lastIdIn(from, table); last > 0) {
        const QByteArray name(table.tableName());
        Sql raise("UPDATE sqlite_sequence SET seq=max(seq,");
        if (to.execute((raise.bind(last) << ") WHERE name=").bind(name)) == 0) {
            Sql add("INSERT INTO sqlite_sequence(name,seq) VALUES(");
            to.execute((add.bind(name) << ",").bind(last) << ")");
        }
    }
    return copied;
}

} // namespace workshop
