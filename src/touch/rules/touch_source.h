// Where the touch components read and write their tables: the local tables of the data file, or their twins
// on a database server. Both answer the same requests, so each rule is written once.
#pragma once

#include "core/error.h"
#include "store/query.h"
#include "store/row.h"

#include <functional>

namespace workshop {

class Server;
class Store;

namespace touch {

/// A read or a change on the server that failed. The touch that meets it shows `message()` and ends.
class ServerFailure : public Error {
public:
    using Error::Error;
};

/// A column and the value that it equals, or that it is set to.
struct Match {
    ColumnRef column;
    Value value;
};
template <class T>
Match is(const Field<T>& field, const std::type_identity_t<T>& value)
{
    return {field, Field<T>::toValue(value)};
}

/// The rows of one table whose columns equal the values, in the order given (stored order by default),
/// from the `offset`-th on, at most `limit` of them.
struct Lookup {
    const Table* table;
    std::vector<Match> equal;
    std::vector<Order> order = {};
    std::optional<int> limit = {};
    int offset = 0;
};

/// Changes made inside one transaction: all of them stand, or none.
class TouchWriter {
public:
    virtual ~TouchWriter() = default;
    virtual RowSet rows(const Lookup& lookup) = 0;
    /// The number of rows changed.
    virtual int update(const Table& table, const std::vector<Match>& values,
                       const std::vector<Match>& where) = 0;
    /// Adds `by` to a number of the rows that pass.
    virtual void increase(const Column& number, int by, const std::vector<Match>& where) = 0;
    virtual void insert(const Row& row) = 0;
    virtual int remove(const Table& table, const std::vector<Match>& where) = 0;
};

class TouchSource {
public:
    virtual ~TouchSource() = default;

    /// Throws ServerFailure when the server does not answer.
    virtual RowSet rows(const Lookup& lookup) = 0;
    std::optional<Row> first(Lookup lookup);
    /// How many rows pass the filter; the order, limit and offset do not count.
    virtual int count(const Lookup& lookup) = 0;
    /// Runs `work` in one transaction, and commits it when `work` returns. When anything fails, nothing of it
    /// stays and ServerFailure (or the local store's error) is thrown.
    virtual void change(const std::function<void(TouchWriter&)>& work) = 0;
    virtual bool isServer() const = 0;
};

/// The local tables.
std::unique_ptr<TouchSource> localSource(Store& store);
/// The server twins (ts::twinName) over the installation's connection.
std::unique_ptr<TouchSource> serverSource(Server& server);

/// The message of a server that failed a touch.
inline const QString noChannel = "S 無法建立通道,請重新進入系統";

} // namespace touch
} // namespace workshop
