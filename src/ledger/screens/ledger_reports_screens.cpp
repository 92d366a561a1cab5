// The prints of the general ledger: the chart, the journal, the account ledgers, the trial balance, the
// income statement and the balance sheets, with the pick windows of accounts and kinds.
#include "framework/pick_list.h"
#include "framework/registry.h"

#include "common/options/ledger.h"
#include "common/options/slips.h"
#include "ledger/rules/chart.h"
#include "ledger/rules/ledger_reports.h"
#include "reports/screens/range_report.h"
#include "schema/ledger/accounts.h"
#include "schema/ledger/vouchers.h"

namespace workshop {
namespace {

using namespace ledger;
using ga::acitem;
using ga::items;

// Boxes reach this window through its `name`: accountRange, pditem and the account column of the
// voucher grid all look it up as the text "seekitem". A new name has to be changed in those places
// too.
const PickList seekitem{.name = "seekitem",
                        .caption = "明細科目選擇視窗",
                        .source = ga::items_sv,
                        .columns = {{items.itemno, "科目代號"}, {items.itemname, "科  目  名  稱"}}};
// The rows come from another source than those of `seekitem`, but the columns are the same fields,
// so a box can take `items.itemno` from either window.
const PickList seekitem1{.name = "seekitem1",
                         .caption = "總科目選擇視窗",
                         .source = ga::items1_sv,
                         .columns = {{items.itemno, "科目代號"}, {items.itemname, "科  目  名  稱"}}};
const PickList seekkind{.name = "seekkind",
                        .caption = "科目類別選擇視窗",
                        .source = ga::kind_sv,
                        .columns = {{ga::kind.kindno, "類別代號"}, {ga::kind.kindname, "類  別  名  稱"}}};

// The first option stands for detail accounts and the second for summary accounts. Where a screen
// has boxes for both levels, its `atLevel` conditions read the value chosen here.
Input levelBox(OneOf<Level>& level, const QString& caption = "科目型態")
{
    return field(level, caption).options({"細科目", "總科目"});
}

// The same set-up is applied to the boxes of the range through the callback. An empty `shown` sets
// no condition, as in pitems, which has no level to choose; pditem1 passes one for each of its two
// ranges.
Input accountRange(Range<QString>& codes, const QString& window = "seekitem", const Predicate& shown = {})
{
    return range(codes, "科目代號 從", [&](Input& box) {
        box.like(items.itemno).lookup(window, items.itemno).bare();
        if (shown)
            box.shownWhen(shown);
    });
}

/// Under the periodic method, an inventory value that the run will take, once it is recorded.
Input inventoryBox(const QString& caption, std::function<Date()> day, const Installation& installation)
{
    // The setting is read once, when the box is built, whereas the value and the visibility are
    // worked out again at each call of the lambdas below. Those keep a reference to
    // `installation`, which must outlive the box.
    const bool periodic = installation.settings[option::periodicInventory];
    const auto valueOn = [&installation, day] {
        // Asking `day` at each call lets the box follow a date that is changed on the screen. An
        // empty date gives no value and skips the look-up.
        const Date when = day();
        return when.isEmpty() ? std::nullopt : inventoryValue(installation.store, when);
    };
    // The zero stands in where nothing is recorded, and the condition below hides the box in that
    // case. A zero that does appear is therefore a recorded value.
    return shown(caption, [valueOn] { return valueOn().value_or(Decimal()); })
        .amount()
        .shownWhen([periodic, valueOn] { return periodic && valueOn().has_value(); });
}

/// The values of the day before the period and of its last day.
Element inventoryBoxes(const Range<Date>& period, const Installation& installation)
{
    // Opening stock is the closing stock of the day before: a period from 1 March 2024 asks for
    // the value of 29 February. An empty start is passed on as an empty date, which hides the box.
    // Both lambdas hold `period` by reference, so it must be the range that the screen edits, not
    // a copy.
    return Across{inventoryBox(
                      "期初存貨",
                      [&period] { return period.xbeginno.isEmpty() ? Date() : period.xbeginno.addDays(-1); },
                      installation),
                  inventoryBox(
                      "期末存貨", [&period] { return period.xendno; }, installation)};
}

// The days come from the voucher lines, not from the voucher headers that pacc uses for its
// period.
Range<Date> lineDays(const Installation& installation)
{
    return Range<Date>::of(installation.store, acitem.accdate);
}

// Fits any criteria with a `ledger` member, so that the reports below can name it as their
// `fromSettings` without a lambda of their own.
template <class Criteria>
void ledgerSettings(Criteria& criteria, const Settings& settings)
{
    criteria.ledger = LedgerSettings::of(settings);
}

// The range starts from the codes in the store. Only the number of decimals is taken from the
// ledger settings, and it is handed over as text.
const RangeReport<ChartListCriteria> pitems{
    .name = "pitems",
    .caption = "會計科目資料列印",
    .rightsKey = RightsKey{12, 2},
    .start =
        [](const Installation& installation) {
            return ChartListCriteria{.codes = Range<QString>::of(installation.store, items.itemno)};
        },
    .fromSettings =
        [](ChartListCriteria& criteria, const Settings& settings) {
            criteria.decimals = QString::number(LedgerSettings::of(settings).decimals);
        },
    .boxes = [](ChartListCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件", accountRange(criteria.codes),
                     field(criteria.rows, "資料型態").options({"有餘額", "全 部"})};
    },
    .rows = chartList,
    .layouts = {"rpitems"},
};

// The starting period is taken from the voucher dates in the headers. The first box then decides
// whether the period is compared with the voucher date or with the date of registration.
const RangeReport<JournalCriteria> pacc{
    .name = "pacc",
    .caption = "日記帳列印",
    .rightsKey = RightsKey{4, 5},
    .start =
        [](const Installation& installation) {
            return JournalCriteria{.period = Range<Date>::of(installation.store, ga::acc.accdate)};
        },
    .fromSettings = ledgerSettings<JournalCriteria>,
    .boxes = [](JournalCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件", field(criteria.basis, "查詢型態").options({"依傳票日期", "依登錄日期"}),
                     range(criteria.period, "查詢期間: 從"),
                     field(criteria.memo, "摘        要").tip("空白表全部")};
    },
    .empty = "S無資料",
    .rows = journal,
    .layouts = {"rpacc"},
};

// The criteria hold a detail account and a summary account side by side, and the level decides
// which of their two boxes is on view. The period starts as that of the voucher lines.
const RangeReport<AccountLedgerCriteria> pditem{
    .name = "pditem",
    .caption = "分類明細帳查詢",
    .rightsKey = RightsKey{4, 6},
    .start =
        [](const Installation& installation) {
            return AccountLedgerCriteria{.account =
                                             installation.store.lookUp(items.itemno, items.itemno, QString()),
                                         .period = lineDays(installation)};
        },
    .fromSettings = ledgerSettings<AccountLedgerCriteria>,
    .boxes = [](AccountLedgerCriteria& criteria, const Installation&) -> Element {
        // Each level has a box of its own: the summary one lists only summary accounts.
        const auto atLevel = [&criteria](Level level) {
            // `level` is copied because the parameter is gone once atLevel returns, while
            // `criteria` is held by reference so that the test sees the level chosen at that
            // moment.
            return [&criteria, level] { return criteria.level.value() == level; };
        };
        return Group{"列印條件", levelBox(criteria.level), range(criteria.period, "查詢期間  從"),
                     field(criteria.account, "科目代號")
                         .like(items.itemno)
                         .lookup("seekitem", items.itemno)
                         .shownWhen(atLevel(Level::Detail)),
                     field(criteria.summaryAccount, "科目代號")
                         .like(items.itemno)
                         .lookup("seekitem1", items.itemno)
                         .shownWhen(atLevel(Level::Summary))};
    },
    .rows = accountLedger,
    .layouts = {"rpditem"},
    .sample =
        [](const Reader& reader, const AccountLedgerCriteria& criteria) {
            // The sample works on a copy with the lowest account code in place of the chosen one,
            // so the criteria on the screen stay as they were.
            AccountLedgerCriteria sample = criteria;
            sample.account = Field<QString>::from(reader.lowest(items.itemno));
            return sample;
        },
};

/// `pditem1`: a ledger of its own for each account of a range.
class pditem1 : public ReportScreen {
public:
    // The boxes are bound to `m_criteria`, and the lambda that makes the reports reads it when it
    // is run, not when the screen is opened. One run may therefore put out many reports, one for
    // each ledger that accountLedgers returns.
    explicit pditem1(const Opening& opening) : ReportScreen(opening, "連續分類明細帳查詢")
    {
        // Set before the boxes are built, so that the period is filled in from the start.
        m_criteria.period = lineDays(installation());
        setModeless();
        setReports(
            Group{"列印條件", levelBox(m_criteria.level),
                  accountRange(m_criteria.codes, "seekitem", atLevel(Level::Detail)),
                  accountRange(m_criteria.summaryCodes, "seekitem1", atLevel(Level::Summary)),
                  range(m_criteria.period, "查詢期間 從")},
            [this](const Emit& put) {
                // A run works on its own copy: the settings and the sample range put in below do
                // not reach the boxes.
                AccountLedgerCriteria criteria = m_criteria;
                criteria.ledger = LedgerSettings::of(settings());
                // A sample may be asked for before a range has been entered. With no last code,
                // the range of the stored accounts takes its place; an ordinary run keeps the
                // range as entered.
                if (isSampling() && criteria.codes.xendno.isEmpty())
                    criteria.codes = Range<QString>::of(store(), items.itemno);
                // One layout serves the whole run. The second is also named in `otherLayouts`
                // below, and the two texts must agree.
                const QString layout = settings()[option::secondLedgerLayouts] ? "rpditem2" : "rpditem";
                // Handed to accountLedgers, which tells it how far the work has come. Both numbers
                // are padded on the left to five characters, so 3 of 20 appears as "    3" and "
                // 20" and the message keeps its length.
                const auto progress = [this](int place, int count) {
                    installation().prompter.note(
                        QString("目前正在整理第%1筆／共%2筆").arg(place, 5).arg(count, 5), false);
                };
                for (Listed& ledger : accountLedgers(store(), criteria, progress)) {
                    // The variables and rows are moved out, as a ledger is not used again after
                    // its report has been put.
                    Variables variables = std::move(ledger.variables);
                    // The report needs both sets of variables: those worked out for this ledger,
                    // and those that describe the criteria shared by the run.
                    variables.merge(variablesOf(AccountLedgerCriteria::variables(), criteria));
                    put(Report{
                        .layout = layout, .rows = std::move(ledger.rows), .variables = std::move(variables)});
                }
            },
            {.otherLayouts = {"rpditem2"}});
    }

private:
    // The condition reads `m_criteria` through `this` when it is asked, so changing the level
    // swaps the two account ranges.
    std::function<bool()> atLevel(Level level)
    {
        return [this, level] { return m_criteria.level.value() == level; };
    }

    // The boxes and conditions refer to this member, so it has to live as long as the screen.
    AccountLedgerCriteria m_criteria;
};

const RangeReport<TrialBalanceCriteria> ptrial{
    .name = "ptrial",
    .caption = "試算表",
    .rightsKey = RightsKey{4, 7},
    .start =
        [](const Installation& installation) {
            return TrialBalanceCriteria{.period = lineDays(installation)};
        },
    .fromSettings = ledgerSettings<TrialBalanceCriteria>,
    .boxes = [](TrialBalanceCriteria& criteria, const Installation& installation) -> Element {
        // The inventory boxes get the very range that the period box edits, and so follow the
        // dates as they change.
        return Group{"列印條件", levelBox(criteria.level), range(criteria.period, "試算期間  從"),
                     inventoryBoxes(criteria.period, installation)};
    },
    .empty = "",
    .rows = trialBalance,
    .layouts = {"rptrial"},
};

// Set up like ptrial, with the same period and inventory boxes; the level here chooses how the
// totals are made up.
const RangeReport<IncomeStatementCriteria> pincome{
    .name = "pincome",
    .caption = "損益表查詢",
    .rightsKey = RightsKey{4, 8},
    .start =
        [](const Installation& installation) {
            return IncomeStatementCriteria{.period = lineDays(installation)};
        },
    .fromSettings = ledgerSettings<IncomeStatementCriteria>,
    .boxes = [](IncomeStatementCriteria& criteria, const Installation& installation) -> Element {
        return Group{"列印條件", levelBox(criteria.level, "總計型態"), range(criteria.period, "查詢期間: 從"),
                     inventoryBoxes(criteria.period, installation)};
    },
    .rows = incomeStatement,
    .layouts = {"rpincome"},
};

// A balance sheet is drawn up for one day, so only the end of the range is kept: lines from 5
// January to 31 March start the screen at 31 March.
BalanceSheetCriteria sheetStart(const Installation& installation)
{
    return {.end = lineDays(installation).xendno};
}

// Shared by both balance sheets. The opening date is shown without being editable, since the
// criteria have no start date.
Element sheetBoxes(BalanceSheetCriteria& criteria, const Installation& installation)
{
    // The stock at the start is the first value recorded, and at the end the value of the end date.
    return Group{"列印條件", levelBox(criteria.level, "總計型態"),
                 shown("開帳日期", [&installation] { return lineDays(installation).xbeginno; }),
                 field(criteria.end, "查詢日期  至"),
                 Across{inventoryBox(
                            "期初存貨",
                            [&installation] {
                                // Ordering by date makes the first row the earliest. With records
                                // of 31 January and 29 February the box shows the value of 31
                                // January; with none, the empty date hides it.
                                const auto first =
                                    installation.store.first(from(ga::totst).orderBy({ga::totst.datadate}));
                                return first ? Date((*first)[ga::totst.datadate]) : Date();
                            },
                            installation),
                        inventoryBox(
                            "期末存貨", [&criteria] { return criteria.end; }, installation)}};
}

const RangeReport<BalanceSheetCriteria> passeta{
    .name = "passeta",
    .caption = "資產負債表查詢 [報告式]",
    .rightsKey = RightsKey{4, 9},
    .start = sheetStart,
    .fromSettings = ledgerSettings<BalanceSheetCriteria>,
    .boxes = sheetBoxes,
    .rows = balanceSheet,
    .layouts = {"rpasseta"},
};

// Differs from passeta in the function that makes the rows and in the layout; criteria, boxes and
// settings are the same, so a change to sheetBoxes reaches both.
const RangeReport<BalanceSheetCriteria> passetb{
    .name = "passetb",
    .caption = "資產負債表查詢 [帳戶式]",
    .rightsKey = RightsKey{4, 10},
    .start = sheetStart,
    .fromSettings = ledgerSettings<BalanceSheetCriteria>,
    .boxes = sheetBoxes,
    .rows = balanceSheetAccounts,
    .layouts = {"rpassetb"},
};

} // namespace

WORKSHOP_SCREENS(ledger_reports_screens)
{
    // The pick windows are declared for the boxes that look them up by name, and carry no rights
    // key.
    registry.declare(seekitem, seekitem1, seekkind);
    registry.declare(pitems, pacc, pditem, ptrial, pincome, passeta, passetb);
    // The declared reports bring their name and rights key with them; a screen class has neither,
    // so both are given here.
    registry.add<pditem1>("pditem1", RightsKey{12, 15});
}

} // namespace workshop
