#include "shell/all_screens.h"

#include "accounts/screens/screens.h"
#include "framework/phrases.h"
#include "masters/screens/screens.h"
#include "parts/screens/screens.h"
#include "purchasing/screens/screens.h"
#include "repair/screens/screens.h"
#include "reports/screens/screens.h"
#include "shell/help_viewer.h"

namespace workshop {

Registry allScreens()
{
    Registry registry;
    registry.declare(lookphrase);
    addReportWindows(registry);
    registry.add<HelpViewer>("helpvx");
    addMasterScreens(registry);
    addPartScreens(registry);
    addPurchasingScreens(registry);
    addRepairScreens(registry);
    addAccountScreens(registry);
    return registry;
}

} // namespace workshop
