#include "touch/screens/screens.h"

#include "touch/screens/order_screen.h"
#include "touch/screens/table_plan_screen.h"

namespace workshop {

void addTouchScreens(Registry& registry)
{
    registry.add<touch::tsorder>("tsorder");
    // The two-level screen: menus and the items that carry their own prices.
    registry.add("tsorder2", [](const Opening& opening) {
        Opening items = opening;
        items.value = "ITEMS " + opening.value;
        return std::make_unique<touch::tsorder>(items);
    });
    registry.add<touch::tstableplan>("tstableplan");
}

} // namespace workshop
