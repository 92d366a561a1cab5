// Registers the screens of purchasing.
#pragma once

#include "framework/registry.h"

namespace workshop {

void addPurchasingScreens(Registry& registry);

// One for each file of the folder.
void addPurchaseLists(Registry& registry);
void addPurchaseReports(Registry& registry);
void addPurchaseLineQuery(Registry& registry);

} // namespace workshop
