// The parts master: numbering a part, its stock and costs, and prices worked out from them.
#pragma once

#include "common/numbering.h"
#include "schema/trade/parts.h"

namespace workshop {

extern const Numbering partNumbers;

/// The part's stock in each warehouse that has ever held it.
Query stockByWarehouse(const QString& goodno);

/// The names of a part's fields that tell what it costs.
QStringList partCostFields();

/// The cost that a cost by rate starts from: the standard cost where lines take that, else the average.
Decimal baseCost(const Reader& reader, const Settings& settings, const QString& goodno);

/// `rate` per cent of a price or a cost, rounded as a price. Throws Refusal when a line could not hold it.
Decimal priceAtRate(const Settings& settings, const Decimal& base, const Decimal& rate);

} // namespace workshop
