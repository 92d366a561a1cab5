/*
 * Fills the registry by passing it to each of the folder's registration functions in turn; a new
 * one must be called here too, or this function leaves its screens out.
 */
#include "masters/screens/screens.h"

namespace workshop {

void addMasterScreens(Registry& registry)
{
    addCarMakeScreens(registry);
    addCodeLists(registry);
    addCustomerScreens(registry);
    addInsurerScreens(registry);
    addMailingLabels(registry);
    addModelSelection(registry);
    addPartnerLists(registry);
    addPartnerPrints(registry);
    addPhraseScreens(registry);
    addPickers(registry);
    addSupplierScreen(registry);
    addVehicleLists(registry);
    addVehiclePrint(registry);
    addVehicleScreens(registry);
}

} // namespace workshop
