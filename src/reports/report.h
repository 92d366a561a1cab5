// What a report screen hands over to be printed: a layout's name, rows, and named variables.
#pragma once

#include "store/row.h"

#include <map>

namespace workshop {

using Variables = std::map<QString, Value>;

struct Report {
    /// Lets a layout print the fields of the stored row whose `partnerKey` equals a report row's `ownKey`.
    struct Relation {
        ColumnRef partnerKey;
        ColumnRef ownKey;
    };

    QString layout;
    RowSet rows;
    Variables variables = {};
    std::vector<Relation> relations = {};
    /// The fields and variables that tell costs. For a user who may not see costs, whatever mentions one is
    /// left out of the pages and of the exports.
    QStringList costs = {};
    /// In place of the layout's, unless 0.
    int linesPerPage = 0;
    /// The rest of the rows of a long report, where `rows` holds only those read so far. The preview reads
    /// them while it shows the first page; whatever else puts the report out completes it first.
    RowFeed more = {};

    /// Reads whatever rows are left.
    Report& complete()
    {
        readAll(more, rows);
        return *this;
    }

    /// Makes each field of `row` a variable, named "table.field".
    Report& add(const Row& row);
};

} // namespace workshop
