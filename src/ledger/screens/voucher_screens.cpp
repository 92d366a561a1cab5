// `acc`: the vouchers of the ledger, with their pick, search and browse windows.
#include "framework/browse_list.h"
#include "framework/dialog.h"
#include "framework/range.h"
#include "framework/record_screen.h"
#include "framework/registry.h"
#include "framework/search_window.h"

#include "common/options/ledger.h"
#include "ledger/rules/voucher.h"
#include "ledger/rules/voucher_numbering.h"
#include "ledger/rules/voucher_print.h"
#include "reports/screens/range_report.h"
#include "schema/ledger/accounts.h"
#include "schema/ledger/vouchers.h"

namespace workshop {
namespace {

using ga::acc;
using ga::acitem;
using ga::items;

// Looked up by name in the number box of accsfmt, in the key box of acc_ and in the range of
// ppriacc.
const PickList seekacc{.name = "seekacc",
                       .caption = "傳票選擇視窗",
                       .source = ga::acc_sv,
                       .columns = {{acc.accno, "傳票編號"},
                                   {acc.accdate, "傳票日期"},
                                   {acc.memo, "主       要       摘       要"},
                                   field(acc.tpricea, "傳票總金額").amount()}};

// Opened directly by accsfmt, which passes a query limited to a period.
const PickList lookacc{.name = "lookacc",
                       .caption = "會計傳票瀏覽",
                       .source = ga::acc_sv,
                       .columns = {{acc.accno, "傳票編號"},
                                   {acc.accdate, "傳票日期"},
                                   {acc.memo, "主     要     摘     要"},
                                   field(acc.tpricea, "傳票總金額").amount()}};

/// `accsfmt`: a voucher by its number, or else one of those dated in a period.
class accsfmt : public Dialog {
public:
    // Both ends of the period start as today, so confirming without any entry lists today's
    // vouchers.
    explicit accsfmt(const Opening& opening)
        : Dialog(opening, "會計傳票查詢處理"), m_period{installation().today, installation().today}
    {
        setDialog(Group{"", field(m_number, "傳票編號").like(acc.accno).lookup("seekacc", acc.accno),
                        Group{"查詢傳票日期範圍", range(m_period, "從:").enabledWhen([this] {
                                  // The same test as in confirm: once a number is typed the period
                                  // no longer counts, and its boxes are disabled to show it.
                                  return m_number.trimmed().isEmpty();
                              })}});
    }

private:
    // Ends the dialog with a voucher number as its result. A typed number goes first and the
    // period is then ignored.
    void confirm() override
    {
        if (!m_number.trimmed().isEmpty()) {
            // Padded with spaces to ten characters, so "A123" gets six; a longer number is left as
            // it is. Whether the voucher exists is not checked here.
            finish(m_number.leftJustified(10));
            return;
        }
        const auto chosen =
            lookacc.pick(*this, from(acc).where(m_period.covers(acc.accdate)).orderBy({acc.accno}));
        // Leaving the list without a choice still finishes the dialog, with an empty number as the
        // result.
        finish(chosen ? *chosen : QString());
    }

    QString m_number;
    Range<Date> m_period;
};

// Reads the voucher table itself, where the two pick windows above read `acc_sv`. The name is the
// one that acc_ gives as its `browse`.
const BrowseList lookaccbrs{.name = "lookaccbrs",
                            .caption = "轉帳傳票資料瀏覽",
                            .source = acc,
                            .columns = {{acc.accno, "傳票編號"},
                                        {acc.accdate, "傳票日期"},
                                        {acc.indate, "登入日期"},
                                        {acc.memo, "主要摘要"},
                                        {acc.pno, "憑證張數"},
                                        field(acc.tpricea, "借方總計").amount(),
                                        field(acc.tpriceb, "貸方總計").amount()},
                            .sorts = {{"傳票編號", acc.accno},
                                      {"傳票日期", acc.accdate},
                                      {"登入日期", acc.indate},
                                      {"主要摘要", acc.memo}}};

// A voucher's header with its lines in a grid. A new one gets its dates and an expected number in
// fillNew; on saving, the lines are cleaned up first, the base class then saves, and complete
// applies the voucher rules within the transaction. The search, browse and print windows are named
// by text and must match the names registered below.
class acc_ : public RecordScreen {
public:
    explicit acc_(const Opening& opening)
        : RecordScreen(opening, {.caption = "傳票資料管理系統",
                                 .key = acc.accno,
                                 .items = {&ga::accitem_v},
                                 .search = "accsfmt",
                                 .browse = "lookaccbrs",
                                 .print = "paccfmt"})
    {
        setPreferredSize(0, 600);
        // With MainMemo::FirstLine the header has no memo box. The setting is read when the screen
        // is opened, so a change shows at the next opening.
        const bool memoShown = settings()[option::mainMemo] != MainMemo::FirstLine;
        // The grid is made before the form, which places it under the header, and it shares
        // `lines()` with the totals and the memo rules.
        auto& grid = make<LineGrid>(
            lines(),
            Inputs{
                field(acitem.line_no, "項次").chars(5),
                field(acitem.itemno, "科目代號").lookup("seekitem", items.itemno).check([](Row& row) {
                    // The check does more than test: it replaces the typed code with the account
                    // that mainAccountOf gives for it.
                    row.set(acitem.itemno, ledger::mainAccountOf(row[acitem.itemno]));
                }),
                nameOf(acitem.itemno, items.itemno, items.itemname, "科 目 名 稱").chars(16),
                field(acitem.memo, "摘     要     說     明")
                    .chars(24)
                    .phrases()
                    .tip("按滑鼠左鍵二下,開片語視窗")
                    .onLeave([this](Row& row) {
                        // The rule gets the other lines as well as the typed text, since a memo
                        // may be copied from them. The result is written back in either case.
                        const QString copied =
                            ledger::copiedMemo(lines(), row[acitem.memo], ledger::memoCopyMark(settings()));
                        row.set(acitem.memo, copied);
                    }),
                field(acitem.pricea, "借 方 金 額").amount().onEnter([this](Row& row) { offer(row, true); }),
                field(acitem.priceb, "貸 方 金 額").amount().onEnter([this](Row& row) {
                    offer(row, false);
                })});
        // Credit is the last column, so a line is finished there.
        grid.endLinesAt(acitem.priceb);
        // Kept for enterMainMemo, which has to move the grid's cursor after the constructor has
        // ended.
        m_grid = &grid;
        // A copy is a whole line, numbered after the last.
        grid.copiesWhole = true;
        grid.copyKeepsCursor = settings()[option::copyKeepsCursor];
        setForm(Stack{
            Group{"",
                  Across{key(acc.accno, "傳票編號").lookup("seekacc").enabledWhen([this] {
                             // A number by date is given at the save; the box shows the one expected.
                             return settings()[option::voucherNumbering] == VoucherNumbering::Typed;
                         }),
                         field(acc.accdate, "傳票日期")
                             .check([this] {
                                 // A number that is made from the date cannot do without one.
                                 // Typed numbers and vouchers already saved pass with an empty
                                 // date.
                                 if (mode() == Mode::New && numbersByDate() &&
                                     Date(header()[acc.accdate]).isEmpty())
                                     throw Refusal("X傳票日期未輸入");
                             })
                             .onLeave([this] {
                                 // A changed date may mean another number, but only while the
                                 // voucher is new: a saved one keeps the number it has.
                                 if (mode() == Mode::New)
                                     previewNumber();
                             }),
                         field(acc.indate, "登錄日期"), field(acc.pno, "憑證張數")},
                  Across{Input(field(acc.memo, "主要摘要").chars(40).shownIf(memoShown).onEnter([this] {
                             enterMainMemo();
                         })).span(2),
                         shown("借方總計", [this] { return lines().sum(acitem.pricea); }).amount(),
                         shown("貸方總計", [this] { return lines().sum(acitem.priceb); }).amount()}},
            grid,
        });
    }

private:
    // The dates have to be set first, as previewNumber reads the voucher date from the header and
    // does nothing without it.
    void fillNew() override
    {
        header().set(acc.accdate, installation().today).set(acc.indate, installation().today);
        previewNumber();
    }

    /// The main memo is written beside the first line: the grid goes there, and its memo is offered.
    void enterMainMemo()
    {
        m_grid->rewind();
        if (settings()[option::mainMemo] == MainMemo::FirstLineWhenBlank && !lines().isEmpty() &&
            header()[acc.memo].trimmed().isEmpty())
            header().set(acc.memo, lines()[0][acitem.memo]);
    }

    // Counts every setting other than Typed as numbering by date, including one that may be added
    // later.
    bool numbersByDate() const { return settings()[option::voucherNumbering] != VoucherNumbering::Typed; }

    /// The number that a new voucher of the date in the box is expected to get; the save takes it.
    void previewNumber()
    {
        const Date date = header()[acc.accdate];
        // Leaves the number in the box alone, so a typed one is not overwritten.
        if (!numbersByDate() || date.isEmpty())
            return;
        try {
            // Written into the header for show, without a transaction: another workstation may
            // take the same number before this voucher is saved.
            header().set(acc.accno, ledger::previewVoucherNumber(store(), settings(), date));
        } catch (const Refusal&) {
            // The save says why, when the numbers of the day are used up.
        }
    }

    void save() override
    {
        // The lines that the rule drops leave the grid, whether the save goes through or not.
        ledger::cleanUpLines(lines(), settings()[option::voucherLineCleanUp]);
        RecordScreen::save();
    }

    /// Only a new voucher asks; a save of an edited one ends in browsing.
    void offerToContinue(bool wasNew) override
    {
        if (wasNew && installation().confirms("Y存檔完成,是否繼續"))
            startNew();
    }

    void complete(Transaction& tx, Record& record) override
    {
        // The constructor names a single item table, `accitem_v`, so the voucher's lines are at
        // index 0.
        ledger::completeVoucher(tx, settings(), record.header, record.items.at(0));
    }

    /// The amount that balances the voucher, in an empty line, where the settings offer it.
    void offer(Row& line, bool debit)
    {
        // An amount on either side means that the line is already in use, and it is left alone. As
        // both are zero past this point, the line itself adds nothing to the sums below.
        if (!isEditing() || !settings()[option::offerDifference] || !line[acitem.pricea].isZero() ||
            !line[acitem.priceb].isZero())
            return;
        const Decimal difference = debit ? lines().sum(acitem.priceb) - lines().sum(acitem.pricea)
                                         : lines().sum(acitem.pricea) - lines().sum(acitem.priceb);
        if (difference > 0)
            line.set(debit ? acitem.pricea : acitem.priceb, difference);
    }

    // Set once in the constructor and not owned by this pointer.
    LineGrid* m_grid = nullptr;
};

// Used by the single print and by the serial one, so both follow the same settings. The decimals
// are held between 0 and 4: a setting of 7 prints with 4.
void voucherSettings(ledger::VoucherPrintCriteria& criteria, const Settings& settings)
{
    criteria.decimals = std::clamp(settings[option::ledgerDecimals].toInt(), 0, 4);
    criteria.form = settings[option::voucherForm];
}

// The position in this list is what chosenVoucherLayout returns. The list must stay above paccfmt,
// which copies it while being initialised, as objects in one file are initialised in the order in
// which they are written.
const QStringList voucherLayouts{"rpaccfmt", "rpaccform", "rpaccfmta5", "rpaccfmta4"};

// Turns the form from the settings into a position in the list: "rpaccform" gives 1. A layout name
// missing from the list would give -1, so a new form needs its layout added there.
int chosenVoucherLayout(const ledger::VoucherPrintCriteria& criteria)
{
    return static_cast<int>(voucherLayouts.indexOf(ledger::voucherLayout(criteria.form)));
}

// The voucher's number is not typed here: the box is read-only, and `opened` names the field that
// receives it when the window is opened.
const RangeReport<ledger::VoucherPrintCriteria> paccfmt{
    .name = "paccfmt",
    .caption = "傳票列印視窗",
    .fromSettings = voucherSettings,
    .opened = &ledger::VoucherPrintCriteria::accno,
    .boxes = [](ledger::VoucherPrintCriteria& criteria, const Installation&) -> Element {
        return Group{"", field(criteria.accno, "傳票編號").like(acc.accno).readOnly()};
    },
    .rows = ledger::voucherPrint,
    .layouts = voucherLayouts,
    .chosenLayout = chosenVoucherLayout,
    .sample =
        [](const Reader& reader, const ledger::VoucherPrintCriteria& criteria) {
            ledger::VoucherPrintCriteria sample = criteria;
            // The lowest number in the store gives the sample a voucher to show, while the other
            // criteria are kept.
            sample.accno = Field<QString>::from(reader.lowest(acc.accno));
            return sample;
        },
    .options = {.adjusts = false},
};

/// `ppriacc`: each voucher of a range of numbers, an output of its own.
class ppriacc : public ReportScreen {
public:
    explicit ppriacc(const Opening& opening) : ReportScreen(opening, "連續傳票列印")
    {
        // Starts with the range of the stored numbers, filled in before the box is built on it.
        m_criteria.numbers = Range<QString>::of(store(), acc.accno);
        setReports(Group{"列印條件", range(m_criteria.numbers, "傳票代號 從", "seekacc", acc.accno)},
                   [this](const Emit& put) {
                       // The settings and the current number go into a copy, which leaves the
                       // range on the screen untouched.
                       ledger::VoucherPrintCriteria criteria = m_criteria;
                       voucherSettings(criteria, settings());
                       for (const QString& number : ledger::vouchersIn(store(), criteria.numbers)) {
                           // Set before both the print and the variables, since each reads the
                           // number from the criteria.
                           criteria.accno = number;
                           Listed listed = ledger::voucherPrint(store(), criteria);
                           Variables variables = std::move(listed.variables);
                           variables.merge(variablesOf(ledger::VoucherPrintCriteria::variables(), criteria));
                           // The form in the settings decides the layout for the whole run; the
                           // other forms' layouts are listed below in `otherLayouts`.
                           put(Report{.layout = ledger::voucherLayout(criteria.form),
                                      .rows = std::move(listed.rows),
                                      .variables = std::move(variables)});
                       }
                   },
                   {.otherLayouts = {"rpaccform", "rpaccfmta5", "rpaccfmta4"}});
    }

private:
    ledger::VoucherPrintCriteria m_criteria;
};

} // namespace

WORKSHOP_SCREENS(ledger_voucher_screens)
{
    registry.declare(seekacc, lookacc, lookaccbrs);
    registry.add<accsfmt>("accsfmt");
    // The screen is registered as "acc", while in this file the plain name `acc` means the voucher
    // table.
    registry.add<acc_>("acc", RightsKey{4, 3});
    registry.declare(paccfmt);
    registry.add<ppriacc>("ppriacc", RightsKey{12, 14});
}

} // namespace workshop
