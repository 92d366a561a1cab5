// The period repair reports: orders, the orders of a vehicle, order lines with department totals and
// estimates; and the analyses: gross profit, staff performance and totals, costs per vehicle, year by month.
#include "repair/rules/repair_reports.h"
#include "common/options/general.h"
#include "framework/registry.h"
#include "repair/screens/vehicle_chooser.h"
#include "reports/screens/range_report.h"
#include "schema/repair/codes.h"
#include "schema/repair/orders.h"
#include "schema/repair/vehicles.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"

namespace workshop {
namespace {

using rv::outrv;

/// The plate box of the period reports, with the vehicle chooser beside it.
Element plateBox(RepairPeriodCriteria& criteria)
{
    return plateWithChooser(criteria.carno, {.tip = "按右鍵可查詢客戶資料"});
}

Element owners(RepairPeriodCriteria& criteria)
{
    // Binds the criteria's range directly, so what is typed here is what the row function
    // receives.
    return range(criteria.owners, "車主代號 從", "seekctm", st::ctm.ctmno);
}

/// Blank to the highest code: a blank start sets no lower bound.
Range<QString> upTo(const Reader& reader, const Field<QString>& code)
{
    // With codes running from A01 to C20, this gives a blank start and C20 as the end. Just the
    // upper end of the range on file is used.
    return {QString(), Range<QString>::of(reader, code).xendno};
}

const RangeReport<RepairPeriodCriteria> pdayrvo{
    .name = "pdayrvo",
    .caption = "期間維修明細表",
    .rightsKey = RightsKey{3, 3},
    .start =
        [](const Installation& installation) {
            // The owner range takes both its ends from the file, whereas the salespeople start
            // blank and so have no lower bound. The order dates on file set the period. The
            // remaining criteria keep their defaults until the user fills them in.
            return RepairPeriodCriteria{.period = Range<Date>::of(installation.store, outrv.tradedate),
                                        .owners = Range<QString>::of(installation.store, st::ctm.ctmno),
                                        .salespeople = upTo(installation.store, st::sales.salesno)};
        },
    .boxes = [](RepairPeriodCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件",
                     range(criteria.period, "進廠期間 從"),
                     owners(criteria),
                     range(criteria.salespeople, "業務代號 從", "seeksales", st::sales.salesno),
                     Across{plateBox(criteria), field(criteria.previousPlate, "參考原始車號").tick()},
                     field(criteria.exit, "出廠狀態").options({"已出廠", "未出廠", "全部"})};
    },
    .empty = "S 查無資料",
    .rows = ordersOfPeriod,
    .layouts = {"rpdayrvo"},
    .relations = {{st::ctm.ctmno, outrv.ctmno}},
};

// Reports on one vehicle, so it asks for a plate instead of owner and staff ranges.
const RangeReport<RepairPeriodCriteria> pdayrvc{
    .name = "pdayrvc",
    .caption = "車輛期間維修明細表",
    .rightsKey = RightsKey{3, 4},
    .start =
        [](const Installation& installation) {
            // Owners and salespeople are left unset here, and the form has no boxes for them;
            // `ordersOfVehicle` gets the period and the plate to work with.
            return RepairPeriodCriteria{.period = Range<Date>::of(installation.store, outrv.tradedate)};
        },
    .boxes = [](RepairPeriodCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件", range(criteria.period, "進廠期間 從"),
                     field(criteria.carno, "車牌號碼").lookup("seekctmr", rv::ctmr.carno).chars(10)};
    },
    .empty = "S 查無資料",
    .rows = ordersOfVehicle,
    .layouts = {"rpdayrvc"},
    .relations = {{st::ctm.ctmno, outrv.ctmno}},
    .sample =
        [](const Reader& reader, RepairPeriodCriteria criteria) {
            // A report on one vehicle has nothing to list without a plate, so the sample takes the
            // highest plate found on the orders. The criteria arrive by value, and the changed
            // copy has to be returned.
            criteria.carno = Range<QString>::of(reader, outrv.carno).xendno;
            return criteria;
        },
};

// Completes a partly filled report with what the line reports share. Start, boxes, empty message,
// rows and relations are overwritten, so a caller sets just the rest: name, caption, rights,
// layouts and the hooks that choose between them.
RangeReport<RepairPeriodCriteria> lineReport(RangeReport<RepairPeriodCriteria> report)
{
    report.start = [](const Installation& installation) {
        return RepairPeriodCriteria{.period = Range<Date>::of(installation.store, outrv.tradedate),
                                    .owners = upTo(installation.store, st::ctm.ctmno),
                                    .parts = upTo(installation.store, st::goods.goodno)};
    };
    // Both line reports get the same boxes, including the tick for department totals. What the
    // tick does is left to the report: `pdayrvp` chooses its layout by it, and `pdeptfixt` sets it
    // back to false.
    report.boxes = [](RepairPeriodCriteria& criteria, const Installation&) -> Element {
        return Group{
            "列印條件",
            range(criteria.period, "進廠期間 從"),
            owners(criteria),
            range(criteria.parts, "零件代號 從", "seekgood", st::goods.goodno),
            Across{plateBox(criteria), field(criteria.previousPlate, "參考原始車號").tick()},
            Across{
                field(criteria.department, "維修部門").lookup("seekrvdept", rv::rvdept.rvdeptname).chars(10),
                field(criteria.departmentTotals, "部門總計").tick()}};
    };
    report.empty = "S 查無資料";
    report.rows = orderLinesOfPeriod;
    report.relations = {{st::goods.goodno, rv::orvitem.goodno}};
    return report;
}

// With the tick for department totals set, the index is 1 and the sheet is `rpdayrvp2`; without
// it, the index is 0 and the sheet is `rpdayrvp`. Both are filled from the same rows function, so
// the two layouts must keep this order.
const RangeReport<RepairPeriodCriteria> pdayrvp = lineReport({
    .name = "pdayrvp",
    .caption = "期間車輛零件維修明細表",
    .rightsKey = RightsKey{3, 5},
    .layouts = {"rpdayrvp", "rpdayrvp2"},
    .chosenLayout = [](const RepairPeriodCriteria& criteria) { return criteria.departmentTotals ? 1 : 0; },
    .layoutVariable = "cPtype",
});

/// Its tick is shown and not read: it always lists the lines.
const RangeReport<RepairPeriodCriteria> pdeptfixt = lineReport({
    .name = "pdeptfixt",
    .caption = "期間部門維修總計分析",
    .fromSettings = [](RepairPeriodCriteria& criteria,
                       const Settings&) { criteria.departmentTotals = false; },
    .layouts = {"rpdeptfixt"},
});

// The one report here about estimates: its dates, relation and rows come from `rv::quotrv` instead
// of the orders.
const RangeReport<RepairPeriodCriteria> pdayquotrv{
    .name = "pdayquotrv",
    .caption = "期間估價明細表",
    .rightsKey = RightsKey{10, 27},
    .start =
        [](const Installation& installation) {
            // The period starts with an empty date and ends at the last estimate on file, unlike
            // the order reports, whose starting date is also taken from the file.
            return RepairPeriodCriteria{
                .period = {Date(), Range<Date>::of(installation.store, rv::quotrv.tradedate).xendno},
                .owners = upTo(installation.store, st::ctm.ctmno)};
        },
    .boxes = [](RepairPeriodCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件", range(criteria.period, "估價期間 從"), owners(criteria),
                     Across{plateBox(criteria), field(criteria.previousPlate, "參考原始車號").tick()}};
    },
    .empty = "S 查無資料",
    .rows = estimatesOfPeriod,
    .layouts = {"rpdayquotrv"},
    .relations = {{st::ctm.ctmno, rv::quotrv.ctmno}},
};

// Carries two display settings over to the criteria, since the row functions are handed criteria
// and could not otherwise tell how many decimals to use or which calendar the dates follow.
void fromSettings(RepairPeriodCriteria& criteria, const Settings& settings)
{
    criteria.decimals = settings[option::amountDecimals].toInt();
    criteria.rocYears = settings[option::dateFormat] == DateFormat::Roc;
}

// Shared by the analyses, whose forms each show just some of these ranges. A range without a box
// cannot be changed in that window and keeps the value from here: in `psoutot`, for example, the
// owners stay at blank to the highest code. A new criterion with a starting value belongs here if
// several analyses need it.
RepairPeriodCriteria analysisStart(const Installation& installation)
{
    return RepairPeriodCriteria{.period = Range<Date>::of(installation.store, outrv.tradedate),
                                .owners = upTo(installation.store, st::ctm.ctmno),
                                .salespeople = upTo(installation.store, st::sales.salesno),
                                .parts = upTo(installation.store, st::goods.goodno)};
}

// Gross profit per order line. It names `cost` among its cost columns, and its relation follows
// the part number on the line.
const RangeReport<RepairPeriodCriteria> prvprofit{
    .name = "prvprofit",
    .caption = "期間維修毛利明細表",
    .rightsKey = RightsKey{3, 6},
    .start = analysisStart,
    .fromSettings = fromSettings,
    .boxes = [](RepairPeriodCriteria& criteria, const Installation&) -> Element {
        // An order number can be typed with the help of `seekoutrv`, or fetched through the window
        // `outrvsfmt`, which hands back the number typed or picked there. The salespeople and
        // parts set by `analysisStart` have no box in this form.
        return Group{
            "列印條件",
            boxWithChooser(criteria.tradeno,
                           field(criteria.tradeno, "進廠單號").lookup("seekoutrv", outrv.tradeno).chars(10),
                           "outrvsfmt", {.icon = "search", .refused = "NOSHOW"}),
            range(criteria.period, "進廠期間 從"), owners(criteria),
            plateWithChooser(criteria.carno, {.icon = "car"})};
    },
    .empty = "S 查無資料",
    .rows = profitLines,
    .layouts = {"rprvprofit"},
    .relations = {{st::goods.goodno, rv::orvitem.goodno}},
    .costs = {"cost"},
};

// The detail behind staff performance, line by line. Its staff range is matched with the relation
// on `rvsalesno`, the person named on the repair line, not the salesperson in the order's header.
const RangeReport<RepairPeriodCriteria> pdayrvs{
    .name = "pdayrvs",
    .caption = "員工期間業績明細",
    .rightsKey = RightsKey{3, 7},
    .start = analysisStart,
    .fromSettings = fromSettings,
    .boxes = [](RepairPeriodCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件",
                     range(criteria.period, "進廠期間 從"),
                     owners(criteria),
                     range(criteria.parts, "零件代號 從", "seekgood", st::goods.goodno),
                     range(criteria.salespeople, "員工代號 從", "seeksales", st::sales.salesno),
                     plateWithChooser(criteria.carno, {})};
    },
    .empty = "S 查無資料",
    .rows = staffLines,
    .layouts = {"rpdayrvs"},
    .relations = {{st::sales.salesno, rv::orvitem.rvsalesno}},
};

// The totals that go with `pdayrvs`, also related through `rvsalesno` on the line. Just the period
// and the staff range can be narrowed here.
const RangeReport<RepairPeriodCriteria> psoutot{
    .name = "psoutot",
    .caption = "員工維修業績統計表",
    .rightsKey = RightsKey{8, 4},
    .start = analysisStart,
    .fromSettings = fromSettings,
    .boxes = [](RepairPeriodCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件", range(criteria.period, "進廠期間 從"),
                     range(criteria.salespeople, "維修人員 從", "seeksales", st::sales.salesno)};
    },
    .empty = "S 查無資料",
    .rows = staffTotals,
    .layouts = {"rpsoutot"},
    .relations = {{st::sales.salesno, rv::orvitem.rvsalesno}},
};

// Totals per vehicle. The relation runs from the order's `ctmno` to the customer, so the sheet can
// show owner details next to the figures.
const RangeReport<RepairPeriodCriteria> pcarfixc{
    .name = "pcarfixc",
    .caption = "期間車輛維修費用統計表",
    .rightsKey = RightsKey{8, 5},
    .start = analysisStart,
    .fromSettings = fromSettings,
    .boxes = [](RepairPeriodCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件", range(criteria.period, "進廠期間 從"), owners(criteria),
                     range(criteria.salespeople, "業務代號 從", "seeksales", st::sales.salesno)};
    },
    .empty = "S 查無資料",
    .rows = vehicleCosts,
    .layouts = {"rpcarfixc"},
    .relations = {{st::ctm.ctmno, outrv.ctmno}},
};

// Works by calendar year: the form asks for a year and does not show the period that
// `analysisStart` has filled in.
const RangeReport<RepairPeriodCriteria> pwyear{
    .name = "pwyear",
    .caption = "年度月份營運分析報表",
    .rightsKey = RightsKey{8, 6},
    .start =
        [](const Installation& installation) {
            RepairPeriodCriteria criteria = analysisStart(installation);
            const int year = installation.today.year();
            // The year box starts in the calendar that the installation uses: 2024 becomes 113
            // under the Roc format (2024 - 1911) and stays 2024 otherwise. `fromSettings` reads
            // the same option into `rocYears`, so both must follow it together, or the typed year
            // would be taken in the wrong calendar.
            criteria.year = QString::number(
                installation.settings[option::dateFormat] == DateFormat::Roc ? year - 1911 : year);
            return criteria;
        },
    .fromSettings = fromSettings,
    .boxes = [](RepairPeriodCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件", field(criteria.year, "年　　度").width(6).chars(4), owners(criteria),
                     range(criteria.salespeople, "業務代號 從", "seeksales", st::sales.salesno)};
    },
    .empty = "",
    .rows = yearByMonth,
    .layouts = {"rpwyear"},
    .costs = {"amtcost"},
};

} // namespace

// A report defined above can be opened by name once it is in this list, so a new one has to be
// added here as well.
WORKSHOP_SCREENS(repair_repair_reports)
{
    registry.declare(pdayrvo, pdayrvc, pdayrvp, pdeptfixt, pdayquotrv, prvprofit, pdayrvs, psoutot, pcarfixc,
                     pwyear);
}

} // namespace workshop
