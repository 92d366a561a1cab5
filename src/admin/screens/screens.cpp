#include "admin/screens/screens.h"

namespace workshop {

void addAdministrationScreens(Registry& registry, FunctionList functions)
{
    addUserScreens(registry, std::move(functions));
    addPasswordScreens(registry);
    addCompanyTitleScreens(registry);
    addAddressWindows(registry);
    addAddressScreens(registry);
}

} // namespace workshop
