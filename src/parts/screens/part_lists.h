// The lists over parts, their stock and their units that other screens open with rows of their own.
#pragma once

#include "framework/pick_list.h"

namespace workshop {

/// The parts that a search from a line found.
extern const PickList lookgetg;
/// Rows of `unitchg`; take the choice with pickRow().
extern const PickList lookunchg, lookunitchg;

/// Shows the part's stock in each warehouse, or says that it has none.
void looksqty(Screen& opener, const QString& goodno);

} // namespace workshop
