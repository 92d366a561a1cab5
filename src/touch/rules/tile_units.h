// The steps that the unit tiles add to a touch: the choice among the units in which the touched goods are
// sold, the goods' own promotion price, and the base goods and base quantity that their lines carry.
#pragma once

#include "touch/rules/tile_touch.h"

namespace workshop::touch {

/// The goods itself, when it is there, and every goods that is a unit of it, in goods-number order.
std::vector<TileUnit> unitsOf(TouchSource& source, const QString& goodno);

/// Before the goods are read: offers the goods' units when there is more than one, and sells the one
/// chosen. It runs under `local` in local mode and under `server` on the server; with `localUnits` the
/// units come from the local tables in either mode.
ExtraStep unitChoice(Place local, Place server, bool localUnits);

/// After the price rule, in local mode: a goods promotion price that holds today is the line price.
ExtraStep goodsPromotionPrice();

/// After the line write: the touched line's base goods, and its quantity in base units.
ExtraStep baseUnits();

/// After the line write, on a new line when `first` and `second` are both "1": the goods' commission
/// shares.
ExtraStep commissionShares(Place first, Place second);

} // namespace workshop::touch
