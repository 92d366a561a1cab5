// The rows of the papers of a repair: the dispatch sheet that goes with the vehicle into the workshop, and
// the checkout slip and the estimate that its owner takes home.
#pragma once

#include "common/criteria.h"

namespace workshop {

/// `poutrv`, `poutpay` and `pquotrv`: one document, by its number.
struct RepairSlipCriteria {
    enum Format { A4 = 1, HalfSheet };

    QString tradeno;
    OneOf<Format> format = A4; ///< of the checkout slip

    /// Everything that they print comes from the document.
    static NamedVariables<RepairSlipCriteria> variables() { return {}; }
};

/// The lines, with what every slip knows of the visit and the vehicle. Throws Refusal when the document is
/// not on file.
Listed dispatchSheet(const Reader& reader, const RepairSlipCriteria& criteria);
/// Also the amounts, the adviser and the owner. The lines come as they were entered, whatever their numbers.
Listed checkoutSlip(const Reader& reader, const RepairSlipCriteria& criteria);
/// Also the adviser, the promised time and every field of the header.
Listed estimateSlip(const Reader& reader, const RepairSlipCriteria& criteria);

/// `prvsop`: one standard procedure, by its number.
struct ProcedureSheetCriteria {
    QString sopno;

    static NamedVariables<ProcedureSheetCriteria> variables() { return {}; }
};
/// Its steps, with its header. Throws Refusal when it is not on file.
Listed procedureSheet(const Reader& reader, const ProcedureSheetCriteria& criteria);

} // namespace workshop
