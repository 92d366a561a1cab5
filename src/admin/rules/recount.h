// Counts again what the documents keep as running figures: the stock of every part and warehouse, and the
// paid amount and discount of documents from their allocations. Each reads and writes in one transaction, so
// that a document saved meanwhile elsewhere waits for it and is not lost, and writes only what differs.
#pragma once

#include "store/store.h"

namespace workshop {

/// `goods.quantity` and `dgoods` from every movement line. The number of rows that it changed.
int recountStock(Store& store);

/// A range of document numbers, both ends included, compared as text.
struct NumberRange {
    QString first, last;
};

/// Repair orders from their receipt allocations; `unpay` and `clsmark` follow. The orders that changed.
int recountReceivables(Store& store, const NumberRange& orders);

struct PayablesRecounted {
    int purchases = 0;
    int returns = 0;
};
/// Purchases from their payment allocations, and the settled mark of purchase returns from the payments that
/// took them in.
PayablesRecounted recountPayables(Store& store, const NumberRange& purchases, const NumberRange& returns);

} // namespace workshop
