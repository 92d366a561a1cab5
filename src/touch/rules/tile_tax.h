// The tax tile: one unit at the list price, in the home currency and, in currency mode, in the sale's own;
// the tax follows the sale's tax kind and receipt type.
#pragma once

#include "touch/rules/tile_touch.h"

namespace workshop::touch {

/// The tax kind on which the tax tile works out the tax.
inline const QString taxableKind = "應稅";

TileProfile taxTile();

/// The currency of a sale: its code, NTD when blank.
QString currencyOf(const SaleHeader& header);
/// The text of a total in the sale's currency: the code, "$", a blank and the number with its separators.
QString foreignTotalText(const SaleHeader& header, const Decimal& total, int decimals);

} // namespace workshop::touch
