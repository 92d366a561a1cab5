#include "masters/screens/screens.h"

namespace workshop {

void addMasterScreens(Registry& registry)
{
    addCodeLists(registry);
    addInsurerScreens(registry);
    addPartnerLists(registry);
    addPhraseScreens(registry);
}

} // namespace workshop
