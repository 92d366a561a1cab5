// Looking back over stored orders: the visits of a vehicle, and the lines of many orders at once.
#pragma once

#include "common/settings.h"
#include "store/store.h"

namespace workshop {

enum class VisitOrder { NewestFirst, AsStored };
VisitOrder configuredVisitOrder(const Settings& settings);

/// The orders of exactly this plate; for a blank one, every order.
Query visitsOf(const QString& carno, VisitOrder order);

/// The plate that the vehicle had before; empty when it had no other.
QString previousPlate(const Reader& reader, const QString& carno);

/// A plate selects by itself; the two owner texts count only without one. A blank text selects nothing away.
struct LineOwner {
    QString carno;
    QString ctmno;
    QString ctmname; ///< as the vehicle registry has it
};

/// The order lines that pass, newest first, with their order's `inmile` and `recpno` and `goods.goodname`.
Query orderLinesOf(const LineOwner& owner, const Condition& further);

} // namespace workshop
