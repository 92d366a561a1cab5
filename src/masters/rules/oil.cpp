/*
 * Copies the marked oils into the parts in one transaction, and returns how many were marked.
 */
#include "masters/rules/oil.h"

#include "schema/repair/codes.h"
#include "schema/trade/parts.h"

namespace workshop {

int copyMarkedOilsToParts(Store& store)
{
    Transaction tx(store);
    const RowSet marked = tx.rows(rv::caroil_v.query().where(rv::caroil.updmark == 1));
    for (const Row& oil : marked) {
        // An existing part keeps its other fields; an unknown number starts a new part.
        Row part = tx.find(st::goods.goodno, oil[rv::caroil.oilno]).value_or(Row(st::goods));
        tx.write(part.set(st::goods.goodno, oil[rv::caroil.oilno])
                     .set(st::goods.goodname, oil[rv::caroil.oilname])
                     .set(st::goods.unit, oil[rv::caroil.unit]));
    }
    tx.commit();
    return marked.size();
}

} // namespace workshop
