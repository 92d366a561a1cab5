// Finding a vehicle. The seek list `seekctmr` and the search window `ctmrsfmt` are opened by name, and hand
// back the plate.
#pragma once

#include "framework/pick_list.h"

namespace workshop {

/// For vehicles that the caller has found.
extern const PickList lookctmr;

/// Lists the vehicles whose plate contains the text, even one or none.
std::optional<QString> pickPlateContaining(Screen& opener, const QString& text);

} // namespace workshop
