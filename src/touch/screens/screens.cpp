#include "touch/screens/screens.h"

#include "touch/screens/order_screen.h"
#include "touch/screens/table_plan_screen.h"

namespace workshop {

void addTouchScreens(Registry& registry)
{
    registry.add<touch::tsorder>("tsorder");
    registry.add<touch::tstableplan>("tstableplan");
}

} // namespace workshop
