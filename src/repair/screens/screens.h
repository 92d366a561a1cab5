// Registers the screens of the repair desk.
#pragma once

#include "framework/registry.h"

namespace workshop {

void addRepairScreens(Registry& registry);

} // namespace workshop
