/*
 * Reads and writes the leaving day, the leaving time and the settlement day of a repair order,
 * found by its number, without loading its lines.
 */
#include "repair/rules/checkout.h"

#include "repair/rules/order.h"

namespace workshop {

using rv::outrv;

std::optional<Checkout> checkoutOf(const Reader& reader, const QString& tradeno)
{
    const auto order = reader.find(outrv.tradeno, tradeno);
    if (!order)
        return std::nullopt;
    return Checkout{(*order)[outrv.foutdate], (*order)[outrv.fouttime], (*order)[outrv.fdbdate]};
}

void checkOut(Store& store, const QString& tradeno, const Checkout& checkout)
{
    transact(store, repairOrders.document.saveFailed, [&](Transaction& tx) {
        const int orders = tx.update({{outrv.foutdate, checkout.foutdate},
                                      {outrv.fouttime, checkout.fouttime},
                                      {outrv.fdbdate, checkout.fdbdate}},
                                     outrv.tradeno == tradeno);
        // The count of updated rows shows whether the number exists, so no separate read is needed
        // beforehand.
        if (orders == 0)
            throw Refusal("W此資料不在檔內");
    });
}

} // namespace workshop
