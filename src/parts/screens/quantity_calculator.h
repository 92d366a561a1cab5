// The calculators behind a line's quantity cell.
#pragma once

#include "framework/screen.h"
#include "parts/rules/counted_quantity.h"

namespace workshop {

/// if (const auto counted = getoqty(*this, item, line)) counted->storeIn(item, line);
struct QuantityCalculator {
    const char* name;
    const char* caption;
    /// Opens `getoqtyw` in its place where the installation counts in factors.
    bool mayMultiply = false;

    /// While the opener is not being edited it only shows the figures.
    std::optional<CountedQuantity> operator()(Screen& opener, const GoodsLine& fields, const Row& line) const;
    std::unique_ptr<Screen> make(const Opening& opening) const;
};

/// Sales and repairs; quotations; sales returns; purchases; purchase returns; purchase requests.
extern const QuantityCalculator getoqty, getqtqty, getobqty, getiqty, getibqty, getpoqty;

} // namespace workshop
