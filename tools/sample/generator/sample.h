// An invented workshop, the same for the same size and working date, for pictures, benchmarks and tests.
#pragma once

#include "common/installation.h"

namespace workshop {

inline constexpr int usualSampleOrders = 2000;

/// Fills a new installation and saves its settings; one that holds data is refused with an Error. The orders
/// end on the working date. Per 200 of them there are 1,200 lines, 50 vehicles, 40 customers and 30 parts,
/// and never fewer than fill a screen. Stock, credit, balances and counters agree with the documents.
void makeSample(Installation& installation, int orders = usualSampleOrders);

} // namespace workshop
