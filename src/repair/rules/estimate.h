// Storing a repair estimate: totalled like an order, it changes nothing but its own two tables.
#pragma once

#include "repair/rules/repair_kind.h"

namespace workshop {

extern const RepairKind repairEstimates;

/// Returns the number under which the estimate is stored. See saveDocument() for the refusals.
QString saveEstimate(Installation& installation, Record estimate);
/// False when it was gone already. Orders that were made from it keep its number.
bool deleteEstimate(Installation& installation, const Row& header);

} // namespace workshop
