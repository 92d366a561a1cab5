// A receipt that settles several repair orders: finding what is open, sharing the money out, and storing it.
#pragma once

#include "repair/rules/payment.h"

namespace workshop {

/// Replaces the lines by one without amounts for each order of the receipt's owner that is open or overpaid
/// and, when the receipt has a billing month, is not billed after it.
void loadOpenOrders(const Reader& reader, Record& receipt);

} // namespace workshop
