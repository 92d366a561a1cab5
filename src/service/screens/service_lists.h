// The lists of messages that other windows of the folder open over rows they found.
#pragma once

#include "framework/pick_list.h"

namespace workshop {

/// A party's earlier messages.
extern const PickList looksvev1;

} // namespace workshop
