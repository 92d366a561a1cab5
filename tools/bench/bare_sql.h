// The data file through SQLite's own calls, as the yardstick for the store.
#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace workshop::bench {

/// With the store's journal, durability and cache, and the collation `big5`.
class BareSql {
public:
    explicit BareSql(const QString& path);
    BareSql(const BareSql&) = delete;
    ~BareSql();

    /// `text` is a literal, prepared the first time that it is run. Returns the first column of the rows.
    QByteArrayList run(const char* text, std::initializer_list<std::variant<int, QByteArray>> values = {});
    /// Reads every column of every row as text, as a report would, and returns the number of rows.
    int walk(const char* text, std::initializer_list<std::variant<int, QByteArray>> values = {});
    /// The whole file into a new one at `path`, through SQLite's online backup.
    void copyTo(const QString& path);

private:
    sqlite3_stmt* prepared(const char* text, std::initializer_list<std::variant<int, QByteArray>> values);
    void check(bool succeeded) const;

    sqlite3* m_database = nullptr;
    std::map<const char*, sqlite3_stmt*> m_statements;
};

} // namespace workshop::bench
