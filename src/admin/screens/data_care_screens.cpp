#include "admin/screens/data_care_screens.h"

namespace workshop {

void addDataCareScreens(Registry& registry)
{
    addMaintenanceWindow(registry);
    addBackupWindows(registry);
    addAboutBox(registry);
    addRecountWindows(registry);
}

} // namespace workshop
