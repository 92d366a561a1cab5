// The last numbers given to trade documents.
#pragma once

#include "schema/shapes/counters.h"

namespace workshop::st {

/// The serial numbers of trade.
struct Serials : SerialCounters {
    using SerialCounters::SerialCounters;
    Code goodseqno{this, "goodseqno", 10}; ///< part numbers
};
extern const Serials stseqno;

extern const PeriodCounter oseqno;   ///< sales
extern const PeriodCounter obseqno;  ///< sales returns
extern const PeriodCounter chiseqno; ///< receipts
extern const PeriodCounter iseqno;   ///< purchases
extern const PeriodCounter ibseqno;  ///< purchase returns

} // namespace workshop::st
