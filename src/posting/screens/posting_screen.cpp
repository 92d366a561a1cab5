// The posting screens: one for each kind of document that is posted, built on the same batch rules.
#include "common/options/general.h"
#include "framework/pick_list.h"
#include "framework/record_screen.h"
#include "framework/registry.h"
#include "posting/rules/posting_batch.h"
#include "schema/ledger/accounts.h"
#include "schema/posting/customer_batches.h"
#include "schema/posting/supplier_batches.h"
#include "schema/posting/templates.h"
#include "schema/trade/customers.h"
#include "schema/trade/suppliers.h"

namespace workshop {
namespace posting {
namespace {

/// What the screen of a kind shows besides what the rules know.
struct PostingScreenKind {
    const PostingKind& kind;
    // The header view of the batch is followed by the views of its two grids. The screen passes
    // taken before entries, which makes the documents lines(0) and the voucher lines lines(1).
    const View& header;
    const View& taken;
    const View& entries;
    QString help;
    QString documents;   ///< page and "單號" caption: 銷貨, 銷退, 進貨, 進退, 收款, 付款
    QString loadCaption; ///< the load button
    bool customers;      ///< the partner is a customer, not a supplier
    /// Voucher lines are inserted, deleted and copied by hand with the grid's row buttons.
    bool addsLines = false;
    // Left empty, the document number is a plain field without a picker.
    QString documentLookup;
    /// The windows of its bar
    const char* search;
    const char* browse;
    const char* print;
};

// The search, browse and print names have to match those under which the lookup and print windows
// of the same kind are registered.
const PostingScreenKind salesScreen{.kind = salesPosting,
                                    .header = sg::outpacc_v,
                                    .taken = sg::outpacc1_v,
                                    .entries = sg::outpacc2_v,
                                    .help = "CH33",
                                    .documents = "銷貨",
                                    .loadCaption = "讀入銷貨資料",
                                    .customers = true,
                                    .documentLookup = "seekoutp",
                                    .search = "opacsfmt",
                                    .browse = "lookopacbrs",
                                    .print = "poutpacc"};
// Has no documentLookup, so a return's number can be typed but not picked from a window.
const PostingScreenKind salesReturnScreen{.kind = salesReturnPosting,
                                          .header = sg::outbacc_v,
                                          .taken = sg::outbacc1_v,
                                          .entries = sg::outbacc2_v,
                                          .help = "CH14",
                                          .documents = "銷退",
                                          .loadCaption = "讀入退貨資料",
                                          .customers = true,
                                          .search = "obacsfmt",
                                          .browse = "lookobacbrs",
                                          .print = "poutbacc"};
// The one kind with addsLines set: its voucher grid is Growing, where the others have a Fixed one.
const PostingScreenKind purchaseScreen{.kind = purchasePosting,
                                       .header = sg::inpacc_v,
                                       .taken = sg::inpacc1_v,
                                       .entries = sg::inpacc2_v,
                                       .help = "CH36",
                                       .documents = "進貨",
                                       .loadCaption = "讀入進貨資料",
                                       .customers = false,
                                       .addsLines = true,
                                       .documentLookup = "seekinp",
                                       .search = "ipacsfmt",
                                       .browse = "lookipacbrs",
                                       .print = "pinpacc"};
const PostingScreenKind purchaseReturnScreen{.kind = purchaseReturnPosting,
                                             .header = sg::inpbacc_v,
                                             .taken = sg::inpbacc1_v,
                                             .entries = sg::inpbacc2_v,
                                             .help = "CH37",
                                             .documents = "進退",
                                             .loadCaption = "讀入退貨資料",
                                             .customers = false,
                                             .documentLookup = "seekibp",
                                             .search = "ibacsfmt",
                                             .browse = "lookibacbrs",
                                             .print = "pinpbacc"};

// The word in documents still heads the page and the period, as 收款明細 and 收款日期: 從; the number and
// date columns take it up only for a kind with source lines.
const PostingScreenKind receiptScreen{.kind = receiptPosting,
                                      .header = sg::cashiacc_v,
                                      .taken = sg::cashiac1_v,
                                      .entries = sg::cashiac2_v,
                                      .help = "CH35",
                                      .documents = "收款",
                                      .loadCaption = "讀入沖帳資料",
                                      .customers = true,
                                      .search = "ciacsfmt",
                                      .browse = "lookciacbrs",
                                      .print = "pcashiacc"};
const PostingScreenKind paymentScreen{.kind = paymentPosting,
                                      .header = sg::cashoacc_v,
                                      .taken = sg::cashoac1_v,
                                      .entries = sg::cashoac2_v,
                                      .help = "CH38",
                                      .documents = "付款",
                                      .loadCaption = "讀入沖帳資料",
                                      .customers = false,
                                      .search = "coacsfmt",
                                      .browse = "lookcoacbrs",
                                      .print = "pcashoacc"};

/// The columns of the documents taken between their number and the tick: a goods document's amounts, or the
/// billing month and the ways of settling.
Inputs amountColumns(const PostingScreenKind& screen)
{
    // The casts are unchecked, so sourceLines has to agree with the real type of taken: a kind
    // with source lines must hold a BatchGoodsDocument, and one without them a BatchSettlement. A
    // new kind that breaks this would read fields that are not there.
    if (screen.kind.sourceLines) {
        const auto& taken = static_cast<const sg::BatchGoodsDocument&>(screen.kind.taken);
        return {field(taken.taxmark, "稅別").readOnly(), field(taken.amount, "未稅金額").amount().readOnly(),
                field(taken.tax, "稅 金").amount().readOnly(),
                field(taken.tamount, screen.documents + "總額").amount().readOnly()};
    }
    const auto& taken = static_cast<const sg::BatchSettlement&>(screen.kind.taken);
    return {field(taken.monthsec, "月份").readOnly().chars(4),
            field(taken.cashpay, "現  金").amount().readOnly(),
            field(taken.checkpay, "期  票").amount().readOnly(),
            field(taken.dispay, "折  讓").amount().readOnly(),
            field(taken.totpay, "沖帳總額").amount().readOnly()};
}

/// The number and date captions of the documents.
QString numberCaption(const PostingScreenKind& screen)
{
    // For a kind with source lines and the word 銷貨 the caption is 銷貨單號. A settlement has no
    // document word in its caption and reads 沖帳序號.
    return screen.kind.sourceLines ? screen.documents + "單號" : "沖帳序號";
}
QString dateCaption(const PostingScreenKind& screen)
{
    return screen.kind.sourceLines ? screen.documents + "日期" : "沖帳日期";
}

// Each action follows one pattern: current() gathers the screen into a PostingBatch, a batch rule
// works on it, and keep() puts the result back. A rule that throws skips keep(), so the header and
// the grids are not assigned. The flag m_buildable says whether loading and generating are still
// open for the batch on the screen.
class PostingScreen : public RecordScreen {
public:
    // The order of items decides the numbering used throughout: lines(0) holds the documents taken
    // and lines(1) the voucher entries.
    PostingScreen(const Opening& opening, const PostingScreenKind& screen)
        : RecordScreen(opening, {.caption = screen.kind.caption,
                                 .key = screen.kind.batch.tranno,
                                 .items = {&screen.taken, &screen.entries},
                                 .search = screen.search,
                                 .browse = screen.browse,
                                 .print = screen.print,
                                 .adjustable = false,
                                 .editable = false,
                                 .help = screen.help}),
          m_screen(screen), m_kind(screen.kind)
    {
        // These references point into the kind and not to copies, so the fields bound below are
        // the very ones that the batch rules read and write.
        const sg::Batch& batch = m_kind.batch;
        const sg::BatchDocument& taken = m_kind.taken;
        const sg::BatchEntry& entry = m_kind.entries;
        const PartnerTable& partners = m_kind.partners;
        const QString partner = screen.customers ? "客戶" : "廠商";
        // Being in new mode is not enough for loading and generating: m_buildable can go false
        // while a new batch is still on the screen, as after some refused saves.
        const auto whileBuilding = [this] { return mode() == Mode::New && m_buildable; };

        // Built before the grid, because the picker is added just for the kinds that name one.
        Input number =
            field(taken.document(), numberCaption(screen)).onChange([this](Row& row) { typed(row); });
        if (!screen.documentLookup.isEmpty())
            number.lookup(screen.documentLookup, documentNumber(m_kind));
        // The column list depends on the kind, so a lambda puts it together and is called on the
        // spot. It may therefore capture the locals by reference, while the onChange handlers,
        // which run later, capture only this.
        auto& documents = make<LineGrid>(
            lines(0),
            [&] {
                Inputs columns{number, field(taken.date(), dateCaption(screen)).readOnly(),
                               nameOf(taken.partner(), partners.partner(), partners.title(),
                                      screen.customers ? "客 戶" : "廠 商")
                                   .chars(16)};
                for (const Input& column : amountColumns(screen))
                    columns.push_back(column);
                columns.insert(
                    columns.end(),
                    {field(taken.tranmark, "選取").tick().onChange([this](Row& row) { ticked(row); }),
                     field(taken.accno, "傳票編號").readOnly(), field(taken.curtype, "幣別").readOnly()});
                return columns;
            }(),
            LineGrid::Fixed);
        // Changing a debit or credit amount recalculates the totals at once through summed().
        auto& vouchers = make<LineGrid>(
            lines(1),
            Inputs{field(entry.accno, "傳票編號").readOnly(), field(entry.accdate, "傳票日期"),
                   field(entry.line_no, "項次"), field(entry.itemno, "科目代號"),
                   nameOf(entry.itemno, ga::items.itemno, ga::items.itemname, "科目名稱").chars(12),
                   field(entry.memo, "摘     要").chars(24),
                   field(entry.pricea, "借方金額").amount().onChange([this] { summed(); }),
                   field(entry.priceb, "貸方金額").amount().onChange([this] { summed(); })},
            screen.addsLines ? LineGrid::Growing : LineGrid::Fixed);
        // Runs for a line inserted by hand and fills it from the line above.
        vouchers.onAdd = [this](Row& added) { followed(added); };
        Elements totals;
        // The kind decides which totals there are. The caption 合計: goes to the first one, while
        // the list is still empty, and the rest stand beside it without a caption.
        for (const Total& total : m_kind.totals)
            totals.push_back(field(*total.batch, totals.empty() ? "合計:" : "").amount().readOnly());
        // Depends on the mode alone and not on m_buildable, unlike the load and generate buttons.
        totals.push_back(button("全選", [this] { toggleAll(); }).tip("整批選擇").enabledWhen([this] {
            return mode() == Mode::New;
        }));
        setPreferredSize(1000, 640);
        // Where the kind has no billing month, a gap takes the place of its field. The month also
        // lengthens the third grouping option: 合併客戶 becomes 合併客戶+帳款月份 for a customer kind that has
        // one.
        setForm(Stack{
            Group{"", Across{field(batch.tranno, "轉帳單號").readOnly(), field(batch.datadate, "轉帳日期")},
                  Across{field(batch.partner(), partner + "代號")
                             .lookup(screen.customers ? "seekctm" : "seeksup", partners.partner()),
                         nameOf(batch.partner(), partners.partner(), partners.title(), partner + "名稱")},
                  Across{field(batch.bdate, screen.documents + "日期: 從"), field(batch.edate, "至"),
                         m_kind.batchMonth ? Element(field(*m_kind.batchMonth, "帳款月份").chars(4)) : gap(),
                         button(screen.loadCaption, [this] { load(); }).key('Q').enabledWhen(whileBuilding)}},
            Pages{
                {screen.documents + "明細", Stack{documents, Across(totals)}},
                {"傳票明細",
                 Stack{
                     Across{
                         field(batch.modelno, "分錄代號").lookup("seekmodel", sg::model.modelno),
                         field(batch.trantype, "傳票產生")
                             .options({"依單據別", "合併所有",
                                       QString(screen.customers ? "合併客戶" : "合併廠商") +
                                           (m_kind.batchMonth ? "+帳款月份" : "")}),
                         button("產生傳票", [this] { makeVouchers(); }).key('G').enabledWhen(whileBuilding)},
                     vouchers,
                     Across{field(batch.tpricea, "合計:").amount().readOnly(),
                            field(batch.tpriceb, "").amount().readOnly()}}}}});
    }

private:
    PostingBatch current() const
    {
        // Filled by position, so the order must follow the members of PostingBatch: kind, header,
        // documents, entries, then what the vouchers were generated from and how they were
        // grouped.
        PostingBatch batch{&m_kind,         header(),           record().items.at(0), record().items.at(1),
                           m_generatedFrom, m_generatedGrouping};
        return batch;
    }
    // The counterpart of current(): a member added to one has to be added to the other, or its
    // changes are lost between actions. Both grids are assigned as a whole, and the handlers call
    // this last, after their final use of the row they were given.
    void keep(const PostingBatch& batch)
    {
        header() = batch.header;
        lines(0) = batch.taken;
        lines(1) = batch.entries;
        m_generatedFrom = batch.generatedFrom;
        m_generatedGrouping = batch.generatedGrouping;
        offerBlankRows();
    }
    /// An empty grid of a new batch has a blank row to type a document or a voucher line into; the save
    /// drops it while it stays blank.
    void offerBlankRows()
    {
        if (lines(0).isEmpty())
            lines(0).append();
        // The blank voucher line starts at number 1, as it is the first of its grid.
        if (lines(1).isEmpty())
            lines(1).append().set(m_kind.entries.line_no, 1);
    }
    /// A line inserted by hand belongs to the document of the line that it follows.
    void followed(Row& added)
    {
        // The first line has none above it to follow, and a line that already names a document
        // keeps it. The blank test trims, so a field holding just spaces counts as empty.
        const int index = indexOf(lines(1), added);
        if (index > 0 && added[m_kind.entries.document()].trimmed().isEmpty())
            followLine(m_kind, lines(1)[index - 1], added);
    }
    // Compares addresses and not contents, since two blank rows would look alike. The row must
    // therefore be the grid's own element; a copy of it is not found and raises the error.
    int indexOf(const RowSet& rows, const Row& row) const
    {
        for (int index = 0; index < rows.size(); ++index)
            if (&rows[index] == &row)
                return index;
        throw Error("the row is not in the grid");
    }

    void fillNew() override
    {
        // Only the header is taken from the new batch. What the previous vouchers were generated
        // from is cleared too, so that it is not handed to the rules with the new batch.
        PostingBatch batch = newBatch(store(), m_kind, installation().today);
        header() = batch.header;
        m_generatedFrom.clear();
        m_generatedGrouping = 0;
        m_buildable = true;
        offerBlankRows();
    }
    void undo() override
    {
        // Leaving the new batch also closes loading and generating; the flag stays off until
        // fillNew sets it again.
        RecordScreen::undo();
        m_buildable = false;
    }
    void search() override
    {
        // The batch found by the search is not one being built, so its load and generate buttons
        // have to be off.
        RecordScreen::search();
        m_buildable = false;
    }

    /// A month of a busy workshop takes a while: the person sees how far it has come, and may stop loading
    /// and generating, which then change nothing.
    Steps shownAs(const QString& what, bool stoppable)
    {
        // Shared ownership keeps the progress display alive inside the returned function, which
        // runs after this one has ended.
        std::shared_ptr<Progress> progress = installation().prompter.progress(what);
        return [progress, stoppable](int done, int total) {
            // Progress is reported first, so the display moves on even where stopping is not
            // allowed. A stop that is allowed becomes a Refusal with an empty message, which
            // leaves the running rule before its caller reaches keep().
            if (!progress->report(done, total) && stoppable)
                throw Refusal(QString());
        };
    }

    void load()
    {
        PostingBatch batch = current();
        // Works on the gathered batch, so a stop or a refusal halfway leaves the grids without a
        // partly loaded set of documents.
        loadDocuments(store(), settings(), batch, shownAs(m_screen.loadCaption, true));
        keep(batch);
    }
    void typed(Row& row)
    {
        PostingBatch batch = current();
        // The number is read out before the rule runs and passed on separately, together with the
        // position of its row.
        const QString number = row[m_kind.taken.document()];
        // The document is loaded by its number into the row's place in the batch. The position
        // found in lines(0) holds for the batch as well, since current() takes the same rows in
        // the same order.
        try {
            typeDocument(store(), batch, indexOf(lines(0), row), number);
        } catch (const Refusal& refusal) {
            // A refusal that begins with the kind's posted text is settled here: the message is
            // shown, the number is emptied so that another can be typed, and the batch is not
            // kept. The prefix test lets the message go on with details. Other refusals pass on to
            // the caller.
            if (!refusal.message().startsWith(m_kind.posted))
                throw;
            msgbox(refusal.message());
            row.set(m_kind.taken.document(), QString());
            return;
        }
        keep(batch);
    }
    void ticked(Row& row)
    {
        PostingBatch batch = current();
        // The grid has already changed the tick, so its new value is passed on for the rule to
        // apply to the batch.
        choose(batch, indexOf(lines(0), row), row[m_kind.taken.tranmark]);
        keep(batch);
    }
    void toggleAll()
    {
        PostingBatch batch = current();
        chooseAll(batch);
        keep(batch);
    }
    void makeVouchers()
    {
        PostingBatch batch = current();
        // May be stopped like loading, in which case the voucher lines that were there remain.
        generate(store(), settings(), batch, shownAs("產生傳票", true));
        keep(batch);
    }
    // Writes back the header alone, because the totals are there. The rows are left as they are,
    // since this runs while one of their amounts is being edited.
    void summed()
    {
        PostingBatch batch = current();
        sumEntries(settings(), batch);
        header() = batch.header;
    }

    void save() override
    {
        PostingBatch batch = current();
        // Declared outside the try block because the number is needed after it, to show the saved
        // batch.
        QString tranno;
        try {
            // Saving passes false for stoppable: the progress is shown, but asking to stop does
            // not break off the writing.
            tranno = saveBatch(store(), settings(), batch, installation().today, shownAs("存檔", false));
        } catch (const Refusal& refusal) {
            // An unbalanced batch normally ends loading and generating, while the entries stay on
            // the screen; kinds with reloadAfterUnbalanced keep both buttons. The comparison is
            // with the full text of the refusal, so that wording must stay the same in the rule
            // and here.
            if (refusal.message() == "W借貸金額不平衡" && !m_kind.reloadAfterUnbalanced)
                m_buildable = false;
            // Thrown on in either case: this block adjusts the flag and does not handle the
            // refusal itself.
            throw;
        } catch (const StoreError&) {
            // A failure of the store is not thrown on. The screen leaves the batch first, then the
            // message is shown, and the return skips the question about a further batch.
            goTo(QString());
            msgbox("S存檔不成功,請重存!");
            m_buildable = false;
            return;
        }
        // Turned off before the question about a further batch, so that a fillNew running after it
        // can turn it on again.
        m_buildable = false;
        // Goes to the number that saveBatch returned, so the screen shows the batch under the
        // number it was stored with.
        goTo(tranno);
        if (installation().confirms("Y存檔完成,是否繼續"))
            startNew();
    }

    const PostingScreenKind& m_screen;
    const PostingKind& m_kind;
    // Kept on the screen between actions, because neither the header nor the grids hold it. Each
    // PostingBatch receives both values and hands them back through keep().
    QStringList m_generatedFrom;
    int m_generatedGrouping = 0;
    // Set by fillNew alone; a save, an undo or a search turns it off.
    bool m_buildable = false;
};

// Gives each kind a class of its own that can be made from an Opening alone, which is the form the
// registration below uses. The argument is a reference, so the kind must be an object with static
// storage, as the constants above are.
template <const PostingScreenKind& Shown>
class Posting : public PostingScreen {
public:
    explicit Posting(const Opening& opening) : PostingScreen(opening, Shown) {}
};

} // namespace
} // namespace posting

WORKSHOP_SCREENS(posting_posting_screen)
{
    using namespace posting;
    // The rights do not follow the order of these lines: receipts come fifth but have 6 as their
    // second number. Name, class and rights have to move together.
    registry.add<Posting<salesScreen>>("outpacc", RightsKey{5, 4});
    registry.add<Posting<salesReturnScreen>>("outbacc", RightsKey{5, 5});
    registry.add<Posting<purchaseScreen>>("inpacc", RightsKey{5, 7});
    registry.add<Posting<purchaseReturnScreen>>("inpbacc", RightsKey{5, 8});
    registry.add<Posting<receiptScreen>>("cashiacc", RightsKey{5, 6});
    registry.add<Posting<paymentScreen>>("cashoacc", RightsKey{5, 9});
}

} // namespace workshop
