// Every document line that moves stock, as a signed quantity of one part in one warehouse.
#pragma once

#include "documents/rules/catalogue.h"

namespace workshop {

struct StockMovement {
    Movement kind;
    QString goodno;
    /// Blank for a line whose header is missing.
    QString stno;
    Date date;
    /// The code of the customer or the supplier.
    QString partner;
    /// Positive into stock, negative out of it.
    Decimal quantity;
    /// The document's line; it has all its fields only with `wholeLines`.
    const Row& line;
};

/// As it stands, every movement.
struct MovementFilter {
    std::vector<Movement> kinds = {Movement::Purchase, Movement::SalesReturn, Movement::PurchaseReturn,
                                   Movement::Repair,   Movement::TransferIn,  Movement::TransferOut,
                                   Movement::Sale};
    /// The first and the last part number.
    std::optional<std::pair<QString, QString>> parts;
    std::optional<Date> lastDay;
    bool wholeLines = false;
};

/// Kind by kind, and within a kind in the stored order. `visit` must not show or ask anything. The movements
/// and their signs are those that the catalogue declares.
void forEachMovement(const Reader& reader, const Catalogue& catalogue, const MovementFilter& filter,
                     const std::function<void(const StockMovement&)>& visit);
/// The same of the workshop's catalogue.
void forEachMovement(const Reader& reader, const MovementFilter& filter,
                     const std::function<void(const StockMovement&)>& visit);

} // namespace workshop
