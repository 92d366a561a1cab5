// `lookinputall`: the lines of every purchase within a period and a range of parts, of one supplier or all.
#pragma once

#include "common/criteria.h"

namespace workshop {

struct PurchaseLineQuery {
    Range<Date> dates;
    Range<QString> parts;
    /// A supplier by code; without one, by its whole name; without either, every supplier.
    QString supno;
    QString supname;
};

/// Newest first, the higher number first within a day, with `goods.goodname` and the purchase's `remark`
/// and `recpno`.
Query purchaseLinesOf(const PurchaseLineQuery& query);

} // namespace workshop
