/*
 * Chooses the customers to write to and turns them into labels. One condition on codes, address
 * and postcode is used both in the store's query and on rows made in memory. The addressees come
 * out with a count of one, which may be changed before labelsFor repeats them.
 */
#include "masters/rules/mailing.h"

#include "schema/repair/orders.h"
#include "schema/trade/customers.h"

namespace workshop {
namespace {

const auto& customer = st::ctm;

Condition conditionOf(const MailingSelection& selection)
{
    Condition wanted = between(customer.ctmno, selection.firstCode, selection.lastCode) &&
                       contains(customer.addressc, selection.addressText.trimmed()) &&
                       customer.areano >= selection.firstPostcode.trimmed();
    // A district's three digits take in its longer postcodes.
    if (const QString last = selection.lastPostcode.trimmed(); !last.isEmpty())
        wanted = wanted && (customer.areano <= last || beginsWith(customer.areano, last));
    return wanted;
}

RowSet customersOf(const Reader& reader, const MailingSelection& selection, const TextField& address)
{
    const Condition wanted = conditionOf(selection);
    const Query customers = from(customer).where(wanted).select(
        {customer.ctmno, customer.ctmname, customer.attention, customer.areano, address});
    if (!selection.ordered)
        return reader.rows(customers);

    const auto& [first, last] = *selection.ordered;
    const Query owners =
        from(rv::outrv).select({rv::outrv.ctmno}).where(between(rv::outrv.tradedate, first, last));
    RowSet found = reader.rows(customers.where(isAmong(customer.ctmno, owners)));
    // A customer that has been deleted is listed too, for the person to address or take out.
    const Condition deleted = !isAmong(rv::outrv.ctmno, from(customer).select({customer.ctmno}));
    for (const Row& order : reader.rows(owners.where(deleted).distinct()))
        if (const Row unknown = Row(customer).set(customer.ctmno, order[rv::outrv.ctmno]);
            wanted.holdsFor(unknown))
            found.append(unknown);
    return found;
}

} // namespace

RowSet addressees(const Reader& reader, const MailingSelection& selection, const TextField& address)
{
    RowSet listed(mailingLabel);
    for (const Row& row : customersOf(reader, selection, address))
        listed.append().copyFrom(row).set(mailingLabel.credit, 1).set(mailingLabel.addressc, row[address]);
    // Puts the deleted customers, appended last, in their place among the codes.
    listed.sortBy({mailingLabel.ctmno});
    return listed;
}

RowSet labelsFor(const RowSet& addressees, const Column& order)
{
    RowSet labels(mailingLabel);
    for (const Row& addressee : addressees)
        if (!isBlank(addressee[mailingLabel.ctmno]))
            for (int left = addressee[mailingLabel.credit].toInt(); left > 0; --left)
                labels.append(addressee);
    labels.sortBy({order});
    return labels;
}

} // namespace workshop
