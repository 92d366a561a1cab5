#include "repair/rules/order.h"

#include "common/options/repair.h"
#include "documents/rules/settlement.h"
#include "documents/rules/stock.h"
#include "repair/rules/entry.h"
#include "repair/rules/procedure.h"
#include "schema/repair/counters.h"
#include "schema/repair/receipts.h"
#include "schema/repair/vehicles.h"

namespace workshop {
namespace {

using rv::ctmr;
using rv::orvitem;
using rv::orvitems;
using rv::outrv;

/// The vehicle's dates never move back, not even when the order is deleted.
void stampVisit(Transaction& tx, const Row& order)
{
    const Date date = order[outrv.tradedate];
    const Condition vehicle = ctmr.carno == order[outrv.carno];
    tx.update({{ctmr.lastin, date}}, vehicle && ctmr.lastin < date);
    if (order[outrv.chk5k] == 1)
        tx.update({{ctmr.rvlastin, date}}, vehicle && ctmr.rvlastin < date);
}

void orderEffects(Transaction& tx, const Record& order, Direction direction)
{
    const Row& header = order.header;
    if (direction == Direction::Remove && tx.has(rv::cashvtra.tradeno, header[outrv.tradeno]))
        throw RolledBack("W此維修單已有收款沖帳資料,請先刪除其沖帳單,才可刪除");

    useCredit(tx, header[outrv.ctmno], header[outrv.tamount], direction);
    for (const Row& line : order.lines())
        takeFromStock(tx, line[orvitem.stno], line[orvitem.goodno], line[orvitem.tradeqty],
                      header[outrv.tradedate], direction);
    if (direction == Direction::Apply) {
        restateBalance(tx, outrv, header[outrv.tradeno]);
        stampVisit(tx, header);
    }
}

const DocumentKind orderDocument{
    .numbering = {option::orderNumbering, option::orderLetter, outrv.tradeno, rv::rvseqno.outseqno,
                  &rv::rseqno},
    .date = outrv.tradedate,
    .items = {&rv::orvitem_v, &rv::orvitems_v},
    .writtenElsewhere = {outrv.moneypay, outrv.discount, outrv.unpay, outrv.clsmark, outrv.foutdate,
                         outrv.fouttime, outrv.fdbdate},
    .effects = orderEffects,
    .blankNumber = "S 銷貨單號無法為空白,故不可存檔",
};

} // namespace

const RepairKind repairOrders{
    .header = outrv,
    .line = orvitem,
    .document = orderDocument,
    .priceSource = option::priceSource,
    .isBilled = true,
    .labourFollowsQuantity = false,
};

void completeOrder(const Installation& installation, Record& order)
{
    RepairEntry(installation, repairOrders, order).complete();

    RowSet& steps = order.items.at(orderSteps);
    dropBlankSteps(orvitems, steps);
    stepKeys.complete(order.header, steps);
    stampLines(steps, {{orvitems.tradedate, order.header[outrv.tradedate]},
                       {orvitems.ctmno, order.header[outrv.ctmno]},
                       {orvitems.carno, order.header[outrv.carno]}});
}

QString saveOrder(Installation& installation, Record order)
{
    completeOrder(installation, order);
    return saveDocument(installation, orderDocument, std::move(order));
}

bool deleteOrder(Installation& installation, const Row& header)
{
    return deleteDocument(installation.store, orderDocument, header);
}

} // namespace workshop
