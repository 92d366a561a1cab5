/*
 * Checks how RangeReport turns criteria into a Report with its rows, layout, variables and cost
 * fields, and when it refuses instead.
 */
#include "reports/screens/range_report.h"

#include "parts/rules/stock_lists.h"
#include "schema/trade/parts.h"
#include "support/installation_test.h"

namespace workshop {
namespace {

using namespace testing;

struct RangeReports : InstallationTest {};

TEST_F(RangeReports, TheReportTakesTheChosenLayoutTheCriteriasVariablesAndRefusesOnlyWhenNothingIsFound)
{
    add(st::goods, {{st::goods.goodno, "F1"}, {st::goods.cost, 9}});
    // chosenLayout gives an index into layouts: LargePack yields 1 and thus "rpgqty2", the other
    // levels 0.
    const RangeReport<StockListCriteria> stock{
        .rows = stockList,
        .layouts = {"rpgqty", "rpgqty2"},
        .chosenLayout =
            [](const StockListCriteria& criteria) { return criteria.level == UnitLevel::LargePack ? 1 : 0; },
        .layoutVariable = "lcPtype",
        .costs = {"cost"},
    };
    // F1 is found but left out of the rows, so no refusal comes, and its cost of 9 still reaches
    // nTotcost.
    const Report report = stock.report(store, {.parts = {"F1", "F1"}, .printsZero = YesOrNo::No});
    EXPECT_EQ(report.layout, "rpgqty");
    EXPECT_TRUE(report.rows.isEmpty()); // left out, so the empty list prints
    EXPECT_EQ(report.variables.at("nTotcost"), Value(9_d));
    EXPECT_EQ(report.variables.at("xBeginno"), Value("F1"));
    EXPECT_EQ(report.variables.at("lcPtype"), Value("rpgqty"));
    EXPECT_THAT(report.costs, ElementsAre("cost"));
    EXPECT_EQ(stock.report(store, {.parts = {"F1", "F1"}, .level = UnitLevel::LargePack}).layout, "rpgqty2");

    try {
        stock.report(store, {.parts = {"F2", "F3"}});
        ADD_FAILURE() << "nothing found, yet a report";
    } catch (const Refusal& refusal) {
        EXPECT_EQ(refusal.message(), "W無此資料");
    }
    // The copy differs in its empty member alone, and the range that was refused above now gives a
    // report without rows.
    RangeReport<StockListCriteria> printsEmpty = stock;
    printsEmpty.empty = "";
    EXPECT_TRUE(printsEmpty.report(store, {.parts = {"F2", "F3"}}).rows.isEmpty());
}

} // namespace
} // namespace workshop
