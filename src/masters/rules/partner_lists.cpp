/*
 * Selects the customers or suppliers whose code lies in a range and whose company address contains
 * a text, sorted by code.
 */
#include "masters/rules/partner_lists.h"

#include "schema/trade/customers.h"
#include "schema/trade/suppliers.h"

namespace workshop {
namespace {

// One template serves both lists, as their criteria differ only in the names of the range's ends.
// The code column also supplies the table.
template <class Names>
RowSet partners(const Reader& reader, const PartnerListCriteria<Names>& criteria, const Code& code,
                const Text& address)
{
    return reader.rows(
        from(code.table())
            .where(criteria.codes.covers(code) && contains(address, criteria.address.trimmed()))
            .orderBy({code}));
}

} // namespace

Listed customerList(const Reader& reader, const CustomerListCriteria& criteria)
{
    return partners(reader, criteria, st::ctm.ctmno, st::ctm.addressc);
}

Listed supplierList(const Reader& reader, const SupplierListCriteria& criteria)
{
    return partners(reader, criteria, st::sup.supno, st::sup.addressc);
}

} // namespace workshop
