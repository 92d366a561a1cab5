// The grid of maintenance steps, in a standard procedure and in an order.
#pragma once

#include "documents/rules/lines.h"
#include "framework/line_grid.h"
#include "schema/repair/procedures.h"

namespace workshop {

struct StepColumns {
    const rv::Step& fields;
    const LineKeys& keys;
    Input remark;
    /// The name under which the window of a step's long description opens.
    const char* descriptionWindow;
};

/// `header` holds the counter of the steps' keys. Both must outlive the form.
LineGrid& makeStepGrid(Screen& screen, Row& header, RowSet& steps, const StepColumns& columns);

/// A text column whose F2 appends a phrase of the group that its caption names. Steps are usually written in
/// the order of the work, so the phrases are offered as they were entered.
Input stepText(Screen& screen, const TextField& column, const QString& caption);

} // namespace workshop
