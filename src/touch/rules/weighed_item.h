// `thobje`: a tile of a weighing entry screen. A touch fills the screen's entry boxes with the goods and the
// weight from the scale, for the operator to confirm; it writes no sale line.
#pragma once

#include "touch/rules/tile_touch.h"

namespace workshop::touch {

struct WeighedItem {
    QString goodno, goodname, spec, unit, wunit;
    Decimal wgprice;
    Decimal count = 1;
    Decimal weight;
};

/// The goods of the tile code with their weight; nothing for a blank code or goods that are not there.
/// The weight is read from the scale when the weighing switch is on (0 and a message when every reading is
/// 0), and 1 otherwise; no tare is taken off.
std::optional<WeighedItem> weighItem(Installation& installation, TouchSource& source,
                                     const TileParameters& parameters, Scale* scale, const QString& code);

/// Where the weighing entry screen keeps its switches.
inline constexpr Place weighedItemScale{Sysmark::Two, 1};
inline constexpr Place weighedItemScaleCode{Sysmark::Two, 2, 2};
inline constexpr Place weighedItemReadings{Sysmark::Zero, 5, 2};

} // namespace workshop::touch
