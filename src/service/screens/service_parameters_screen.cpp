// The options of the optional modules: a sheet of the parameter screens.
#include "framework/parameter_page.h"
#include "framework/registry.h"
#include "service/rules/service_parameters.h"

namespace workshop {

WORKSHOP_SCREENS(service_parameters_screen)
{
    addParameterScreen(registry, advmark);
}

} // namespace workshop
