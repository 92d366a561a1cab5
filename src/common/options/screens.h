// The options that decide how every screen behaves.
#pragma once

#include "common/option.h"

namespace workshop::option {

inline constexpr Flag renumberAfterDelete{Sysmark::Main, 26, '0'};
inline constexpr Flag hideBrowseButton{Sysmark::Main, 29, '!'};
/// A code in a grid or a range passes when it is the beginning of a stored one.
inline constexpr Flag partialCodesPass{Sysmark::Main, 61};
inline constexpr Flag codesInCapitals{Sysmark::Main, 80};
inline constexpr Flag hideAdjustButton{Sysmark::Main, 111};
inline constexpr Flag noQuestionAfterSave{Sysmark::Main, 113};
inline constexpr Flag switchKeyboardLayout{Sysmark::Zero, 129, '!'};

} // namespace workshop::option
