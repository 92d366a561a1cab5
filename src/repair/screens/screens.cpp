#include "repair/screens/screens.h"

namespace workshop {

void addRepairScreens([[maybe_unused]] Registry& registry) {}

} // namespace workshop
