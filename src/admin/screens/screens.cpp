#include "admin/screens/screens.h"

#include "admin/screens/data_care_screens.h"

namespace workshop {

void addAdminScreens(Registry& registry)
{
    addDataCareScreens(registry);
}

} // namespace workshop
