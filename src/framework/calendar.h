// The calendar window.
#pragma once

#include "core/date.h"

namespace workshop {

class Screen;

/// Opens on `start`, or on the working date when that is empty.
std::optional<Date> pickDate(Screen& opener, const Date& start);

} // namespace workshop
