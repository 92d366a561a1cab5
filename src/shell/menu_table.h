// What the main menu offers. Its keys are also the keys under which the users' rights are stored.
#pragma once

#include "admin/rules/users_rights.h"
#include "common/rights.h"

#include <vector>

namespace workshop {

struct MenuEntry {
    enum Command { Open, Password, Help, Exit };

    QString prompt;
    QString screen;
    RightsKey key;
    Command command = Open;
    Qt::Key hotKey = Qt::Key_unknown;
    int page = 0; ///< the page that the screen is to show; 0: its own choice
    bool lineAbove = true;
    std::vector<MenuEntry> entries; ///< of a pad or a sub-menu

    /// "F3"; empty without a hot key.
    QString hotKeyName() const;
};

/// The pads of the menu bar, from left to right.
const std::vector<MenuEntry>& menuPads();
/// The entry of a pad that opens the screen. Throws Error when there is none.
const MenuEntry& menuEntryOf(const QString& screen);
/// Every entry that opens a function, as the users' rights list it: in the order of the menu, with the pads
/// and sub-menus that hold it as its note.
FunctionList menuFunctions();

} // namespace workshop
