#include "parts/rules/stock_movements.h"

#include "schema/repair/orders.h"
#include "schema/trade/purchases.h"
#include "schema/trade/sales.h"
#include "schema/trade/transfers.h"

namespace workshop {
namespace {

struct Source {
    const GoodsLine& lines;
    int sign;
    /// A field of the lines, or else of `header`.
    const Code& warehouse;
    const TradeHeader* header = nullptr;
};

Source sourceOf(Movement kind)
{
    using namespace st;
    const Source sources[] = {
        {ipitem, +1, inp.stno, &inp},         {obitem, +1, outback.stno, &outback},
        {ibitem, -1, inpback.stno, &inpback}, {rv::orvitem, -1, rv::orvitem.stno},
        {tritem, +1, tritem.istno},           {tritem, -1, tritem.stno},
        {opitem, -1, outp.stno, &outp},
    };
    return sources[static_cast<int>(kind)];
}

Query linesOf(const Source& source, const MovementFilter& filter)
{
    const GoodsLine& lines = source.lines;
    Columns wanted = filter.wholeLines ? lines.columns()
                                       : Columns{lines.goodno, lines.date(), lines.partner(), lines.tradeqty};
    if (source.header || !filter.wholeLines)
        wanted.push_back(source.warehouse);
    Query query = from(lines).select(wanted);
    if (source.header)
        query = query.lookUp(source.header->tradeno, lines.number());
    if (filter.parts) {
        const auto& [first, last] = *filter.parts;
        query = query.where(first == last ? lines.goodno == first : between(lines.goodno, first, last));
    }
    return filter.lastDay ? query.where(lines.date() <= *filter.lastDay) : query;
}

} // namespace

void forEachMovement(const Reader& reader, const MovementFilter& filter,
                     const std::function<void(const StockMovement&)>& visit)
{
    for (const Movement kind : filter.kinds) {
        const Source source = sourceOf(kind);
        const GoodsLine& lines = source.lines;
        reader.forEach(linesOf(source, filter), [&](const Row& line) {
            visit({kind, line[lines.goodno], line[source.warehouse], line[lines.date()],
                   line[lines.partner()], line[lines.tradeqty] * source.sign, line});
        });
    }
}

} // namespace workshop
