// Registers the screens of the repair desk.
#pragma once

#include "framework/registry.h"

namespace workshop {

void addRepairScreens(Registry& registry);

// One for each file of the folder.
void addDepartmentScreens(Registry& registry);
void addRepairLists(Registry& registry);

} // namespace workshop
