/*
 * Builds queries over stored orders and their lines and leaves running them to the caller;
 * previousPlate() alone reads at once. An empty Condition() stands for no restriction, so that
 * blank criteria can be joined like filled ones.
 */
#include "repair/rules/history.h"

#include "common/options/repair.h"
#include "schema/repair/orders.h"
#include "schema/repair/vehicles.h"
#include "schema/trade/parts.h"

namespace workshop {
namespace {

using rv::ctmr;
using rv::orvitem;
using rv::outrv;

// Without a plate, both owner texts must hold. The number is compared on the line itself, the name
// through the plates registered under it, so a line whose plate is not in `ctmr` is not found by
// name.
Condition belongsTo(const LineOwner& owner)
{
    if (!isBlank(owner.carno))
        return orvitem.carno == owner.carno;
    const Query vehicles = from(ctmr).select({ctmr.carno}).where(ctmr.ctmname == owner.ctmname);
    return (isBlank(owner.ctmno) ? Condition() : orvitem.ctmno == owner.ctmno) &&
           (isBlank(owner.ctmname) ? Condition() : isAmong(orvitem.carno, vehicles));
}

} // namespace

VisitOrder configuredVisitOrder(const Settings& settings)
{
    return settings[option::historyNewestFirst] ? VisitOrder::NewestFirst : VisitOrder::AsStored;
}

Query visitsOf(const QString& carno, VisitOrder order)
{
    const Query visits = from(outrv).where(isBlank(carno) ? Condition() : outrv.carno == carno);
    return order == VisitOrder::NewestFirst ? visits.orderBy({descending(outrv.tradedate)}) : visits;
}

QString previousPlate(const Reader& reader, const QString& carno)
{
    // A former plate equal to the present one counts as none.
    const QString previous = isBlank(carno) ? QString() : reader.lookUp(ctmr.ocarno, ctmr.carno, carno);
    return previous == carno ? QString() : previous;
}

Query orderLinesOf(const LineOwner& owner, const Condition& further)
{
    Columns wanted = orvitem.columns();
    wanted.insert(wanted.end(), {outrv.inmile, outrv.recpno, st::goods.goodname});
    return from(orvitem)
        .lookUp(outrv.tradeno, orvitem.tradeno)
        .lookUp(st::goods.goodno, orvitem.goodno)
        .select(wanted)
        .where(belongsTo(owner) && further)
        .orderBy({descending(orvitem.tradedate), descending(orvitem.tradeno), orvitem.line_no});
}

} // namespace workshop
