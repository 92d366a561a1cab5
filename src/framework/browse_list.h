// The family of browse lists: a whole table, with a choice of order and a quick search.
#pragma once

#include "framework/pick_list.h"

namespace workshop {

/// It hands back the first column of the chosen row. Opened with a value, it starts at that key.
struct BrowseList {
    struct Sort {
        const char* caption;
        ColumnRef column;
        /// The caption of the list's column to mark, where no column shows the sorted field itself.
        const char* shownIn = nullptr;
    };

    const char* name;
    const char* caption;
    ListSource source;
    Inputs columns;
    /// The first is the order that it opens in.
    std::vector<Sort> sorts;
    /// With this option on, every sort ends on the last row.
    std::optional<Flag> startsAtEnd;

    std::unique_ptr<Screen> make(const Opening& opening) const;
};

} // namespace workshop
