// A line's quantity together with how it was counted: in packs, or as a product of factors.
#pragma once

#include "common/settings.h"
#include "schema/shapes/lines.h"
#include "store/row.h"

#include <array>

namespace workshop {

/// The members are those of GoodsLine.
struct CountedQuantity {
    Decimal tradeqty, pqty1, pqty2, pqty4, pquan1, pquan2;

    /// The line's figures with the decimals that each way of counting works with. A factor that the
    /// installation does not use is 1.
    static CountedQuantity inPacks(const Settings& settings, const GoodsLine& fields, const Row& line);
    static CountedQuantity asFactors(const Settings& settings, const GoodsLine& fields, const Row& line);

    /// In the order of option::quantityFactors.
    std::array<Decimal*, 5> factors() { return {&pquan1, &pquan2, &pqty1, &pqty2, &pqty4}; }

    /// These two work out `tradeqty`, and throw Refusal when a line could not hold it.
    void addUpPacks(const Settings& settings);
    void multiplyFactors(const Settings& settings);

    void storeIn(const GoodsLine& fields, Row& line) const;
};

} // namespace workshop
