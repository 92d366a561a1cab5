// The windows of the parts screens behind the cells of a document's goods lines, chosen as data for each
// kind of document.
#pragma once

#include "documents/screens/goods_lines.h"
#include "parts/screens/batch_picker.h"
#include "parts/screens/line_editors.h"
#include "parts/screens/price_history.h"
#include "parts/screens/quantity_calculator.h"
#include "parts/screens/rate_dialogs.h"

namespace workshop {

/// Those left out are not offered. The code cell is always checked against the parts master.
struct PartLineWindows {
    /// The search from the code cell, for the line.
    std::function<std::optional<QString>(Screen&, const Row& line)> search;
    const QuantityCalculator* quantity = nullptr;
    const BatchPicker* picker = nullptr;
    const LineEditor* remark = nullptr;
    const LineEditor* cost = nullptr;
    /// The price as a rate of the line's reference price `saleprice2`.
    std::optional<RatedPrice> (*priceByRate)(Screen&, const Decimal& reference) = nullptr;
    /// The cost as a rate of the part's cost, from the discount cell.
    bool costByRate = false;
    const PriceHistory* earlierPrices = nullptr;
    /// The header's own tax rate.
    const RateDialog* taxRate = nullptr;
    /// The lines that earlierPrices lists for a part and a partner.
    std::function<Query(const QString& goodno, const QString& partner)> history;
};

LineWindows lineWindows(const EntryLine& fields, const PartLineWindows& windows);

} // namespace workshop
