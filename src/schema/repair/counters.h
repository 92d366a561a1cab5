// The last numbers given to repair documents.
#pragma once

#include "schema/shapes/counters.h"

namespace workshop::rv {

/// The serial numbers of repair.
struct Serials : SerialCounters {
    using SerialCounters::SerialCounters;
    Code quotseqno{this, "quotseqno", 10}; ///< estimates
};
extern const Serials rvseqno;

extern const PeriodCounter rseqno;    ///< repair orders
extern const PeriodCounter rchiseqno; ///< receipts
extern const PeriodCounter qrseqno;   ///< estimates

} // namespace workshop::rv
