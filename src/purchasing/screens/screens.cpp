#include "purchasing/screens/screens.h"

namespace workshop {

void addPurchasingScreens(Registry& registry)
{
    addPurchaseLists(registry);
    addPurchaseReports(registry);
    addPurchaseLineQuery(registry);
}

} // namespace workshop
