// Registers the windows that look after the data: maintenance, backups, restore, recounts, counters, about.
#pragma once

#include "framework/registry.h"

namespace workshop {

void addDataCareScreens(Registry& registry);

// One for each file.
void addMaintenanceWindow(Registry& registry);
void addBackupWindows(Registry& registry);
void addAboutBox(Registry& registry);
void addRecountWindows(Registry& registry);

} // namespace workshop
