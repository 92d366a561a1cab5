// The dialogs that ask for a percentage: a tax rate, a discount for all lines, a price or a cost by rate.
// While the opener is not being edited, none of them opens.
#pragma once

#include "framework/screen.h"

namespace workshop {

struct RateDialog {
    const char* name;
    const char* caption;
    const char* label;
    Decimal offered;

    using TaxAt = std::function<Decimal(const Decimal& rate)>;
    /// Starts from `current` where the document has a rate. With `taxAt`, it shows the tax that a rate comes
    /// to.
    std::optional<Decimal> operator()(Screen& opener, std::optional<Decimal> current = {},
                                      const TaxAt& taxAt = {}) const;
    std::unique_ptr<Screen> make(const Opening& opening) const;
};

/// Quotations; sales; sales returns; purchase requests. They offer the standard rate.
extern const RateDialog getqtax, getotax, getobtax, getpotax;
/// Purchases and repairs; purchase returns. They are given the header's rate.
extern const RateDialog getitax, getibtax;
/// One percentage for all lines; it offers 100.
extern const RateDialog getdiscrate;

struct RatedPrice {
    Decimal price;
    Decimal rate;
};

/// A unit price as a percentage of the line's reference price `saleprice2`; `getcqpri` is the quotation's.
std::optional<RatedPrice> getprice(Screen& opener, const Decimal& reference);
std::optional<RatedPrice> getcqpri(Screen& opener, const Decimal& reference);
/// A unit cost as a percentage of the part's cost. It does not open for a user who may not see costs.
std::optional<RatedPrice> getcost(Screen& opener, const QString& goodno);

} // namespace workshop
