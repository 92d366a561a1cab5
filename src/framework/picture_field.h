// `getimage`: the path of a picture file, with a button that looks for one, below the picture itself.
#pragma once

#include "framework/form.h"

namespace workshop {

/// `enlarge` runs, in every mode, on a double-click in the picture and on a small button of its own.
Element getimage(const TextField& path, std::function<void()> enlarge = {});

} // namespace workshop
