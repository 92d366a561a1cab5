// What was checked on a vehicle, and what its owner is advised to have repaired.
#pragma once

#include "framework/screen.h"

namespace workshop {

/// `outrvchk` and `outrvsug`. Both work on the opener's order, and take input while the opener does.
void editCheckItems(Screen& opener, Row& order);
void editAdvice(Screen& opener, Row& order);

} // namespace workshop
