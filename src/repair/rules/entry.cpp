#include "repair/rules/entry.h"

#include "common/options/repair.h"
#include "documents/rules/billing_month.h"
#include "documents/rules/prices.h"
#include "repair/rules/lookups.h"
#include "schema/repair/vehicles.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"

namespace workshop {

using rv::ctmr;
using st::ctm;
using st::goods;

RepairEntry::RepairEntry(const Installation& installation, const RepairKind& kind, Record& record)
    : m_installation(installation), m_settings(installation.settings), m_kind(kind), m_header(record.header),
      m_lines(record.lines())
{
}

void RepairEntry::startNew()
{
    const RepairHeader& header = m_kind.header;
    m_header.set(header.tradedate, m_installation.today)
        .set(header.intime, m_installation.platform.now().toString("HH:mm:ss"))
        .set(header.taxrate, defaultTaxRate(m_settings))
        .set(header.taxmark, m_settings[option::defaultTaxType] == TaxType::Added ? taxAdded : 0);
}

void RepairEntry::fillFromVehicle(bool changed)
{
    const QString carno = m_header[m_kind.header.carno];
    if (isBlank(carno) || !(changed || m_header.isNew()))
        return;
    const auto vehicle = m_installation.store.find(ctmr.carno, carno);
    if (!vehicle)
        return;
    m_header.set(m_kind.header.ctmno, (*vehicle)[ctmr.ctmno]);
    if (!m_kind.isBilled)
        return;

    const Row owner = m_installation.store.find(ctm.ctmno, (*vehicle)[ctmr.ctmno]).value_or(Row(ctm));
    const Decimal closingDay =
        (*vehicle)[ctmr.debtday].isZero() ? owner[ctm.debtday] : (*vehicle)[ctmr.debtday];
    fillBillingMonth(m_installation, m_kind.header, m_header, closingDay.toInt());
    if (m_settings[option::plateSetsOwnersTax])
        setTaxmark(owner[ctm.taxmark]);
}

void RepairEntry::fillFromOwner(bool changed)
{
    const QString ctmno = m_header[m_kind.header.ctmno];
    if (isBlank(ctmno) || !(changed || m_header.isNew()))
        return;
    const auto owner = m_installation.store.find(ctm.ctmno, ctmno);
    if (!owner)
        return;
    if (isBlank(m_header[m_kind.header.salesno]))
        m_header.set(m_kind.header.salesno, (*owner)[ctm.salesno]);
    if (!m_kind.isBilled)
        return;

    fillBillingMonth(m_installation, m_kind.header, m_header, (*owner)[ctm.debtday].toInt());
    setTaxmark((*owner)[ctm.taxmark]);
}

void RepairEntry::setTaxmark(int taxmark)
{
    if (m_header[m_kind.header.taxmark] == taxmark)
        return;
    m_header.set(m_kind.header.taxmark, taxmark);
    recalculate(Tax::Computed);
}

void RepairEntry::fillFromPart(Row& line) const
{
    const RepairLine& item = m_kind.line;
    const Row part = partOrBlank(m_installation.store, line[item.goodno]);
    if (line[item.cost].isZero())
        line.set(item.cost, defaultCost(m_settings, part));
    if (line[item.saleprice].isZero())
        line.set(item.saleprice, defaultPrice(part));
    line.set(item.lastin, part[goods.lastin]);
    line.set(item.supdate, part[goods.lastin].addDays(part[goods.supdays].toInt()));
}

void RepairEntry::partEntered(Row& line, bool changed)
{
    const RepairLine& item = m_kind.line;
    const Decimal price = line[item.saleprice];
    fillFromPart(line);
    if (line[item.tradeqty].isZero() || line[item.saleprice] == price)
        return;
    if (changed)
        amountEntered(line);
    else
        line.set(item.saleprice, price);
}

Decimal RepairEntry::defaultPrice(const Row& part) const
{
    const QString owner = m_header[m_kind.header.ctmno];
    const auto orListPrice = [&](const Decimal& price) {
        return price.isZero() ? part[goods.listprice] : price;
    };
    switch (m_settings[m_kind.priceSource]) {
    case PriceSource::ListPrice:
        return part[goods.listprice];
    case PriceSource::LastPrice:
        return orListPrice(lastPrice(m_installation.store, m_kind, part[goods.goodno], owner));
    case PriceSource::PriceLevel:
        return orListPrice(levelPrice(m_installation.store, part, owner));
    default:
        return 0;
    }
}

void RepairEntry::quantityEntered(Row& line, bool changed)
{
    const RepairLine& item = m_kind.line;
    if (m_kind.labourFollowsQuantity ? changed : line[item.wkprice].isZero()) {
        const Decimal perUnit = m_installation.store.lookUp(goods.unitpay, goods.goodno, line[item.goodno]);
        line.set(item.wkprice, roundedAmount(m_settings, line[item.tradeqty] * perUnit));
    }
    amountEntered(line);
}

void RepairEntry::discountRateEntered(Row& line)
{
    discountLine(line);
    amountEntered(line);
}

void RepairEntry::amountEntered(Row& line)
{
    totalLine(line);
    recalculate(Tax::Computed);
}

void RepairEntry::lineTotalEntered(Row& line)
{
    if (line[m_kind.line.gamount].isZero())
        totalLine(line);
    recalculate(Tax::Computed);
}

void RepairEntry::discountLine(Row& line) const
{
    const RepairLine& item = m_kind.line;
    const Decimal subtotal = lineSubtotal(m_settings, item, line);
    line.set(item.disprice, roundedAmount(m_settings, subtotal.percent(line[item.discrate])));
}

void RepairEntry::totalLine(Row& line) const
{
    const RepairLine& item = m_kind.line;
    line.set(item.gamount, lineSubtotal(m_settings, item, line) - line[item.disprice] + line[item.wkprice]);
}

void RepairEntry::recalculate(Tax tax)
{
    const RepairHeader& header = m_kind.header;
    const RepairLine& item = m_kind.line;
    m_header.set(header.psamount, sumOfSubtotals(m_settings, item, m_lines))
        .set(header.pwamount, m_lines.sum(item.wkprice))
        .set(header.pdamount, m_lines.sum(item.disprice));
    setAmount(m_settings, header, m_header, m_lines.sum(item.gamount), rate(), tax);
}

void RepairEntry::taxEntered()
{
    addUpTotal(m_kind.header, m_header);
}

void RepairEntry::setTaxRate(const Decimal& newRate)
{
    m_header.set(m_kind.header.taxrate, newRate);
    setAmount(m_settings, m_kind.header, m_header, m_header[m_kind.header.amount], rate(), Tax::Computed);
}

Decimal RepairEntry::rate() const
{
    return taxRate(m_settings, m_header[m_kind.header.taxrate]);
}

void RepairEntry::complete()
{
    const RepairHeader& header = m_kind.header;
    const RepairLine& item = m_kind.line;
    m_lines.removeIf(
        [&](const Row& line) { return line[item.line_no].isZero() || isBlank(line[item.goodno]); });
    lineKeys().complete(m_header, m_lines);
    stampLines(m_lines, {{item.tradedate, m_header[header.tradedate]},
                         {item.ctmno, m_header[header.ctmno]},
                         {item.carno, m_header[header.carno]},
                         {item.curtype, "NTD"},
                         {item.exrate, 1}});
    sumForStoring();
    // Repairs know no tax that is included in the price.
    const int taxmark = m_header[header.taxmark] == taxAdded ? taxAdded : 0;
    shareTax(m_settings, item, m_lines, taxmark, rate(), m_header[header.tax]);
    m_header.set(header.tax2, 0);
}

void RepairEntry::sumForStoring()
{
    const RepairHeader& header = m_kind.header;
    const RepairLine& item = m_kind.line;
    const Decimal parts = sumOfSubtotals(m_settings, item, m_lines);
    Decimal labour, discounts, cost;
    for (const Row& line : m_lines) {
        labour += roundedAmount(m_settings, line[item.wkprice]);
        discounts += roundedAmount(m_settings, line[item.disprice]);
        cost += roundedAmount(m_settings, line[item.tradeqty] * line[item.cost]);
    }
    m_header.set(header.psamount, parts)
        .set(header.pwamount, labour)
        .set(header.pdamount, discounts)
        .set(header.amtcost, cost);
    setAmount(m_settings, header, m_header, parts + labour - discounts, rate(), Tax::KeepTyped);
}

} // namespace workshop
