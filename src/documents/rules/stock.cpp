/*
 * Changes a warehouse's quantity in place and, where asked, creates the row when none was there.
 */
#include "documents/rules/stock.h"

#include "schema/trade/parts.h"

namespace workshop {

using st::dgoods;

void moveWarehouseStock(Transaction& tx, const QString& stno, const QString& goodno, const Decimal& change,
                        MissingStock missing)
{
    const int rows = tx.increase(dgoods.quantity, change, dgoods.stno == stno && dgoods.goodno == goodno);
    // The count of changed rows tells whether a row exists. A new row starts at `change` itself,
    // which may be negative.
    if (rows == 0 && missing == MissingStock::Create)
        tx.insert(Row(dgoods).set(dgoods.stno, stno).set(dgoods.goodno, goodno).set(dgoods.quantity, change));
}

} // namespace workshop
