// The reports over stock movements: one part's card, and the summary of a period.
#include "framework/registry.h"

#include "parts/rules/movement_reports.h"
#include "parts/screens/part_report.h"
#include "reports/screens/range_report.h"

namespace workshop {
namespace {

using st::goods;

// Both layouts print the same rows, and the price box picks one by its place in the list: unticked
// gives 0, `rpgio`; ticked gives 1, `rpgio2`. The fields under costs include `saleprice`, so that
// purchase prices are covered too.
const RangeReport<MovementCardCriteria> pgio{
    .name = "pgio",
    .caption = "貨品進出狀況列印",
    .rightsKey = RightsKey{9, 3},
    .start =
        [](const Installation& installation) {
            // Both ends of the period start at the working day, so the first run covers one day.
            return MovementCardCriteria{.period = {installation.today, installation.today}};
        },
    .boxes = [](MovementCardCriteria& criteria, const Installation& installation) -> Element {
        // Reads the code through the reference at each call, so the name follows what is typed.
        // The criteria and the installation must outlive the box.
        const auto name = [&criteria, &installation] {
            return installation.store.lookUp(goods.goodname, goods.goodno, criteria.goodno);
        };
        return Group{
            "列印條件",
            field(criteria.goodno, "貨品代號").like(goods.goodno).lookup("seekgood", goods.goodno),
            shown("貨品名稱", name).like(goods.goodname),
            range(criteria.period, "查詢期間 從"),
            field(criteria.stno, "庫        別")
                .like(st::stock.stno)
                .choices(st::stock.stno, st::stock.stname)
                .suffix("(空白表全部)"),
            field(criteria.showsPrice, "列印金額"),
        };
    },
    .rows = movementCard,
    .layouts = {"rpgio", "rpgio2"},
    .chosenLayout = [](const MovementCardCriteria& criteria) { return criteria.showsPrice ? 1 : 0; },
    .costs = {"priceb", "saleprice", "cost"}, // on a purchase, `saleprice` is what was paid
    .sample = sampleCard,
    .modeless = true,
};

/// With the ROC calendar the month of the working day, else the working day alone.
Range<Date> firstPeriod(const Installation& installation)
{
    const Date today = installation.today;
    // Only the ROC calendar goes on to the whole month; other date formats return here with a
    // single day.
    if (installation.dateFormat() != DateFormat::Roc)
        return {today, today};
    // The last day is found by going one month on and one day back, which handles month lengths
    // and leap years. For 15 February 2024 the first is 1 February, a month later is 1 March, and
    // the day before is 29 February.
    const Date first(today.year(), today.month(), 1);
    return {first, first.addMonths(1).addDays(-1)};
}

// The rows come from movementSummary, and the relation ties their part number to the parts master.
// With a single layout there is nothing to choose, so no chosenLayout is given.
const RangeReport<MovementSummaryCriteria> pmonthg{
    .name = "pmonthg",
    .caption = "貨品存貨進銷存明細表",
    .start =
        [](const Installation& installation) {
            // The parts start with a range taken from the store, the period with the one from
            // firstPeriod.
            return MovementSummaryCriteria{.period = firstPeriod(installation),
                                           .parts = Range<QString>::of(installation.store, goods.goodno)};
        },
    .boxes = [](MovementSummaryCriteria& criteria, const Installation&) -> Element {
        return Group{
            "列印條件",
            range(criteria.period, "本期期間 從"),
            partRange(criteria.parts),
            field(criteria.omits, "結存為零").options({"顯示", "全部為零不顯示", " 本期結存為零不顯示"}),
        };
    },
    .empty = "",
    .rows = movementSummary,
    .layouts = {"rpmonthg"},
    .relations = {{goods.goodno, summaryLine.goodno}},
    .costs = partCostFields(),
};

} // namespace

WORKSHOP_SCREENS(parts_movement_reports)
{
    // The two constants carry everything about their windows, so declaring them is enough and no
    // screen class is needed.
    registry.declare(pgio, pmonthg);
}

} // namespace workshop
