// A group of phrases, as it is stored.
#pragma once

#include "store/record.h"
#include "store/store.h"

namespace workshop {

/// Drops the blank phrases and numbers the new ones. The numbers come from the group's counter as it is
/// stored now, so two workstations never draw the same one.
void completePhraseGroup(const Transaction& tx, Record& group);

} // namespace workshop
