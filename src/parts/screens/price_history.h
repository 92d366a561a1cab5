// The lists of what a part cost on earlier documents, from which a line can take its price.
#pragma once

#include "framework/screen.h"
#include "schema/shapes/lines.h"

namespace workshop {

struct PriceHistory {
    struct Captions {
        const char *date, *number, *partner, *partnerName, *price;
    };

    const char* name;
    const char* caption;
    /// The lines that it lists when it is opened by name, with a part's code.
    const PricedLine& usualLines;
    Captions captions;
    bool fromSuppliers = false;

    /// `rows` are lines of `fields` with their date, number, partner and price, and the partner's `ctmname`
    /// or `supname`. Nothing for a cancelled or an empty list, and while the opener is not being edited.
    std::optional<Decimal> operator()(Screen& opener, const PricedLine& fields, const Query& rows) const;
    std::unique_ptr<Screen> make(const Opening& opening) const;
};

/// Repair orders and sales; estimates; quotations; purchases.
extern const PriceHistory lookprice, lookqrvprice, lookcqpri, lookiprice;

} // namespace workshop
