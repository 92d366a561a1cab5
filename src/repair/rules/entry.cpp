/*
 * Fits the general goods entry to repair orders and estimates: a RepairKind is translated into a
 * GoodsEntryKind for the base class, and the code here fills in the header. Data runs from the
 * vehicle to its owner, and from there to the billing month and the tax tick; a kind that is not
 * billed stops before those two.
 */
#include "repair/rules/entry.h"

#include "common/options/repair.h"
#include "documents/rules/billing_month.h"
#include "schema/repair/vehicles.h"
#include "schema/trade/customers.h"

namespace workshop {

using rv::ctmr;
using st::ctm;

GoodsEntryKind goodsEntryOf(const RepairKind& kind)
{
    // `repeated` below holds pointers into the header and line that `kind` refers to, so both must
    // outlive the result.
    const RepairHeader& header = kind.header;
    const RepairLine& line = kind.line;
    return {
        .header = header,
        .line = line,
        .priceSource = kind.priceSource,
        .labourFollowsQuantity = kind.labourFollowsQuantity,
        .addsTaxOnly = true,
        .repeated = {{&line.tradedate, &header.tradedate},
                     {&line.ctmno, &header.ctmno},
                     {&line.carno, &header.carno}},
        .stamped = {{line.curtype, "NTD"}, {line.exrate, 1}},
    };
}

// The kind is kept by reference and must outlive the entry.
RepairEntry::RepairEntry(const Installation& installation, const RepairKind& kind, Record& record)
    : GoodsEntry(installation, goodsEntryOf(kind), record), m_repair(kind)
{
}

void RepairEntry::startNew()
{
    const RepairHeader& header = m_repair.header;
    m_header.set(header.tradedate, m_installation.today)
        .set(header.intime, m_installation.platform.now().toString("HH:mm:ss"))
        .set(header.taxrate, defaultTaxRate(m_settings))
        .set(header.taxmark, m_settings[option::defaultTaxType] == TaxType::Added ? taxAdded : 0);
}

void RepairEntry::complete()
{
    GoodsEntry::complete();
    // Set after the base class has totalled, so that 0 is what remains.
    m_header.set(m_repair.header.tax2, 0);
}

void RepairEntry::fillFromVehicle(bool changed)
{
    const QString carno = m_header[m_repair.header.carno];
    if (isBlank(carno) || !(changed || m_header.isNew()))
        return;
    const auto vehicle = m_installation.store.find(ctmr.carno, carno);
    if (!vehicle)
        return;
    m_header.set(m_repair.header.ctmno, (*vehicle)[ctmr.ctmno]);
    if (!m_repair.isBilled)
        return;

    // A closing day of the vehicle's own goes before its owner's: 0 and 25 give 25, 10 and 25 give
    // 10. An owner who is not on file becomes an empty row of `ctm`, and the steps below go on
    // with that.
    const Row owner = m_installation.store.find(ctm.ctmno, (*vehicle)[ctmr.ctmno]).value_or(Row(ctm));
    const Decimal closingDay =
        (*vehicle)[ctmr.debtday].isZero() ? owner[ctm.debtday] : (*vehicle)[ctmr.debtday];
    fillBillingMonth(m_installation, m_repair.header, m_header, closingDay.toInt());
    if (m_settings[option::plateSetsOwnersTax])
        setTaxmark(owner[ctm.taxmark]);
}

void RepairEntry::fillFromOwner(bool changed)
{
    const QString ctmno = m_header[m_repair.header.ctmno];
    if (isBlank(ctmno) || !(changed || m_header.isNew()))
        return;
    const auto owner = m_installation.store.find(ctm.ctmno, ctmno);
    if (!owner)
        return;
    // A salesperson already entered stays.
    if (isBlank(m_header[m_repair.header.salesno]))
        m_header.set(m_repair.header.salesno, (*owner)[ctm.salesno]);
    if (!m_repair.isBilled)
        return;

    // Here the owner's closing day counts without a look at the vehicle's.
    fillBillingMonth(m_installation, m_repair.header, m_header, (*owner)[ctm.debtday].toInt());
    setTaxmark((*owner)[ctm.taxmark]);
}

} // namespace workshop
