// The parts master: numbering a part, adding one, copying from one, and prices worked out from one.
#pragma once

#include "common/numbering.h"
#include "schema/trade/parts.h"

namespace workshop {

extern const Numbering partNumbers;

/// Stores a part that is added from a document's line. Throws Refusal for a blank code and for one that is
/// on file.
void addPart(Store& store, const Row& part);

/// Takes over what parts of one family have in common, and the `further` fields, from the stored part
/// `source`.
void copyPartFields(const Reader& reader, const QString& source, Row& part, const Columns& further);

/// The part's stock in each warehouse that has ever held it.
Query stockByWarehouse(const QString& goodno);

/// The names of a part's fields that tell what it costs.
QStringList partCostFields();

/// The cost that a cost by rate starts from: the standard cost where lines take that, else the average.
Decimal baseCost(const Reader& reader, const Settings& settings, const QString& goodno);

/// `rate` per cent of a price or a cost, rounded as a price. Throws Refusal when a line could not hold it.
Decimal priceAtRate(const Settings& settings, const Decimal& base, const Decimal& rate);

} // namespace workshop
