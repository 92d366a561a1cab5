#include "accounts/screens/screens.h"

namespace workshop {

void addAccountScreens([[maybe_unused]] Registry& registry) {}

} // namespace workshop
