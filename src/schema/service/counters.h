// The last numbers given to messages and to-dos.
#pragma once

#include "schema/shapes/counters.h"

namespace workshop::cr {

/// For serial numbers: a single row.
struct Serials : Table {
    using Table::Table;
    Code sveventno{this, "sveventno", 10}; ///< messages
    Code wkmsgno{this, "wkmsgno", 10};     ///< to-dos
};
extern const Serials crseqno;

extern const PeriodCounter crwkseqno; ///< to-dos
extern const PeriodCounter sveseqno;  ///< messages

} // namespace workshop::cr
