#include "admin/screens/screens.h"

namespace workshop {

void addAdminScreens(Registry& registry)
{
    addParameterScreens(registry);
}

} // namespace workshop
