// A receipt that settles several repair orders: finding what is open, sharing the money out, and storing it.
#pragma once

#include "repair/rules/payment.h"

namespace workshop {

/// Replaces the lines by one without amounts for each order of the receipt's owner that is open or overpaid
/// and, when the receipt has a billing month, is not billed after it.
void loadOpenOrders(const Reader& reader, Record& receipt);

/// Shares the receipt's total out from the first line on, its discount first, settling each order in full
/// before the next. Lines beyond the end of the money keep what they have.
void allocateReceipt(const Reader& reader, Record& receipt);

/// Whether the lines that will be stored come to the receipt's total. If not, the person is asked first.
bool isFullyAllocated(const Settings& settings, Record receipt);

/// Returns the number under which the receipt is stored. See saveDocument() for the refusals.
QString saveRepairReceipt(Installation& installation, Record receipt);
/// False when it was gone already.
bool deleteRepairReceipt(Installation& installation, const Row& header);

} // namespace workshop
