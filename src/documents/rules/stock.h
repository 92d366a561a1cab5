// Moving stock, always by increments. Nothing tests what is on hand: stock may become negative.
#pragma once

#include "core/decimal.h"
#include "store/store.h"

namespace workshop {

/// What to do where a warehouse has no stock row for the part.
enum class MissingStock { Create, Skip };

/// Adds to what one warehouse holds of a part; the part's total does not change.
void moveWarehouseStock(Transaction& tx, const QString& stno, const QString& goodno, const Decimal& change,
                        MissingStock missing);

} // namespace workshop
