// The options of the parts master, the part search and the quantity calculator.
#pragma once

#include "common/numbering.h"
#include "common/options/masters.h"

namespace workshop::option {

inline constexpr Choice<NumberingMode> partNumbering{Sysmark::Five, 5};
inline constexpr TextOption partLetter{Sysmark::Five, 6};
/// Off: a name is found wherever it contains the typed text.
inline constexpr FlagUnless partNamesMatchFromStart{Sysmark::Five, 26};

/// The small "F5", "F6" and "F7" on the transfer screen, and their size in points.
inline constexpr Flag hideKeyHints{Sysmark::Main, 116};
inline constexpr NumberOption keyHintSize{Sysmark::Main, 117, 2};

inline constexpr Flag priceLevelsOn{Sysmark::Main, 274};
inline constexpr TextOption priceLevelNames[] = {
    {Sysmark::Main, 296, 2}, {Sysmark::Main, 298, 2}, {Sysmark::Main, 300, 2},
    {Sysmark::Main, 302, 2}, {Sysmark::Main, 304, 2},
};

inline constexpr OwnFields ownPartFields = ownFieldsAt(220, 180);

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
