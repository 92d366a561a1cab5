// The repair estimate: what a repair would cost. An order can later be filled from it.
#include "framework/registry.h"
#include "repair/rules/estimate.h"
#include "repair/screens/history_window.h"
#include "repair/screens/repair_screen.h"

namespace workshop {
namespace {

// Inside the class below, plain quotrv means the class itself, so the table goes by this name.
const auto& estimate = rv::quotrv;

// RepairScreen does the work; this class only hands it the estimate's document kind, its functions
// for saving, deleting and looking up, and the layout.
class quotrv : public RepairScreen {
public:
    // The document and the kind both come from repairEstimates and must stay in step with
    // saveEstimate and deleteEstimate. Designated initializers have to follow the order in which
    // the members are declared.
    explicit quotrv(const Opening& opening)
        : RepairScreen(opening,
                       {.caption = "車輛估價管理系統",
                        .kind = repairEstimates.document,
                        .save = saveEstimate,
                        .remove = deleteEstimate,
                        .search = "quotrvsfmt",
                        .browse = "lookquotrvbrs",
                        .print = "pquotrv",
                        .help = "CH13",
                        .logsButtons = false,
                        .asksLikeMasterForm = true},
                       repairEstimates,
                       {.remark = quotrvrem, .cost = getqrvcost, .earlierPrices = lookqrvprice})
    {
        // The history button calls plate() when it is pressed, so it uses the plate then on the
        // screen. showHistory() returns nothing, so no number is carried back into the estimate.
        layOut({
            .identity = Group{"估價", numberBox("估價單號", "seekquotrv"), dateBox("估價日期"),
                              field(estimate.intime, "估價時間").phrases()},
            .besideTotals = Group{"", field(estimate.remark, "備註").memo().chinese()},
            .buttons = {vehicleButton("車籍資料"), ownerButton("車主資料"),
                        button("維修歷史", [this] { showHistory(*this, plate()); }).icon("history").key('H')},
        });
    }
};

} // namespace

WORKSHOP_SCREENS(repair_estimate_screen)
{
    registry.add<quotrv>("quotrv", RightsKey{10, 26});
}

} // namespace workshop
