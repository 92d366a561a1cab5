// The parameter screen of the ledger, which is its sheet and nothing else.
#include "framework/parameter_page.h"
#include "framework/registry.h"
#include "ledger/rules/ledger_parameters.h"

namespace workshop {

WORKSHOP_SCREENS(ledger_parameter_screen)
{
    addParameterScreen(registry, ledger::setgamark);
}

} // namespace workshop
