/*
 * Finds the customers who have a sale in the billing month, makes a row for each and fills it from
 * the customer file. The rows can then be corrected by hand, and the second function drops those
 * left without a customer number before printing.
 */
#include "accounts/rules/envelopes.h"
#include "schema/trade/customers.h"
#include "schema/trade/sales.h"

namespace workshop {

const Envelope envelope{"envelope"};

RowSet envelopesFor(const Reader& reader, const QString& month, const Range<QString>& customers)
{
    RowSet envelopes(envelope);
    // A month typed as "240315" is looked up as "2403"; the comparison below is for equality, not
    // for a beginning.
    const QString billingMonth = month.left(4);
    if (isBlank(billingMonth))
        return envelopes;
    const auto& sale = st::outp;
    const RowSet buyers =
        reader.rows(from(sale)
                        .select({sale.ctmno})
                        .where(sale.monthsec == billingMonth && customers.covers(sale.ctmno))
                        .distinct()
                        .orderBy({sale.ctmno}));
    const auto& customer = st::ctm;
    for (const Row& buyer : buyers) {
        Row& made = envelopes.append();
        made.set(envelope.ctmno, buyer[sale.ctmno]).set(envelope.attention, QString("會計部"));
        if (const auto found = reader.find(customer.ctmno, buyer[sale.ctmno]))
            made.set(envelope.ctmname, (*found)[customer.ctmname])
                .set(envelope.addressc, (*found)[customer.addressc])
                .set(envelope.areano, (*found)[customer.areano]);
    }
    return envelopes;
}

RowSet envelopesToPrint(RowSet reviewed)
{
    reviewed.removeIf([](const Row& row) { return isBlank(row[envelope.ctmno]); });
    return reviewed;
}

} // namespace workshop
