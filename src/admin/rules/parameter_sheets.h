// The two parameter screens of the program: the workshop's and the trading edition's. Each is a table of
// rows with its own fixed values and closing message.
#pragma once

#include "common/options/parameter.h"

namespace workshop {

/// "系統參數設定處理" of the workshop: opened from 系統維護.
extern const ParameterSheet setrvmark;
/// The same with the options of the trading documents, and the repair numbering on a page of its own.
extern const ParameterSheet setstmark;

/// The scratch folder as a save writes it: the whole path, with a backslash at its end; empty, the one of a
/// first start.
QString scratchFolderToSave(const QString& typed);

} // namespace workshop
