// Registers the touch ordering screens.
#pragma once

#include "framework/registry.h"

namespace workshop {

void addTouchScreens(Registry& registry);

} // namespace workshop
