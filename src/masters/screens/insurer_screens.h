// Insurance companies.
#pragma once

#include "framework/pick_list.h"

namespace workshop {

/// Hands back the insurer's name, which is what a vehicle stores.
extern const PickList lookrisksup2;

} // namespace workshop
