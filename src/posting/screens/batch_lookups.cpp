// The windows that find a posting batch: the picker of the batch-number fields, the search with the list of
// the batches it found, and the browse list of every batch of a kind.
#include "common/formats.h"
#include "framework/browse_list.h"
#include "framework/dialog.h"
#include "framework/range.h"
#include "framework/registry.h"
#include "posting/rules/posting_kinds.h"
#include "schema/posting/customer_batches.h"
#include "schema/posting/supplier_batches.h"
#include "schema/trade/customers.h"
#include "schema/trade/suppliers.h"

namespace workshop {
namespace posting {
namespace {

/// The four windows of a kind. The search list and the browse list show the partner's name where it says so.
struct BatchLookups {
    const PostingKind& kind;
    // The picker queries through this view, while the found list and the browse list read the
    // batch table itself.
    const View& seek;
    const char* picker;
    const char* pickerCaption;
    const char* search;
    const char* searchCaption;
    const char* found;
    const char* foundCaption;
    const char* browse;
    const char* browseCaption;
    // Decides the partner captions and also which partner picker the search opens, seekctm or
    // seeksup. It has to agree with the partner table of the kind.
    bool customers = true;
    // Affects the found list alone: the picker and the browse list ask for the name column
    // regardless.
    bool foundNames = false;
    /// The browse list's headings of the range of documents.
    const char* from = "起始日";
    const char* to = "終止日";

    const sg::Batch& batch() const { return kind.batch; }
    QString partnerCaption() const { return customers ? "客戶代號" : "廠商代號"; }
    QString nameCaption() const { return customers ? "客戶名稱" : "廠商名稱"; }
    /// The batches with their partner's name, which is blank for a batch of all partners.
    Query withNames(const Query& batches) const
    {
        // A lookup and not a join, so that a batch without a partner stays in the list. Each query
        // shown with the name column has to pass through here, since the title belongs to the
        // partner table and not to the batch.
        return batches.lookUp(kind.partners.partner(), batch().partner());
    }
    // Builds the columns shared by the three kinds of list. The default headings serve the picker
    // and the found list; the browse list passes the kind's own, which fall back to the same two
    // texts where a kind sets none.
    Inputs columns(bool names, const char* fromCaption = "起始日", const char* toCaption = "終止日") const
    {
        Inputs shown{{batch().tranno, "轉帳單號"},
                     {batch().datadate, "轉帳日期"},
                     {batch().partner(), partnerCaption()}};
        if (names)
            shown.push_back(field(kind.partners.title(), nameCaption()).chars(16));
        shown.push_back({batch().bdate, fromCaption});
        shown.push_back({batch().edate, toCaption});
        // batchMonth is a pointer that is null for a kind without a billing month, so it has to be
        // tested before the column is added.
        if (kind.batchMonth)
            shown.push_back({*kind.batchMonth, "帳款月份"});
        return shown;
    }
};

// The search and browse names here are repeated in the posting screen of the same kind, which
// opens the windows by them; a name has to change in both places. This is the one kind that shows
// partner names in its found list.
const BatchLookups salesLookups{.kind = salesPosting,
                                .seek = sg::outpacc_sv,
                                .picker = "seekopac",
                                .pickerCaption = "銷貨轉帳資料查詢視窗",
                                .search = "opacsfmt",
                                .searchCaption = "銷貨資料轉帳查詢處理",
                                .found = "lookopac",
                                .foundCaption = "銷貨資料轉帳瀏覽視窗",
                                .browse = "lookopacbrs",
                                .browseCaption = "銷貨資料轉帳資料瀏覽",
                                .foundNames = true,
                                .from = "銷貨日期從",
                                .to = "銷貨日期止"};
// Has its own headings for the document dates in the browse list, but its found list goes without
// the partner's name because foundNames keeps its default.
const BatchLookups salesReturnLookups{.kind = salesReturnPosting,
                                      .seek = sg::outbacc_sv,
                                      .picker = "seekobac",
                                      .pickerCaption = "銷貨退回轉帳資料查詢視窗",
                                      .search = "obacsfmt",
                                      .searchCaption = "銷退資料轉帳查詢處理",
                                      .found = "lookobac",
                                      .foundCaption = "銷貨退回資料轉帳瀏覽視窗",
                                      .browse = "lookobacbrs",
                                      .browseCaption = "銷退資料轉帳資料瀏覽",
                                      .from = "銷退日期從",
                                      .to = "銷退日期止"};
// Sets neither from nor to, so the browse list shows the default headings 起始日 and 終止日.
const BatchLookups receiptLookups{.kind = receiptPosting,
                                  .seek = sg::cashiacc_sv,
                                  .picker = "seekcashi",
                                  .pickerCaption = "應收沖帳轉帳資料查詢視窗",
                                  .search = "ciacsfmt",
                                  .searchCaption = "應收沖帳資料轉帳查詢處理",
                                  .found = "lookcashi",
                                  .foundCaption = "應收沖帳資料轉帳瀏覽視窗",
                                  .browse = "lookciacbrs",
                                  .browseCaption = "應收沖帳資料轉帳資料瀏覽"};
// With customers off, the captions become 廠商代號 and 廠商名稱, and the search looks partners up with
// seeksup.
const BatchLookups purchaseLookups{.kind = purchasePosting,
                                   .seek = sg::inpacc_sv,
                                   .picker = "seekipac",
                                   .pickerCaption = "進貨轉帳資料查詢視窗",
                                   .search = "ipacsfmt",
                                   .searchCaption = "進貨資料轉帳查詢處理",
                                   .found = "lookipac",
                                   .foundCaption = "進貨資料轉帳瀏覽視窗",
                                   .browse = "lookipacbrs",
                                   .browseCaption = "進貨資料轉帳資料瀏覽",
                                   .customers = false};
const BatchLookups purchaseReturnLookups{.kind = purchaseReturnPosting,
                                         .seek = sg::inpbacc_sv,
                                         .picker = "seekibac",
                                         .pickerCaption = "進退轉帳資料查詢視窗",
                                         .search = "ibacsfmt",
                                         .searchCaption = "進貨退出資料轉帳查詢處理",
                                         .found = "lookibac",
                                         .foundCaption = "進貨退出資料轉帳瀏覽視窗",
                                         .browse = "lookibacbrs",
                                         .browseCaption = "進退資料轉帳資料瀏覽",
                                         .customers = false};
const BatchLookups paymentLookups{.kind = paymentPosting,
                                  .seek = sg::cashoacc_sv,
                                  .picker = "seekcasho",
                                  .pickerCaption = "應付沖帳轉帳資料查詢視窗",
                                  .search = "coacsfmt",
                                  .searchCaption = "應付沖帳資料轉帳查詢處理",
                                  .found = "lookcasho",
                                  .foundCaption = "應付沖帳資料轉帳瀏覽視窗",
                                  .browse = "lookcoacbrs",
                                  .browseCaption = "應付沖帳資料轉帳資料瀏覽",
                                  .customers = false};

// Holds pointers and not copies, because the list sources capture their BatchLookups by reference.
// The order here also fixes the index by which the three lists of a kind are matched at
// registration.
const std::vector<const BatchLookups*> everyKind{&salesLookups,    &salesReturnLookups,    &receiptLookups,
                                                 &purchaseLookups, &purchaseReturnLookups, &paymentLookups};

// The typed text goes to the kind's seek view, which makes the query, and the partner's name is
// then added to it. The source is called long after this function returns, so the lookups passed
// in must outlive the list.
PickList pickerOf(const BatchLookups& lookups)
{
    return {
        .name = lookups.picker,
        .caption = lookups.pickerCaption,
        .source = [&lookups](const QString& typed) { return lookups.withNames(lookups.seek.query(typed)); },
        .columns = lookups.columns(true)};
}

PickList foundListOf(const BatchLookups& lookups)
{
    // The source ignores typed text and offers all batches of the kind. BatchSearch does not rely
    // on it: it passes pick a narrower query of its own, which has to carry the same fields as
    // these columns.
    return {.name = lookups.found,
            .caption = lookups.foundCaption,
            .source = [&lookups](const QString&) { return lookups.withNames(from(lookups.batch())); },
            .columns = lookups.columns(lookups.foundNames)};
}

BrowseList browseListOf(const BatchLookups& lookups)
{
    const sg::Batch& batch = lookups.batch();
    // Names are always shown here, whatever foundNames says, because one of the sort orders is by
    // partner name and needs the looked-up title in the query.
    return {.name = lookups.browse,
            .caption = lookups.browseCaption,
            .source = [&lookups](const QString&) { return lookups.withNames(from(lookups.batch())); },
            .columns = lookups.columns(true, lookups.from, lookups.to),
            .sorts = {{"轉帳單號", batch.tranno},
                      {"轉帳日期", batch.datadate},
                      {lookups.customers ? "客戶代號" : "廠商代號", batch.partner()},
                      {lookups.customers ? "客戶名稱" : "廠商名稱", lookups.kind.partners.title()}}};
}

/// Hands back the batch number that was typed, or else the one chosen among the batches of a period and,
/// where one is given, of a partner. Cancelled, it hands back nothing, and the screen stays where it was.
class BatchSearch : public Dialog {
public:
    // The period starts as today to today, so confirming an untouched dialog lists the batches
    // posted today for all partners.
    BatchSearch(const Opening& opening, const BatchLookups& lookups, const PickList& found)
        : Dialog(opening, lookups.searchCaption), m_lookups(lookups),
          m_found(found), m_period{installation().today, installation().today}
    {
        const sg::Batch& batch = lookups.batch();
        const PartnerTable& partners = lookups.kind.partners;
        // A batch number and the other criteria exclude each other: as soon as a number is typed,
        // the period and the partner are disabled. The test runs against the member each time, so
        // clearing the number enables them again.
        const auto withoutNumber = [this](Input box) {
            return box.enabledWhen([this] { return isBlank(m_number); });
        };
        setDialog(Stack{
            Group{"", field(m_number, "轉帳單號").like(batch.tranno).lookup(lookups.picker).onChange([this] {
                      showNumbered();
                  })},
            Group{"查詢轉帳日期範圍", withoutNumber(range(m_period, "從:"))},
            Group{"",
                  withoutNumber(field(m_partner, lookups.partnerCaption())
                                    .like(batch.partner())
                                    .lookup(lookups.customers ? "seekctm" : "seeksup", partners.partner()))
                      .then(shown(lookups.nameCaption(),
                                  [this, &partners] {
                                      // Reads m_partner at the time it is shown, so the name
                                      // follows both a partner chosen by hand and one filled in by
                                      // showNumbered. The captured reference leads to the kind's
                                      // own partner table, not to a local of the constructor.
                                      return store().lookUp(partners.title(), partners.partner(), m_partner);
                                  })
                                .like(partners.title()))},
        });
    }

private:
    /// A typed number shows its batch's partner and day; one that is not on file is said so, and kept.
    void showNumbered()
    {
        // Clearing the number leaves the partner and period as the last typed number set them.
        // They then become the criteria of the search until someone changes them.
        if (isBlank(m_number))
            return;
        const sg::Batch& batch = m_lookups.batch();
        // At most the first ten characters are looked up, so a twelve-character entry is checked
        // by its first ten. The typed text itself is not shortened.
        const auto stored = store().find(batch.tranno, m_number.left(10));
        // Both criteria are overwritten even when nothing is found, so a number that is not on
        // file does not stand beside the partner and day of the number typed before it.
        m_partner = stored ? QString((*stored)[batch.partner()]) : QString();
        const Date day = stored ? Date((*stored)[batch.datadate]) : Date();
        // The batch has one transfer day, so both ends of the period get it.
        m_period = {day, day};
        if (!stored)
            msgbox("S" + installation().wording("此資料不在檔內", "Numbers are not file"));
    }

    void confirm() override
    {
        // A typed number wins over everything else and is handed back as it stands, without a
        // search and without a check that it is on file. Period and partner are not looked at.
        if (!isBlank(m_number))
            return finish(m_number.trimmed());
        const sg::Batch& batch = m_lookups.batch();
        // Starts from withNames because the found list may show the partner's title, which the
        // batch table alone does not have.
        Query batches = m_lookups.withNames(from(batch)).where(m_period.covers(batch.datadate));
        // A blank partner adds no condition and so means all partners; adding the comparison with
        // a blank value would restrict the search instead.
        if (!isBlank(m_partner))
            batches = batches.where(batch.partner() == m_partner.trimmed());
        // Ordered by day and then by number, so that batches of the same day come in number order.
        const auto chosen = m_found.pick(*this, batches.orderBy({batch.datadate, batch.tranno}));
        // An empty string stands for a cancelled choice, the same as having no number to hand
        // back.
        finish(chosen ? chosen->trimmed() : QString());
    }

    // Both are references: the lookups are namespace constants and the list is an element of a
    // static vector, so they outlast the dialog.
    const BatchLookups& m_lookups;
    const PickList& m_found;
    QString m_number;
    Range<Date> m_period;
    QString m_partner;
};

} // namespace
} // namespace posting

WORKSHOP_SCREENS(posting_batch_lookups)
{
    using namespace posting;
    // The three vectors are static because the registered screens and lists are used after this
    // function has returned. Each is filled by a lambda and const from then on, so the addresses
    // of its elements do not move.
    static const std::vector<PickList> pickers = [] {
        std::vector<PickList> made;
        for (const BatchLookups* lookups : everyKind)
            made.push_back(pickerOf(*lookups));
        return made;
    }();
    static const std::vector<PickList> found = [] {
        std::vector<PickList> made;
        for (const BatchLookups* lookups : everyKind)
            made.push_back(foundListOf(*lookups));
        return made;
    }();
    static const std::vector<BrowseList> browseLists = [] {
        std::vector<BrowseList> made;
        for (const BatchLookups* lookups : everyKind)
            made.push_back(browseListOf(*lookups));
        return made;
    }();
    // Relies on all three vectors having been filled from everyKind in the same order: index 0 is
    // the sales picker, the sales found list and the sales browse list. Leaving a kind out of one
    // of them would pair the wrong windows.
    for (std::size_t index = 0; index < everyKind.size(); ++index) {
        const BatchLookups& lookups = *everyKind[index];
        const PickList& list = found[index];
        registry.declare(pickers[index], list, browseLists[index]);
        // Captures the kind and its found list by reference. Both references lead to static
        // objects and not to the loop's variables, so they still hold when the screen is opened.
        registry.add(lookups.search, [&lookups, &list](const Opening& opening) -> std::unique_ptr<Screen> {
            return std::make_unique<BatchSearch>(opening, lookups, list);
        });
    }
}

} // namespace workshop
