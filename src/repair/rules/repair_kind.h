// Repair orders and estimates are entered and totalled alike. This is where they differ.
#pragma once

#include "common/options/documents.h"
#include "documents/rules/document.h"
#include "schema/repair/orders.h"

namespace workshop {

struct RepairKind {
    const RepairHeader& header;
    const RepairLine& line;
    const DocumentKind& document;
    Choice<PriceSource> priceSource;
    /// An order is billed, so its vehicle and owner also decide its billing month and its tax.
    bool isBilled;
    /// Whether a new quantity replaces the labour on a line, or only fills it in where there is none.
    bool labourFollowsQuantity;
};

} // namespace workshop
