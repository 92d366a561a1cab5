// The registry of the whole program.
#pragma once

#include "framework/registry.h"

namespace workshop {

Registry allScreens();

} // namespace workshop
