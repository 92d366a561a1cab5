// Registers the screens of parts and stock.
#pragma once

#include "framework/registry.h"

namespace workshop {

void addPartScreens(Registry& registry);

// One for each file of the folder.
void addPartCodeLists(Registry& registry);
void addPartLists(Registry& registry);

} // namespace workshop
