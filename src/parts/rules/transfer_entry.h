// The quick ways of filling a transfer's lines. Each leaves them numbered from 1.
#pragma once

#include "parts/rules/part_batch.h"
#include "store/record.h"

namespace workshop {

/// In place of all lines, one for everything that the header's warehouse holds.
void fillFromWarehouse(const Reader& reader, Record& transfer);
/// In place of the empty lines, one for each part with all that the header's warehouse holds of it.
void addWholeStockOf(const Reader& reader, Record& transfer, const std::vector<PickedPart>& parts);

/// One more of the part that has this barcode, or else this number, goes to `istno`. Returns its number.
QString scanIntoTransfer(const Reader& reader, RowSet& lines, const QString& code, const QString& istno);
/// Null when the part has no line.
Row* firstLineOf(RowSet& lines, const QString& goodno);

} // namespace workshop
