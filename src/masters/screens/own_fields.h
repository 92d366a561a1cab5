// The boxes for the fields of a customer, a supplier or a part that the workshop names itself.
#pragma once

#include "common/options/masters.h"
#include "common/settings.h"
#include "framework/input.h"

namespace workshop {

/// The workshop's name for the field at `place`, or a general one where it has none.
QString ownFieldCaption(const Settings& settings, const OwnFields& options, size_t place);

/// Those of the five `columns` that are switched on, under the workshop's captions.
std::vector<Input> ownFieldBoxes(const Settings& settings, const OwnFields& options, const Columns& columns);

} // namespace workshop
