// The suppliers' statements, the payables summary and the payments of a period.
#include "accounts/rules/payables_summary.h"
#include "accounts/rules/payment_reports.h"
#include "accounts/rules/statement_run.h"
#include "accounts/screens/screens.h"
#include "common/options/documents.h"
#include "common/options/general.h"
#include "documents/rules/billing_month.h"
#include "reports/screens/range_report.h"
#include "schema/trade/parts.h"
#include "schema/trade/settlements.h"
#include "schema/trade/suppliers.h"

namespace workshop {
namespace {

/// A statement screen: a statement for each party, each a report of its own, which F4 stops.
struct StatementReport {
    const char* name;
    const char* caption;
    std::optional<RightsKey> rightsKey;
    const StatementKind& kind;
    const char* layout;
    const char* partyCaption;
    const char* partyLookup;
    /// Hands the layout the statement setting as `cPmark`.
    bool tellsSetting = false;
    std::vector<Report::Relation> relations = {};

    std::unique_ptr<Screen> make(const Opening& opening) const;
};

class StatementScreen : public ReportScreen {
public:
    StatementScreen(const Opening& opening, const StatementReport& declared)
        : ReportScreen(opening, declared.caption), m_declared(declared)
    {
        const Code& code = declared.kind.parties.partner();
        m_criteria = {.month = getdebtm(settings(), 0, installation().today),
                      .parties = Range<QString>::of(store(), code)};
        setReports(Group{"列印條件", field(m_criteria.month, "對帳月份").width(10).chars(10),
                         range(m_criteria.parties, declared.partyCaption, declared.partyLookup, code),
                         note("(F4中斷查詢)")},
                   [this](const Emit& emit) { run(emit); });
    }

private:
    void run(const Emit& emit) const
    {
        runStatements(store(), settings(), m_declared.kind, m_criteria, [&](Listed statement) {
            Variables variables = std::move(statement.variables);
            variables.merge(variablesOf(StatementCriteria::variables(), m_criteria));
            variables["lcPtype"] = QString(m_declared.layout);
            if (m_declared.tellsSetting)
                variables["cPmark"] = settings()[option::statementSetting];
            emit({.layout = m_declared.layout,
                  .rows = std::move(statement.rows),
                  .variables = std::move(variables),
                  .relations = m_declared.relations});
        });
    }

    const StatementReport& m_declared;
    StatementCriteria m_criteria;
};

std::unique_ptr<Screen> StatementReport::make(const Opening& opening) const
{
    return std::make_unique<StatementScreen>(opening, *this);
}

const StatementReport psupde{
    .name = "psupde",
    .caption = "廠商應付對帳明細單",
    .rightsKey = RightsKey{6, 1},
    .kind = supplierLineStatement,
    .layout = "rpsupde",
    .partyCaption = "廠商代號 從",
    .partyLookup = "seeksup",
    .relations = {{st::goods.goodno, supplierStatementLine.goodno}},
};

const StatementReport psupde3{
    .name = "psupde3",
    .caption = "廠商對帳單查詢列印",
    .rightsKey = RightsKey{6, 2},
    .kind = supplierStatement,
    .layout = "rpsupde3",
    .partyCaption = "廠商代號 從",
    .partyLookup = "seeksup",
    .tellsSetting = true,
};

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
            return PaymentReportCriteria{.period = Range<Date>::of(installation.store, st::cashout.datadate),
                                         .suppliers = Range<QString>::of(installation.store, st::sup.supno)};
        },
    .boxes = [](PaymentReportCriteria& criteria, const Installation&) -> Element {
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

void addPayableReports(Registry& registry)
{
    registry.declare(psupde, psupde3, ptsupde, pdaysis);
}

} // namespace workshop
