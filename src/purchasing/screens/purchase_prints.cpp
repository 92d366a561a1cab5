// The slips of purchases and purchase returns, and the print of a request.
#include "purchasing/screens/screens.h"

namespace workshop {

void addPurchasePrints(Registry&) {}

} // namespace workshop
