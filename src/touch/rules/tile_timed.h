// The steps of the timed-service tile: goods sold by time, each unit a fixed number of minutes. A stopped
// goods is refused first, every line carries its unit time, and the sale shows its total time.
#pragma once

#include "touch/rules/tile_touch.h"

namespace workshop::touch {

/// Before anything else: a goods whose stop mark is set is refused, with nothing changed.
ExtraStep stoppedGoods();
/// After the line write: the line's minutes per unit.
ExtraStep unitTime();
/// After the totals: the sale's minutes, each line's quantity times its minutes.
ExtraStep totalTime();

/// After the line display, when `on` is "1" and `off` "0": the second screen's summary of the current
/// line, counting the lines or, with `countsQuantity`, the sale's quantity, and its item list made whole.
ExtraStep secondScreenSummary(Place on, Place off, bool countsQuantity);

/// The minutes of one unit of the goods, which its tile shows; 0 when it has none.
Decimal unitTimeOf(TouchSource& source, const QString& goodno);

/// The hours of a number of minutes, as the screen shows them: "(3.75)".
QString hoursText(const Decimal& minutes);

} // namespace workshop::touch
