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
    Decimal totalLeft = receipt.header[cashinrv.totpay];
    Decimal discountLeft = receipt.header[cashinrv.dispay];
    receipt.lines().removeIf([](const Row& line) { return isBlank(line[cashvtra.tradeno]); });
    for (Row& line : receipt.lines()) {
        const Decimal open = openAmount(reader, outrv, line[cashvtra.tradeno]);
        const Decimal discount = std::min(discountLeft, open);
        const Decimal settled = discountLeft >= open ? open : std::min(totalLeft, open);
        line.set(cashvtra.tdis, discount).set(cashvtra.tpay, settled);
        discountLeft -= discount;
        totalLeft -= settled;
        if (totalLeft <= 0)
            break;
    }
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
