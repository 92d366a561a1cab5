// The open SQLite file: prepared statements, waiting for other workstations, and errors. Private to the
// store.
#pragma once

#include "store/sql.h"

#include <functional>
#include <mutex>
#include <set>

struct sqlite3;
struct sqlite3_stmt;

namespace workshop {

class Connection {
public:
    /// Makes the file first when there is none.
    static std::shared_ptr<Connection> open(const QString& path);
    Connection(const QString& path, int openFlags);

    const QString& path() const { return m_path; }
    /// Runs a statement to its end, and returns the number of rows that it changed.
    int execute(const Sql& sql);
    qint64 lastId() const;
    /// False also after SQLite has rolled back on its own, as it does when the disk is full.
    bool inTransaction() const;
    [[noreturn]] void throwFileError(const QString& cause) const;
    /// Refuses to write once any statement has found the file damaged: each further save would add to the
    /// damage, or be lost with it when the file is put back from a backup. Reading goes on.
    void refuseIfDamaged() const;
    /// For SQLite's calls on the whole file.
    sqlite3* handle() const { return m_database.get(); }
    /// Pauses before the next attempt while another workstation holds the file.
    void wait(int attempt);
    [[noreturn]] void fail(int code);

    /// A connection that reads the same file from another thread, opened as this one was; given back when
    /// the thread is done with it, and kept for the next time, as opening one reads the structure of every
    /// table. Only this connection's thread may take and give them back, and only outside a transaction of
    /// this connection's: they see only what is committed.
    std::unique_ptr<Connection> takeReader();
    void giveBack(std::unique_ptr<Connection> reader);

    std::function<void()> keepAlive;
    std::function<void()> pulse;
    /// The transactions that are open, one inside the other.
    int depth = 0;

private:
    friend class Statement;
    struct Release {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Cache = std::unordered_map<std::string, std::unique_ptr<sqlite3_stmt, Release>>;

    /// A statement is out of the cache while it runs, so a query can be run again from inside itself.
    Cache::node_type take(const std::string& text);

    QString m_path;
    int m_openFlags;
    std::unique_ptr<sqlite3, Release> m_database;
    Cache m_statements;
    std::mutex m_readersLock;
    std::vector<std::unique_ptr<Connection>> m_readers;
    bool m_isKeepingAlive = false;
    bool m_isDamaged = false;
};

/// The names in the file, in small letters, of the table's columns and of its indexes.
std::set<QString> storedColumnsOf(Connection& connection, const Table& table);
std::set<QString> storedTagsOf(Connection& connection, const Table& table);
/// The name of the tag's index in the file, in small letters.
QString tagName(const Table& table, const Tag& tag);

/// One run of a statement. `sql` must outlive it.
class Statement {
public:
    Statement(Connection& connection, const Sql& sql);
    Statement(Connection&, Sql&&) = delete;
    Statement(const Statement&) = delete;
    ~Statement();

    /// Steps to the next row; false at the end.
    bool next();
    qint64 integer(int place) const;
    QString text(int place) const;
    Value value(int place, const Column& column) const;
    /// The value as the file holds it.
    Stored stored(int place) const;
    /// Without copying them: the bytes of a text or a sort key, which last until the next step.
    std::string_view bytes(int place) const;
    /// Whether the value is a number (or nothing), a text or a sort key: the order in which SQLite sorts
    /// them.
    enum Kind { IsNumber, IsText, IsSortKey };
    Kind kind(int place) const;

private:
    Connection& m_connection;
    Connection::Cache::node_type m_entry;
    sqlite3_stmt* m_statement;
    bool m_hasRows = false;
};

} // namespace workshop
