// The pairing promotion: with goods sold, the person may take a paired goods at a special price, or at its
// list price less a discount on a line of its own. The goods buttons and the promotion tile offer it.
#pragma once

#include "touch/rules/tile_touch.h"
#include "touch/rules/touch_source.h"

namespace workshop::touch {

/// The pairing promotions among those that `whose` selects whose dates and daily window hold the sale's
/// date and time (both ends included, times compared as text), in the order in which they are offered.
RowSet pairingCandidates(TouchSource& source, std::vector<Match> whose, const SaleHeader& header);

/// The candidate that the person chooses; nothing without candidates, or for a choice that none has.
std::optional<Row> choosePairing(TouchHost& host, const RowSet& candidates);

/// Where the promotion tile keeps its switches.
inline constexpr Place tilePairing{Sysmark::Nine, 130};
inline constexpr Place pairingDiscountGoods{Sysmark::Six, 12, 20};

/// After the line write, in local mode: the pairing promotions of the tile's own code, for the quantity
/// that the touch sold.
ExtraStep pairingPromotion();

} // namespace workshop::touch
