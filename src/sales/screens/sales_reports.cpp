// The detail lists of quotations, sales, sales returns, a salesperson's sales and a part's sales, which the
// trading desktop's script opens.
#include "sales/rules/sales_reports.h"
#include "framework/registry.h"
#include "reports/screens/range_report.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/quotations.h"
#include "schema/trade/sales.h"

namespace workshop {
namespace {

// Box for the customer range, shared by the detail lists that offer one. It edits the caller's
// criteria in place, so these must live as long as the form does.
Element customers(SalesDetailCriteria& criteria)
{
    return range(criteria.customers, "客戶代號 從", "seekctm", st::ctm.ctmno);
}

// The counterpart for parts, likewise bound to the caller's criteria.
Element parts(SalesDetailCriteria& criteria)
{
    return range(criteria.parts, "貨品代號 從", "seekgood", st::goods.goodno);
}

// Common start of the five detail lists. The date column passed in decides which documents bound
// the period: quotations, sales slips or returns. Customers and parts are set even for lists that
// show no box for them, such as pdayos, so those ranges stay at their starting values.
SalesDetailCriteria startOf(const Installation& installation, const Day& date)
{
    return {.period = Range<Date>::of(installation.store, date),
            .customers = Range<QString>::of(installation.store, st::ctm.ctmno),
            .parts = Range<QString>::of(installation.store, st::goods.goodno)};
}

// Gets no settings, unlike the sales lists below, so quotationHistory must not count on
// criteria.settings being filled in.
const RangeReport<SalesDetailCriteria> pdayqc{
    .name = "pdayqc",
    .caption = "客戶歷史報價明細列印",
    .start = [](const Installation& installation) { return startOf(installation, st::quot.datadate); },
    .boxes = [](SalesDetailCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件", range(criteria.period, "報價期間 從"), parts(criteria), customers(criteria)};
    },
    .empty = "",
    .rows = quotationHistory,
    .layouts = {"rpdayqc"},
    .relations = {{st::goods.goodno, quotationDetailLine.goodno}},
};

// The order box changes the criteria that salesDetail receives; the layout stays the same. There
// is no box for parts, so their range remains the one from startOf.
const RangeReport<SalesDetailCriteria> pdayoc{
    .name = "pdayoc",
    .caption = "客戶銷貨明細列印",
    .start = [](const Installation& installation) { return startOf(installation, st::outp.tradedate); },
    .fromSettings = [](SalesDetailCriteria& criteria,
                       const Settings& settings) { criteria.settings = &settings; },
    .boxes = [](SalesDetailCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件", range(criteria.period, "銷貨期間 從"), customers(criteria),
                     field(criteria.order, "排序方式").options({"依日期", "依客戶"})};
    },
    .empty = "",
    .rows = salesDetail,
    .layouts = {"rpdayoc"},
    .relations = {{st::goods.goodno, salesDetailLine.goodno}, {st::ctm.ctmno, salesDetailLine.ctmno}},
};

// Bounds the period by the dates of the returns, not of the sales. Its rows share the line type
// salesDetailLine with the sales lists, so a change to that type touches this list too.
const RangeReport<SalesDetailCriteria> pdayob{
    .name = "pdayob",
    .caption = "期間銷退資料列印",
    .start = [](const Installation& installation) { return startOf(installation, st::outback.tradedate); },
    .boxes = [](SalesDetailCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件", range(criteria.period, "銷退期間 從"), customers(criteria), parts(criteria)};
    },
    .empty = "",
    .rows = salesReturnDetail,
    .layouts = {"rpdayob"},
    .relations = {{st::goods.goodno, salesDetailLine.goodno}, {st::ctm.ctmno, salesDetailLine.ctmno}},
};

// Asks for one salesperson instead of a range, so the customer and part ranges from startOf go
// unchanged into salespersonDetail.
const RangeReport<SalesDetailCriteria> pdayos{
    .name = "pdayos",
    .caption = "業務銷貨明細列印",
    .start = [](const Installation& installation) { return startOf(installation, st::outp.tradedate); },
    .fromSettings = [](SalesDetailCriteria& criteria,
                       const Settings& settings) { criteria.settings = &settings; },
    .boxes = [](SalesDetailCriteria& criteria, const Installation& installation) -> Element {
        return Group{"列印條件", range(criteria.period, "銷貨期間 從"),
                     field(criteria.salesno, "業務代號")
                         .lookup("seeksales", st::sales.salesno)
                         .chars(10)
                         .then(shown("業務名稱", [&installation, &criteria] {
                                   // Looked up from the code now in the criteria, so the name
                                   // follows what is typed. The function holds references to both
                                   // the installation and the criteria, which must outlive the
                                   // boxes; that matters all the more as this report is modeless.
                                   return installation.store.lookUp(st::sales.salesname, st::sales.salesno,
                                                                    criteria.salesno);
                               }).like(st::sales.salesname))};
    },
    .empty = "S無資料",
    .rows = salespersonDetail,
    .layouts = {"rpdayos"},
    .relations = {{st::goods.goodno, salesDetailLine.goodno},
                  {st::ctm.ctmno, salesDetailLine.ctmno},
                  {st::sales.salesno, salesDetailLine.salesno}},
    .modeless = true,
};

// The only detail list here that also takes a note on the part; the note is a plain text
// criterion, and partSalesDetail decides what it does with it.
const RangeReport<SalesDetailCriteria> pdayog{
    .name = "pdayog",
    .caption = "貨品銷貨明細列印",
    .start = [](const Installation& installation) { return startOf(installation, st::outp.tradedate); },
    .fromSettings = [](SalesDetailCriteria& criteria,
                       const Settings& settings) { criteria.settings = &settings; },
    .boxes = [](SalesDetailCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件", range(criteria.period, "銷貨期間 從"), customers(criteria), parts(criteria),
                     field(criteria.note, "貨品備註").chars(30).width(30)};
    },
    .empty = "",
    .rows = partSalesDetail,
    .layouts = {"rpdayog"},
    .relations = {{st::goods.goodno, salesDetailLine.goodno}, {st::ctm.ctmno, salesDetailLine.ctmno}},
};

// Common start of the delivery list and the picking sheets. The warehouse range begins with an
// empty code, and only its upper end is taken from the stock table. Sender, salesperson and
// summary are left at their defaults.
DeliveryCriteria deliveryStart(const Installation& installation)
{
    return {.period = Range<Date>::of(installation.store, st::outp.tradedate),
            .customers = Range<QString>::of(installation.store, st::ctm.ctmno),
            .warehouses = {QString(), Range<QString>::of(installation.store, st::stock.stno).xendno}};
}

// Produces its output through runs rather than rows, with deliveryLists doing the work. It offers
// no warehouse box, so the range from deliveryStart applies unchanged.
const RangeReport<DeliveryCriteria> pdsender{
    .name = "pdsender",
    .caption = "送貨人員送貨明細表列印",
    .start = deliveryStart,
    .fromSettings = [](DeliveryCriteria& criteria,
                       const Settings& settings) { criteria.settings = &settings; },
    .boxes = [](DeliveryCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件", range(criteria.period, "銷貨期間 從"),
                     field(criteria.sender, "送貨人員").chars(10).suffix("(空白表示全部)"),
                     range(criteria.customers, "客戶代號 從", "seekctm", st::ctm.ctmno),
                     field(criteria.summary, "總計表").tick()};
    },
    .runs = deliveryLists,
    .layouts = {"rpdsender", "rpdsendert"},
    .chosenLayout = [](const DeliveryCriteria& criteria) { return criteria.summary ? 1 : 0; },
    .layoutVariable = "lcRptname",
    .modeless = true,
};

// Shares its criteria type with pdsender but offers warehouse and salesperson in place of the
// summary tick. It gets no settings, so pickingSheets must do without criteria.settings.
const RangeReport<DeliveryCriteria> pdayoc2{
    .name = "pdayoc2",
    .caption = "每日銷貨檢貨報表列印",
    .start = deliveryStart,
    .boxes = [](DeliveryCriteria& criteria, const Installation&) -> Element {
        // As the notes tell the user, a blank salesperson or sender stands for everybody, so
        // pickingSheets has to treat a blank as no condition.
        return Group{
            "列印條件",
            range(criteria.period, "銷貨期間 從"),
            range(criteria.customers, "客戶代號 從", "seekctm", st::ctm.ctmno),
            range(criteria.warehouses, "庫別代號 從", "seekstock", st::stock.stno),
            Across{field(criteria.salesno, "業務代號").choices(st::sales.salesno, st::sales.salesname),
                   note("(空白表示全部)")},
            Across{field(criteria.sender, "送貨人員").chars(10), note("(空白表示全部)")}};
    },
    .runs = pickingSheets,
    .layouts = {"rpdayoc2"},
    .layoutVariable = "lcPtype",
};

// The tick for costs picks the layout: set, it gives index 1, rpdcgpro2, otherwise 0, rpdcgpro.
// The two have to stay in that order.
const RangeReport<SalesTotalsCriteria> pdcgpro{
    .name = "pdcgpro",
    .caption = "期間銷貨總計報表",
    .start =
        [](const Installation& installation) {
            // The settings pointer is not set here but in fromSettings below. The fields must be
            // named in the order the criteria type declares them, as C++ demands of designated
            // initialisers.
            return SalesTotalsCriteria{
                .period = Range<Date>::of(installation.store, st::outp.tradedate),
                .customers = Range<QString>::of(installation.store, st::ctm.ctmno),
                .parts = Range<QString>::of(installation.store, st::goods.goodno),
                .warehouses = {QString(), Range<QString>::of(installation.store, st::stock.stno).xendno}};
        },
    .fromSettings = [](SalesTotalsCriteria& criteria,
                       const Settings& settings) { criteria.settings = &settings; },
    .boxes = [](SalesTotalsCriteria& criteria, const Installation&) -> Element {
        // Both ticks write into the criteria: the one for returns is left to salesTotals, while
        // the one for costs is read again by chosenLayout.
        return Group{
            "列印條件",
            range(criteria.period, "銷貨期間 從"),
            range(criteria.customers, "客戶代號 從", "seekctm", st::ctm.ctmno),
            range(criteria.parts, "貨品代號 從", "seekgood", st::goods.goodno),
            range(criteria.warehouses, "庫別代號 從", "seekstock", st::stock.stno),
            Across{field(criteria.withReturns, "含退貨").tick(), field(criteria.atCost, "印成本").tick()}};
    },
    .runs = salesTotals,
    .layouts = {"rpdcgpro", "rpdcgpro2"},
    .chosenLayout = [](const SalesTotalsCriteria& criteria) { return criteria.atCost ? 1 : 0; },
    .costs = {"cost"},
    .modeless = false,
};

} // namespace

WORKSHOP_SCREENS(sales_sales_reports)
{
    // Nothing outside this file can name these reports directly, so one that is left out of this
    // list cannot be opened.
    registry.declare(pdayqc, pdayoc, pdayob, pdayos, pdayog, pdsender, pdayoc2, pdcgpro);
}

} // namespace workshop
