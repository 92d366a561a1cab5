// The "..." buttons that fill a box from a reference table:
//     field(part.unit, "計量單位").search(unitPicker(*this))
// Each says so when there is nothing to pick from, and leaves the box alone when it is cancelled.
#pragma once

#include "framework/input.h"

namespace workshop {

class Screen;
using Picker = InputSpec::Search;

Picker unitPicker(Screen& screen);
Picker vehicleKindPicker(Screen& screen);
Picker oilPicker(Screen& screen);
Picker colourPicker(Screen& screen);
Picker gradePicker(Screen& screen);
/// These two search by what the name contains, and take a single match without asking.
Picker insurerPicker(Screen& screen);
Picker insuranceTypePicker(Screen& screen);

/// A make's name, as vehicles and procedures store it.
Picker makePicker(Screen& screen);
/// A make's code, as parts store it.
Picker makeCodePicker(Screen& screen);
/// A model, from the make that `makeName` gives onwards.
Picker modelPicker(Screen& screen, std::function<QString()> makeName);

/// `lookcarsize`: adds ticked models to the box's list of models. It starts with the make that `makeCode`
/// gives.
Picker fittingModelsPicker(Screen& screen, std::function<QString()> makeCode);
/// `lookcarsize2`: the same for a search, where the beginning of a make's code will do.
Picker modelFilterPicker(Screen& screen);

} // namespace workshop
