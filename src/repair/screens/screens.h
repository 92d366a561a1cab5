// Registers the screens of the repair desk.
#pragma once

#include "framework/registry.h"

namespace workshop {

void addRepairScreens(Registry& registry);

// One for each file of the folder.
void addDepartmentScreens(Registry& registry);
void addCheckoutScreens(Registry& registry);
void addHistoryWindow(Registry& registry);
void addLineQueryWindow(Registry& registry);
void addOrderStepsWindow(Registry& registry);
void addPaymentWindow(Registry& registry);
void addProcedureLists(Registry& registry);
void addProcedurePrint(Registry& registry);
void addProcedureScreens(Registry& registry);
void addStepDescriptions(Registry& registry);
void addEstimateScreen(Registry& registry);
void addInspectionWindows(Registry& registry);
void addOrderScreen(Registry& registry);
void addRepairLists(Registry& registry);
void addRepairPrints(Registry& registry);

} // namespace workshop
