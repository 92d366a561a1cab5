/*
 * Describes estimates as a RepairKind and passes saving and deleting on to the shared document
 * routines.
 */
#include "repair/rules/estimate.h"

#include "common/options/repair.h"
#include "documents/rules/catalogue.h"
#include "repair/rules/entry.h"

namespace workshop {
const RepairKind repairEstimates{
    .header = rv::quotrv,
    .line = rv::qrvitem,
    .document = catalogue::repairEstimate,
    .priceSource = option::estimatePriceSource,
    .isBilled = false,
    .labourFollowsQuantity = true,
};

QString saveEstimate(Installation& installation, Record estimate)
{
    // Works on this function's own copy, so the caller's record stays as it was; the totals must
    // stand before the copy is moved away.
    RepairEntry(installation, repairEstimates, estimate).complete();
    return saveDocument(installation, catalogue::repairEstimate, std::move(estimate));
}

bool deleteEstimate(Installation& installation, const Row& header)
{
    return deleteDocument(installation.store, catalogue::repairEstimate, header);
}

} // namespace workshop
