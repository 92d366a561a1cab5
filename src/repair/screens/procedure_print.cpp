// `prvsop`: a standard procedure on paper.
#include "framework/registry.h"
#include "repair/rules/repair_slips.h"
#include "reports/screens/range_report.h"
#include "schema/repair/procedures.h"

namespace workshop {
namespace {

using rv::rvsop;

/// Opened with the procedure's number; without one, it prints the last procedure.
const RangeReport<ProcedureSheetCriteria> prvsop{
    .name = "prvsop",
    .caption = "維修標準程序單列印處理",
    .start =
        [](const Installation& installation) {
            return ProcedureSheetCriteria{.sopno = toText(installation.store.highest(rvsop.sopno))};
        },
    .opened = &ProcedureSheetCriteria::sopno,
    .boxes = [](ProcedureSheetCriteria& criteria, const Installation&) -> Element {
        return Group{"", field(criteria.sopno, "程序單號").like(rvsop.sopno).readOnly()};
    },
    .empty = "",
    .rows = procedureSheet,
    .layouts = {"rprvsop"},
};

} // namespace

WORKSHOP_SCREENS(repair_procedure_print)
{
    registry.declare(prvsop);
}

} // namespace workshop
