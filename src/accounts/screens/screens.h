// Registers the screens of receivables and payables.
#pragma once

#include "framework/registry.h"

namespace workshop {

void addAccountScreens(Registry& registry);

// One for each file of the folder.
void addRepairReceiptScreens(Registry& registry);
void addPaymentScreens(Registry& registry);
void addPayableReports(Registry& registry);

} // namespace workshop
