/*
 * Hands the same registry to the receipt, payment and payables registrations in turn.
 */
#include "accounts/screens/screens.h"

namespace workshop {

void addAccountScreens(Registry& registry)
{
    addRepairReceiptScreens(registry);
    addPaymentScreens(registry);
    addPayableReports(registry);
}

} // namespace workshop
