// Finding a customer, a supplier or a member of staff. The seek lists (`seekctm`, `seeksup`, `seeksales`) and
// the search windows (`outpcsfmt`, `ctmsfmt`, `supssfmt`) are opened by name, and hand back the code.
#pragma once

#include "framework/pick_list.h"

namespace workshop {

/// For customers or suppliers that the caller has found.
extern const PickList lookctm;
extern const PickList looksup;

} // namespace workshop
