// The window in which the person picks the unit to sell: the touched goods and the goods that are units of
// it, one large button each.
#pragma once

#include "touch/rules/tile_touch.h"

class QWidget;

namespace workshop::touch {

/// The goods number of the unit touched; `goodno` when the person cancels.
QString askUnit(const QString& goodno, const std::vector<TileUnit>& units, QWidget* parent);

/// The caption of a unit's button: its name, its unit and, when it holds several, how many of the base.
QString unitCaption(const TileUnit& unit);

} // namespace workshop::touch
