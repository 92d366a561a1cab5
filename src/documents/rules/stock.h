// Moving stock, always by increments. Nothing tests what is on hand: stock may become negative.
#pragma once

#include "documents/rules/direction.h"
#include "store/store.h"

namespace workshop {

/// What to do where a warehouse has no stock row for the part.
enum class MissingStock { Create, Skip };

/// Adds to what one warehouse holds of a part; the part's total does not change.
void moveWarehouseStock(Transaction& tx, const QString& stno, const QString& goodno, const Decimal& change,
                        MissingStock missing);

/// A document's line brings `change` into a warehouse and into the part's total. Only applying it creates a
/// stock row, and a part that is not on file has no total.
void moveStock(Transaction& tx, const QString& stno, const QString& goodno, const Decimal& change,
               Direction direction);

/// A document's line takes `quantity` out of stock on `date`. The part's `lastout` never moves back.
void takeFromStock(Transaction& tx, const QString& stno, const QString& goodno, const Decimal& quantity,
                   const Date& date, Direction direction);

} // namespace workshop
