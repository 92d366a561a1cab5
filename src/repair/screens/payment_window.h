// `getrvmoney`: one payment for one repair order, taken at the checkout.
#pragma once

#include "framework/screen.h"

namespace workshop {

/// True when a payment was stored. See startPayment() for the refusals.
bool takePayment(Screen& opener, const QString& tradeno);

} // namespace workshop
