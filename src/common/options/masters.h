// The options of the customer and supplier screens.
#pragma once

#include "common/option.h"

#include <array>

namespace workshop {

/// One of the fields `udcname1` to `udcname5`, which a workshop uses as it likes.
struct OwnField {
    Flag shown;
    TextOption caption;
};
using OwnFields = std::array<OwnField, 5>;

namespace option {

constexpr OwnFields ownFieldsAt(int firstFlag, int firstCaption)
{
    constexpr int width = 8;
    OwnFields fields{};
    for (int place = 0; OwnField & field : fields) {
        field = {{Sysmark::Two, firstFlag + place}, {Sysmark::Two, firstCaption + width * place, width}};
        ++place;
    }
    return fields;
}

inline constexpr OwnFields customerOwnFields = ownFieldsAt(296, 256);
inline constexpr OwnFields supplierOwnFields = ownFieldsAt(341, 301);
inline constexpr Flag foreignCurrencies{Sysmark::Main, 278};

} // namespace option
} // namespace workshop
