/*
 * Opens the SQLite file, runs statements on it and turns SQLite's codes into StoreError. A
 * Statement takes its prepared statement out of the connection's cache, binds the values, is
 * stepped with next(), and puts the prepared statement back when it is destroyed. Preparing and
 * stepping both go through wait() and try again while the file is busy; other failures go to
 * fail(), which throws. Helper threads read through connections of their own, lent by takeReader
 * and returned with giveBack.
 */
#include "store/connection.h"

#include "store/store.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QThread>
#include <QUuid>
#include <filesystem>
#include <sqlite3.h>

namespace workshop {
namespace {

constexpr size_t cachedStatements = 1000;
// SQLite's smallest page is 512 bytes, so a whole database is never shorter.
constexpr int smallestDatabase = 512;
/// Of SQLite's virtual machine: a millisecond's work, or less.
constexpr int stepsBetweenPulses = 5000;
constexpr auto damaged = "檔案已損壞,請由備份回存";
constexpr auto readOnly = "檔案或資料夾是唯讀的,無法寫入";

[[noreturn]] void throwAbout(const QString& path, const QString& cause)
{
    throw StoreError(StoreError::File, QString("資料檔 %1:%2").arg(QDir::toNativeSeparators(path), cause));
}

int collateBig5(void*, int leftSize, const void* left, int rightSize, const void* right)
{
    return big5::compareUtf8({static_cast<const char*>(left), static_cast<size_t>(leftSize)},
                             {static_cast<const char*>(right), static_cast<size_t>(rightSize)});
}

/// big5key(text) is what the hidden column of a text that has a sort key holds; it fills such a column
/// that an older file lacks.
void big5Key(sqlite3_context* context, int, sqlite3_value** arguments)
{
    // The text is fetched before its size, because fetching may convert the value and the size
    // must be that of the converted text. NULL comes as a null pointer and is treated as empty
    // text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const QByteArray key =
        big5::sortKeyOfUtf8({text ? text : "", static_cast<size_t>(sqlite3_value_bytes(arguments[0]))});
    // SQLITE_TRANSIENT makes SQLite copy the key, whose bytes are gone when this function returns.
    sqlite3_result_blob(context, key.constData(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

/// within(number, least, greatest) is the number, or fails the statement with SQLITE_RANGE.
void within(sqlite3_context* context, int, sqlite3_value** arguments)
{
    // Both ends are allowed: within(999, -999, 999) is 999, while within(1000, -999, 999) fails
    // the statement, which fail() reports as TooWide.
    const qint64 number = sqlite3_value_int64(arguments[0]);
    if (number < sqlite3_value_int64(arguments[1]) || number > sqlite3_value_int64(arguments[2]))
        sqlite3_result_error_code(context, SQLITE_RANGE);
    else
        sqlite3_result_int64(context, number);
}

int callPulse(void* function)
{
    if (const auto& pulse = *static_cast<std::function<void()>*>(function))
        pulse();
    // Anything but 0 would make SQLite break off the running statement.
    return 0;
}

/// The file is made aside and appears whole, so one of no length is always damage and never a first start.
void createFile(const QString& path)
{
    // The random part of the name keeps two workstations that start at once from writing to the
    // same draft.
    const QString draft = path + ".new-" + QUuid::createUuid().toString(QUuid::Id128);
    // After a link this removes only the second name; the file stays under its own. After a rename
    // there is nothing left to remove.
    const auto removeDraft = qScopeGuard([&] { QFile::remove(draft); });
    QFileInfo(path).dir().mkpath(".");
    // Setting the version makes SQLite write the first page, so the draft is not empty. The
    // connection is a temporary and is closed at the end of this line, before the draft is linked
    // or renamed.
    Connection(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE).execute(Sql("PRAGMA user_version=1"));

    // A link never replaces the file of a workstation that was quicker. Not every drive has links.
    const std::filesystem::path from(draft.toStdU16String());
    const std::filesystem::path to(path.toStdU16String());
    std::error_code failure;
    std::filesystem::create_hard_link(from, to, failure);
    if (failure && !QFileInfo::exists(path))
        std::filesystem::rename(from, to, failure);
}

} // namespace

std::shared_ptr<Connection> Connection::open(const QString& path)
{
    // Looked up before the file itself. The other way round, a workstation that made the file and
    // began a save between the two looks would seem to have left a journal without its file.
    const bool hasJournal = QFileInfo::exists(path + "-journal");
    if (!QFileInfo::exists(path)) {
        // A new file must not be made beside an old journal, since SQLite could play that journal
        // back into it.
        if (hasJournal)
            throwAbout(path, "檔案不見了,只留下未完成的異動記錄,請由備份回存");
        createFile(path);
    }
    if (const QFileInfo file(path); file.isFile() && file.size() < smallestDatabase)
        throwAbout(path, damaged);
    // Without SQLITE_OPEN_CREATE, a file that could not be made ends in an error here and not in
    // an empty database.
    return std::make_shared<Connection>(path, SQLITE_OPEN_READWRITE);
}

Connection::Connection(const QString& path, int openFlags) : m_path(path), m_openFlags(openFlags)
{
    sqlite3* database = nullptr;
    const int code = sqlite3_open_v2(QFileInfo(path).absoluteFilePath().toUtf8().constData(), &database,
                                     openFlags | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually hands over a handle even when opening fails. It is kept before the code is
    // checked, so that fail() can read the message from it and it is closed afterwards.
    m_database.reset(database);
    if (code != SQLITE_OK)
        fail(code);
    // SQLite quietly opens a file read-only when it may not write to it, so success alone does not
    // show that saving will work.
    if ((openFlags & SQLITE_OPEN_READWRITE) && sqlite3_db_readonly(database, "main"))
        throwFileError(readOnly);
    // Collations and functions belong to one connection, not to the file, so each reader registers
    // them again by coming through this constructor.
    sqlite3_create_collation(database, "big5", SQLITE_UTF8, nullptr, collateBig5);
    sqlite3_create_function(database, "within", 3, SQLITE_UTF8, nullptr, within, nullptr, nullptr);
    sqlite3_create_function(database, "big5key", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, big5Key,
                            nullptr, nullptr);
    // SQLite keeps the address of the member, not its value, so pulse may be set or changed later.
    sqlite3_progress_handler(database, stepsBetweenPulses, callPulse, &pulse);
    for (const char* setting : {"journal_mode=DELETE", "synchronous=EXTRA", "temp_store=MEMORY"})
        execute(Sql("PRAGMA ") << setting);
    // A negative cache size is counted in KiB and a positive one in pages; 2 megabytes would give
    // -2048.
    execute(Sql("PRAGMA cache_size=-") << std::to_string(Store::usualCacheMegabytes * 1024));
}

std::unique_ptr<Connection> Connection::takeReader()
{
    {
        // The lock covers only the list. Opening a new reader happens outside it, so several
        // threads can open theirs at the same time.
        const std::scoped_lock taking(m_readersLock);
        if (!m_readers.empty()) {
            std::unique_ptr<Connection> reader = std::move(m_readers.back());
            m_readers.pop_back();
            return reader;
        }
    }
    // Able to write where this one is, so that it can put back what a workstation that stopped in the
    // middle of a save left half written, as any reading does first; it writes nothing of its own.
    auto reader = std::make_unique<Connection>(m_path, m_openFlags & ~SQLITE_OPEN_CREATE);
    // Each page of a long reading is read once: the system's own cache of the file serves the rest.
    reader->execute(Sql("PRAGMA cache_size=-2048"));
    // Its keepAlive and pulse are left unset, so nothing is called back on the thread that reads.
    return reader;
}

void Connection::giveBack(std::unique_ptr<Connection> reader)
{
    const std::scoped_lock giving(m_readersLock);
    m_readers.push_back(std::move(reader));
}

void Connection::Release::operator()(sqlite3* database) const
{
    // m_statements is declared after m_database and is therefore destroyed first, so the cached
    // statements are finalized before the database closes.
    sqlite3_close_v2(database);
}

void Connection::Release::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

int Connection::execute(const Sql& sql)
{
    Statement statement(*this, sql);
    while (statement.next()) {
    }
    return sqlite3_changes(m_database.get());
}

qint64 Connection::lastId() const
{
    return sqlite3_last_insert_rowid(m_database.get());
}

bool Connection::inTransaction() const
{
    return !sqlite3_get_autocommit(m_database.get());
}

Connection::Cache::node_type Connection::take(const std::string& text)
{
    if (auto cached = m_statements.extract(text))
        return cached;
    // A full cache is emptied at once, not entry by entry. Running statements are outside it and
    // are not touched.
    if (m_statements.size() >= cachedStatements)
        m_statements.clear();
    for (int attempt = 0;; ++attempt) {
        sqlite3_stmt* statement = nullptr;
        const int code = sqlite3_prepare_v3(m_database.get(), text.c_str(), -1, SQLITE_PREPARE_PERSISTENT,
                                            &statement, nullptr);
        // A node can only be taken out of a map, so the new statement is put in and extracted at
        // once.
        if (code == SQLITE_OK)
            return m_statements.extract(m_statements.emplace(text, statement).first);
        if (code != SQLITE_BUSY)
            fail(code);
        wait(attempt);
    }
}

// Not SQLite's busy handler: that may not use the connection, and a list that is painted meanwhile does.
void Connection::wait(int attempt)
{
    // Still reading, and now asking to write: the other writer is waiting for this reading to end.
    if (sqlite3_txn_state(m_database.get(), nullptr) == SQLITE_TXN_READ)
        throwFileError("目前檔案被鎖定,請重試");
    // The pause grows by a millisecond with each attempt: 1 ms for attempt 0, 5 ms for attempt 4,
    // and 10 ms from attempt 9 on. The number of attempts has no limit here.
    constexpr int longestPause = 10;
    QThread::msleep(std::min(attempt + 1, longestPause));
    // keepAlive may use this connection and so come to wait here itself; the flag keeps it from
    // being called inside its own call.
    if (keepAlive && !m_isKeepingAlive) {
        const QScopedValueRollback once(m_isKeepingAlive, true);
        keepAlive();
    }
}

void Connection::throwFileError(const QString& cause) const
{
    throwAbout(m_path, cause);
}

void Connection::refuseIfDamaged() const
{
    if (m_isDamaged)
        throwFileError(damaged);
}

void Connection::fail(int code)
{
    // Read before anything else is done with the connection, as a later call could replace the
    // message.
    const QString detail = QString::fromUtf8(sqlite3_errmsg(m_database.get()));
    // Only the extended code tells a duplicate from other broken constraints. From "UNIQUE
    // constraint failed: item.code" the part after the first ": " is kept, "item.code".
    if (sqlite3_extended_errcode(m_database.get()) == SQLITE_CONSTRAINT_UNIQUE)
        throw StoreError(StoreError::Duplicate, QString("欄位 %1 的資料重複").arg(detail.section(": ", 1)));
    // The low byte is the primary code: SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff is 11,
    // SQLITE_CORRUPT.
    switch (code & 0xff) { // SQLITE_CORRUPT_INDEX and the like are kinds of SQLITE_CORRUPT
    case SQLITE_RANGE:
        throw StoreError(StoreError::TooWide, "數值超出欄位的位數");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        // Set before throwing, so that refuseIfDamaged() goes on refusing even if a caller catches
        // this error.
        m_isDamaged = true;
        throwFileError(damaged);
    case SQLITE_READONLY:
    case SQLITE_PERM:
        throwFileError(readOnly);
    case SQLITE_FULL:
        throwFileError("磁碟空間不足");
    case SQLITE_CANTOPEN:
        throwFileError("無法開啟,請檢查資料夾與存取權限");
    case SQLITE_IOERR:
        throwFileError("讀寫失敗,請檢查磁碟空間與網路連線");
    default:
        throwFileError(QString("無法存取(%1)").arg(detail));
    }
}

Statement::Statement(Connection& connection, const Sql& sql)
    : m_connection(connection), m_entry(connection.take(sql.text())), m_statement(m_entry.mapped().get())
{
    int place = 0;
    // SQLite numbers its parameters from 1, hence ++place. SQLITE_STATIC means that texts and keys
    // are not copied: SQLite reads them from sql while the statement runs.
    for (const Stored& value : sql.values()) {
        if (const auto* text = std::get_if<QByteArray>(&value))
            sqlite3_bind_text(m_statement, ++place, text->constData(), text->size(), SQLITE_STATIC);
        else if (const auto* key = std::get_if<SortKey>(&value))
            sqlite3_bind_blob(m_statement, ++place, key->bytes.constData(), key->bytes.size(), SQLITE_STATIC);
        else
            sqlite3_bind_int64(m_statement, ++place, std::get<qint64>(value));
    }
}

Statement::~Statement()
{
    // The reset ends the statement's reading, and clearing drops the pointers into sql, which may
    // be gone before the statement is used again.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
    // If a run of the same text inside this one came back first, its place in the cache is taken;
    // the insertion is refused and this statement is finalized with its node.
    m_connection.m_statements.insert(std::move(m_entry));
}

bool Statement::next()
{
    for (int attempt = 0;; ++attempt) {
        const int code = sqlite3_step(m_statement);
        // A caller must stop at the first false, as another step would start the statement afresh.
        if (code == SQLITE_ROW || code == SQLITE_DONE)
            return m_hasRows = code == SQLITE_ROW;
        // Once a row has been handed over, starting again would deliver the same rows twice, so a
        // busy file is then an error.
        if (code != SQLITE_BUSY || m_hasRows)
            m_connection.fail(code);
        // The reset must come before wait(), which gives up when the connection is still reading.
        // The bindings survive it, so the next attempt runs with the same values.
        sqlite3_reset(m_statement);
        m_connection.wait(attempt);
    }
}

// NULL is read as 0.
qint64 Statement::integer(int place) const
{
    return sqlite3_column_int64(m_statement, place);
}

QString Statement::text(int place) const
{
    const int size = sqlite3_column_bytes(m_statement, place);
    if (size == 0)
        return {};
    return QString::fromUtf8(static_cast<const char*>(sqlite3_column_blob(m_statement, place)), size);
}

Stored Statement::stored(int place) const
{
    // NULL becomes the number 0. Texts and keys are copied, so the result stays valid after the
    // next step.
    const int type = sqlite3_column_type(m_statement, place);
    if (type == SQLITE_INTEGER || type == SQLITE_NULL)
        return integer(place);
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, place));
    QByteArray copy(bytes, sqlite3_column_bytes(m_statement, place));
    if (type == SQLITE_BLOB)
        return SortKey{std::move(copy)};
    return copy;
}

std::string_view Statement::bytes(int place) const
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, place));
    return {bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(m_statement, place))};
}

Statement::Kind Statement::kind(int place) const
{
    switch (sqlite3_column_type(m_statement, place)) {
    case SQLITE_TEXT:
        return IsText;
    case SQLITE_BLOB:
        return IsSortKey;
    default:
        return IsNumber;
    }
}

// The column decides how the stored form is read: 1250 in a column with two decimals is 12.50, a
// date is kept as ISO text, and whatever remains is a yes or no, where any number but 0 means yes.
Value Statement::value(int place, const Column& column) const
{
    if (column.isText())
        return text(place);
    if (column.isNumeric())
        return Decimal::fromScaled(integer(place), column.decimals());
    if (column.type() == ColumnType::Date)
        return Date::fromIso(text(place));
    return integer(place) != 0;
}

} // namespace workshop
