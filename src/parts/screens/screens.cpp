#include "parts/screens/screens.h"

namespace workshop {

void addPartScreens([[maybe_unused]] Registry& registry) {}

} // namespace workshop
