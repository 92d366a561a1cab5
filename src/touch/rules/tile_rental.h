// The rental tile: the touch of the product tiles on a rental document. The screen holds the document in its
// sale: the header's key counter and invoice amount, and lines that count their rented quantity.
#pragma once

#include "touch/rules/tile_touch.h"

namespace workshop::touch {

TileProfile rentalTile();

} // namespace workshop::touch
