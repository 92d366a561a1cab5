// The parameter screens, which are their sheets and nothing else.
#include "admin/rules/parameter_sheets.h"
#include "framework/parameter_page.h"
#include "framework/registry.h"

namespace workshop {

WORKSHOP_SCREENS(admin_parameter_screens)
{
    addParameterScreen(registry, setrvmark);
    addParameterScreen(registry, setstmark);
}

} // namespace workshop
