// `lookinputall`: the lines of every purchase within a period and a range of parts, of one supplier or all.
#pragma once

#include "store/query.h"

namespace workshop {

/// A supplier by code; without one, by its whole name; without either, every supplier.
struct LineSupplier {
    QString supno;
    QString supname;
};

/// The purchase lines of the supplier that pass `within`, newest first, the higher number first within a day,
/// with `goods.goodname` and the purchase's `remark` and `recpno`.
Query purchaseLinesOf(const LineSupplier& supplier, const Condition& within);

} // namespace workshop
