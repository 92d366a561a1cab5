// Filling and changing many lines of an order or an estimate at once. A tax that was typed stays.
#pragma once

#include "documents/rules/goods_batch.h"
#include "repair/rules/entry.h"

namespace workshop {

/// Works on the caller's record, as a RepairEntry does.
class RepairBatch : public GoodsBatch {
public:
    RepairBatch(const Installation& installation, const RepairKind& kind, Record& record)
        : GoodsBatch(installation, goodsEntryOf(kind), record)
    {
    }
};

} // namespace workshop
