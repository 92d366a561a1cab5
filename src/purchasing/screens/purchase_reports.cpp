// The period reports of purchases and returns.
#include "purchasing/rules/purchase_reports.h"
#include "common/options/general.h"
#include "framework/registry.h"
#include "reports/screens/range_report.h"
#include "schema/trade/parts.h"
#include "schema/trade/purchases.h"
#include "schema/trade/suppliers.h"

namespace workshop {
namespace {

using Criteria = PurchaseReportCriteria;

/// The criteria as a report opens: every supplier, every part, and the dates of `header`'s documents.
std::function<Criteria(const Installation&)> startingOn(const SupplierHeader& header)
{
    // The table is captured by reference and read when a report opens, not when it is declared, so
    // `header` must outlive the report, and the dates reflect what is on file at that moment.
    return [&header](const Installation& installation) {
        // `withReturns` and `decimals` keep their defaults, false and 0, until a box or
        // takeDecimals sets them.
        return Criteria{.period = Range<Date>::of(installation.store, header.tradedate),
                        .suppliers = Range<QString>::of(installation.store, st::sup.supno),
                        .parts = Range<QString>::of(installation.store, st::goods.goodno)};
    };
}

Input suppliers(Criteria& criteria)
{
    return range(criteria.suppliers, "廠商代號 從", "seeksup", st::sup.supno);
}

Input parts(Criteria& criteria)
{
    return range(criteria.parts, "貨品代號 從", "seekgood", st::goods.goodno);
}

void takeDecimals(Criteria& criteria, const Settings& settings)
{
    // Only ptdayi uses this, because purchaseTotals is the one function here that rounds.
    criteria.decimals = settings[option::amountDecimals].toInt();
}

// Offers no box for parts, in keeping with purchasesBySlip, which does not filter by them.
const RangeReport<Criteria> pdayia{
    .name = "pdayia",
    .caption = "期間進貨資料列印",
    .rightsKey = RightsKey{5, 3},
    .start = startingOn(st::inp),
    .boxes = [](Criteria& criteria, const Installation&) -> Element {
        return Group{"列印條件", range(criteria.period, "進貨期間 從"), suppliers(criteria)};
    },
    .empty = "",
    .rows = purchasesBySlip,
    .layouts = {"rpdayia"},
    .relations = {{st::goods.goodno, purchaseReportLine.goodno}},
};

// Each line repeats its slip's whole tax, so a layout must not add that column up: a slip of three
// lines with tax 50 would count as 150.
const RangeReport<Criteria> pdayig{
    .name = "pdayig",
    .caption = "貨品進貨明細列印",
    .rightsKey = RightsKey{5, 4},
    .start = startingOn(st::inp),
    .boxes = [](Criteria& criteria, const Installation&) -> Element {
        return Group{"列印條件", range(criteria.period, "進貨期間 從"), suppliers(criteria), parts(criteria)};
    },
    .empty = "",
    .rows = purchasesByPart,
    .layouts = {"rpdayig"},
    .relations = {{st::sup.supno, purchaseReportLine.supno}, {st::goods.goodno, purchaseReportLine.goodno}},
};

// Opens on the dates of the returns, not of the purchases. With the parts narrowed, a slip's tax
// stands on the last of its lines that are still listed.
const RangeReport<Criteria> pdayib{
    .name = "pdayib",
    .caption = "期間進貨退出資料列印",
    .rightsKey = RightsKey{5, 5},
    .start = startingOn(st::inpback),
    .boxes = [](Criteria& criteria, const Installation&) -> Element {
        return Group{"列印條件", suppliers(criteria), parts(criteria), range(criteria.period, "進退期間 從")};
    },
    .empty = "s 查無資料",
    .rows = returnsBySlip,
    .layouts = {"rpdayib"},
    .relations = {{st::goods.goodno, purchaseReportLine.goodno}},
};

// Without takeDecimals, `decimals` would stay 0 and each line's amount would be rounded to a whole
// number before it is added.
const RangeReport<Criteria> ptdayi{
    .name = "ptdayi",
    .caption = "期間進貨總計報表",
    .rightsKey = RightsKey{8, 1},
    .start = startingOn(st::inp),
    .fromSettings = takeDecimals,
    .boxes = [](Criteria& criteria, const Installation&) -> Element {
        // The tick starts off, so the totals are of purchases alone until the user sets it.
        return Group{"列印條件", suppliers(criteria), parts(criteria), range(criteria.period, "查詢期間 從"),
                     field(criteria.withReturns, "含退貨").tick()};
    },
    .empty = "S無資料",
    .rows = purchaseTotals,
    .layouts = {"rptdayi"},
};

} // namespace

WORKSHOP_SCREENS(purchasing_purchase_reports)
{
    // A report that is defined above but left out here is never declared to the registry.
    registry.declare(pdayia, pdayig, pdayib, ptdayi);
}

} // namespace workshop
