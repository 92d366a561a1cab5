// The windows in which the rows of labels and their counts are changed before they are printed.
#pragma once

#include "framework/screen.h"

namespace workshop {

// Each edits the rows in place, and is false when it was cancelled.
/// Rows of `sticker`.
bool plabbrog(Screen& opener, RowSet& rows);
/// Rows of `barcodeLabel`.
bool plabbrog2(Screen& opener, RowSet& rows);

} // namespace workshop
