#include "shell/all_screens.h"

#include "shell/menu_table.h"
#include "shell/ways_in.h"

namespace workshop {

/// Calls every WORKSHOP_SCREENS of the program; the build writes it.
void addEveryScreen(Registry& registry);

Registry allScreens()
{
    Registry registry;
    addEveryScreen(registry);
    // A script that opens a screen by name gets what the menu would give the same user.
    std::function<void(const MenuEntry&)> keep = [&](const MenuEntry& entry) {
        if (entry.command == MenuEntry::Open && !entry.screen.isEmpty())
            registry.setMenuKey(entry.screen, entry.key);
        for (const MenuEntry& below : entry.entries)
            keep(below);
    };
    for (const MenuEntry& pad : menuPads())
        keep(pad);
    addOffMenuFunctions(registry);
    registry.setMenuFunctions(functionList(registry));
    return registry;
}

} // namespace workshop
