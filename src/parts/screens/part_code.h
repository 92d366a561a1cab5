// What stands behind the part-code cell of a document's line: the searches, and adding a part on the spot.
#pragma once

#include "framework/screen.h"

namespace workshop {

/// The search of sales and repairs. A line's department narrows it. Neither search opens while the opener is
/// not being edited.
std::optional<QString> getgoods(Screen& opener, const QString& rvdeptname = {});
/// The search of purchases and transfers.
std::optional<QString> getgoods1(Screen& opener);

/// The cell's check: the number of the part that the typed code or barcode means; blank for a blank. An
/// unknown one may be added in `newgoods`, where the installation allows that; otherwise it throws Refusal.
QString checkedPartNumber(Screen& opener, const QString& typed);

} // namespace workshop
