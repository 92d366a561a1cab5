// What a database server answered to a statement.
#pragma once

#include "store/row.h"

#include <QStringList>

namespace workshop {

/// Nulls have become the blanks of their columns' types, and texts have lost their trailing blanks.
struct ServerRows {
    QStringList columns; ///< in lower case; none when the statement gives no result
    std::vector<Value> blanks;
    std::vector<std::vector<Value>> rows;

    /// -1 when there is no such column.
    int placeOf(const QString& column) const { return columns.indexOf(column.trimmed().toLower()); }
    /// As rows of the local table that the server's is a twin of; columns are matched by name.
    RowSet as(const Table& twin) const;
};

} // namespace workshop
