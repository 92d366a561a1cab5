// The customers' statements of sales and of repair orders, by lines and by documents, and the receivables
// summaries and lists.
#include "accounts/rules/payables_summary.h"
#include "accounts/rules/receivable_reports.h"
#include "accounts/rules/statement_run.h"
#include "common/options/general.h"
#include "common/options/trade.h"
#include "documents/rules/billing_month.h"
#include "framework/registry.h"
#include "reports/screens/range_report.h"
#include "schema/repair/orders.h"
#include "schema/repair/receipts.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/sales.h"

namespace workshop {
namespace {

/// What the customers' statements share: the month of the working date, every customer, one statement each.
RangeReport<StatementCriteria> statementReport(RangeReport<StatementCriteria> report)
{
    // The assignments below replace whatever the caller put in these members, so a report built
    // through this helper sets only what sets it apart: name, caption, rights, rows, layouts,
    // relations. The report comes in by value and is handed back, which lets the constants below
    // be built in one expression.
    report.start = [](const Installation& installation) {
        // The month is worked out with 31 as second argument, as in ptctmde1 and the envelopes, so
        // those screens open on the same month. The repair reports and ptctmde pass 0. The
        // customers open on the whole range found in the customer table, from first to last
        // number.
        return StatementCriteria{.month = getdebtm(installation.settings, 31, installation.today),
                                 .parties = Range<QString>::of(installation.store, st::ctm.ctmno)};
    };
    // The option is kept as the text "1" or "0" because the criteria carry it as a string;
    // ptctmde1 keeps the same option as a plain flag. The repair statements and pctmded repeat
    // these two lines, so a change to one belongs in all three.
    report.fromSettings = [](StatementCriteria& criteria, const Settings& settings) {
        criteria.decimals = settings[option::amountDecimals].toInt();
        criteria.setting = settings[option::statementsListSettled] ? "1" : "0";
    };
    // The boxes are bound to the members of the criteria passed by reference, so what the user
    // types is what the rows are later selected by. They must not be built over a copy.
    report.boxes = [](StatementCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件", field(criteria.month, "對帳月份").width(10).chars(10),
                     range(criteria.parties, "客戶代號 從", "seekctm", st::ctm.ctmno), note("(F4中斷查詢)")};
    };
    // The name of this variable differs between reports: pctmded uses cReport and pdaycic lcPform.
    // It belongs to the layouts, so check it when a report takes over another report's layout.
    report.layoutVariable = "lcPtype";
    // The latest month that has sales, where the month of the working date has none.
    report.sample = [](const Reader& reader, StatementCriteria criteria) {
        // A sample takes the upper end of the months found in the sales, whatever month the
        // criteria held, and trims it of padding. The criteria are a copy, so the month in the
        // user's box stays as it was; the range of customers is passed on unchanged.
        criteria.month = QString(Range<QString>::of(reader, st::outp.monthsec).xendno).trimmed();
        return criteria;
    };
    return report;
}

// Prints the statements by lines. The relation finds the part of a line by its part number, which
// is why pctmde3, which prints by documents, has none. The clearing of repeated document amounts
// is hooked to the export alone, so the rows that customerLineStatements yields for printing keep
// them.
const RangeReport<StatementCriteria> pctmde = statementReport({
    .name = "pctmde",
    .caption = "客戶對帳單明細查詢列印",
    .rightsKey = RightsKey{1, 4},
    .runs = customerLineStatements,
    .layouts = {"rpctmdel"},
    .relations = {{st::goods.goodno, customerStatementLine.goodno}},
    .forExport = clearRepeatedDocumentAmounts,
});

// Shares start values, boxes and sample month with pctmde and differs in its rows, which come from
// customerStatements, and in its layout. Its rights key is its own, so the two can be granted
// separately.
const RangeReport<StatementCriteria> pctmde3 = statementReport({
    .name = "pctmde3",
    .caption = "應收對帳單總計表",
    .rightsKey = RightsKey{1, 5},
    .runs = customerStatements,
    .layouts = {"rpctmde3"},
});

/// The owners' statements of repair orders: a month, or else a period of entry dates.
RangeReport<StatementCriteria> repairStatementReport(RangeReport<StatementCriteria> report)
{
    // Both the month and the period are filled at the start, the period with the whole span of
    // entry dates. As the month is not empty, it is the one that counts until the user clears it;
    // the last note among the boxes tells them so.
    report.start = [](const Installation& installation) {
        return StatementCriteria{.month = getdebtm(installation.settings, 0, installation.today),
                                 .parties = Range<QString>::of(installation.store, st::ctm.ctmno),
                                 .period = Range<Date>::of(installation.store, rv::outrv.tradedate)};
    };
    report.fromSettings = [](StatementCriteria& criteria, const Settings& settings) {
        criteria.decimals = settings[option::amountDecimals].toInt();
        criteria.setting = settings[option::statementsListSettled] ? "1" : "0";
    };
    // The last note states the rule between the two selections: with no month given, the period of
    // entry decides. Keep it in step with the rules in repairStatements and repairLineStatements,
    // which receive both values.
    report.boxes = [](StatementCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件",
                     field(criteria.month, "對帳月份").width(10).chars(10),
                     range(criteria.parties, "客戶代號 從", "seekctm", st::ctm.ctmno),
                     range(criteria.period, "進廠期間 從"),
                     note("(F4中斷查詢)"),
                     note("(註:若無輸入帳款月份,則以進廠期間為主)")};
    };
    // No sample is set here, in contrast to statementReport, so the criteria of a repair statement
    // are not moved to another month for a sample.
    report.layoutVariable = "lcPtype";
    return report;
}

const RangeReport<StatementCriteria> pctmderv = repairStatementReport({
    .name = "pctmderv",
    .caption = "客戶應收對帳單總計表",
    .rightsKey = RightsKey{4, 1},
    .runs = repairStatements,
    .layouts = {"rpctmderv"},
});

// The counterpart of pctmderv by lines. It relates the part to repairStatementLine, not to
// customerStatementLine as the sales statements do, because its rows come from
// repairLineStatements.
const RangeReport<StatementCriteria> pctmderv2 = repairStatementReport({
    .name = "pctmderv2",
    .caption = "客戶應收對帳單明細表",
    .rightsKey = RightsKey{4, 4},
    .runs = repairLineStatements,
    .layouts = {"rpctmderv2"},
    .relations = {{st::goods.goodno, repairStatementLine.goodno}},
});

// One screen offers both forms of the statement. The form box counts its options from one and the
// layouts from zero, hence the subtraction in chosenLayout: 明細表 is 1 and gives index 0, rpctmded;
// 總表 is 2 and gives index 1, rpctmdedt. Options and layouts must stay in the same order.
const RangeReport<PeriodStatementCriteria> pctmded{
    .name = "pctmded",
    .caption = "期間客戶應收對帳單列印",
    .start =
        [](const Installation& installation) {
            // The period opens on the working date alone, from today to today, where the other
            // period reports open on the whole span of dates in their table.
            return PeriodStatementCriteria{.customers = Range<QString>::of(installation.store, st::ctm.ctmno),
                                           .period = {installation.today, installation.today}};
        },
    .fromSettings =
        [](PeriodStatementCriteria& criteria, const Settings& settings) {
            criteria.decimals = settings[option::amountDecimals].toInt();
            criteria.setting = settings[option::statementsListSettled] ? "1" : "0";
        },
    .boxes = [](PeriodStatementCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件", range(criteria.customers, "客戶代號 從", "seekctm", st::ctm.ctmno),
                     range(criteria.period, "銷貨期間 從"),
                     field(criteria.form, "報表格式").options({"明細表", "總表"}), note("(按F4中斷列印)")};
    },
    .runs = periodStatements,
    .layouts = {"rpctmded", "rpctmdedt"},
    .chosenLayout = [](const PeriodStatementCriteria& criteria) { return criteria.form.chosen - 1; },
    .layoutVariable = "cReport",
    .relations = {{st::goods.goodno, customerStatementLine.goodno}},
    .sample =
        [](const Reader& reader, PeriodStatementCriteria criteria) {
            // The opening period is a single day that may well have no sales, so a sample is
            // widened to all sale dates on file.
            criteria.period = Range<Date>::of(reader, st::outp.tradedate);
            return criteria;
        },
    .modeless = true,
};

// Fills its own row type, receivablesRow, and finds the customer's details through the number in
// it. Unlike the statements it supplies plain rows through receivablesSummary and not through
// runs.
const RangeReport<ReceivablesCriteria> ptctmde{
    .name = "ptctmde",
    .caption = "客戶應收對帳總表",
    .start =
        [](const Installation& installation) {
            return ReceivablesCriteria{.month = getdebtm(installation.settings, 0, installation.today),
                                       .customers = Range<QString>::of(installation.store, st::ctm.ctmno)};
        },
    .fromSettings =
        [](ReceivablesCriteria& criteria, const Settings& settings) {
            // Only the decimals are taken over; the option for settled documents does not reach
            // this summary.
            criteria.decimals = settings[option::amountDecimals].toInt();
        },
    .boxes = [](ReceivablesCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件", field(criteria.month, "對帳月份").width(10).chars(10),
                     range(criteria.customers, "客戶代號 從", "seekctm", st::ctm.ctmno)};
    },
    .empty = "S無資料",
    .rows = receivablesSummary,
    .layouts = {"rptctmde1"},
    .layoutVariable = "lcPtype",
    .relations = {{st::ctm.ctmno, receivablesRow.ctmno}},
    .modeless = true,
};

// The layout follows from the range and not from a box: several customers give index 0, rptctmde2,
// and a range that isOneCustomer() accepts gives index 1, rptctmde3. The second is also named
// under otherLayouts, since no option on the screen leads to it.
const RangeReport<ReceivablesOfMonthsCriteria> ptctmde1{
    .name = "ptctmde1",
    .caption = "應收帳款統計表",
    .start =
        [](const Installation& installation) {
            // Worked out once and used for both ends, so the report opens on a single month.
            const QString month = getdebtm(installation.settings, 31, installation.today);
            return ReceivablesOfMonthsCriteria{.firstMonth = month,
                                               .lastMonth = month,
                                               .customers =
                                                   Range<QString>::of(installation.store, st::ctm.ctmno)};
        },
    .fromSettings =
        [](ReceivablesOfMonthsCriteria& criteria, const Settings& settings) {
            criteria.listsSettled = settings[option::statementsListSettled];
        },
    .boxes = [](ReceivablesOfMonthsCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件",
                     field(criteria.firstMonth, "對帳月份 從")
                         .width(6)
                         .chars(6)
                         .then(field(criteria.lastMonth, "至").width(6).chars(6)),
                     range(criteria.customers, "客戶代號 從", "seekctm", st::ctm.ctmno)};
    },
    .empty = "",
    .rows = receivablesOfMonths,
    .layouts = {"rptctmde2", "rptctmde3"},
    .chosenLayout =
        [](const ReceivablesOfMonthsCriteria& criteria) { return criteria.isOneCustomer() ? 1 : 0; },
    .layoutVariable = "lcPtype",
    .relations = {{st::ctm.ctmno, st::outp.ctmno}},
    .sample =
        [](const Reader& reader, ReceivablesOfMonthsCriteria criteria) {
            // A sample spans the months from the first to the last that have sales. Both ends are
            // replaced together; changing one alone could leave the first month after the last.
            criteria.firstMonth = Range<QString>::of(reader, st::outp.monthsec).xbeginno;
            criteria.lastMonth = Range<QString>::of(reader, st::outp.monthsec).xendno;
            return criteria;
        },
    // The range of one customer chooses the other.
    .options = {.otherLayouts = {"rptctmde3"}},
};

const RangeReport<ReceivablesOfPeriodCriteria> ptctmde2{
    .name = "ptctmde2",
    .caption = "期間應收帳款明細表",
    .start =
        [](const Installation& installation) {
            // Customers and sale dates both open on their full range, so an untouched screen asks
            // for everything on file within the other choices.
            return ReceivablesOfPeriodCriteria{
                .customers = Range<QString>::of(installation.store, st::ctm.ctmno),
                .period = Range<Date>::of(installation.store, st::outp.tradedate)};
        },
    .boxes = [](ReceivablesOfPeriodCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件",
                     range(criteria.customers, "客戶代號 從", "seekctm", st::ctm.ctmno),
                     range(criteria.period, "銷貨日期 從"),
                     Across{field(criteria.warehouse, "庫別代號").choices(st::stock.stno, st::stock.stname),
                            note("(空白表示全部)")},
                     field(criteria.state, "資料型態").options({"已沖", "未沖", "全部"}),
                     field(criteria.order, "排序方式")
                         .options({"客戶+銷貨日期", "客戶+帳款月份", "銷貨日期+單號"})
                         .onChange([&criteria] {
                             // Ordered by date and number, the sales of one customer no longer
                             // stand together, so a subtotal by customer has no group to close.
                             // Choosing that order takes the tick away; going back to another
                             // order does not restore it. The layout is picked by hasSubtotals():
                             // true gives index 0, rptctmde4, false gives rptctmde5.
                             if (criteria.order == ReceivablesOrder::DateAndNumber)
                                 criteria.subtotals = false;
                         }),
                     field(criteria.subtotals, "依客戶小計").tick()};
    },
    .empty = "",
    .rows = receivablesOfPeriod,
    .layouts = {"rptctmde4", "rptctmde5"},
    .chosenLayout =
        [](const ReceivablesOfPeriodCriteria& criteria) { return criteria.hasSubtotals() ? 0 : 1; },
    .layoutVariable = "lcPtype",
    .relations = {{st::ctm.ctmno, st::outp.ctmno}},
};

const RangeReport<RepairReceivablesCriteria> ptctmderv{
    .name = "ptctmderv",
    .caption = "應收帳款總計分析報表",
    .rightsKey = RightsKey{8, 2},
    .start =
        [](const Installation& installation) {
            // One month serves as both ends, while the period covers all entry dates. Which of the
            // two selections applies is decided by the basis box.
            const QString month = getdebtm(installation.settings, 0, installation.today);
            return RepairReceivablesCriteria{
                .firstMonth = month,
                .lastMonth = month,
                .customers = Range<QString>::of(installation.store, st::ctm.ctmno),
                .period = Range<Date>::of(installation.store, rv::outrv.tradedate)};
        },
    .boxes = [](RepairReceivablesCriteria& criteria, const Installation&) -> Element {
        // The basis also picks the layout: 帳款月份 is option 1 and gives index 0, rptctmderv1; 進廠期間
        // is option 2 and gives rptctmderv2. Both selections stay on the screen whichever is
        // chosen. Settled orders are a tick here, where the statements read an option from the
        // settings.
        return Group{"列印條件",
                     field(criteria.firstMonth, "對帳月份 從")
                         .width(6)
                         .chars(10)
                         .then(field(criteria.lastMonth, "至").width(6).chars(10)),
                     range(criteria.customers, "客戶代號 從", "seekctm", st::ctm.ctmno),
                     range(criteria.period, "進廠期間 從"),
                     field(criteria.basis, "期間採").options({"帳款月份", "進廠期間"}),
                     field(criteria.listsSettled, "顯示已沖").tick()};
    },
    .empty = "",
    .rows = repairReceivables,
    .layouts = {"rptctmderv1", "rptctmderv2"},
    .chosenLayout = [](const RepairReceivablesCriteria& criteria) { return criteria.basis.chosen - 1; },
    .layoutVariable = "lcPtype",
    .relations = {{st::ctm.ctmno, rv::outrv.ctmno}},
    .sample =
        [](const Reader& reader, RepairReceivablesCriteria criteria) {
            // The sample leaves the first month empty and sets the last to the latest month found
            // in the repair orders, so it is not tied to the month the screen opened on.
            criteria.firstMonth = QString();
            criteria.lastMonth = Range<QString>::of(reader, rv::outrv.monthsec).xendno;
            return criteria;
        },
};

const RangeReport<RepairReceiptCriteria> pdaycic{
    .name = "pdaycic",
    .caption = "期間客戶收款明細表",
    .rightsKey = RightsKey{4, 3},
    .start =
        [](const Installation& installation) {
            // The upper end alone is read from the customer table; the lower end starts empty, not
            // at the first customer number as in the other reports.
            return RepairReceiptCriteria{
                .period = Range<Date>::of(installation.store, rv::cashinrv.datadate),
                .customers = {QString(), Range<QString>::of(installation.store, st::ctm.ctmno).xendno}};
        },
    .boxes = [](RepairReceiptCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件", range(criteria.period, "查詢期間 從"),
                     range(criteria.customers, "客戶代號 從", "seekctm", st::ctm.ctmno)};
    },
    .empty = "S無資料",
    .rows = repairReceiptsOfPeriod,
    .layouts = {"rpdaycid"},
    .layoutVariable = "lcPform",
    .modeless = true,
};

} // namespace

// The reports are constants of this file, so the registry learns of them here and a new one has to
// be added to the list. Their rights keys, where given, are part of the constants themselves.
WORKSHOP_SCREENS(accounts_customer_statement_screens)
{
    registry.declare(pctmde, pctmde3, pctmded, ptctmde, ptctmde1, ptctmde2, pctmderv, pctmderv2, ptctmderv,
                     pdaycic);
}

} // namespace workshop
