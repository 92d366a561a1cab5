// Registers the screens of customers, suppliers, vehicles and reference data.
#pragma once

#include "framework/registry.h"

namespace workshop {

void addMasterScreens(Registry& registry);

// One for each file of the folder.
void addCarMakeScreens(Registry& registry);
void addCodeLists(Registry& registry);
void addCustomerScreens(Registry& registry);
void addInsurerScreens(Registry& registry);
void addMailingLabels(Registry& registry);
void addModelSelection(Registry& registry);
void addPartnerLists(Registry& registry);
void addPartnerPrints(Registry& registry);
void addPhraseScreens(Registry& registry);
void addPickers(Registry& registry);
void addSupplierScreen(Registry& registry);
void addVehicleLists(Registry& registry);
void addVehiclePrint(Registry& registry);
void addVehicleScreens(Registry& registry);

} // namespace workshop
