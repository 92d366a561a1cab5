// The customers' statements of sales, by lines and by documents.
#include "accounts/rules/payables_summary.h"
#include "accounts/rules/statement_run.h"
#include "common/options/general.h"
#include "common/options/trade.h"
#include "documents/rules/billing_month.h"
#include "framework/registry.h"
#include "reports/screens/range_report.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/sales.h"

namespace workshop {
namespace {

/// What the customers' statements share: the month of the working date, every customer, one statement each.
RangeReport<StatementCriteria> statementReport(RangeReport<StatementCriteria> report)
{
    report.start = [](const Installation& installation) {
        return StatementCriteria{.month = getdebtm(installation.settings, 31, installation.today),
                                 .parties = Range<QString>::of(installation.store, st::ctm.ctmno)};
    };
    report.fromSettings = [](StatementCriteria& criteria, const Settings& settings) {
        criteria.decimals = settings[option::amountDecimals].toInt();
        criteria.setting = settings[option::statementsListSettled] ? "1" : "0";
    };
    report.boxes = [](StatementCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件", field(criteria.month, "對帳月份").width(10).chars(10),
                     range(criteria.parties, "客戶代號 從", "seekctm", st::ctm.ctmno), note("(F4中斷查詢)")};
    };
    report.layoutVariable = "lcPtype";
    // The latest month that has sales, where the month of the working date has none.
    report.sample = [](const Reader& reader, StatementCriteria criteria) {
        criteria.month = QString(Range<QString>::of(reader, st::outp.monthsec).xendno).trimmed();
        return criteria;
    };
    return report;
}

const RangeReport<StatementCriteria> pctmde = statementReport({
    .name = "pctmde",
    .caption = "客戶對帳單明細查詢列印",
    .rightsKey = RightsKey{1, 4},
    .runs = customerLineStatements,
    .layouts = {"rpctmdel"},
    .relations = {{st::goods.goodno, customerStatementLine.goodno}},
});

const RangeReport<StatementCriteria> pctmde3 = statementReport({
    .name = "pctmde3",
    .caption = "應收對帳單總計表",
    .rightsKey = RightsKey{1, 5},
    .runs = customerStatements,
    .layouts = {"rpctmde3"},
});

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

} // namespace

WORKSHOP_SCREENS(accounts_customer_statement_screens)
{
    registry.declare(pctmde, pctmde3, ptctmde);
}

} // namespace workshop
