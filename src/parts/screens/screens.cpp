#include "parts/screens/screens.h"

namespace workshop {

void addPartScreens(Registry& registry)
{
    addPartCodeLists(registry);
    addPartLists(registry);
}

} // namespace workshop
