/*
 * Fills the registry with what the repair desk can open, by passing the same Registry to one
 * registration function after another; each of them adds its own windows under their names.
 */
#include "repair/screens/screens.h"

namespace workshop {

void addRepairScreens(Registry& registry)
{
    addDepartmentScreens(registry);
    addCheckoutScreens(registry);
    addHistoryWindow(registry);
    addLineQueryWindow(registry);
    addOrderStepsWindow(registry);
    addPaymentWindow(registry);
    addProcedureLists(registry);
    addProcedurePrint(registry);
    addProcedureScreens(registry);
    addStepDescriptions(registry);
    addEstimateScreen(registry);
    addInspectionWindows(registry);
    addOrderScreen(registry);
    addRepairLists(registry);
    addRepairPrints(registry);
}

} // namespace workshop
