// Engine oils, which are sold as parts.
#pragma once

#include "store/store.h"

namespace workshop {

/// Gives the part with each marked oil's code that oil's name and unit, and adds the part where there is
/// none. Returns the number of oils that were marked.
int copyMarkedOilsToParts(Store& store);

} // namespace workshop
