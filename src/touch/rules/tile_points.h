// The points tile: an item that earns the customer points or is paid with them. The line carries the item's
// signed points, and the quantity box shows the sale's net points.
#pragma once

#include "touch/rules/tile_touch.h"

namespace workshop::touch {

TileProfile pointsTile();

/// The points of one unit by the goods' point type: 1 none, 2 earned, 3 paid (negative).
Decimal signedPoints(int pointtype, const Decimal& pointqty);

} // namespace workshop::touch
