/*
 * Prepares the lines of a transfer and hands it to the general storing and deleting of documents.
 */
#include "parts/rules/transfer.h"

namespace workshop {

using st::tran;
using st::tritem;

QString saveTransfer(Installation& installation, Record transfer)
{
    RowSet& lines = transfer.lines();
    lines.removeIf([](const Row& line) {
        return isBlank(line[tritem.goodno]) || line[tritem.tradeqty].isZero() || isBlank(line[tritem.istno]);
    });
    // Numbered only after the incomplete lines are gone, so that these leave no gaps.
    renumberLines(lines, tritem.line_no);
    transferKeys.complete(transfer.header, lines);
    // transferList() filters and sorts by these two fields on the lines themselves, without
    // looking at the header.
    stampLines(lines, {{tritem.tradedate, transfer.header[tran.tradedate]},
                       {tritem.stno, transfer.header[tran.stno]}});
    return saveDocument(installation, stockTransfers, std::move(transfer));
}

bool deleteTransfer(Installation& installation, const Row& header)
{
    return deleteDocument(installation.store, stockTransfers, header);
}

} // namespace workshop
