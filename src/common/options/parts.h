// The options of the parts master, the part search and the quantity calculator.
#pragma once

#include "common/numbering.h"

namespace workshop::option {

inline constexpr Choice<NumberingMode> partNumbering{Sysmark::Five, 5};
inline constexpr TextOption partLetter{Sysmark::Five, 6};
/// Off: a name is found wherever it contains the typed text.
inline constexpr FlagUnless partNamesMatchFromStart{Sysmark::Five, 26};

inline constexpr Flag priceLevelsOn{Sysmark::Main, 274};
inline constexpr TextOption priceLevelNames[] = {
    {Sysmark::Main, 296, 2}, {Sysmark::Main, 298, 2}, {Sysmark::Main, 300, 2},
    {Sysmark::Main, 302, 2}, {Sysmark::Main, 304, 2},
};

/// A field that the workshop names and uses as it likes.
struct OwnField {
    Flag shown;
    TextOption caption;
};
inline constexpr OwnField ownPartFields[] = {
    {{Sysmark::Two, 220}, {Sysmark::Two, 180, 8}}, {{Sysmark::Two, 221}, {Sysmark::Two, 188, 8}},
    {{Sysmark::Two, 222}, {Sysmark::Two, 196, 8}}, {{Sysmark::Two, 223}, {Sysmark::Two, 204, 8}},
    {{Sysmark::Two, 224}, {Sysmark::Two, 212, 8}},
};

/// Sales and repairs work a quantity out as a product, not as a sum of packs.
inline constexpr FlagUnless quantityAsProduct{Sysmark::Three, 1};
/// A factor of that product; one without a name is not used.
struct Factor {
    TextOption name;
    NumberOption decimals;
};
inline constexpr Factor quantityFactors[] = {
    {{Sysmark::Three, 2, 4}, {Sysmark::Three, 6}},   {{Sysmark::Three, 7, 4}, {Sysmark::Three, 11}},
    {{Sysmark::Three, 12, 4}, {Sysmark::Three, 16}}, {{Sysmark::Three, 17, 4}, {Sysmark::Three, 21}},
    {{Sysmark::Three, 22, 4}, {Sysmark::Three, 26}},
};

} // namespace workshop::option
