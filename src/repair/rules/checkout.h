// When a vehicle left the workshop, and when its order was settled.
#pragma once

#include "store/store.h"

namespace workshop {

struct Checkout {
    Date foutdate;    ///< the day it left
    QString fouttime; ///< free text
    Date fdbdate;     ///< the day of settlement
};

/// As stored; nothing when there is no such order.
std::optional<Checkout> checkoutOf(const Reader& reader, const QString& tradeno);

/// Writes these three fields and nothing else, paid or not. Refuses a number that is not on file.
void checkOut(Store& store, const QString& tradeno, const Checkout& checkout);

} // namespace workshop
