/*
 * Runs SQL on one SQLite connection through the C API, with each statement compiled once and kept
 * until the connection closes. Both run() and walk() get their statement from prepared(), which
 * binds the values, then step through the rows and reset it for the next call. A failure reaches
 * the caller as an Error with SQLite's own message.
 */
#include "bench/bare_sql.h"

#include "core/big5.h"
#include "core/error.h"

#include <sqlite3.h>

namespace workshop::bench {
namespace {

// SQLite gives the lengths in bytes and does not promise a closing zero, so the views are built
// from pointer and size.
int collateBig5(void*, int leftSize, const void* left, int rightSize, const void* right)
{
    return big5::compareUtf8(std::string_view(static_cast<const char*>(left), leftSize),
                             std::string_view(static_cast<const char*>(right), rightSize));
}

} // namespace

BareSql::BareSql(const QString& path)
{
    // Without SQLITE_OPEN_CREATE a missing file is an error and not a new, empty database. NOMUTEX
    // leaves it to the caller to use the connection from one thread at a time.
    check(sqlite3_open_v2(path.toUtf8().constData(), &m_database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                          nullptr) == SQLITE_OK);
    sqlite3_create_collation(m_database, "big5", SQLITE_UTF8, nullptr, collateBig5);
    // A negative cache_size counts kibibytes, so this is 16 MiB whatever the page size.
    for (const char* setting : {"PRAGMA journal_mode=DELETE", "PRAGMA synchronous=EXTRA",
                                "PRAGMA temp_store=MEMORY", "PRAGMA cache_size=-16384"})
        run(setting);
}

BareSql::~BareSql()
{
    // Statements go first: sqlite3_close refuses to close a connection that still has any.
    for (const auto& [text, statement] : m_statements)
        sqlite3_finalize(statement);
    sqlite3_close(m_database);
}

sqlite3_stmt* BareSql::prepared(const char* text, std::initializer_list<std::variant<int, QByteArray>> values)
{
    // The key is the address of the text, not its content, so a buffer refilled with other SQL
    // would get the old statement back. The reference lets the prepare below fill the map's entry.
    sqlite3_stmt*& statement = m_statements[text];
    check(statement || sqlite3_prepare_v2(m_database, text, -1, &statement, nullptr) == SQLITE_OK);
    int place = 0;
    for (const auto& value : values) {
        // SQLITE_STATIC makes no copy, so the bytes must live until the stepping is over. The
        // caller's argument list does.
        if (const auto* bytes = std::get_if<QByteArray>(&value))
            sqlite3_bind_text(statement, ++place, bytes->constData(), bytes->size(), SQLITE_STATIC);
        else
            sqlite3_bind_int(statement, ++place, std::get<int>(value));
    }
    return statement;
}

QByteArrayList BareSql::run(const char* text, std::initializer_list<std::variant<int, QByteArray>> values)
{
    sqlite3_stmt* statement = prepared(text, values);
    QByteArrayList found;
    while (sqlite3_step(statement) == SQLITE_ROW)
        found << reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // The loop above ends on an error just as on the last row; the reset returns the error of that
    // last step.
    check(sqlite3_reset(statement) == SQLITE_OK);
    return found;
}

int BareSql::walk(const char* text, std::initializer_list<std::variant<int, QByteArray>> values)
{
    sqlite3_stmt* statement = prepared(text, values);
    int rows = 0;
    qsizetype bytes = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        ++rows;
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            bytes += qstrlen(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
    }
    check(sqlite3_reset(statement) == SQLITE_OK && bytes >= 0);
    return rows;
}

void BareSql::copyTo(const QString& path)
{
    sqlite3* target = nullptr;
    const bool opened = sqlite3_open_v2(path.toUtf8().constData(), &target,
                                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    sqlite3_backup* backup = opened ? sqlite3_backup_init(target, "main", m_database, "main") : nullptr;
    const bool copied = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    // Finishing a null backup does nothing. The message has to be read before the close, which
    // frees the handle that holds it.
    sqlite3_backup_finish(backup);
    const QString failure = sqlite3_errmsg(target);
    sqlite3_close(target);
    if (!copied)
        throw Error("The bare copy failed: " + failure);
}

void BareSql::check(bool succeeded) const
{
    if (!succeeded)
        throw Error(QString("The bare SQL failed: ") + sqlite3_errmsg(m_database));
}

} // namespace workshop::bench
