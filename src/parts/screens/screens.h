// Registers the screens of parts and stock.
#pragma once

#include "framework/registry.h"

namespace workshop {

void addPartScreens(Registry& registry);

} // namespace workshop
