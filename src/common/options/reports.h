// The options of printing and exporting.
#pragma once

#include "common/option.h"

namespace workshop::option {

/// What the output chooser's "檔  案" makes where the screen does not say.
enum class Conversion { Unset, Spreadsheet, Nothing, PlainText };
inline constexpr Choice<Conversion> defaultConversion{Sysmark::Main, 58};
/// Of a list export: 0 no lines, 1 between columns, 2 between rows, 3 a grid.
inline constexpr NumberOption exportLineType{Sysmark::Main, 59};
inline constexpr Flag getPrnShowsPageSetup{Sysmark::Main, 60, '0'};
/// The output chooser asks which pages to print.
inline constexpr Flag askPagesToPrint{Sysmark::Main, 78};
/// The set-up buttons show the system's page set-up, which is only recorded.
inline constexpr Flag systemPageSetup{Sysmark::Main, 85};
inline constexpr FlagUnless paperIntoLayouts{Sysmark::Main, 92};
inline constexpr Flag hideExportButton{Sysmark::Main, 108, '!'};

} // namespace workshop::option
