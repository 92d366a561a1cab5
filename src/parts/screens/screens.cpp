/*
 * Passes one registry through the registration functions of the parts and stock screens, one after
 * another.
 */
#include "parts/screens/screens.h"

namespace workshop {

// A function that is newly declared in the header has to be listed here too, or this call passes
// it by.
void addPartScreens(Registry& registry)
{
    addPartPrint(registry);
    addPartWindows(registry);
    addPartsMaster(registry);
    addNewPartWindow(registry);
    addPartSearches(registry);
    addBatchPickers(registry);
    addPriceHistories(registry);
    addLineEditors(registry);
    addStockReports(registry);
    addMovementReports(registry);
    addTransferScreen(registry);
    addTransferWindows(registry);
    addLabelEditors(registry);
    addLabelScreens(registry);
    addRateDialogs(registry);
    addQuantityCalculators(registry);
    addPartCodeLists(registry);
    addPartLists(registry);
}

} // namespace workshop
