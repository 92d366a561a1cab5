/*
 * Keeps goods lines and header sums in step while a document is typed, and prepares both for
 * storing. A cell's handler changes its line, has totalLine() work out the line's worth, and lets
 * recalculate() carry the sums into the header's amount, tax and total. Fields that the kind lacks
 * are null and are skipped. complete() sums once more from parts, labour and discounts, so a typed
 * line total does not reach the stored amount.
 */
#include "documents/rules/goods_entry.h"

#include "documents/rules/prices.h"
#include "schema/trade/parts.h"

namespace workshop {

using st::goods;

// The kind is kept by value, but the header and lines are references into the caller's record,
// which must outlive this object.
GoodsEntry::GoodsEntry(const Installation& installation, GoodsEntryKind kind, Record& record)
    : m_installation(installation), m_settings(installation.settings), m_kind(std::move(kind)),
      m_header(record.header), m_lines(record.lines())
{
}

void GoodsEntry::fillFromPart(Row& line) const
{
    const EntryLine& item = m_kind.line;
    const Row part = partOrBlank(m_installation.store, line[item.priced.goodno]);
    if (item.cost && m_kind.cost)
        line.set(*item.cost, m_kind.cost(m_settings, part, m_header));
    else if (item.cost && line[*item.cost].isZero())
        line.set(*item.cost, m_kind.costWhenNone ? m_kind.costWhenNone(m_settings, part, m_header)
                                                 : defaultCost(m_settings, part));
    // A price of 0 counts as no price, so a line given free is priced here too; partEntered() puts
    // that right.
    if (line[item.priced.saleprice].isZero())
        line.set(item.priced.saleprice, defaultPrice(part));
    if (item.supdate)
        line.set(*item.lastin, part[goods.lastin])
            .set(*item.supdate, part[goods.lastin].addDays(part[goods.supdays].toInt()));
    // Runs last, so the kind's function sees the cost and price already filled in.
    if (m_kind.fillLine)
        m_kind.fillLine(*this, part, line);
}

void GoodsEntry::partEntered(Row& line, bool changed)
{
    const PricedLine& item = m_kind.line.priced;
    // The price is remembered before the fill, to tell afterwards whether the fill has set one.
    const Decimal price = line[item.saleprice];
    fillFromPart(line);
    if (line[item.tradeqty].isZero() || line[item.saleprice] == price)
        return;
    // Take 5 pieces at price 0 and a default price of 80. If the part was changed, the 80 stays
    // and the line is totalled; if the cell was only passed through, the price returns to 0.
    if (changed)
        amountEntered(line);
    else
        line.set(item.saleprice, price);
}

Decimal GoodsEntry::defaultPrice(const Row& part) const
{
    if (m_kind.price)
        return ownPrice(part).value_or(0);
    const QString partner = m_header[m_kind.header.partner];
    // A price of 0 means that none was found, as for a part the partner has no stored line of, and
    // the list price steps in.
    const auto orListPrice = [&](const Decimal& price) {
        return price.isZero() ? part[goods.listprice] : price;
    };
    switch (m_settings[m_kind.priceSource]) {
    case PriceSource::ListPrice:
        return part[goods.listprice];
    case PriceSource::LastPrice:
        return orListPrice(lastPrice(part[goods.goodno]));
    case PriceSource::PriceLevel:
        return orListPrice(levelPrice(m_installation.store, part, partner));
    default:
        return 0;
    }
}

std::optional<Decimal> GoodsEntry::ownPrice(const Row& part) const
{
    return m_kind.price ? m_kind.price(*this, part) : std::nullopt;
}

Decimal GoodsEntry::lastPrice(const QString& goodno) const
{
    const PricedLine& item = m_kind.line.priced;
    // Newest date first makes the first row the latest. If that line was free, the result is 0,
    // the same as for no line at all.
    const auto latest = m_installation.store.first(
        from(item)
            .select({item.saleprice})
            .where(item.goodno == goodno && item.partner() == m_header[m_kind.header.partner])
            .orderBy({descending(item.date())}));
    return latest ? (*latest)[item.saleprice] : 0;
}

void GoodsEntry::numberLine(Row& line, int place) const
{
    // The first line, at place 0, gets number 1. The number matters: complete() drops lines whose
    // number is 0.
    if (const Number* line_no = m_kind.line.line_no; line_no && line[*line_no].isZero())
        line.set(*line_no, place + 1);
}

void GoodsEntry::quantityEntered(Row& line, bool changed)
{
    const EntryLine& item = m_kind.line;
    // With 50 labour a unit, 3 pieces give 150. Changing to 4 gives 200 where labour follows the
    // quantity; elsewhere the 150 stays, because only labour of 0 is filled in.
    if (item.wkprice && (m_kind.labourFollowsQuantity ? changed : line[*item.wkprice].isZero())) {
        const Decimal perUnit =
            m_installation.store.lookUp(goods.unitpay, goods.goodno, line[item.priced.goodno]);
        line.set(*item.wkprice, roundedAmount(m_settings, line[item.priced.tradeqty] * perUnit));
    }
    amountEntered(line);
}

void GoodsEntry::discountRateEntered(Row& line)
{
    // The discount amount must be renewed first, since the line total subtracts it.
    discountLine(line);
    amountEntered(line);
}

void GoodsEntry::amountEntered(Row& line)
{
    totalLine(line);
    recalculate(Tax::Computed);
}

void GoodsEntry::lineTotalEntered(Row& line)
{
    // Typing 0 as the total brings back the computed one; any other typed total is kept.
    if (m_kind.line.gamount && line[*m_kind.line.gamount].isZero())
        totalLine(line);
    recalculate(Tax::Computed);
}

void GoodsEntry::discountLine(Row& line) const
{
    const EntryLine& item = m_kind.line;
    if (!item.disprice || !item.discrate)
        return;
    const Decimal subtotal = lineSubtotal(m_settings, item.priced, line);
    // Three pieces at 100 with a rate of 10 give a discount of 30.
    line.set(*item.disprice, roundedAmount(m_settings, subtotal.percent(line[*item.discrate])));
}

void GoodsEntry::totalLine(Row& line) const
{
    const EntryLine& item = m_kind.line;
    // A subtotal of 300, a discount of 30 and labour of 50 make 320.
    if (item.gamount)
        line.set(*item.gamount, lineSubtotal(m_settings, item.priced, line) - lineValue(item.disprice, line) +
                                    lineValue(item.wkprice, line));
}

void GoodsEntry::recalculate(Tax tax)
{
    const EntryHeader& header = m_kind.header;
    const EntryLine& item = m_kind.line;
    const Decimal parts = sumOfSubtotals(m_settings, item.priced, m_lines);
    // psamount stands for all three fields, which EntryHeader sets together.
    if (header.psamount)
        m_header.set(*header.psamount, parts)
            .set(*header.pwamount, item.wkprice ? m_lines.sum(*item.wkprice) : Decimal())
            .set(*header.pdamount, item.disprice ? m_lines.sum(*item.disprice) : Decimal());
    // Line totals are summed as they stand, typed ones included; lines without a total count by
    // their subtotals.
    const Decimal amount = item.gamount ? m_lines.sum(*item.gamount) : parts;
    setAmount(m_settings, header.sums, m_header, amount, rate(), tax);
}

void GoodsEntry::taxEntered()
{
    // Only the total is added up again, as a recalculation with Tax::Computed would replace the
    // tax just typed.
    addUpTotal(m_kind.header.sums, m_header);
}

void GoodsEntry::setTaxRate(const Decimal& newRate)
{
    // The rate must be in the header before rate() reads it back below. The amount is taken from
    // the header, not summed from the lines again.
    if (m_kind.header.taxrate)
        m_header.set(*m_kind.header.taxrate, newRate);
    const GoodsHeader& sums = m_kind.header.sums;
    setAmount(m_settings, sums, m_header, m_header[sums.amount], rate(), Tax::Computed);
}

Decimal GoodsEntry::rate() const
{
    return taxRate(m_settings, m_kind.header.taxrate ? m_header[*m_kind.header.taxrate] : Decimal());
}

void GoodsEntry::setTaxmark(int taxmark)
{
    // Setting the same mark again must not recompute, or a typed tax would be lost.
    if (m_header[m_kind.header.sums.taxmark] == taxmark)
        return;
    m_header.set(m_kind.header.sums.taxmark, taxmark);
    recalculate(Tax::Computed);
}

void GoodsEntry::complete()
{
    const EntryHeader& header = m_kind.header;
    const EntryLine& item = m_kind.line;
    // Empty lines go first, so that they neither draw a key from the header's counter nor take a
    // share of the tax.
    m_lines.removeIf([&](const Row& line) {
        return (item.line_no && line[*item.line_no].isZero()) || isBlank(line[item.priced.goodno]);
    });
    if (header.imaxno && item.pkno)
        LineKeys{*header.imaxno, *item.pkno}.complete(m_header, m_lines);
    for (Row& line : m_lines)
        for (const auto& [lineField, headerField] : m_kind.repeated)
            line.setValue(*lineField, m_header.value(*headerField));
    stampLines(m_lines, m_kind.stamped);
    // The sums come before the tax is shared, because shareTax() is handed the header's tax as it
    // stands after them.
    sumForStoring();
    const Decimal taxmark = m_header[header.sums.taxmark];
    if (item.taxed)
        shareTax(m_settings, *item.taxed, m_lines,
                 m_kind.addsTaxOnly ? (taxmark == taxAdded ? taxAdded : 0) : taxmark.toInt(), rate(),
                 m_header[header.sums.tax]);
}

void GoodsEntry::sumForStoring()
{
    const EntryHeader& header = m_kind.header;
    const EntryLine& item = m_kind.line;
    const Decimal parts = sumOfSubtotals(m_settings, item.priced, m_lines);
    Decimal labour, discounts, cost;
    for (const Row& line : m_lines) {
        // Each line is rounded before it is added. Where amounts are whole, two lines of 10.4 make
        // 20, not 21.
        labour += roundedAmount(m_settings, lineValue(item.wkprice, line));
        discounts += roundedAmount(m_settings, lineValue(item.disprice, line));
        cost += roundedAmount(m_settings, line[item.priced.tradeqty] * lineValue(item.cost, line));
    }
    if (header.psamount)
        m_header.set(*header.psamount, parts).set(*header.pwamount, labour).set(*header.pdamount, discounts);
    if (header.amtcost)
        m_header.set(*header.amtcost, cost);
    // Parts of 300, labour of 50 and discounts of 30 give 320, whatever totals the lines show.
    setAmount(m_settings, header.sums, m_header, parts + labour - discounts, rate(), Tax::KeepTyped);
}

Row& GoodsEntry::append(const Row& part, const Decimal& quantity, const Decimal& price)
{
    const EntryLine& item = m_kind.line;
    const bool atStandardCost = m_settings[option::costSource] == CostSource::Standard;
    // Read before the append, while the last line is still the previous one. After number 7 comes
    // 8; an empty document starts at 1.
    const Decimal lastNumber = m_lines.isEmpty() ? 0 : lineValue(item.line_no, m_lines[m_lines.size() - 1]);
    Row& line = m_lines.append()
                    .set(item.priced.goodno, part[goods.goodno])
                    .set(item.priced.tradeqty, quantity)
                    .set(item.priced.saleprice, price);
    if (item.line_no)
        line.set(*item.line_no, lastNumber + 1);
    if (item.cost)
        line.set(*item.cost, m_kind.cost ? m_kind.cost(m_settings, part, m_header)
                                         : part[atStandardCost ? goods.scost : goods.cost]);
    // The line is not totalled and the header not recalculated; the caller does both once it has
    // finished filling the line.
    return line;
}

} // namespace workshop
