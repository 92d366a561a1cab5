// The rows of the period reports of purchases and returns: lines by slip, lines by part, and totals by part.
#pragma once

#include "common/criteria.h"
#include "schema/shapes/lines.h"

namespace workshop {

/// A line of a purchase or a return with what the reports add to it.
struct PurchaseReportLine : SupplierLine {
    using SupplierLine::SupplierLine;
    Day shipdate{this, "shipdate"};
    Text supname{this, "supname", 50};
    Text goodname{this, "goodname", 40};
    Number tax{this, "tax", 10}; ///< of the slip
};
extern const PurchaseReportLine purchaseReportLine;

/// `pdayia`, `pdayig`, `pdayib` and `ptdayi`.
struct PurchaseReportCriteria {
    Range<Date> period;
    Range<QString> suppliers;
    Range<QString> parts;
    /// `ptdayi`: returns count against the purchases.
    bool withReturns = false;
    /// Of amounts, from the settings.
    int decimals = 0;

    static NamedVariables<PurchaseReportCriteria> variables();
};

/// `pdayia`: purchase lines by date and slip; each slip's tax stands on its last line alone.
Listed purchasesBySlip(const Reader& reader, const PurchaseReportCriteria& criteria);
/// `pdayig`: purchase lines by part, date and supplier; every line shows its slip's whole tax.
Listed purchasesByPart(const Reader& reader, const PurchaseReportCriteria& criteria);
/// `pdayib`: return lines by date and slip; each slip's tax stands on its last line alone.
Listed returnsBySlip(const Reader& reader, const PurchaseReportCriteria& criteria);
/// `ptdayi`: a row for each part with its quantity and, in `saleprice`, its amount in the home currency,
/// each line's rounded by itself; returns are taken off where they count.
Listed purchaseTotals(const Reader& reader, const PurchaseReportCriteria& criteria);

} // namespace workshop
