// The suppliers' statements, the payables summary and the payments of a period.
#include "accounts/rules/payables_summary.h"
#include "accounts/rules/payment_reports.h"
#include "accounts/rules/statement_run.h"
#include "common/options/documents.h"
#include "common/options/general.h"
#include "common/options/trade.h"
#include "documents/rules/billing_month.h"
#include "framework/registry.h"
#include "reports/screens/range_report.h"
#include "schema/trade/parts.h"
#include "schema/trade/settlements.h"
#include "schema/trade/suppliers.h"

namespace workshop {
namespace {

/// What the suppliers' statements share: the month as it is now, every supplier, and a statement of each.
RangeReport<StatementCriteria> statementReport(RangeReport<StatementCriteria> report)
{
    // The report constants are built without an installation, so whatever depends on its settings,
    // date or store is put off into functions. The assignments here replace what the caller set
    // for start, fromSettings, boxes and layoutVariable; name, caption, rights, runs, layouts and
    // relations pass through.
    report.start = [](const Installation& installation) {
        return StatementCriteria{.month = getdebtm(installation.settings, 0, installation.today),
                                 .parties = Range<QString>::of(installation.store, st::sup.supno)};
    };
    report.fromSettings = [](StatementCriteria& criteria, const Settings& settings) {
        criteria.decimals = settings[option::amountDecimals].toInt();
        // The criteria take this option as the text 1 or 0, not as a truth value.
        criteria.setting = settings[option::statementsListSettled] ? "1" : "0";
    };
    // The criteria come by reference because the boxes are built on the fields of that very
    // object.
    report.boxes = [](StatementCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件", field(criteria.month, "對帳月份").width(10).chars(10),
                     range(criteria.parties, "廠商代號 從", "seeksup", st::sup.supno), note("(F4中斷查詢)")};
    };
    report.layoutVariable = "lcPtype";
    return report;
}

// Has a relation besides its layout, which pairs the goods number with that of the statement line.
const RangeReport<StatementCriteria> psupde = statementReport({
    .name = "psupde",
    .caption = "廠商應付對帳明細單",
    .rightsKey = RightsKey{6, 1},
    .runs = supplierLineStatements,
    .layouts = {"rpsupde"},
    .relations = {{st::goods.goodno, supplierStatementLine.goodno}},
});

const RangeReport<StatementCriteria> psupde3 = statementReport({
    .name = "psupde3",
    .caption = "廠商對帳單查詢列印",
    .rightsKey = RightsKey{6, 2},
    .runs = supplierStatements,
    .layouts = {"rpsupde3"},
});

// Its criteria are of another type, so it cannot go through statementReport() and repeats the
// month, supplier range and decimals itself. It supplies rows where the statements supply runs.
const RangeReport<PayablesCriteria> ptsupde{
    .name = "ptsupde",
    .caption = "廠商應付對帳總表",
    .rightsKey = RightsKey{8, 3},
    .start =
        [](const Installation& installation) {
            return PayablesCriteria{.month = getdebtm(installation.settings, 0, installation.today),
                                    .suppliers = Range<QString>::of(installation.store, st::sup.supno)};
        },
    .fromSettings =
        [](PayablesCriteria& criteria, const Settings& settings) {
            criteria.decimals = settings[option::amountDecimals].toInt();
        },
    .boxes = [](PayablesCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件", field(criteria.month, "對帳月份").width(10).chars(10),
                     range(criteria.suppliers, "廠商代號 從", "seeksup", st::sup.supno)};
    },
    .empty = "",
    .rows = payablesSummary,
    .layouts = {"rptsupde"},
    .layoutVariable = "lcPtype",
    .relations = {{st::sup.supno, payablesRow.supno}},
};

const RangeReport<PaymentReportCriteria> pdaysis{
    .name = "pdaysis",
    .caption = "期間付款明細表",
    .rightsKey = RightsKey{6, 4},
    .start =
        [](const Installation& installation) {
            // The period comes from the payment dates in the store, not from the working date or
            // the billing month as in the other reports.
            return PaymentReportCriteria{.period = Range<Date>::of(installation.store, st::cashout.datadate),
                                         .suppliers = Range<QString>::of(installation.store, st::sup.supno)};
        },
    .boxes = [](PaymentReportCriteria& criteria, const Installation&) -> Element {
        // The order of these choices must match that of the layouts. chosenLayout takes 1 from the
        // choice, so the first gives index 0, rpdaysid, and the fourth gives index 3, rpdaysick.
        return Group{"列印條件", range(criteria.period, "查詢期間 從"),
                     range(criteria.suppliers, "廠商代號 從", "seeksup", st::sup.supno),
                     field(criteria.kind, "查詢方式").options({"依日小計", "依廠商做小計", "一般", "票據"})};
    },
    .empty = "",
    .rows = paymentsOfPeriod,
    .layouts = {"rpdaysid", "rpdaysis", "rpdaysig", "rpdaysick"},
    .chosenLayout = [](const PaymentReportCriteria& criteria) { return criteria.kind.chosen - 1; },
    .layoutVariable = "lcPtype",
};

} // namespace

WORKSHOP_SCREENS(accounts_statement_screens)
{
    // A report constant added above must be listed here as well, or this registration does not
    // declare it.
    registry.declare(psupde, psupde3, ptsupde, pdaysis);
}

} // namespace workshop
