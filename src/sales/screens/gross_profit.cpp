// The gross-profit analyses of sales: per part, and ranked per customer and per salesperson.
#include "sales/rules/gross_profit.h"
#include "framework/registry.h"
#include "reports/screens/range_report.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/sales.h"

namespace workshop {
namespace {

/// A user who may not see costs sees the sales alone.
const QStringList profitCosts{"saleprice2", "cost", "pqty1", "pqty2", "pqty4", "nTotcost", "nTotprof"};

// Shared fromSettings step of the three reports here. It works for criteria types whose settings
// member is a pointer to Settings, and it writes no other field, so the ranges chosen by the start
// step stay as they are.
template <class Criteria>
void useSettings(Criteria& criteria, const Settings& settings)
{
    // Only the address is kept, not a copy, so the Settings object has to outlive the criteria
    // that point to it.
    criteria.settings = &settings;
}

// Common start of the two ranked reports. The caller names the code column that bounds the
// parties, customer codes for pctmtotc and salesperson codes for psaltot1, while the period is
// always bounded by the sales date. Fields not set here, such as the ranking, keep the defaults of
// the criteria type.
template <class Criteria>
Criteria rankedStart(const Installation& installation, const Code& parties)
{
    Criteria criteria;
    criteria.parties = Range<QString>::of(installation.store, parties);
    criteria.period = Range<Date>::of(installation.store, st::outp.tradedate);
    return criteria;
}

// Takes the ranked criteria by reference, so the box writes into the caller's object and one
// helper serves both the customer and the salesperson report.
Element ranking(RankedProfitCriteria& criteria)
{
    return field(criteria.ranking, "資料排名").options({"依銷售利潤", "依毛利率"});
}

// Unranked, so it builds its criteria itself instead of going through rankedStart. It is
// initialised from profitCosts, as are the two reports below; objects at namespace scope are
// initialised in the order they stand in a file, so that list has to stay above them.
const RangeReport<PartProfitCriteria> pprofit{
    .name = "pprofit",
    .caption = "鎖貨毛利分析表列印",
    .start =
        [](const Installation& installation) {
            return PartProfitCriteria{.parts = Range<QString>::of(installation.store, st::goods.goodno),
                                      .period = Range<Date>::of(installation.store, st::outp.tradedate)};
        },
    .fromSettings = useSettings<PartProfitCriteria>,
    .boxes = [](PartProfitCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件", range(criteria.parts, "貨品代號 從", "seekgood", st::goods.goodno),
                     range(criteria.period, "銷售期間 從")};
    },
    .rows = partProfit,
    .layouts = {"rpprofit"},
    .relations = {{st::goods.goodno, profitRow.goodno}},
    .costs = profitCosts,
};

// Has a single layout and therefore no chosenLayout; the ranking changes the criteria that
// customerProfit gets, not the form that is printed.
const RangeReport<CustomerProfitCriteria> pctmtotc{
    .name = "pctmtotc",
    .caption = "客戶毛利總計分析表",
    .start =
        [](const Installation& installation) {
            return rankedStart<CustomerProfitCriteria>(installation, st::ctm.ctmno);
        },
    .fromSettings = useSettings<CustomerProfitCriteria>,
    .boxes = [](CustomerProfitCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件", range(criteria.parties, "客戶代號 從", "seekctm", st::ctm.ctmno),
                     range(criteria.period, "鎖售期間 從"), ranking(criteria)};
    },
    .rows = customerProfit,
    .layouts = {"rpctmtotc"},
    .layoutVariable = "lcPtype",
    .relations = {{st::ctm.ctmno, profitRow.ctmno}},
    .costs = profitCosts,
};

const RangeReport<SalespersonProfitCriteria> psaltot1{
    .name = "psaltot1",
    .caption = "業務銷售利潤統計表",
    .start =
        [](const Installation& installation) {
            return rankedStart<SalespersonProfitCriteria>(installation, st::sales.salesno);
        },
    .fromSettings = useSettings<SalespersonProfitCriteria>,
    .boxes = [](SalespersonProfitCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件",
                     range(criteria.parties, "業務代號 從", "seeksales", st::sales.salesno),
                     range(criteria.period, "銷售期間 從"),
                     ranking(criteria),
                     field(criteria.costs, "報表格式").options({"顯示成本", "不顯示成本"}),
                     field(criteria.withReturns, "含退貨").tick()};
    },
    .rows = salespersonProfit,
    .layouts = {"rpsaltot1", "rpsaltot2"},
    .chosenLayout =
        [](const SalespersonProfitCriteria& criteria) {
            // The result is an index into the layouts above: hidden costs give 1, which is
            // rpsaltot2, and otherwise 0 gives rpsaltot1. Reordering the layouts means changing
            // this line too.
            return criteria.costs == ProfitCosts::Hidden ? 1 : 0;
        },
    .layoutVariable = "lcPtype",
    .relations = {{st::sales.salesno, profitRow.salesno}},
    .costs = profitCosts,
};

} // namespace

WORKSHOP_SCREENS(sales_gross_profit)
{
    // The reports are local to this file, so other code reaches them through the registry. A
    // report added above has to be listed here as well.
    registry.declare(pprofit, pctmtotc, psaltot1);
}

} // namespace workshop
