// The windows for one field of a line that has no cell of its own: a remark, or the unit cost.
#pragma once

#include "framework/screen.h"

namespace workshop {

/// outrvrem(*this, line). It writes straight into the line, and only while the opener is being edited.
struct LineEditor {
    const char* name;
    const char* caption;
    Input box;
    const char* closes = "離開";

    /// One for a cost does not open for a user who may not see costs.
    void operator()(Screen& opener, Row& line) const;
    std::unique_ptr<Screen> make(const Opening& opening) const;
};

/// The remark on a line of: a repair order; an estimate; a quotation; a sale; a sales return; a purchase; a
/// purchase return.
extern const LineEditor outrvrem, quotrvrem, quotrem, outrem, outbrem, inprem, inpbrem;
/// The unit cost on a line of a repair order, and of an estimate.
extern const LineEditor getrvcost, getqrvcost;

} // namespace workshop
