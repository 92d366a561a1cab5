/*
 * Carries out what a DocumentEffects describes, in one transaction and in one of three directions.
 * applyEffects first makes the checks that can refuse the document, then moves credit, stock,
 * payments and the document's own balance, and last runs the kind's own function. Lines are found
 * by the identity of their table, and a document without lines in a table skips that effect. The
 * document's rows must already be written when it is applied, because the check for held documents
 * counts on finding them in the store.
 */
#include "documents/rules/effects.h"

#include "documents/rules/settlement.h"
#include "schema/trade/parts.h"

#include <QSet>
#include <algorithm>

namespace workshop {
namespace {

using st::goods;

/// The document's rows of `table`; none when it has no such lines.
const RowSet* linesOf(const Record& document, const Table& table)
{
    // Tables are compared by address, so callers must pass the very table object that the row set
    // was made with.
    const auto found =
        std::ranges::find_if(document.items, [&](const RowSet& rows) { return &rows.table() == &table; });
    return found == document.items.end() ? nullptr : &*found;
}

MissingStock whenMissing(const StockEffect& stock, Direction direction)
{
    switch (direction) {
    case Direction::Apply:
        return MissingStock::Create;
    case Direction::Reverse:
        return stock.missingOnReverse;
    case Direction::Remove:
        break;
    }
    // Remove ends here: deleting a document never creates a warehouse row.
    return MissingStock::Skip;
}

void moveStock(Transaction& tx, const StockEffect& stock, const Day& date, const Record& document,
               Direction direction)
{
    // movesStock() comes first because stock.lines may be null and is dereferenced right after it.
    const RowSet* lines = stock.movesStock() ? linesOf(document, *stock.lines) : nullptr;
    if (!lines)
        return;
    const MissingStock missing = whenMissing(stock, direction);
    for (const Row& line : *lines) {
        const QString goodno = line[stock.lines->goodno];
        for (const StockMove& move : stock.moves) {
            const Decimal change = directed(stock.quantity(line, move), direction);
            // The warehouse is read from whichever row owns the field: the header's row when
            // headerOf() gives one, else the line's.
            const QString stno =
                stock.headerOf(move) ? document.header[move.warehouse] : line[move.warehouse];
            if (stock.movesPartTotal)
                tx.increase(goods.quantity, change, goods.goodno == goodno);
            moveWarehouseStock(tx, stno, goodno, change, missing);
        }
        // Only applying touches the date. The condition keeps a later date: a document of 3 May
        // leaves a part dated 10 May alone.
        if (stock.partDate && direction == Direction::Apply) {
            const Date day = document.header[date];
            tx.update({{*stock.partDate, day}}, goods.goodno == goodno && *stock.partDate < day);
        }
    }
}

/// An allocated document can be deleted while the allocation is being entered. Allocations that were stored
/// before are let pass.
void requireDocuments(const Reader& reader, const PaidAmount& paid, const RowSet& lines)
{
    const Code& tradeno = paid.lines().tradeno;
    for (const Row& line : lines)
        if ((line.isNew() || line.isChanged(tradeno)) && !reader.has(paid.documents->tradeno, line[tradeno]))
            throw RolledBack(QString(paid.missingRefusal).arg(line[tradeno]));
}

/// A document taken whole is held by one line of one settlement at a time. Run after the lines are written.
void requireUnheld(const Reader& reader, const PaidAmount& paid, const RowSet& lines)
{
    const SettlementLine& fields = paid.lines();
    QSet<QString> seen;
    for (const Row& line : lines) {
        const QString tradeno = line[fields.tradeno];
        // The settlement's own lines are already stored, so its own number is left out, or each
        // line would find itself. That also hides a second line of this settlement with the same
        // document, which is what `seen` catches.
        const Condition elsewhere = fields.tradeno == tradeno && fields.cashino != line[fields.cashino];
        if (seen.contains(tradeno) || reader.first(from(fields).select({fields.cashino}).where(elsewhere)))
            throw RolledBack(QString(paid.heldRefusal).arg(tradeno));
        seen.insert(tradeno);
    }
}

void pay(Transaction& tx, const PaidAmount& paid, const RowSet& lines, Direction direction)
{
    // Without allocations both `mark` and `offsets` are dereferenced, so a channel has to set
    // either allocations or those two.
    if (paid.allocations)
        settle(tx, *paid.documents, *paid.allocations, lines, direction);
    else
        offset(tx, *paid.documents, *paid.mark, *paid.offsets, lines, direction);
}

} // namespace

const SettlementLine& PaidAmount::lines() const
{
    // The cast gives both branches one base type, so a reference to the schema object is returned
    // and not a copy; linesOf() depends on that address.
    return allocations ? static_cast<const SettlementLine&>(*allocations) : *offsets;
}

const TradeHeader* StockEffect::headerOf(const StockMove& move) const
{
    return &move.warehouse.table() == lines ? nullptr : header;
}

Decimal StockEffect::quantity(const Row& line, const StockMove& move) const
{
    // Two boxes sold, with sign -1 and a ratio of 12, give -2 and then -24.
    const Decimal quantity = line[lines->tradeqty] * move.sign;
    return ratio ? quantity * line[*ratio] : quantity;
}

void applyEffects(Transaction& tx, const DocumentEffects& effects, const Day& date, const Record& document,
                  Direction direction)
{
    const Row& header = document.header;
    const OpenAmount& open = effects.open;
    // Only deletion is refused; an edit passes. A kind that sets settledBy must set open.documents
    // as well, since its number field is read here.
    if (open.settledBy && direction == Direction::Remove &&
        tx.has(open.settledBy->tradeno, header[open.documents->tradeno]))
        throw RolledBack(open.heldRefusal);
    // These pointers lead into `effects` and `document`, so neither may change before the last
    // channel has paid.
    std::vector<std::pair<const PaidAmount*, const RowSet*>> channels;
    for (const PaidAmount& paid : effects.paid)
        if (const RowSet* lines = linesOf(document, paid.lines()))
            channels.emplace_back(&paid, lines);
    // All channels are checked before the first of them pays. Holding matters only on Apply, as
    // taking back claims no document.
    for (const auto& [paid, lines] : channels) {
        if (paid->missingRefusal)
            requireDocuments(tx, *paid, *lines);
        if (paid->heldRefusal && direction == Direction::Apply)
            requireUnheld(tx, *paid, *lines);
    }

    // A kind that names a customer must name an amount too. Money received of 500 with sign -1 is
    // passed on as -500.
    if (const CreditInUse& credit = effects.credit; credit.customer)
        useCredit(tx, header[*credit.customer], header[*credit.amount] * credit.sign, direction);
    moveStock(tx, effects.stock, date, document, direction);
    for (const auto& [paid, lines] : channels)
        pay(tx, *paid, *lines, direction);
    if (open.documents && direction == Direction::Apply)
        restateBalance(tx, *open.documents, header[open.documents->tradeno]);
    // An empty std::function tests false here; calling one would throw.
    if (effects.own)
        effects.own(tx, document, direction);
}

} // namespace workshop
