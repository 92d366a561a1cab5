/*
 * Sets up a tile whose lines carry points, through three steps hung on the touch. The first can
 * stop the touch before a line is written, the second fills in the touched line's points and
 * parent goods, and the third replaces two of the totals. They share the TileTouch, and netPoints
 * depends on the pointqty that the second step stored on the sale's lines.
 */
#include "touch/rules/tile_points.h"

#include "common/installation.h"
#include "schema/trade/parts.h"
#include "schema/trade/sales.h"
#include "touch/rules/tile_tables.h"
#include "touch/rules/touch_source.h"

namespace workshop::touch {

namespace {

const QString suspended = "S 此品項目前停用狀態,請選擇其它品項";
const QString boughtToday = "S 此商品今日已購入過!";

Decimal added(const TileTouch& t, const Number& field)
{
    // Goods without an added row read as 0 in these fields, so they get no points and no
    // once-a-day check.
    return t.added ? (*t.added)[field] : Decimal();
}

/// A suspended item is not sold.
void suspension(TileTouch& t)
{
    // This dereferences t.source, so the source must be chosen before step 4.
    const std::optional<Row> goods = t.source->first({&st::goods, {is(st::goods.goodno, t.code)}});
    if (goods && (*goods)[st::goods.stopmark] == Decimal(1)) {
        t.context.touch.installation.msgbox(suspended);
        t.stopped = true;
    }
}

/// The line's points and parent goods; then whether the customer bought the item on the sale's day.
void points(TileTouch& t)
{
    Sale& sale = t.context.touch.host.sale();
    SaleLine* line = sale.byKey(t.touched);
    if (!line)
        return;
    // Points and parent goods are set before the once-a-day test, because that test returns early
    // for most reasons and the line needs them regardless.
    line->pointqty = signedPoints(added(t, ts::goodsadd.pointtype).toInt(), added(t, ts::goodsadd.pointqty));
    line->goodno2 = t.added ? (*t.added)[ts::goodsadd.pgoodno].trimmed() : QString();
    // Only the local tables know the once-a-day mark, and only a named customer can have bought before.
    const bool onServer = t.context.server && t.context.tileHost.serverMode();
    if (onServer || added(t, ts::goodsadd.repeat) != Decimal(1) || t.customer.isEmpty())
        return;
    const std::optional<Row> earlier =
        t.source->first({&st::opitem,
                         {is(st::opitem.ctmno, t.customer), is(st::opitem.tradedate, sale.header.tradedate),
                          is(st::opitem.goodno, t.goodno)}});
    // This is a notice and no more: the line stays in the sale and the touch goes on.
    if (earlier)
        t.context.touch.installation.msgbox(boughtToday);
}

/// The quantity box shows the net points; the tax is at the sale's rate.
void netPoints(TileTouch& t)
{
    const Sale& sale = t.context.touch.host.sale();
    Decimal net;
    // Paid points count against earned ones: 2 units at 10 and 1 unit at -5 give 15. Each line is
    // rounded before it is added.
    for (const SaleLine& line : sale.lines)
        net += (line.tradeqty * line.pointqty).rounded(t.decimals.quantity);
    t.totals.quantity = net.rounded(t.decimals.quantity);
    const HostBoxes boxes = t.context.touch.host.boxes();
    // Without a taxed invoice kind, the tax typed in the host's box is kept.
    t.totals.tax = chargesTax(boxes.invoiceKind)
                       ? t.totals.amount.percent(sale.header.taxrate).rounded(t.decimals.amount)
                       : boxes.typedTax;
}

} // namespace

Decimal signedPoints(int pointtype, const Decimal& pointqty)
{
    // Types other than 1 and 3, including the 0 of a missing row, leave the quantity's sign alone.
    switch (pointtype) {
    case 1:
        return {};
    case 3:
        return -pointqty;
    default:
        return pointqty;
    }
}

TileProfile pointsTile()
{
    TileProfile tile;
    tile.className = "thobjmp";
    tile.store = TileStore::ByHost;
    tile.stopSale = false;
    tile.readsCustomer = false;
    tile.barcodeLookup = false;
    tile.rules = PriceRules::ListPrice;
    tile.dealerLevels = 5;
    tile.dealerPrices = {};
    tile.movingCost = {Sysmark::Two, 267};
    tile.standardCostValue = '1';
    tile.accumulates = false;
    tile.weighs = false;
    tile.stockWarning = false;
    tile.lineHook = false;
    tile.explodes = false;
    tile.priceFloor = false;
    tile.writesTaxAmounts = false;
    tile.poleShown = [](const TileParameters& parameters) { return parameters.on({Sysmark::Four, 67}); };
    tile.compactPole = true;
    tile.compactFitted = true;
    tile.compactLayout = {Sysmark::Four, 70};
    tile.compactPriceOrTotal = {Sysmark::Four, 322};
    tile.priceDisplayLineAmount = true;
    // The numbers place the steps in the touch: suspension must come before the line exists,
    // points after it, and netPoints once the totals are there to be replaced.
    tile.extras = {{4, suspension}, {11, points}, {21, netPoints}};
    return tile;
}

} // namespace workshop::touch
