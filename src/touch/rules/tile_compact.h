// The steps of the compact weighing tile: goods at their list price, weighed goods read from a scale that
// may answer in grams, which become the catties and taels of the market; the tax follows the sale's tax
// mark; and the eight-digit price display, which can show the weight.
#pragma once

#include "touch/rules/tile_touch.h"

namespace workshop::touch {

/// Where the compact tile keeps its switches.
inline constexpr Place compactGrams{Sysmark::Zero, 184}; ///< "1": the scale answers in grams
inline constexpr Place compactWeightShown{Sysmark::Zero,
                                          176}; ///< "1", with grams: the display shows the weight
inline constexpr Place compactDisplayValue{Sysmark::Zero, 171};

/// What a reading sells: in grams, the net catties and the weight text; otherwise the reading less the
/// tare. A tare counts in catties; a reading at or below it sells nothing.
WeightReading compactReading(const ScaleAnswer& answer, const Decimal& tare, bool grams,
                             int quantityDecimals);

/// The weight text of a number of taels: catties "斤", taels "兩" and the tenth of a tael.
QString cattyText(const Decimal& taels);

/// The eight places of the display's weight field for a line's remark, trimmed.
QString weightField(const QString& rem);

/// Before the goods are read: on the server the goods are not read.
ExtraStep localGoodsOnly();
/// After the totals: the tax from the sale's tax mark.
ExtraStep taxByMark();
/// After the line display: the eight-digit display.
ExtraStep compactPriceDisplay();

} // namespace workshop::touch
