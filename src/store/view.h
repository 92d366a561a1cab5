// Named views, and the databases that list them with their tables.
#pragma once

#include "store/query.h"

namespace workshop {

/// A named query with at most one parameter.
struct View {
    enum Kind {
        Editable, ///< _V and _UV: its rows are written back
        ReadOnly  ///< _SV, _CV and _TV
    };
    /// How the parameter selects rows by `key`.
    enum Match { Everything, Exactly, BeginningWith, FromHereOn };

    const char* name;
    Kind kind;
    /// The columns, the partner and the order.
    Query all;
    /// What the parameter is compared with; in a header view, what identifies a record.
    const Column* key = nullptr;
    Match match = Everything;

    const Table& table() const { return *all.table; }
    Query query(const QString& parameter = {}) const;
};

/// One of the groups of tables in the data file, in the order in which they are built.
struct Database {
    const char* name;
    std::vector<const Table*> tables;
    std::vector<const View*> views;
};

} // namespace workshop
