/*
 * Sets up the shared tile pipeline for the tax tile and corrects its results at two points.
 * foreignPrice works on the line just written and stores its price in the sale's currency;
 * currencyAndTax later sums those prices over the sale and replaces the tax that the pipeline
 * worked out. The text helpers format the foreign total for the host.
 */
#include "touch/rules/tile_tax.h"

#include "common/formats.h"
#include "touch/rules/tile_tables.h"
#include "touch/rules/touch_source.h"

namespace workshop::touch {

namespace {

const Place currencyMode{Sysmark::Two, 340};
const Place autoConversion{Sysmark::Two, 344};
const Place taxByGoods{Sysmark::Two, 339};

bool inCurrency(const TileTouch& t)
{
    return t.context.parameters.on(currencyMode);
}

/// The line carries the list price, and in currency mode its price in the sale's currency.
void foreignPrice(TileTouch& t)
{
    SaleLine* line = t.context.touch.host.sale().byKey(t.touched);
    if (!line)
        return;
    line->saleprice2 = line->beforePromotion = line->cost = Decimal();
    if (!inCurrency(t))
        return;
    const SaleHeader& header = t.context.touch.host.sale().header;
    // A rate of 0 counts as 1, which avoids a division by zero and leaves the price unchanged.
    const Decimal rate = header.exrate.isZero() ? Decimal(1) : header.exrate;
    Decimal price = line->saleprice;
    // The quotient keeps ten places until the final rounding: 100 at a rate of 30 is 3.3333333333,
    // then 3.33 with two decimals. Without automatic conversion the list price figure is taken
    // over as it is.
    if (t.context.parameters.on(autoConversion))
        price = price.dividedBy(rate, 10).rounded(t.context.values.foreignPriceDecimals);
    // Price and amount can be equal because this tile neither weighs nor accumulates, so its line
    // holds one unit.
    line->oprice = line->oamount = price;
}

/// The foreign total, and the tax by the sale's tax kind and receipt type.
void currencyAndTax(TileTouch& t)
{
    const Sale& sale = t.context.touch.host.sale();
    if (inCurrency(t)) {
        const int decimals = t.context.values.foreignAmountDecimals;
        Decimal total;
        // Each line is rounded before it is added, so the total equals the sum of the rounded
        // lines.
        for (const SaleLine& line : sale.lines)
            total += (line.tradeqty * line.oprice).rounded(decimals);
        t.context.tileHost.showForeignTotal(total, foreignTotalText(sale.header, total, decimals));
    }
    const HostBoxes boxes = t.context.touch.host.boxes();
    // The typed tax stands for other tax kinds; the taxable kind replaces it below.
    t.totals.tax = boxes.typedTax;
    if (boxes.invoiceKind.trimmed() != taxableKind)
        return;
    if (sale.header.recptype != 1) {
        t.totals.tax = Decimal();
        return;
    }
    // The goods-based base leaves out the zero-rate part: 1000 less 200 at a rate of 5 gives a tax
    // of 40.
    const Decimal base = t.context.parameters.on(taxByGoods, '!')
                             ? sale.header.taxamount - sale.header.taxamount0
                             : t.totals.amount;
    t.totals.tax = base.percent(sale.header.taxrate).rounded(t.decimals.amount);
}

} // namespace

QString currencyOf(const SaleHeader& header)
{
    const QString code = header.curtype.trimmed();
    return code.isEmpty() ? QString("NTD") : code;
}

QString foreignTotalText(const SaleHeader& header, const Decimal& total, int decimals)
{
    // getcomma pads to its width of 14, so the number is trimmed before it follows the currency
    // sign.
    return currencyOf(header) + "$ " + getcomma(total, 14, decimals).trimmed();
}

TileProfile taxTile()
{
    TileProfile tile;
    tile.className = "thobjtax";
    tile.store = TileStore::ByHost;
    tile.stopSale = false;
    tile.readsCustomer = false;
    tile.rules = PriceRules::ListPrice;
    tile.dealerLevels = 5;
    tile.dealerPrices = {};
    tile.accumulates = false;
    tile.weighs = false;
    tile.stockWarning = false;
    tile.lineHook = false;
    tile.explodes = false;
    tile.priceFloor = false;
    tile.taxByGoods = taxByGoods;
    tile.poleShown = [](const TileParameters& parameters) { return parameters.on({Sysmark::Main, 341}); };
    tile.compactPole = true;
    tile.compactFitted = true;
    tile.marksFailure = noChannel;
    tile.compactLayout = {Sysmark::Main, 344};
    tile.compactPriceOrTotal = {Sysmark::Main, 345};
    tile.extras = {{11, foreignPrice}, {21, currencyAndTax}};
    return tile;
}

} // namespace workshop::touch
