// The screens of administration: users and rights, the password, the company title and the address tree.
#pragma once

#include "admin/rules/users_rights.h"
#include "framework/registry.h"

namespace workshop {

/// `functions` are those of the menu, which the users' rights rows follow.
void addAdministrationScreens(Registry& registry, FunctionList functions);
void addUserScreens(Registry& registry, FunctionList functions);
void addPasswordScreens(Registry& registry);
void addCompanyTitleScreens(Registry& registry);
void addAddressWindows(Registry& registry);
void addAddressScreens(Registry& registry);

} // namespace workshop
