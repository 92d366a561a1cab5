// The boxes that describe a cheque, wherever money is received or paid.
#pragma once

#include "framework/grid.h"
#include "schema/shapes/settlements.h"

namespace workshop {

/// Number, due date, bank, day of handing over, and when it is expected to clear; not its amount.
Inputs chequeFields(const SettlementHeader& header, const QString& handedOver = "收票日期");

} // namespace workshop
