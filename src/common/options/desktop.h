// The options of the desktop and of the start.
#pragma once

#include "common/option.h"

namespace workshop::option {

/// The installation's own heading picture and logo.
inline constexpr Flag ownPictures{Sysmark::Main, 115};
inline constexpr TextOption pictureFolder{Sysmark::Zero, 1, 40};
inline constexpr TextOption headerPicture{Sysmark::Zero, 41, 10};
inline constexpr TextOption logoPicture{Sysmark::Zero, 51, 10};

/// Phrases come from the local table. Every start switches it on.
inline constexpr Flag localPhrases{Sysmark::Main, 106};

} // namespace workshop::option
