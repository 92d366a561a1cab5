// Numbering and keying a document's lines, and stamping them with their header's values.
#pragma once

#include "store/store.h"

namespace workshop {

/// 1, 2, 3 … in the order in which the lines stand.
void renumberLines(RowSet& lines, const Number& line_no);

/// Gives every line these values.
void stampLines(RowSet& lines, const std::vector<Assignment>& values);

/// Line keys are drawn from a counter on the header and never reused within a document.
struct LineKeys {
    const Int& counter;
    const Int& key;

    /// Gives the line the next key, whether or not it has one.
    void draw(Row& header, Row& line) const;
    /// Gives a key to every line that has none, or that was copied together with another line's.
    void complete(Row& header, RowSet& lines) const;
};

} // namespace workshop
