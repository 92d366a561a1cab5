/*
 * Sells a product made of parts as a group of sale lines, and puts a head count on a line when the
 * till works on the server. Off the server, a touch on a product marked for assembly gathers its
 * parts into a request, lets the screen's window settle it, and only on acceptance writes the
 * product's line and its parts' lines. The lines of a group share the product's key in bpkno, by
 * which their amounts are then computed.
 */
#include "touch/rules/tile_assembly.h"

#include "schema/trade/parts.h"
#include "touch/rules/tile_tables.h"
#include "touch/rules/touch_source.h"

namespace workshop::touch {

namespace {

// Needs both a server in the context and a host in server mode; either alone counts as local.
bool onServer(const TileTouch& t)
{
    return t.context.server && t.context.tileHost.serverMode();
}

Decimal costOf(const TileTouch& t, const Row& goods)
{
    return t.context.parameters.on(t.profile.movingCost, t.profile.standardCostValue) ? goods[st::goods.scost]
                                                                                      : goods[st::goods.cost];
}

} // namespace

// Scales each part's quantity per unit by the quantity sold, then rounds: 0.333 per unit for 2
// units at two decimals gives 0.67. A part without a goods record stays in the list, with its name
// and cost left at their defaults.
std::vector<AssemblyPart> assemblyParts(TouchSource& source, const QString& goodno, const Decimal& quantity,
                                        int quantityDecimals)
{
    std::vector<AssemblyPart> parts;
    const RowSet items =
        source.rows({&ts::bitem, {is(ts::bitem.prodno, goodno)}, {Order(ts::bitem.line_no)}});
    for (const Row& item : items) {
        AssemblyPart& part = parts.emplace_back();
        part.goodno = item[ts::bitem.goodno].trimmed();
        part.bomqty = item[ts::bitem.bomqty];
        part.quantity = (part.bomqty * quantity).rounded(quantityDecimals);
        if (const std::optional<Row> goods =
                source.first({&st::goods, {is(st::goods.goodno, part.goodno)}})) {
            part.goodname = (*goods)[st::goods.goodname].trimmed();
            part.cost = (*goods)[st::goods.cost];
        }
    }
    return parts;
}

void appendAssembly(Sale& sale, const AssemblyRequest& request, int amountDecimals)
{
    SaleLine& product = sale.lines.emplace_back();
    product.line_no = request.lineNumber;
    product.pkno = request.key;
    product.bpkno = request.key;
    product.goodno = request.goodno;
    product.goodname2 = request.goodname;
    product.tradeqty = request.quantity;
    product.saleprice = product.saleprice2 = product.beforePromotion = request.linePrice;
    product.cost = request.cost;
    product.stax = request.stax;
    product.rem = request.weightText;
    Decimal number = request.lineNumber;
    for (const AssemblyPart& part : request.parts) {
        if (part.quantity.isZero())
            continue;
        SaleLine& line = sale.lines.emplace_back();
        line.line_no = number += 1;
        line.pkno = sale.nextKey();
        line.bpkno = request.key;
        line.goodno = part.goodno;
        line.goodname2 = part.goodname;
        line.tradeqty = part.quantity;
        line.cost = part.cost;
        line.prodno = request.goodno;
        line.okind = kind::attached;
    }
    // The product's own line is included, since its bpkno is its own key.
    for (SaleLine& line : sale.lines)
        if (line.bpkno == request.key)
            line.gamount = line.amount(amountDecimals);
}

// True means the touch was handled here, even when the person declined; false leaves the sale
// unchanged. Past the first test, t.goods and t.source must be set.
bool assemblyWindow(TileTouch& t)
{
    if (onServer(t) || !t.context.parameters.on({Sysmark::Main, 399}, '!') || !t.added ||
        (*t.added)[ts::goodsadd.bommark] != Decimal(1))
        return false;
    Sale& sale = t.context.touch.host.sale();
    AssemblyRequest request;
    request.goodno = t.goodno;
    request.goodname = (*t.goods)[st::goods.goodname].trimmed();
    request.quantity = t.quantity;
    request.linePrice = t.linePrice;
    request.cost = costOf(t, *t.goods);
    request.stax = (*t.added)[ts::goodsadd.stax];
    request.weightText = t.weightText;
    request.lineNumber = sale.nextLineNumber();
    request.key = sale.nextKey(); // given out whether or not the window adds a line
    request.parts = assemblyParts(*t.source, t.goodno, t.quantity, t.decimals.quantity);
    if (t.context.tileHost.chooseAssembly(request))
        appendAssembly(sale, request, t.decimals.amount);
    // After a refusal no line carries the key, so touched becomes 0.
    t.touched = sale.byKey(request.key) ? request.key : 0;
    return true;
}

void peopleCount(TileTouch& t)
{
    if (!onServer(t) || !t.context.parameters.on({Sysmark::Five, 123}) || !t.added ||
        (*t.added)[ts::goodsadd.peoplemk] != Decimal(1))
        return;
    const int people = t.context.tileHost.countPeople();
    // Onto the line that this touch wrote or added to; nothing when it wrote none.
    if (SaleLine* line = t.touched ? t.context.touch.host.sale().byKey(t.touched) : nullptr)
        line->peopleqty = people;
}

} // namespace workshop::touch
