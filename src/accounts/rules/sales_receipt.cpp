/*
 * Fills a receipt with what its customer still has open and declares, as data, the tables and
 * payment fields by which sales are settled. One query serves sales and returns alike, differing
 * only in the document table it reads. Both sets of lines are emptied before they are filled, so
 * whatever stood in them is lost on reloading.
 */
#include "accounts/rules/sales_receipt.h"

#include "documents/rules/settlement.h"
#include "schema/trade/sales.h"
#include "schema/trade/settlements.h"

namespace workshop {

using st::cashin;
using st::cashtra;
using st::cashtrb;
using st::outback;
using st::outp;

namespace {

// The returns are the record's second set of items, beside the sales in lines(), so the record
// must have both sets.
RowSet& offsets(Record& receipt)
{
    return receipt.items.at(1);
}

/// Documents of the receipt's customer and, where currencies are kept, in its currency.
Query ofTheReceipt(const Installation& installation, const CustomerHeader& documents, const Row& receipt)
{
    Query found = from(documents)
                      .select({documents.tradeno, documents.monthsec, documents.tamount, documents.moneypay,
                               documents.discount})
                      .where(documents.ctmno == receipt[cashin.ctmno]);
    return inCurrencyOf(installation.settings, documents, receipt, cashin, found)
        .orderBy({documents.tradeno});
}

} // namespace

const SettlementKind salesReceiptSettlement{
    .kind = salesReceipts,
    .header = cashin,
    .means = {&cashin.cashpay, &cashin.checkpay, &cashin.dispay, &cashin.prepay, &cashin.backpay},
    .documents = outp,
    .allocations = cashtra,
    .offsets = &cashtrb,
};

void loadOpenSales(const Installation& installation, Record& receipt)
{
    const Reader& reader = installation.store;
    const QString month = QString(receipt.header[cashin.monthsec]).left(4).trimmed();
    receipt.lines().clear();
    // The sale's month is cut to the length of the receipt's and compared as text: with "1103", a
    // sale of "11031" counts as "1103" and is taken, one of "1104" is not.
    for (const Row& sale : reader.rows(ofTheReceipt(installation, outp, receipt.header)))
        if (!openAmount(outp, sale).isZero() &&
            (month.isEmpty() || QString(sale[outp.monthsec]).trimmed().left(month.size()) <= month))
            receipt.lines().append().set(cashtra.tradeno, sale[outp.tradeno]);
    offsets(receipt).clear();
    for (const Row& open :
         reader.rows(ofTheReceipt(installation, outback, receipt.header).where(outback.paymark == 1)))
        if (month.isEmpty() || QString(open[outback.monthsec]).trimmed() == month)
            offsets(receipt)
                .append()
                .set(cashtrb.tradeno, open[outback.tradeno])
                .set(cashtrb.cashmark, false);
}

} // namespace workshop
