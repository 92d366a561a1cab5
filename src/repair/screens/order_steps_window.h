// `orvitems`: the procedure steps of a repair order.
#pragma once

#include "framework/screen.h"
#include "store/record.h"

namespace workshop {

/// Shows the order's steps and, while the opener is being edited, changes them in the record. They are stored
/// or dropped with the order.
void editOrderSteps(Screen& opener, Record& order);

} // namespace workshop
