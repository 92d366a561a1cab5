#include "repair/screens/screens.h"

namespace workshop {

void addRepairScreens(Registry& registry)
{
    addDepartmentScreens(registry);
    addRepairLists(registry);
}

} // namespace workshop
