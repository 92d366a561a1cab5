// Registers the screens of the administration.
#pragma once

#include "framework/registry.h"

namespace workshop {

void addAdminScreens(Registry& registry);

} // namespace workshop
