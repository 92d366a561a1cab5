// What the parts master and the quick-add window have in common.
#pragma once

#include "framework/screen.h"

namespace workshop {

/// "複製": asks for a stored part, and copies its common and its `further` fields into `part`.
Button copyPartButton(Screen& screen, Row& part, const Columns& further);

/// The rows with the make, the year and the models that `part` fits.
Elements fitmentRows(Screen& screen, const Row& part);

} // namespace workshop
