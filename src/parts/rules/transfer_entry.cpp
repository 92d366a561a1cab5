/*
 * Fills the lines of a transfer that is being entered, from the stock of the header's warehouse,
 * from picked parts or from a scanned code. The functions change the record or the lines in memory
 * and only read from the store. Each of the three ends by renumbering, because it may have removed
 * or added lines.
 */
#include "parts/rules/transfer_entry.h"

#include "documents/rules/lines.h"
#include "schema/trade/parts.h"
#include "schema/trade/transfers.h"

namespace workshop {

using st::dgoods;
using st::goods;
using st::tritem;

namespace {

Query stockLeavingBy(const Record& transfer)
{
    return from(dgoods).where(dgoods.stno == transfer.header[st::tran.stno]);
}

} // namespace

void fillFromWarehouse(const Reader& reader, Record& transfer)
{
    RowSet& lines = transfer.lines();
    lines.clear();
    // Rows with zero stock become lines as well; saveTransfer() drops them later.
    for (const Row& held : reader.rows(stockLeavingBy(transfer).orderBy({dgoods.goodno})))
        lines.append().copyFrom(held).set(tritem.tradeqty, held[dgoods.quantity]);
    renumberLines(lines, tritem.line_no);
}

void addWholeStockOf(const Reader& reader, Record& transfer, const std::vector<PickedPart>& parts)
{
    RowSet& lines = transfer.lines();
    lines.removeIf(
        [](const Row& line) { return isBlank(line[tritem.goodno]) || line[tritem.tradeqty].isZero(); });
    for (const PickedPart& picked : parts) {
        Row& line = lines.append().set(tritem.saleprice2, picked.part[goods.listprice]);
        picked.fill(tritem, line);
        // Looked up after fill(), which puts the part number on the line. The quantity set next
        // replaces any that came with the picked part, and is 0 when the warehouse has no row for
        // it.
        const auto held = reader.first(stockLeavingBy(transfer).where(dgoods.goodno == line[tritem.goodno]));
        line.set(tritem.tradeqty, held ? (*held)[dgoods.quantity] : 0);
    }
    renumberLines(lines, tritem.line_no);
}

QString scanIntoTransfer(const Reader& reader, RowSet& lines, const QString& code, const QString& istno)
{
    // The barcode goes first, and the lowest part number wins if several parts share it. Only when
    // no barcode fits is the code tried as a part number.
    auto part = reader.first(
        from(goods).where(equals(goods.gbarcode, goods.gbarcode.normalised(code))).orderBy({goods.goodno}));
    if (!part)
        part = reader.find(goods.goodno, code.trimmed());
    if (!part)
        throw Refusal("S 無此貨品條碼");

    const QString goodno = (*part)[goods.goodno];
    // The blank lines go before the search, since firstLineOf() returns a pointer into these
    // lines. An unknown code has been refused by now, with the lines unchanged.
    lines.removeIf([](const Row& line) { return isBlank(line[tritem.goodno]); });
    Row* line = firstLineOf(lines, goodno);
    if (!line)
        line = &lines.append().set(tritem.goodno, goodno);
    // The first scan of a part gives 1, the second 2. The whole line takes the warehouse of the
    // latest scan.
    line->set(tritem.tradeqty, (*line)[tritem.tradeqty] + 1).set(tritem.istno, istno);
    renumberLines(lines, tritem.line_no);
    return goodno;
}

Row* firstLineOf(RowSet& lines, const QString& goodno)
{
    const auto found = std::ranges::find(lines, goodno, [](const Row& line) { return line[tritem.goodno]; });
    // A blank number finds nothing, even if there is a line without a part.
    return found == lines.end() || isBlank(goodno) ? nullptr : &*found;
}

} // namespace workshop
