/*
 * Builds the query for purchase lines: the caller's condition is narrowed to one supplier where
 * one is given, and the header, part and supplier are looked up by their codes.
 */
#include "purchasing/rules/purchase_line_query.h"

#include "schema/trade/parts.h"
#include "schema/trade/purchases.h"
#include "schema/trade/suppliers.h"

namespace workshop {

Query purchaseLinesOf(const LineSupplier& supplier, const Condition& within)
{
    using st::inp;
    using st::ipitem;
    Columns wanted = ipitem.columns();
    wanted.insert(wanted.end(), {st::goods.goodname, inp.remark, inp.recpno});
    Condition passing = within;
    // The code wins over the name: with both filled in, the name is ignored; with both blank,
    // `within` alone decides.
    if (!isBlank(supplier.supno))
        passing = passing && ipitem.supno == supplier.supno.trimmed();
    else if (!isBlank(supplier.supname))
        passing = passing && st::sup.supname == supplier.supname;
    return from(ipitem)
        .lookUp(inp.tradeno, ipitem.tradeno)
        .lookUp(st::goods.goodno, ipitem.goodno)
        .lookUp(st::sup.supno, ipitem.supno)
        .select(wanted)
        .where(passing)
        .orderBy({descending(ipitem.tradedate), descending(ipitem.tradeno)});
}

} // namespace workshop
