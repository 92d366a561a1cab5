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
    for (const Row& order : orders)
        if (!openAmount(outrv, order).isZero() && order[outrv.monthsec].left(month.size()) <= month)
            receipt.lines().append().set(cashvtra.tradeno, order[outrv.tradeno]);
}

void allocateReceipt(const Reader& reader, Record& receipt)
{
    totalReceipt(receipt.header);
    shareOut(reader, outrv, cashvtra, receipt.lines(), receipt.header[cashinrv.totpay],
             receipt.header[cashinrv.dispay]);
}

bool isFullyAllocated(const Settings& settings, Record receipt)
{
    totalReceipt(receipt.header);
    return allocatedTotal(settings, cashvtra, receipt.lines()) == receipt.header[cashinrv.totpay];
}

QString saveRepairReceipt(Installation& installation, Record receipt)
{
    totalReceipt(receipt.header);
    dropEmptyAllocations(cashvtra, receipt.lines());
    return saveDocument(installation, repairReceipts, std::move(receipt));
}

bool deleteRepairReceipt(Installation& installation, const Row& header)
{
    return deleteDocument(installation.store, repairReceipts, header);
}

} // namespace workshop
