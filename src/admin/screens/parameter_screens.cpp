// The parameter screens, which are their sheets and nothing else.
#include "admin/rules/parameter_sheets.h"
#include "admin/screens/screens.h"
#include "framework/parameter_page.h"

namespace workshop {

void addParameterScreens(Registry& registry)
{
    addParameterScreen(registry, setrvmark);
    addParameterScreen(registry, setstmark);
}

} // namespace workshop
