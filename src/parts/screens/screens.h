// Registers the screens of parts and stock.
#pragma once

#include "framework/registry.h"

namespace workshop {

// The single call that a program needs for the screens of this folder: it runs the functions
// declared below on the registry it is given. They are declared here so that this one can reach
// them; a new one needs its declaration here and its call in the definition.
void addPartScreens(Registry& registry);

// One for each file of the folder.
void addPartPrint(Registry& registry);
void addPartWindows(Registry& registry);
void addPartsMaster(Registry& registry);
void addNewPartWindow(Registry& registry);
void addPartSearches(Registry& registry);
void addBatchPickers(Registry& registry);
void addPriceHistories(Registry& registry);
void addLineEditors(Registry& registry);
void addStockReports(Registry& registry);
void addMovementReports(Registry& registry);
void addTransferScreen(Registry& registry);
void addTransferWindows(Registry& registry);
void addLabelEditors(Registry& registry);
void addLabelScreens(Registry& registry);
void addRateDialogs(Registry& registry);
void addQuantityCalculators(Registry& registry);
void addPartCodeLists(Registry& registry);
void addPartLists(Registry& registry);

} // namespace workshop
