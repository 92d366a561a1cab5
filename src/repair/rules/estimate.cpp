#include "repair/rules/estimate.h"

#include "common/options/repair.h"
#include "repair/rules/entry.h"
#include "schema/repair/counters.h"

namespace workshop {
namespace {

const DocumentKind estimateDocument{
    .numbering = {option::estimateNumbering, option::estimateLetter, rv::quotrv.tradeno,
                  rv::rvseqno.quotseqno, &rv::qrseqno},
    .date = rv::quotrv.tradedate,
    .items = {&rv::qrvitem_v},
    .blankNumber = "S 估價單號無法為空白,故不可存檔",
    .noDate = "W 估價日期未輸入",
    .saveFailed = "S存檔不成功!請檢查及重新輸入!",
    .deleteFailed = "S存檔不成功!請重存!",
};

} // namespace

const RepairKind repairEstimates{
    .header = rv::quotrv,
    .line = rv::qrvitem,
    .document = estimateDocument,
    .priceSource = option::estimatePriceSource,
    .isBilled = false,
    .labourFollowsQuantity = true,
};

QString saveEstimate(Installation& installation, Record estimate)
{
    RepairEntry(installation, repairEstimates, estimate).complete();
    return saveDocument(installation, estimateDocument, std::move(estimate));
}

bool deleteEstimate(Installation& installation, const Row& header)
{
    return deleteDocument(installation.store, estimateDocument, header);
}

} // namespace workshop
