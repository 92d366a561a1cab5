/*
 * Rebuilds the cart without gaps and appends the new goods after the filled places.
 */
#include "touch/rules/cart.h"

#include <vector>

namespace workshop::touch {

bool addToCart(Cart& cart, const CartPlace& goods)
{
    std::vector<CartPlace> filled;
    for (const CartPlace& place : cart)
        if (!place.goodno.trimmed().isEmpty())
            filled.push_back(place);
    if (filled.size() >= cart.size())
        return false;
    CartPlace added = goods;
    added.quantity = 1;
    filled.push_back(added);
    // Emptied first, so that goods moved forward do not also remain in their former places.
    cart = {};
    std::copy(filled.begin(), filled.end(), cart.begin());
    return true;
}

} // namespace workshop::touch
