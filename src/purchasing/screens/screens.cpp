/*
 * Registers the purchasing screens by passing one registry to each add function in turn.
 */
#include "purchasing/screens/screens.h"

namespace workshop {

void addPurchasingScreens(Registry& registry)
{
    addPurchaseScreen(registry);
    addReturnScreen(registry);
    addRequestScreen(registry);
    addPurchaseLists(registry);
    addPurchasePrints(registry);
}

} // namespace workshop
