/*
 * Edits many goods lines of one record in a single step and then brings the sums up to date. Lines
 * are added and dropped directly in the record's row set, while prices, line totals and header
 * sums are left to a GoodsEntry on the same record, so the record must outlive the batch. Each
 * operation ends by recalculating with Tax::KeepTyped.
 */
#include "documents/rules/goods_batch.h"

#include "documents/rules/totals.h"
#include "schema/trade/parts.h"

namespace workshop {
namespace {

using st::goods;

std::optional<Row> scannedPart(const Reader& reader, const QString& code)
{
    // The order decides: an exact part number, an exact barcode, then a part number and a barcode
    // that begin with the code. Within one try the lowest part number wins, so "A1" finds A1
    // before A10, and A10 before A12.
    for (const Condition& match : {goods.goodno == code, goods.gbarcode == code,
                                   beginsWith(goods.goodno, code), beginsWith(goods.gbarcode, code)})
        if (auto part = reader.first(from(goods).where(match).orderBy({goods.goodno})))
            return part;
    return std::nullopt;
}

} // namespace

void PickedPart::fill(const GoodsLine& fields, Row& line) const
{
    line.set(fields.goodno, part[goods.goodno])
        .set(fields.tradeqty, tradeqty)
        .set(fields.unit, part[goods.unit]);
    line.set(fields.punit1, part[goods.punit1]).set(fields.pquan1, part[goods.pquan1]);
    line.set(fields.punit2, part[goods.punit2]).set(fields.pquan2, part[goods.pquan2]);
}

GoodsBatch::GoodsBatch(const Installation& installation, const GoodsEntryKind& kind, Record& record)
    : m_installation(installation), m_item(kind.line), m_lines(record.lines()),
      m_entry(installation, kind, record)
{
}

void GoodsBatch::addParts(const std::vector<PickedPart>& picked)
{
    const auto worth = [this](const Number* field, const Row& line) {
        return field && !line[*field].isZero();
    };
    // A line of quantity 0 stays while it carries labour or a discount; one without a part number
    // always goes.
    m_lines.removeIf([&](const Row& line) {
        return isBlank(line[m_item.priced.goodno]) ||
               (line[m_item.priced.tradeqty].isZero() && !worth(m_item.wkprice, line) &&
                !worth(m_item.disprice, line));
    });
    for (const PickedPart& one : picked) {
        Row& line = m_entry.append(one.part, one.tradeqty, m_entry.defaultPrice(one.part));
        if (m_item.saleprice2)
            line.set(*m_item.saleprice2, one.part[goods.listprice]);
        one.fill(m_item.priced, line);
        // This overwrites the cost that append() has just set, so it must follow it.
        if (const auto cost = m_entry.kind().pickedCost; cost && m_item.cost)
            line.set(*m_item.cost, cost(m_installation.settings, one.part, m_entry.header()));
    }
    if (m_entry.kind().reservesLinesAfterBatch) {
        const int blanks = m_installation.settings[option::blankLinesAfterCopy].toInt();
        // A setting of 0 or less gives 20 blank lines.
        for (int blank = 0; blank < (blanks > 0 ? blanks : 20); ++blank)
            m_lines.append();
    }
    if (m_item.line_no)
        renumberLines(m_lines, *m_item.line_no);
    totalAll();
}

void GoodsBatch::discountAll(const Decimal& percent)
{
    const Number& price = m_item.priced.saleprice;
    for (Row& line : m_lines) {
        // This works on the price as it stands, so it compounds: 90 per cent twice takes 200 to
        // 180 and then 162. The discount amount below is worked out afresh from the subtotal each
        // time.
        if (m_entry.kind().discountsPrices && !m_item.disprice) {
            line.set(price, roundedPrice(m_installation.settings, line[price].percent(percent)));
            continue;
        }
        // The rate goes in first because discountLine() reads it from the line.
        if (m_item.discrate)
            line.set(*m_item.discrate, percent);
        m_entry.discountLine(line);
    }
    totalAll();
}

void GoodsBatch::scan(const QString& code)
{
    const auto part = scannedPart(m_installation.store, code);
    if (!part)
        throw Refusal("S 無此貨品條碼");
    m_lines.removeIf([this](const Row& line) { return isBlank(line[m_item.priced.goodno]); });
    const GoodsEntryKind& kind = m_entry.kind();
    const Decimal price = kind.scanPrice ? kind.scanPrice(m_entry, *part)
                                         : m_entry.ownPrice(*part).value_or((*part)[goods.listprice]);
    // Only the new line is totalled, so totals typed on other lines survive a scan, unlike in
    // totalAll().
    m_entry.totalLine(m_entry.append(*part, 1, price));
    m_entry.recalculate(Tax::KeepTyped);
}

void GoodsBatch::totalAll()
{
    for (Row& line : m_lines)
        m_entry.totalLine(line);
    m_entry.recalculate(Tax::KeepTyped);
}

} // namespace workshop
