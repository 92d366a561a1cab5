// The screens of administration: the parameters.
#pragma once

#include "framework/registry.h"

namespace workshop {

void addAdminScreens(Registry& registry);
void addParameterScreens(Registry& registry);

} // namespace workshop
