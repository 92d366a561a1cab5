// The window behind every "調整" button: it hands a layout to the designer or a script to the editor.
#pragma once

#include "framework/registry.h"

namespace workshop {

/// Opens the editor on a script such as "Scr_ctm", and checks it afterwards. Refuses one that is not there.
void editCaptionScript(Screen& opener, const QString& script, bool compiles = true);

/// The windows of the catalogue, `scr_stdadj`, the script editor and the layout designer.
void addAdjustmentWindows(Registry& registry);

} // namespace workshop
