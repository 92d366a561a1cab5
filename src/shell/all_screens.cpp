#include "shell/all_screens.h"

#include "accounts/screens/screens.h"
#include "framework/phrases.h"
#include "masters/screens/screens.h"
#include "parts/screens/screens.h"
#include "repair/screens/screens.h"
#include "reports/screens/screens.h"
#include "shell/help_viewer.h"
#include "shell/menu_table.h"

namespace workshop {

Registry allScreens()
{
    Registry registry;
    registry.declare(lookphrase);
    addReportWindows(registry);
    registry.add<HelpViewer>("helpvx");
    addMasterScreens(registry);
    addPartScreens(registry);
    addRepairScreens(registry);
    addAccountScreens(registry);
    // A script that opens a screen by name gets what the menu would give the same user.
    std::function<void(const MenuEntry&)> keep = [&](const MenuEntry& entry) {
        if (entry.command == MenuEntry::Open && !entry.screen.isEmpty())
            registry.setMenuKey(entry.screen, entry.key);
        for (const MenuEntry& below : entry.entries)
            keep(below);
    };
    for (const MenuEntry& pad : menuPads())
        keep(pad);
    return registry;
}

} // namespace workshop
