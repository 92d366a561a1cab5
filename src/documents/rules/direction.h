// Whether a document's effects on stock, credit and balances are being made or taken back.
#pragma once

#include "core/decimal.h"

namespace workshop {

enum class Direction {
    Apply,
    Reverse, ///< taken back to make way for an edited version
    Remove   ///< taken back because the document is deleted
};

/// `amount` when applying, its opposite when taking back.
inline Decimal directed(const Decimal& amount, Direction direction)
{
    return direction == Direction::Apply ? amount : -amount;
}

} // namespace workshop
