// What the parts master and the quick-add window have in common.
#pragma once

#include "framework/code_prompt.h"

namespace workshop {

/// The function of the parts master, whose right to add the quick-add window needs too.
inline constexpr RightsKey partRights{2, 2};

inline constexpr char blankPartCode[] = "S 零件代號無法為空白,故不可存檔";

/// Asks for the part to copy from.
extern const CodePrompt goodref;

/// "複製": asks for a stored part, and copies its common and its `further` fields into `part`.
Button copyPartButton(Screen& screen, Row& part, const Columns& further);

/// The rows with the make, the year and the models that `part` fits.
Elements fitmentRows(Screen& screen, const Row& part, const QString& yearCaption);

} // namespace workshop
