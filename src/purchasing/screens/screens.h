// Registers the screens of purchasing.
#pragma once

#include "framework/registry.h"

namespace workshop {

void addPurchasingScreens(Registry& registry);

// One for each file of the folder.
void addPurchaseScreen(Registry& registry);
void addReturnScreen(Registry& registry);
void addRequestScreen(Registry& registry);
void addPurchaseLists(Registry& registry);
void addPurchasePrints(Registry& registry);

} // namespace workshop
