// The window behind every "調整" button: it hands a layout to the designer or a script to the editor.
#pragma once

#include "framework/registry.h"

namespace workshop {

/// Opens the editor on a script of the `prg` folder, and checks it afterwards. Refuses one that is not there
/// with the text `missing`, in which "%1" stands for its file.
void editScript(Screen& opener, const QString& script, const QString& missing, bool compiles = true);
/// The same for a caption script, such as "Scr_ctm".
void editCaptionScript(Screen& opener, const QString& script, bool compiles = true);

} // namespace workshop
