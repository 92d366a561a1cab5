/*
 * Adapts the shared tile pipeline to renting by switching off the selling steps that do not apply
 * and adding two of its own. rentalPrice replaces the price before the line is written, and
 * rentalLine then fills in the rented quantity and unit on that line.
 */
#include "touch/rules/tile_rental.h"

#include "schema/trade/parts.h"
#include "touch/rules/tile_tables.h"

namespace workshop::touch {

namespace {

/// The price by the customer's level, unless the standard price is set; a level's price of 0 stands.
void rentalPrice(TileTouch& t)
{
    const Row& goods = *t.goods;
    // This runs after priceRule has swapped zero prices for the list price, which is why a zero
    // level price survives here.
    t.linePrice = goods[st::goods.listprice];
    if (t.context.parameters.on({Sysmark::Main, 336}, '0'))
        return;
    const Number* levels[] = {&st::goods.listprice1, &st::goods.listprice2, &st::goods.listprice3,
                              &st::goods.listprice4, &st::goods.listprice5};
    // Level 2 reads levels[1], listprice2; a level outside 1 to 5 keeps the list price.
    if (t.dealerLevel >= 1 && t.dealerLevel <= 5)
        t.linePrice = goods[*levels[t.dealerLevel - 1]];
}

/// The new line rents one, in the goods' rental unit.
void rentalLine(TileTouch& t)
{
    SaleLine* line = t.context.touch.host.sale().byKey(t.touched);
    if (!line)
        return;
    line->rentqty = 1;
    line->unitp = t.added ? (*t.added)[ts::goodsadd.unitp].trimmed() : QString();
    line->saleprice = line->saleprice2 = line->beforePromotion = t.linePrice;
}

} // namespace

TileProfile rentalTile()
{
    TileProfile tile;
    tile.className = "thobjr";
    tile.stopSale = false;
    tile.combinationBarcode = false;
    tile.rules = PriceRules::ListPrice;
    tile.dealerLevels = 5;
    tile.dealerPrices = {};
    // Each touch writes a new line, so rentalLine setting the count to 1 cannot overwrite an
    // earlier count.
    tile.accumulates = false;
    tile.weighs = false;
    tile.stockWarning = false;
    tile.lineHook = false;
    tile.explodes = false;
    tile.priceFloor = false;
    tile.lineQuantity = [](const SaleLine& line) { return line.rentqty; };
    tile.poleShown = [](const TileParameters& parameters) { return parameters.on({Sysmark::Six, 80}); };
    tile.compactPole = true;
    tile.compactFitted = true;
    tile.compactLayout = {Sysmark::Six, 83};
    tile.closingHook = {Sysmark::Six, 264};
    tile.extras = {{7, rentalPrice}, {11, rentalLine}};
    return tile;
}

} // namespace workshop::touch
