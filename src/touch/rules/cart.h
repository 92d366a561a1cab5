// The short shopping cart of a touch screen: ten places that the cart tiles fill, apart from any sale.
#pragma once

#include "core/decimal.h"

#include <QString>
#include <array>

namespace workshop::touch {

struct CartPlace {
    QString goodno, goodname, path;
    Decimal quantity;
};
using Cart = std::array<CartPlace, 10>;

/// The message of a cart that has no free place.
inline const QString cartFull = "S 選購暫存已滿";

/// Closes the filled places up from the first and puts the goods after them with a quantity of 1. False,
/// and the cart unchanged, when all ten places hold goods.
bool addToCart(Cart& cart, const CartPlace& goods);

} // namespace workshop::touch
