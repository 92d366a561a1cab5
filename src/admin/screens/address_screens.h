// What the screens of the address tree share.
#pragma once

#include "framework/pick_list.h"

namespace workshop {

/// One level of the address tree, which the caller lists with childrenOf().
extern const PickList seekcity1;

} // namespace workshop
