// The dispatch sheet that goes with a vehicle into the workshop, and the checkout slip and the estimate that
// its owner takes home.
#include "framework/registry.h"
#include "repair/rules/estimate.h"
#include "repair/rules/order.h"
#include "repair/rules/repair_slips.h"
#include "reports/screens/range_report.h"
#include "schema/repair/orders.h"
#include "schema/trade/codes.h"
#include "schema/trade/parts.h"

namespace workshop {
namespace {

/// Opened with the document's number; without one, it prints the last document.
RangeReport<RepairSlipCriteria> repairPrint(RangeReport<RepairSlipCriteria> print, const RepairKind& kind,
                                            const RepairLine& line, const QString& numberCaption,
                                            bool hasFormats = false)
{
    // `kind` is captured by reference and is read long after this function has returned, so it
    // must be an object that lasts as long as the report, such as `repairOrders`.
    print.start = [&kind](const Installation& installation) {
        return RepairSlipCriteria{.tradeno = toText(installation.store.highest(kind.header.tradeno))};
    };
    print.opened = &RepairSlipCriteria::tradeno;
    // The caption is copied into the lambda because the callers pass a literal, whose temporary
    // QString is gone once the report has been built.
    print.boxes = [&kind, numberCaption, hasFormats](RepairSlipCriteria& criteria,
                                                     const Installation&) -> Element {
        Elements boxes{field(criteria.tradeno, numberCaption).like(kind.header.tradeno).readOnly()};
        if (hasFormats)
            boxes.emplace_back(field(criteria.format, "結帳單格式").options({"A4", "中一刀"}));
        return Group("", std::move(boxes));
    };
    print.empty = "";
    print.relations = {{st::goods.goodno, line.goodno}, {st::sales.salesno, line.rvsalesno}};
    print.costs = {"cost", "scost", "inprice", "amtcost"};
    // A default that a report can override: `poutpay` arrives with its own name and keeps it,
    // while `poutrv` and `pquotrv` get this one. The fields assigned above are replaced without
    // such a test, so setting them in a caller has no effect.
    if (print.options.pageLines.isEmpty())
        print.options.pageLines = "_xpage_line";
    return print;
}

const RangeReport<RepairSlipCriteria> poutrv = repairPrint(
    {.name = "poutrv", .caption = "派工單列印視窗", .rows = dispatchSheet, .layouts = {"rpoutrv"}},
    repairOrders, rv::orvitem, "進廠單號");

// The format box picks the layout by index: A4 gives 0, which is `rpoutpay1`, and the other choice
// gives 1, which is `rpoutpay2`. The order of `layouts` must match.
const RangeReport<RepairSlipCriteria> poutpay = repairPrint(
    {.name = "poutpay",
     .caption = "結帳單據列印",
     .rows = checkoutSlip,
     .layouts = {"rpoutpay1", "rpoutpay2"},
     .chosenLayout =
         [](const RepairSlipCriteria& criteria) { return criteria.format == RepairSlipCriteria::A4 ? 0 : 1; },
     .options = {.pageLines = "xpage_line"}},
    repairOrders, rv::orvitem, "進廠單號", true);

// Estimates have their own header and line tables, so both the kind and the line differ from the
// two reports above; the line must be the one belonging to the kind, as the relations are built on
// it.
const RangeReport<RepairSlipCriteria> pquotrv = repairPrint(
    {.name = "pquotrv", .caption = "估價單列印視窗", .rows = estimateSlip, .layouts = {"rpquotrv"}},
    repairEstimates, rv::qrvitem, "估價單號");

} // namespace

// The reports are registered by reference to constants of this file, under the names by which
// other screens open them.
WORKSHOP_SCREENS(repair_repair_prints)
{
    registry.declare(poutrv, poutpay, pquotrv);
}

} // namespace workshop
