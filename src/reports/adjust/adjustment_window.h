// The window behind every "調整" button: it hands a layout to the designer or a script to the editor.
#pragma once

#include "framework/registry.h"

namespace workshop {

/// The windows of the catalogue, `scr_stdadj`, the script editor and the layout designer.
void addAdjustmentWindows(Registry& registry);

} // namespace workshop
