// The screens that no entry of the main menu opens: where each is reached, and the function under which the
// users screen grants and denies it. With the menu's own they make the list of functions.
#pragma once

#include "framework/registry.h"

namespace workshop {

/// A screen that the main menu does not open under its key.
struct OffMenuScreen {
    QString screen;
    QString funname; ///< the screen's caption
    QString rem;     ///< where it is reached
    /// For a screen registered without a key: the function it is opened under.
    std::optional<RightsKey> key = {};
};

const std::vector<OffMenuScreen>& offMenuScreens();

/// Gives each off-menu screen registered without a key its function, and lets the accounting parameters open
/// only for a user who may open the parameters of the trading side, since they switch the login too.
void addOffMenuFunctions(Registry& registry);

/// The menu's functions, and after them one for each key that a registered off-menu screen is opened under
/// and no menu entry carries.
FunctionList functionList(const Registry& registry);

} // namespace workshop
