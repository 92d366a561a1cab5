// `lookoutrvhis`: the earlier visits of a vehicle, with their lines. It can be opened by name with a plate.
#pragma once

#include "framework/screen.h"

namespace workshop {

/// For an order, which can go to an earlier one or copy it: the number taken back.
std::optional<QString> chooseFromHistory(Screen& opener, const QString& carno);
/// For an estimate, which only looks.
void showHistory(Screen& opener, const QString& carno);

} // namespace workshop
