// The list of vehicles, and their cards.
#include "framework/registry.h"
#include "masters/rules/vehicle_list.h"
#include "reports/screens/range_report.h"
#include "schema/repair/vehicles.h"

namespace workshop {
namespace {

const auto& car = rv::ctmr;

// One set of criteria runs through the whole report: `start` makes it, the boxes change it, and
// the rows are drawn from it. The tick box for cards also picks the layout: unticked gives 0,
// which is rpctmr, and ticked gives 1, rpctmr1, so the order of the layouts must stay.
const RangeReport<VehicleListCriteria> pctmr{
    .name = "pctmr",
    .caption = "車輛車藉資料列印",
    .start =
        [](const Installation& installation) {
            return VehicleListCriteria{.plates = Range<QString>::of(installation.store, car.carno)};
        },
    .boxes = [](VehicleListCriteria& criteria, const Installation&) -> Element {
        return Group{
            "列印條件",
            range(criteria.plates, "車牌號碼 從", "seekctmr", car.carno),
            field(criteria.owner, "車主名稱").like(car.ctmname).chinese(),
            field(criteria.cards, "印車藉卡"),
        };
    },
    .empty = "",
    .rows = vehicleList,
    .layouts = {"rpctmr", "rpctmr1"},
    .chosenLayout = [](const VehicleListCriteria& criteria) { return criteria.cards ? 1 : 0; },
};

} // namespace

WORKSHOP_SCREENS(masters_vehicle_print)
{
    registry.declare(pctmr);
}

} // namespace workshop
