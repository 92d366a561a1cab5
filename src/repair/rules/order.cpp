/*
 * Joins the shared entry and storing routines for repair orders and adds the procedure steps,
 * which are a second set of rows in the record.
 */
#include "repair/rules/order.h"

#include "documents/rules/catalogue.h"
#include "repair/rules/entry.h"
#include "repair/rules/procedure.h"

namespace workshop {

using rv::orvitem;
using rv::orvitems;
using rv::outrv;

const RepairKind repairOrders{
    .header = outrv,
    .line = orvitem,
    .document = catalogue::repairOrder,
    .priceSource = option::priceSource,
    .isBilled = true,
    .labourFollowsQuantity = false,
};

void completeOrder(const Installation& installation, Record& order)
{
    RepairEntry(installation, repairOrders, order).complete();

    RowSet& steps = order.items.at(orderSteps);
    // Blank steps go before the keys are completed, so that rows which are not stored take none.
    // The stamps copy the header's date, customer and plate, which must be final by then.
    dropBlankSteps(orvitems, steps);
    stepKeys.complete(order.header, steps);
    stampLines(steps, {{orvitems.tradedate, order.header[outrv.tradedate]},
                       {orvitems.ctmno, order.header[outrv.ctmno]},
                       {orvitems.carno, order.header[outrv.carno]}});
}

QString saveOrder(Installation& installation, Record order)
{
    // Completes this function's own copy; the caller's record does not change.
    completeOrder(installation, order);
    return saveDocument(installation, catalogue::repairOrder, std::move(order));
}

bool deleteOrder(Installation& installation, const Row& header)
{
    return deleteDocument(installation.store, catalogue::repairOrder, header);
}

} // namespace workshop
