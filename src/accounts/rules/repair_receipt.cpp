/*
 * Refills a repair receipt with a line for each of its customer's unsettled orders up to its
 * billing month, by order number. The lines it had are dropped.
 */
#include "accounts/rules/repair_receipt.h"

#include "documents/rules/settlement.h"
#include "schema/repair/orders.h"
#include "schema/repair/receipts.h"

namespace workshop {

using rv::cashinrv;
using rv::cashvtra;
using rv::outrv;

void loadOpenOrders(const Reader& reader, Record& receipt)
{
    const QString month = receipt.header[cashinrv.monthsec].trimmed();
    RowSet orders = reader.rows(
        from(outrv)
            .select({outrv.tradeno, outrv.monthsec, outrv.tamount, outrv.moneypay, outrv.discount})
            .where(outrv.ctmno == receipt.header[cashinrv.ctmno]));
    orders.sortBy({outrv.tradeno});
    receipt.lines().clear();
    // For "2403" an order of "240315" is cut to "2403" and taken; a blank month takes all.
    for (const Row& order : orders)
        if (!openAmount(outrv, order).isZero() && order[outrv.monthsec].left(month.size()) <= month)
            receipt.lines().append().set(cashvtra.tradeno, order[outrv.tradeno]);
}

} // namespace workshop
