/*
 * Turns the lines of the catalogue's documents into stock movements and hands them one by one to a
 * visitor. For each wanted kind it goes through the catalogue, builds a query with linesOf() for
 * each matching move, and lets the move's declaration give the warehouse and the signed quantity.
 */
#include "parts/rules/stock_movements.h"

namespace workshop {
namespace {

Query linesOf(const StockEffect& stock, const StockMove& move, const MovementFilter& filter)
{
    const GoodsLine& lines = *stock.lines;
    const TradeHeader* header = stock.headerOf(move);
    Columns wanted = filter.wholeLines ? lines.columns()
                                       : Columns{lines.goodno, lines.date(), lines.partner(), lines.tradeqty};
    // Whole lines without a header already hold the warehouse; in the other cases it has to be
    // asked for.
    if (header || !filter.wholeLines)
        wanted.push_back(move.warehouse);
    // forEachMovement() passes the row to stock.quantity(), so a declared ratio must be in it even
    // when only a few columns are read.
    if (stock.ratio && !filter.wholeLines)
        wanted.push_back(*stock.ratio);
    Query query = from(lines).select(wanted);
    if (header)
        query = query.lookUp(header->tradeno, lines.number());
    if (filter.parts) {
        const auto& [first, last] = *filter.parts;
        query = query.where(first == last ? lines.goodno == first : between(lines.goodno, first, last));
    }
    return filter.lastDay ? query.where(lines.date() <= *filter.lastDay) : query;
}

} // namespace

void forEachMovement(const Reader& reader, const Catalogue& catalogue, const MovementFilter& filter,
                     const std::function<void(const StockMovement&)>& visit)
{
    // The kinds form the outer loop to keep the visits in their order. A document with moves of
    // two wanted kinds therefore has its lines read twice.
    for (const Movement kind : filter.kinds)
        for (const DocumentEffects* effects : catalogue) {
            const StockEffect& stock = effects->stock;
            if (!stock.movesStock())
                continue;
            for (const StockMove& move : stock.moves) {
                if (move.movement != kind)
                    continue;
                const GoodsLine& lines = *stock.lines;
                reader.forEach(linesOf(stock, move, filter), [&](const Row& line) {
                    visit({kind, line[lines.goodno], line[move.warehouse], line[lines.date()],
                           line[lines.partner()], stock.quantity(line, move), line});
                });
            }
        }
}

void forEachMovement(const Reader& reader, const MovementFilter& filter,
                     const std::function<void(const StockMovement&)>& visit)
{
    forEachMovement(reader, documentCatalogue(), filter, visit);
}

} // namespace workshop
