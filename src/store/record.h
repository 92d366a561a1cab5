// A header with the rows that belong to it: what one screen shows and one save writes.
#pragma once

#include "store/row.h"

namespace workshop {

struct Record {
    Row header;
    /// One set for each kind of line; a master record has none.
    std::vector<RowSet> items;

    RowSet& lines() { return items.at(0); }
    const RowSet& lines() const { return items.at(0); }
};

} // namespace workshop
