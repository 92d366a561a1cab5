// The rows of the lists of what is in stock now. All come in the order of the part numbers.
#pragma once

#include "common/settings.h"
#include "store/store.h"

namespace workshop {

enum class UnitLevel { LargePack = 1, MiddlePack, BaseUnit };

/// `cUnit`
QString levelName(UnitLevel level);
/// The parts of that kind; every part for a blank.
Condition isOfKind(const QString& kindno);

// In these two `quantity` counts packs of the level (none where the part has no such pack), and `gwunit` is
// their name.
/// Rows of `goods`, with the supplier's name.
RowSet stockList(const Reader& reader, const Condition& parts, UnitLevel level);
/// Rows of `dgoods`, with the part's names, kind and packs. `gw` is the weight of one pack.
RowSet warehouseStockList(const Reader& reader, const Condition& stock, UnitLevel level);

/// `cost` is the standard cost where the installation values by that, and otherwise the average.
RowSet stockValues(const Reader& reader, const Settings& settings, const Condition& parts);
/// The parts whose stock is below their safety stock by `margin` or more.
RowSet shortParts(const Reader& reader, const Condition& parts, const Decimal& margin);

} // namespace workshop
