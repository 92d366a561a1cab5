#include "masters/screens/screens.h"

namespace workshop {

void addMasterScreens(Registry& registry)
{
    addCodeLists(registry);
    addInsurerScreens(registry);
    addModelSelection(registry);
    addPartnerLists(registry);
    addPhraseScreens(registry);
    addPickers(registry);
    addVehicleLists(registry);
}

} // namespace workshop
