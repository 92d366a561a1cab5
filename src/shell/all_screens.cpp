#include "shell/all_screens.h"

#include "accounts/screens/screens.h"
#include "framework/phrases.h"
#include "masters/screens/screens.h"
#include "parts/screens/screens.h"
#include "repair/screens/screens.h"
#include "reports/screens/screens.h"

namespace workshop {

Registry allScreens()
{
    Registry registry;
    registry.declare(lookphrase);
    addReportWindows(registry);
    addMasterScreens(registry);
    addPartScreens(registry);
    addRepairScreens(registry);
    addAccountScreens(registry);
    return registry;
}

} // namespace workshop
