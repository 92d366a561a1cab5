// Many parts at once for a document: the candidates that are offered, and those that were ticked.
#pragma once

#include "documents/rules/goods_batch.h"
#include "store/store.h"

namespace workshop {

/// A row of the batch window; it is never stored.
struct BatchCandidate : Table {
    using Table::Table;
    Number chktype{this, "chktype", 1}; ///< 1 ticked
    Code goodno{this, "goodno", 20};
    Text goodname{this, "goodname", 40};
    Number quantity{this, "quantity", 13, 3}; ///< in stock
    Number tradeqty{this, "tradeqty", 13, 3}; ///< wanted
    Text unit{this, "unit", 4};
    Number listprice{this, "listprice", 14, 4};
};
extern const BatchCandidate batchCandidate;

/// Appends the parts of the master whose code is in the range.
void offerParts(const Reader& reader, const QString& first, const QString& last, RowSet& candidates);

/// Appends, once each, the parts on those of the stored `lines` that pass. A part that has since been deleted
/// comes with its code alone, if `deletedToo`.
void offerPartsOnLines(const Reader& reader, const GoodsLine& lines, const Condition& condition,
                       bool deletedToo, RowSet& candidates);

std::vector<PickedPart> tickedParts(const Reader& reader, const RowSet& candidates);

} // namespace workshop
