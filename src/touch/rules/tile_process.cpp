/*
 * Sells a product either as an ordinary line or, when its added row has a process mark, as a
 * product line followed by a line for each chosen step. processProduct takes over the touch in the
 * second case: it reads the steps, lets the window fill a ProcessSelection and writes the lines
 * from it. The lines of one touch share a bpkno, and step lines are marked by okind. processTotals
 * relies on that mark to keep them out of the quantity.
 */
#include "touch/rules/tile_process.h"

#include "schema/trade/parts.h"
#include "touch/rules/tile_tables.h"
#include "touch/rules/touch_source.h"

namespace workshop {

namespace ts {
const ProductStep prbitem{"prbitem"};
const ProcessStepName makei{"makei"};
} // namespace ts

namespace touch {

namespace {

/// An ordinary product's new line opens a line group of its own.
void ownGroup(TileTouch& t)
{
    // A touch that added to an existing line keeps that line's group.
    if (t.accumulated)
        return;
    if (SaleLine* line = t.context.touch.host.sale().byKey(t.touched))
        line->bpkno = t.context.touch.host.sale().nextGroup();
}

/// A process product: the product line and its chosen steps, after the window.
bool processProduct(TileTouch& t)
{
    // False means that this is not a process product, and nothing has been changed yet.
    if (!t.added || (*t.added)[ts::goodsadd.prmark].isZero())
        return false;
    const TileParameters& parameters = t.context.parameters;
    ProcessSelection selection;
    selection.goodno = t.goodno;
    selection.goodname = (*t.goods)[st::goods.goodname].trimmed();
    selection.keyed = !parameters.on({Sysmark::Seven, 26}, '0');
    selection.steps = processSteps(t.context.touch.source, t.goodno);
    selection.basePrice = t.linePrice;
    // The window changes the selection in place: the chosen flags, typed specifications, quantity
    // and price used below come back in it.
    if (!t.context.tileHost.chooseProcessSteps(selection)) {
        t.stopped = true; // nothing is added, and the boxes and displays stay as they were
        return true;
    }
    // Unchosen steps go first, so the loop below writes a line for each step left. With none
    // chosen, the product line stands alone and pklist1 is empty.
    std::erase_if(selection.steps, [](const ProcessStep& step) { return !step.chosen; });
    const QString pklist1 = chosenKeys(selection.steps);

    Sale& sale = t.context.touch.host.sale();
    const Row& goods = *t.goods;
    // The group is taken once, before any line is added, so that the product and its steps get the
    // same number.
    const int group = sale.nextGroup();
    SaleLine& product = sale.lines.emplace_back();
    product.line_no = sale.nextLineNumber();
    product.pkno = sale.nextKey();
    product.bpkno = group;
    product.goodno = t.goodno;
    product.goodname2 = selection.goodname;
    product.tradeqty = selection.quantity;
    product.saleprice = product.saleprice2 = product.beforePromotion = selection.price;
    // Switch value '0' takes scost; any other value takes cost.
    product.cost = parameters.on({Sysmark::Main, 328}, '0') ? goods[st::goods.scost] : goods[st::goods.cost];
    product.stax = (*t.added)[ts::goodsadd.stax];
    product.pklist1 = pklist1;
    product.pklist2 = selection.pklist2;
    product.pklist3 = selection.pklist3;
    // The touched line is the product, not the last step line added below.
    t.touched = product.pkno;
    for (const ProcessStep& step : selection.steps) {
        SaleLine& line = sale.lines.emplace_back();
        line.line_no = sale.nextLineNumber();
        line.pkno = sale.nextKey();
        line.bpkno = group;
        line.goodname2 = "-" + step.mkname.trimmed();
        // A step line repeats the product's quantity but is given no price or cost here; the
        // product line carries both.
        line.tradeqty = selection.quantity;
        line.rem = step.mkspec.trimmed();
        line.pklist1 = pklist1;
        line.okind = kind::attached;
    }
    // Renumbers the whole sale from 1, replacing the numbers given above and closing any gaps.
    int number = 0;
    for (SaleLine& line : sale.lines)
        line.line_no = ++number;
    sale.goToLast();
    t.noClosingHook = true;
    return true;
}

/// The total quantity leaves the step lines out; the tax is at the sale's rate.
void processTotals(TileTouch& t)
{
    const Sale& sale = t.context.touch.host.sale();
    Decimal quantity;
    // A product of quantity 2 with three step lines counts as 2, not 8.
    for (const SaleLine& line : sale.lines)
        if (line.okind.trimmed() != kind::attached)
            quantity += line.tradeqty;
    t.totals.quantity = quantity.rounded(t.decimals.quantity);
    const HostBoxes boxes = t.context.touch.host.boxes();
    // Returning here keeps the tax already in the totals.
    if (!chargesTax(boxes.invoiceKind))
        return;
    // With the switch at '0' the whole amount is taxed. Otherwise the base is a difference of
    // header amounts: 300 less 100 at a rate of 5 gives a tax of 10.
    const Decimal base = t.context.parameters.on({Sysmark::Six, 351}, '0')
                             ? t.totals.amount
                             : sale.header.taxamount - sale.header.taxamount0;
    t.totals.tax = base.percent(sale.header.taxrate).rounded(t.decimals.amount);
}

} // namespace

std::vector<ProcessStep> processSteps(TouchSource& local, const QString& goodno)
{
    std::vector<ProcessStep> steps;
    for (const Row& row : local.rows({&ts::prbitem, {is(ts::prbitem.goodno, goodno)}})) {
        ProcessStep& step = steps.emplace_back();
        step.row = row;
        step.pkno = row[ts::prbitem.pkno].toInt();
        const std::optional<Row> name =
            local.first({&ts::makei, {is(ts::makei.mkno, row[ts::prbitem.mkno].trimmed())}});
        // A step whose code has no name row is still offered, with an empty name.
        step.mkname = name ? (*name)[ts::makei.mkname].trimmed() : QString();
    }
    return steps;
}

// Chosen steps with keys 3 and 7 give "3,7,", in list order and with the trailing comma kept.
QString chosenKeys(const std::vector<ProcessStep>& steps)
{
    QString keys;
    for (const ProcessStep& step : steps)
        if (step.chosen)
            keys += QString::number(step.pkno) + ',';
    return keys;
}

TileProfile processTile()
{
    TileProfile tile;
    tile.className = "thobjpr";
    tile.speaksEnglish = true;
    tile.store = TileStore::ByHost;
    tile.stopSale = false;
    tile.combinationBarcode = false;
    tile.rules = PriceRules::Four;
    tile.dealerLevels = 5;
    tile.priceRule = {Sysmark::Six, 352};
    tile.dealerPrices = {};
    tile.accumulation = {Sysmark::Six, 333};
    tile.weighs = false;
    tile.stockWarning = false;
    tile.lineHook = false;
    tile.explodes = false;
    tile.priceFloor = false;
    // processTotals reads this same place directly, so the two must be changed together.
    tile.taxByGoods = {Sysmark::Six, 351};
    tile.taxByGoodsValue = '1';
    tile.poleShown = [](const TileParameters& parameters) { return parameters.on({Sysmark::Six, 64}); };
    tile.compactPole = true;
    tile.compactFitted = true;
    tile.marksFailure = noChannel;
    tile.compactLayout = {Sysmark::Six, 67};
    tile.compactOthersPriceTotal = true;
    tile.closingHook = {Sysmark::Six, 377};
    // processProduct gets the touch first; when it returns false, the product sells in the
    // ordinary way and ownGroup gives its new line a group.
    tile.sellsInstead = processProduct;
    tile.extras = {{11, ownGroup}, {21, processTotals}};
    return tile;
}

} // namespace touch
} // namespace workshop
