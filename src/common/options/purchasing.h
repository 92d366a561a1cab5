// The options of purchases, purchase returns and purchase requests.
#pragma once

#include "common/options/documents.h"
#include "common/options/trade.h"

namespace workshop {

namespace option {

// The numbering, the letters and the price sources of purchases, returns and requests are in trade.h.

} // namespace option
} // namespace workshop
