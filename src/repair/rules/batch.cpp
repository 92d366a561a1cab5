/*
 * Adds picked or scanned parts to a record and gives all its lines one discount. Each operation
 * changes the lines first, then totals, and recalculates the document last, keeping a typed tax.
 * The lines and the entry both work on the caller's record.
 */
#include "repair/rules/batch.h"

#include "documents/rules/prices.h"
#include "schema/trade/parts.h"

namespace workshop {
namespace {

using st::goods;

// Exact matches come before beginnings: for the code 12, a part 12 wins over 120. Among several
// parts that match alike, the lowest number is taken.
std::optional<Row> scannedPart(const Reader& reader, const QString& code)
{
    for (const Condition& match : {goods.goodno == code, goods.gbarcode == code,
                                   beginsWith(goods.goodno, code), beginsWith(goods.gbarcode, code)})
        if (auto part = reader.first(from(goods).where(match).orderBy({goods.goodno})))
            return part;
    return std::nullopt;
}

} // namespace

RepairBatch::RepairBatch(const Installation& installation, const RepairKind& kind, Record& record)
    : m_installation(installation), m_item(kind.line), m_lines(record.lines()),
      m_entry(installation, kind, record)
{
}

Row& RepairBatch::append(const Row& part, const Decimal& quantity, const Decimal& price)
{
    const bool atStandardCost = m_installation.settings[option::costSource] == CostSource::Standard;
    // Numbering goes on from the last line: after 7 comes 8, and the first line of an empty record
    // gets 1.
    const Decimal lastNumber = m_lines.isEmpty() ? 0 : m_lines[m_lines.size() - 1][m_item.line_no];
    return m_lines.append()
        .set(m_item.line_no, lastNumber + 1)
        .set(m_item.goodno, part[goods.goodno])
        .set(m_item.tradeqty, quantity)
        .set(m_item.saleprice, price)
        .set(m_item.cost, part[atStandardCost ? goods.scost : goods.cost]);
}

void RepairBatch::addParts(const std::vector<PickedPart>& picked)
{
    // Done before the picked parts are appended, so that this sweep cannot remove one of them.
    m_lines.removeIf([this](const Row& line) {
        return isBlank(line[m_item.goodno]) ||
               (line[m_item.tradeqty].isZero() && line[m_item.wkprice].isZero() &&
                line[m_item.disprice].isZero());
    });
    for (const PickedPart& one : picked) {
        Row& line = append(one.part, one.tradeqty, m_entry.defaultPrice(one.part));
        one.fill(m_item, line.set(m_item.saleprice2, one.part[goods.listprice]));
    }
    renumberLines(m_lines, m_item.line_no);
    totalAll();
}

void RepairBatch::discountAll(const Decimal& percent)
{
    for (Row& line : m_lines)
        m_entry.discountLine(line.set(m_item.discrate, percent));
    totalAll();
}

void RepairBatch::scan(const QString& code)
{
    // Looked up before any line is touched, so a refused code leaves the record as it was.
    const auto part = scannedPart(m_installation.store, code);
    if (!part)
        throw Refusal("S 無此貨品條碼");
    m_lines.removeIf([this](const Row& line) { return isBlank(line[m_item.goodno]); });
    m_entry.totalLine(append(*part, 1, (*part)[goods.listprice]));
    m_entry.recalculate(Tax::KeepTyped);
}

void RepairBatch::totalAll()
{
    for (Row& line : m_lines)
        m_entry.totalLine(line);
    m_entry.recalculate(Tax::KeepTyped);
}

} // namespace workshop
