// A data file shared by several workstations: reading it, and changing it in transactions.
#pragma once

#include "core/error.h"
#include "store/row.h"
#include "store/view.h"

namespace workshop {

class Connection;
class Transaction;
struct Bookmark;

class StoreError : public Error {
public:
    enum Kind {
        Conflict,  ///< somebody changed or deleted the row since it was read
        Duplicate, ///< a unique tag refused the row
        TooWide,   ///< a number does not fit its field
        File       ///< the file is damaged, read-only, missing or on a full disk; the message names it
    };
    StoreError(Kind kind, const QString& cause) : Error(cause), kind(kind) {}
    Kind kind;
};

/// Every way to read. Each call finishes its query before it returns, so no lock is left behind.
class Reader {
public:
    RowSet rows(const Query& query) const;
    std::optional<Row> first(const Query& query) const;
    std::vector<RowId> ids(const Query& query) const;
    int count(const Query& query) const;
    bool exists(const Query& query) const;
    /// Hands over the rows one by one, however many. `visit` must not show or ask anything.
    void forEach(const Query& query, const std::function<void(const Row&)>& visit) const;
    Decimal sum(const Field<Decimal>& field, const Query& query) const;
    /// For each value of `key` among the query's rows, the sums of the fields, in the order of the fields.
    std::vector<std::pair<Value, std::vector<Decimal>>>
    sumsBy(const Column& key, const std::vector<const Field<Decimal>*>& fields, const Query& query) const;
    /// What firstOfEach adds up into a field of each row that it returns.
    struct Summed {
        /// The field's own numbers.
        Summed(const Field<Decimal>& field) : into(&field) {}
        /// The product of `left` and `right` of each row, rounded to `decimals` with halves away from zero,
        /// and then as `into` keeps a number.
        static Summed product(const Field<Decimal>& into, const Field<Decimal>& left,
                              const Field<Decimal>& right, int decimals);
        const Field<Decimal>* into;
        const Field<Decimal>* left = nullptr;
        const Field<Decimal>* right = nullptr;
        int decimals = 0;
    };
    /// For each value of `key` among the query's rows, the one of them that comes first in the query's order,
    /// with each field of `summed` holding the sum over them all; these rows in the query's order. The rows
    /// are added up as the file hands them over, unsorted, and only the first of each value is read whole.
    /// Throws StoreError when a sum is too wide for a number of the file.
    RowSet firstOfEach(const Column& key, const std::vector<Summed>& summed, const Query& query) const;
    /// Blank when the table has no such row.
    /// The largest row id in the table, read from its end: as many rows as it ever held, at most.
    qint64 lastId(const Table& table) const;
    Value lowest(const Column& column, const Condition& condition = {}) const;
    Value highest(const Column& column, const Condition& condition = {}) const;

    /// The first row whose `key` is exactly `value`.
    std::optional<Row> find(const Column& key, const Value& value) const;
    bool has(const Column& key, const Value& value) const;
    /// The row as it is stored now; nothing when it is gone or was never stored.
    std::optional<Row> reread(const Row& row) const;
    /// One field of the row whose `key` is `value`; blank when there is none.
    Value lookUpValue(const Column& wanted, const Column& key, const Value& value) const;
    template <class T>
    T lookUp(const Field<T>& wanted, const Column& key, const Value& value) const
    {
        return Field<T>::from(lookUpValue(wanted, key, value));
    }

    /// How SQLite would run the query, a step to a line: for tests that an index serves it.
    QString plan(const Query& query) const;

    /// The next `wanted` rows of a long list, after the row at `place` (from the first when it is empty),
    /// which then moves on to the last of them. The query is not run again from its beginning.
    struct Stretch {
        std::vector<RowId> ids;
        bool isLast = false; ///< no row follows
    };
    Stretch idsAfter(const Query& query, Bookmark& place, int wanted) const;
    /// The next rows of a long list after the row at `place` (from the first when it is empty), some
    /// `wanted` of them, and `place` moves on to the last. Rows that agree on every order of the list but
    /// the last come in one stretch, so that the lines of a document are read at one moment; `together`
    /// says instead on how many of the first orders they must agree. The query is not run again from its
    /// beginning.
    struct RowStretch {
        RowSet rows;
        bool isLast = false; ///< no row follows
    };
    RowStretch rowsAfter(const Query& query, Bookmark& place, int wanted,
                         std::optional<int> together = std::nullopt) const;
    /// How SQLite would read such a stretch: the first one, or one after a row.
    QString planOfStretch(const Query& query, bool afterARow) const;

protected:
    explicit Reader(std::shared_ptr<Connection> connection) : m_connection(std::move(connection)) {}
    std::shared_ptr<Connection> m_connection;

    friend int appendFrom(Transaction& target, const Reader& source, const Table& table);
};

/// One workstation's connection to the file. Once any statement finds the file damaged, every transaction
/// after it is refused with a message that says so, while reading goes on.
class Store : public Reader {
public:
    /// Creates the file, without tables, when there is none. One that cannot be used (a file of no length
    /// is one) throws StoreError and is left as it is.
    explicit Store(const QString& path);
    Store(const Store&) = delete;
    /// Another data file, such as a backup, opened to be read only. Throws StoreError when there is none or
    /// it cannot be used.
    static std::unique_ptr<Store> openToRead(const QString& path);

    QString path() const;
    /// Called again and again while another workstation holds the file, so that the window stays painted.
    void onWait(std::function<void()> keepAlive);
    /// Called again and again from inside long work, be it one query or many. It must neither use the store
    /// nor throw.
    void onWork(std::function<void()> pulse);
    bool inTransaction() const;
    bool hasTable(const Table& table) const;
    /// Those of the tables that are missing, or lack a field or tag of their declaration.
    std::vector<const Table*> outdated(const std::vector<const Table*>& tables) const;
    /// What the file's header says of it: a number that the program keeps there, and SQLite's count of
    /// changes to its tables and tags, which any such change moves on. Both are read without a table.
    struct Stamp {
        qint64 kept = 0;
        qint64 structure = 0;
    };
    Stamp stamp() const;
    /// True until the first table is made. Ask again inside the transaction that makes the tables: another
    /// workstation may be starting at the same moment.
    bool isEmpty() const;
    /// What SQLite's check of the whole file finds; nothing when it is sound.
    QStringList integrityFaults() const;

    // Work on the whole file. None of these may run inside a transaction.
    /// Writes a consistent copy of the file as it is now to `path`, which must not exist yet. Saves of other
    /// workstations wait meanwhile, or are not in the copy.
    void copyTo(const QString& path) const;
    /// Puts the content of another data file in place of this one's, in one step that other workstations see
    /// whole; a crash in the middle leaves the file as it was.
    void replaceWith(const QString& path);
    /// Rebuilds the file without the room of deleted rows, and every index.
    void compact();
    /// Runs one statement that a person typed, on this file alone: it can neither reach another file nor
    /// change how this one is kept. The number of rows it changed. A statement that fails throws StoreError.
    int runTyped(const QString& statement);
    /// The number of the file's format that the program keeps in its header; 0 in a file that has none.
    qint32 format() const;
    void setFormat(qint32 number);

    /// Another workstation's save empties the cache, and a larger one makes a long read slower.
    static constexpr int usualCacheMegabytes = 16;
    /// For one long transaction that fills a new file, which would otherwise spill to it again and again.
    void setCacheSize(int megabytes);

private:
    friend class Transaction;
    explicit Store(std::shared_ptr<Connection> connection);
};

enum class Write {
    Checked, ///< fails when somebody else changed one of the same columns since the row was read
    Forced
};

struct Assignment {
    template <class T>
    Assignment(const Field<T>& field, const std::type_identity_t<T>& value)
        : column(field), value(Field<T>::toValue(value))
    {
    }
    ColumnRef column;
    Value value;
};

/// Holds the file for writing from its making to commit(), and rolls back unless committed. One made inside
/// another is a savepoint. Keep it short, and never show or ask anything while it is open.
/// Writing leaves the rows in memory untouched, so a failed save keeps the entry; re-read them after a
/// commit.
class Transaction : public Reader {
public:
    explicit Transaction(Store& store);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    void commit();

    RowId insert(const Row& row);
    /// Inserts a new row; of a stored one, writes the changed columns. A row that is gone is a conflict.
    RowId write(const Row& row, Write how = Write::Forced);
    /// Deletions first, then changes, then additions in order. A row to delete that is gone is a conflict.
    void write(const RowSet& rows, Write how = Write::Forced);
    /// False when it was gone already.
    bool remove(const Row& row);

    /// These three return the number of rows that they met.
    int removeWhere(const Table& table, const Condition& condition);
    int update(const std::vector<Assignment>& values, const Condition& condition);
    /// Adds to what is stored now. `amount` is rounded to the field's decimals.
    int increase(const Field<Decimal>& field, const Decimal& amount, const Condition& condition);

    /// Makes the table anew and empty, with its tags.
    void create(const Table& table);
    /// Adds the fields and tags that the stored table lacks. Its rows stay, blank in the new fields.
    void complete(const Table& table);
    /// Keeps a number in the file's header, as Store::stamp() reads it.
    void keep(qint32 number);

    friend int appendFrom(Transaction& target, const Reader& source, const Table& table);

private:
    /// The connection, once it is certain that a write would still be part of this transaction.
    Connection& writer() const;

    int m_level; ///< 1 for the outermost
    bool m_open = true;
};

/// Copies every row of the table in another file, with its row id, field by field by name: a field that the
/// source lacks stays blank, one that the table lacks is dropped, and each value is converted to its field's
/// type and cut to its width. A number too wide for its field throws StoreError. The number of rows.
int appendFrom(Transaction& target, const Reader& source, const Table& table);

} // namespace workshop
