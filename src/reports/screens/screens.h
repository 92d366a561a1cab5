// Registers the windows that all reports share.
#pragma once

#include "framework/registry.h"

namespace workshop {

void addReportWindows(Registry& registry);

} // namespace workshop
