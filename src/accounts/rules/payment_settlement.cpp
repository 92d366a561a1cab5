/*
 * Describes to the shared settlement code how a payment settles purchases, and refills a payment's
 * lines with what can be settled. Purchases and returns go through the same query, built from the
 * supplier, month and currency in the payment's header, so these must be set before loading.
 */
#include "accounts/rules/payment_settlement.h"

#include "documents/rules/settlement.h"
#include "schema/trade/purchases.h"
#include "schema/trade/settlements.h"

namespace workshop {

using st::cashotra;
using st::cashotrb;
using st::cashout;
using st::inp;
using st::inpback;

namespace {

// The lines for returns are the record's second set of items; their rows are of `cashotrb`.
RowSet& offsets(Record& payment)
{
    return payment.items.at(1);
}

/// Documents of the payment's supplier, of its billing month and, where currencies are kept, in its currency.
Query ofThePayment(const Installation& installation, const SupplierHeader& documents, const Row& payment)
{
    Query found = from(documents)
                      .select({documents.tradeno, documents.tamount, documents.moneypay, documents.discount})
                      .where(documents.supno == payment[cashout.supno]);
    if (const QString month = payment[cashout.monthsec].trimmed(); !month.isEmpty())
        found = found.where(beginsWith(documents.monthsec, month));
    return inCurrencyOf(installation.settings, documents, payment, cashout, found)
        .orderBy({documents.tradeno});
}

} // namespace

const SettlementKind paymentSettlement{
    .kind = payments,
    .header = cashout,
    .means = {&cashout.cashpay, &cashout.checkpay, &cashout.dispay, &cashout.prepay, &cashout.backpay},
    .documents = inp,
    .allocations = cashotra,
    .offsets = &cashotrb,
};

void loadOpenPurchases(const Installation& installation, Record& payment)
{
    const Reader& reader = installation.store;
    // Whatever was entered on the old lines is lost, here and for the returns below.
    payment.lines().clear();
    // The test is for zero, not for more than zero, so that an overpaid purchase, whose open
    // amount is negative, keeps its line. Returns need no such sum, as their mark is tested in the
    // query.
    for (const Row& purchase : reader.rows(ofThePayment(installation, inp, payment.header)))
        if (!openAmount(inp, purchase).isZero())
            payment.lines().append().set(cashotra.tradeno, purchase[inp.tradeno]);
    offsets(payment).clear();
    for (const Row& open :
         reader.rows(ofThePayment(installation, inpback, payment.header).where(inpback.paymark == 1)))
        offsets(payment).append().set(cashotrb.tradeno, open[inpback.tradeno]).set(cashotrb.cashmark, false);
}

} // namespace workshop
