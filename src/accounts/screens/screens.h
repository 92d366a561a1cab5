// Registers the screens of receivables and payables.
#pragma once

#include "framework/registry.h"

namespace workshop {

void addAccountScreens(Registry& registry);

} // namespace workshop
