#include "parts/rules/transfer.h"

#include "common/options/documents.h"
#include "documents/rules/stock.h"
#include "schema/trade/counters.h"

namespace workshop {
namespace {

using st::tran;
using st::tritem;

void transferEffects(Transaction& tx, const Record& transfer, Direction direction)
{
    const MissingStock missing = direction == Direction::Remove ? MissingStock::Skip : MissingStock::Create;
    for (const Row& line : transfer.lines()) {
        const Decimal quantity = directed(line[tritem.tradeqty], direction);
        moveWarehouseStock(tx, line[tritem.stno], line[tritem.goodno], -quantity, missing);
        moveWarehouseStock(tx, line[tritem.istno], line[tritem.goodno], quantity, missing);
    }
}

} // namespace

const DocumentKind stockTransfers{
    .numbering = {option::transferNumbering, option::transferLetter, tran.tradeno, st::stseqno.transeqno},
    .date = tran.tradedate,
    .items = {&st::tritem_v},
    .effects = transferEffects,
    .blankNumber = "S 調撥單號無法為空白,故不可存檔",
};

QString saveTransfer(Installation& installation, Record transfer)
{
    RowSet& lines = transfer.lines();
    lines.removeIf([](const Row& line) {
        return isBlank(line[tritem.goodno]) || line[tritem.tradeqty].isZero() || isBlank(line[tritem.istno]);
    });
    renumberLines(lines, tritem.line_no);
    transferKeys.complete(transfer.header, lines);
    stampLines(lines, {{tritem.tradedate, transfer.header[tran.tradedate]},
                       {tritem.stno, transfer.header[tran.stno]}});
    return saveDocument(installation, stockTransfers, std::move(transfer));
}

bool deleteTransfer(Installation& installation, const Row& header)
{
    return deleteDocument(installation.store, stockTransfers, header);
}

} // namespace workshop
