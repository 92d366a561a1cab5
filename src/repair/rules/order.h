// Storing a repair order: it takes stock out, uses its owner's credit and dates the vehicle's last visit.
#pragma once

#include "documents/rules/lines.h"
#include "repair/rules/repair_kind.h"

namespace workshop {

/// A record holds the lines and then the procedure steps.
extern const RepairKind repairOrders;
inline constexpr size_t orderSteps = 1;
inline const LineKeys stepKeys{rv::outrv.smaxno, rv::orvitems.pkno};

/// RepairEntry::complete(), and the same for the procedure steps.
void completeOrder(const Installation& installation, Record& order);

/// Returns the number under which the order is stored. See saveDocument() for the refusals.
QString saveOrder(Installation& installation, Record order);
/// False when it was gone already. Refuses an order that has receipts.
bool deleteOrder(Installation& installation, const Row& header);

} // namespace workshop
