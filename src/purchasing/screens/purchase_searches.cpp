// The windows that find a purchase, a purchase return or a request: the search windows, the lists that
// they show, the pick lists of the number boxes, the browse list of requests, and the choices of a
// document to copy lines from.
#include "framework/browse_list.h"
#include "framework/dialog.h"
#include "framework/pick_list.h"
#include "framework/registry.h"
#include "purchasing/rules/purchase_entry.h"
#include "schema/trade/suppliers.h"

namespace workshop {
namespace {

using st::inp;
using st::inpback;
using st::prepo;
using st::sup;

/// How the lists of one kind of document caption their columns: the number, the date and the total, and
/// the column that they end with.
struct Listed {
    // The header and the last column are references, so they must outlive the Listed; the three
    // constants below bind them to schema objects.
    const GoodsHeader& header;
    const char* numberCaption;
    const char* dateCaption;
    const char* totalCaption;
    const Column& last;
    const char* lastCaption;

    // Without an argument the total gets its usual caption. seekprepo passes 採購金額 instead, over
    // the same column. The supplier's name belongs to sup and not to the document, so a source
    // used with these columns must deliver it too.
    Inputs columns(const char* total = nullptr) const
    {
        return {{header.number(), numberCaption},
                {header.date(), dateCaption},
                {header.partner(), "廠商代號"},
                field(sup.supname, "廠商名稱").chars(20),
                field(header.tamount, total ? total : totalCaption).amount(),
                {last, lastCaption}};
    }
    /// Every document, with its supplier's name.
    ListSource all() const
    {
        // The returned function holds the address of this Listed and runs long after the call, so
        // it may be asked only of an object that stays, such as the constants below. One made from
        // a temporary would dangle.
        return [this](const QString&) { return supplierDocuments(header, last); };
    }
    ListSource ofSupplier() const
    {
        // The argument is the one the window is opened with: the return screen calls
        // open("lookinp1", supplier). The rows are then that supplier's documents by date, with no
        // period applied.
        return [this](const QString& supno) {
            return supplierDocuments(header, last).where(header.partner() == supno).orderBy({header.date()});
        };
    }
};

// These three must stand above the pick lists, which call columns(), all() and ofSupplier() while
// they are initialized. Constants of one file are set up in the order of their definition.
const Listed purchasesListed{inp, "進貨單號 ", "進貨日期", "進貨金額", inp.recpno, "發票號碼 "};
const Listed returnsListed{inpback, "退貨單號 ", "退貨日期", "退貨金額", inpback.recpno, "發票號碼 "};
const Listed requestsListed{prepo, "請購單號 ", "下單日期", "請購金額", prepo.salesno, "業務代號 "};

// The lists named seek... serve the number boxes and read an st source directly; those named
// look... take their rows from supplierDocuments.
const PickList seekinp{.name = "seekinp",
                       .caption = "廠商進貨單查詢視窗",
                       .source = st::inp_sv,
                       .columns = purchasesListed.columns()};
const PickList seekibp{.name = "seekibp",
                       .caption = "廠商退貨單查詢視窗",
                       .source = st::inpback_sv,
                       .columns = returnsListed.columns()};
const PickList seekprepo{.name = "seekprepo",
                         .caption = "廠商請購單瀏覽",
                         .source = st::prepo_sv,
                         .columns = requestsListed.columns("採購金額")};
// The source here covers every purchase, for an opening by name. inpsfmt passes pick() its own
// rows instead, narrowed to the period and the supplier.
const PickList lookinp{.name = "lookinp",
                       .caption = "進貨單據瀏覽",
                       .source = purchasesListed.all(),
                       .columns = purchasesListed.columns()};
const PickList lookibp{.name = "lookibp",
                       .caption = "退貨單據瀏覽",
                       .source = returnsListed.all(),
                       .columns = returnsListed.columns()};
const PickList lookprepo{.name = "lookprepo",
                         .caption = "廠商請購單瀏覽",
                         .source = requestsListed.all(),
                         .columns = requestsListed.columns()};
/// Opened with a supplier: its purchases, whatever their date, payment or returns, to return goods of.
const PickList lookinp1{.name = "lookinp1",
                        .caption = "進貨單據瀏覽",
                        .source = purchasesListed.ofSupplier(),
                        .columns = purchasesListed.columns()};
/// Opened with a supplier: its requests, to copy into a purchase.
const PickList lookprepo1{.name = "lookprepo1",
                          .caption = "廠商請購單瀏覽",
                          .source = requestsListed.ofSupplier(),
                          .columns = requestsListed.columns()};

// Must agree with the order of taxTypes in the request screen: 三聯 is 1 and 二聯 is 2. Whatever else
// is stored, 3 or 0 alike, reads 零稅.
QString taxType(const Row& request)
{
    switch (request[prepo.taxmark].toInt()) {
    case 1:
        return "三聯";
    case 2:
        return "二聯";
    }
    return "零稅";
}

// Looking up the supplier by its number is what makes sup.supname usable both as a column and as a
// sort key. The tax type is worked out from the row by taxType.
const BrowseList lookprepobrs{
    .name = "lookprepobrs",
    .caption = "廠商採購資料瀏覽",
    .source = [](const QString&) { return from(prepo).lookUp(sup.supno, prepo.supno); },
    .columns = {{prepo.prepono, "採購單號"},
                {prepo.datadate, "下單日期"},
                {prepo.supno, "廠商代號"},
                field(sup.supname, "廠商名稱").chars(20),
                field(prepo.payment, "付款條件").chars(14),
                {prepo.curtype, "幣別"},
                {prepo.exrate, "匯率"},
                shown("稅別", taxType).chars(4),
                field(prepo.amount, "金額小計").amount(),
                field(prepo.tax, "稅額").amount(),
                field(prepo.tamount, "金額總計").amount()},
    .sorts = {{"採購單號", prepo.prepono},
              {"下單日期", prepo.datadate},
              {"廠商代號", prepo.supno},
              {"廠商名稱", sup.supname, "廠商名稱"}},
};

/// Hands back a typed number, or else the one chosen among the documents of a period and a supplier.
class DocumentSearch : public Dialog {
public:
    // The dialog keeps listed and found by reference, so both must outlive it. The form itself may
    // be a temporary, as in the three constructors further down.
    struct Form {
        const char* caption;
        const Listed& listed;
        const PickList& found;
        const char* seek;
        const char* numberCaption;
        const char* periodCaption;
        bool fromToday = false;
        bool searchesSuppliers = false;
    };

    DocumentSearch(const Opening& opening, const Form& form)
        : Dialog(opening, form.caption), m_listed(form.listed), m_found(form.found)
    {
        // The period ends today in every one of these windows. Its first day stays as constructed
        // unless fromToday is set, in which case the period opens as the single day today.
        m_period.xendno = installation().today;
        if (form.fromToday)
            m_period.xbeginno = m_period.xendno;
        // The period and the supplier are closed while a number stands in its box, because
        // confirm() then returns the number and pays them no heed.
        const auto withoutNumber = [this](Input box) {
            return box.enabledWhen([this] { return isBlank(m_number); });
        };
        Input supplier =
            withoutNumber(field(m_supno, "廠商代號").like(sup.supno).lookup("seeksup", sup.supno));
        if (form.searchesSuppliers)
            supplier.search([this](const QString&) { return open("supssfmt"); }, "按右鍵可查詢廠商資料",
                            "supssfmt");
        setDialog(Group{
            "",
            field(m_number, form.numberCaption)
                .like(m_listed.header.number())
                .lookup(form.seek)
                .onChange([this] { showNumbered(); }),
            Across{withoutNumber(field(m_period.xbeginno, QString(form.periodCaption) + " 從:")),
                   withoutNumber(field(m_period.xendno, "至:"))},
            supplier,
            shown("廠商名稱", [this] { return store().lookUp(sup.supname, sup.supno, m_supno); })
                .like(sup.supname),
        });
        setPreferredSize(480, 0);
    }

private:
    // Shows whose document the typed number is, by filling in its supplier and setting both ends
    // of the period to its date. This is for the eye only: confirm() hands back the number without
    // them.
    void showNumbered()
    {
        // Emptying the number keeps the supplier and the day last shown. Their boxes open again,
        // and what they hold then serves as the search terms.
        if (isBlank(m_number))
            return;
        const GoodsHeader& header = m_listed.header;
        const auto found = store().find(header.number(), m_number);
        // An unknown number empties the supplier and both dates, the preset ones included, so
        // nothing of an earlier match stays beside it.
        m_supno = found ? (*found)[header.partner()] : QString();
        m_period.xbeginno = m_period.xendno = found ? (*found)[header.date()] : Date();
    }

    void confirm() override
    {
        // A typed number wins over the period and the supplier. It is not compared with the file
        // here, so the opener may receive one that no document has.
        if (!isBlank(m_number))
            return finish(m_number.trimmed());
        const auto chosen =
            m_found.pick(*this, supplierDocuments(m_listed.header, m_listed.last, m_period, m_supno));
        // Closing the list without a choice and choosing a blank number both reject the dialog, so
        // the list never yields an empty number.
        chosen && !isBlank(*chosen) ? finish(*chosen) : reject();
    }

    const Listed& m_listed;
    const PickList& m_found;
    QString m_number, m_supno;
    Range<Date> m_period;
};

// Unlike the two windows after it, this one leaves the first day of the period unset and offers
// the search of suppliers from the supplier's box.
class inpsfmt : public DocumentSearch {
public:
    explicit inpsfmt(const Opening& opening)
        : DocumentSearch(opening, {.caption = "廠商進貨查詢處理",
                                   .listed = purchasesListed,
                                   .found = lookinp,
                                   .seek = "seekinp",
                                   .numberCaption = "進貨單號",
                                   .periodCaption = "查詢進貨日期範圍",
                                   .searchesSuppliers = true})
    {
    }
};

// Opens with today as both ends of the period, so returns of earlier days call for moving the
// first day back.
class ibpsfmt : public DocumentSearch {
public:
    explicit ibpsfmt(const Opening& opening)
        : DocumentSearch(opening, {.caption = "廠商退貨查詢處理",
                                   .listed = returnsListed,
                                   .found = lookibp,
                                   .seek = "seekibp",
                                   .numberCaption = "退貨單號",
                                   .periodCaption = "查詢進退日期範圍",
                                   .fromToday = true})
    {
    }
};

class preposfmt : public DocumentSearch {
public:
    explicit preposfmt(const Opening& opening)
        : DocumentSearch(opening, {.caption = "廠商請購資料查詢",
                                   .listed = requestsListed,
                                   .found = lookprepo,
                                   .seek = "seekprepo",
                                   .numberCaption = "請購單號",
                                   .periodCaption = "查詢請購日期",
                                   .fromToday = true})
    {
    }
};

/// A request by its number, which must be on file; blank for none.
class choiceprepo : public Dialog {
public:
    explicit choiceprepo(const Opening& opening) : Dialog(opening, "請購單資料選擇視窗")
    {
        setDialog(
            Group{"", field(m_number, "請購單號").like(prepo.prepono).lookup("seekprepo", prepo.prepono)});
    }

private:
    // Leaving the box blank still finishes, with an empty string, which is a different answer from
    // cancelling the dialog.
    void confirm() override { finish(m_number.trimmed()); }

    QString m_number;
};

} // namespace

WORKSHOP_SCREENS(purchasing_purchase_searches)
{
    // Other code reaches these windows by name. prepoScreen gives "preposfmt" as its search and
    // "lookprepobrs" as its browse list, and the search forms above name "seekinp", "seekibp" and
    // "seekprepo", so a new name has to be changed in those places as well.
    registry.declare(seekinp, seekibp, seekprepo, lookinp, lookibp, lookprepo, lookinp1, lookprepo1,
                     lookprepobrs);
    registry.add<inpsfmt>("inpsfmt");
    registry.add<ibpsfmt>("ibpsfmt");
    registry.add<preposfmt>("preposfmt");
    registry.add<choiceprepo>("choiceprepo");
}

} // namespace workshop
