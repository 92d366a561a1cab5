// What the parameter strings of a new installation hold, where that is not "0".
#pragma once

#include "common/options/general.h"

namespace workshop::option {

struct Preset {
    TextOption run;
    const char* text = "";
};

/// A run that holds a name, a path or a number starts blank: zeros there would be read as its value.
inline constexpr Preset firstStart[] = {
    {{logOn.string, logOn.position}, "1"},
    {{ordersRewritten.string, ordersRewritten.position}, "!"},
    {homeCurrency, "NTD"},
    {{Sysmark::Main, 296, 10}},
    {{Sysmark::Two, 1, 25}},
    {{Sysmark::Two, 41, 40}},
    {{Sysmark::Two, 180, 40}},
    {{Sysmark::Two, 256, 40}},
    {{Sysmark::Two, 301, 40}},
    {{Sysmark::Three, 2, 4}},
    {{Sysmark::Three, 7, 4}},
    {{Sysmark::Three, 12, 4}},
    {{Sysmark::Three, 17, 4}},
    {{Sysmark::Three, 22, 4}},
    {{Sysmark::Three, 29, 6}, "204010"},
    {{Sysmark::Three, 46, 50}},
    // The heads of the accounts that the ledger treats specially.
    {{Sysmark::Three, 309, 4}, "1201"},
    {{Sysmark::Three, 317, 4}, "3219"},
    {{Sysmark::Three, 321, 4}, "3218"},
    {{Sysmark::Three, 333, 4}, "5110"},
    {{Sysmark::Three, 341, 4}, "5210"},
    {{Sysmark::Three, 350}},
    {{Sysmark::Five, 7, 2}, "10"},
    {{Sysmark::Five, 10, 13}, "ABCDEFGHIJ.+-"}, // the symbols of the cost code
    {{Sysmark::Seven, 2, 40}},
    {callerExtension},
    {{Sysmark::Seven, 53, 40}},
    {{Sysmark::Seven, 122, 80}},
    {{Sysmark::Zero, 1, 40}, "jpg\\"}, // the folder of the desktop's pictures
    {{Sysmark::Zero, 41, 20}},
    {{Sysmark::Zero, 92, 4}},
};

} // namespace workshop::option
