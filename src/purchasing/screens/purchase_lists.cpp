// The windows that find a purchase, a purchase return or a request: the search windows, the lists that
// they show, the pick lists of the number boxes, and the choice of a purchase to return goods of.
#include "framework/dialog.h"
#include "framework/pick_list.h"
#include "purchasing/rules/purchase_entry.h"
#include "purchasing/screens/screens.h"
#include "schema/trade/suppliers.h"

namespace workshop {
namespace {

using st::inp;
using st::inpback;
using st::prepo;
using st::sup;

/// "進貨" or "退貨" leads the captions of a document's number, date and total.
struct Listed {
    const st::Purchase* purchases = nullptr;
    const st::PurchaseReturn* returns = nullptr;
    const char* word;

    const TradeHeader& header() const
    {
        return purchases ? static_cast<const TradeHeader&>(*purchases) : *returns;
    }
    const Code& supno() const { return purchases ? purchases->supno : returns->supno; }
    const Code& recpno() const { return purchases ? purchases->recpno : returns->recpno; }
    QString caption(const char* rest) const { return QString(word) + rest; }
    Inputs columns() const
    {
        return {{header().tradeno, caption("單號 ")},
                {header().tradedate, caption("日期")},
                {supno(), "廠商代號"},
                field(sup.supname, "廠商名稱").chars(20),
                field(header().tamount, caption("金額")).amount(),
                {recpno(), "發票號碼 "}};
    }
};

const Listed purchasesListed{.purchases = &inp, .word = "進貨"};
const Listed returnsListed{.returns = &inpback, .word = "退貨"};

const PickList seekinp{.name = "seekinp",
                       .caption = "廠商進貨單查詢視窗",
                       .source = st::inp_sv,
                       .columns = purchasesListed.columns()};
const PickList seekibp{.name = "seekibp",
                       .caption = "廠商退貨單查詢視窗",
                       .source = st::inpback_sv,
                       .columns = returnsListed.columns()};
const PickList lookinp{
    .name = "lookinp", .caption = "進貨單據瀏覽", .source = st::inp, .columns = purchasesListed.columns()};
const PickList lookibp{
    .name = "lookibp", .caption = "退貨單據瀏覽", .source = st::inpback, .columns = returnsListed.columns()};
/// The supplier's purchases, whatever their date, payment or returns, to take a return's lines from.
const PickList lookinp1{
    .name = "lookinp1",
    .caption = "進貨單據瀏覽",
    .source =
        [](const QString& supno) {
            return supplierDocuments(inp, inp.supno).where(inp.supno == supno).orderBy({inp.tradedate});
        },
    .columns = purchasesListed.columns()};

const PickList seekprepo{
    .name = "seekprepo",
    .caption = "請購單查詢視窗",
    .source = st::prepo_sv,
    .columns = {{prepo.prepono, "請購單號"},
                {prepo.datadate, "下單日期"},
                {prepo.supno, "廠商代號"},
                field(sup.supname, "廠商名稱").chars(20),
                field(prepo.tamount, "請購金額").amount()},
};

/// Hands back a typed number, or else the one chosen among the documents of a period and a supplier.
class DocumentSearch : public Dialog {
public:
    DocumentSearch(const Opening& opening, const QString& caption, const Listed& listed,
                   const PickList& found, const char* seek, bool fromToday, bool searchesSuppliers)
        : Dialog(opening, caption), m_listed(listed), m_found(found)
    {
        m_last = installation().today;
        if (fromToday)
            m_first = m_last;
        const auto withoutNumber = [this](Input box) {
            return box.enabledWhen([this] { return isBlank(m_number); });
        };
        Input supplier =
            withoutNumber(field(m_supno, "廠商代號").like(sup.supno).lookup("seeksup", sup.supno));
        if (searchesSuppliers)
            supplier.search([this](const QString&) { return open("supssfmt"); }, "按右鍵可查詢廠商資料",
                            "supssfmt");
        setDialog(Group{
            "",
            field(m_number, listed.caption("單號"))
                .like(listed.header().tradeno)
                .lookup(seek)
                .onChange([this] { showNumbered(); }),
            Across{withoutNumber(field(m_first, QString("查詢%1日期範圍 從:").arg(listed.word))),
                   withoutNumber(field(m_last, "至:"))},
            supplier,
            shown("廠商名稱", [this] { return store().lookUp(sup.supname, sup.supno, m_supno); })
                .like(sup.supname),
        });
        setPreferredSize(480, 0);
    }

private:
    void showNumbered()
    {
        if (isBlank(m_number))
            return;
        const TradeHeader& header = m_listed.header();
        const auto found = store().find(header.tradeno, m_number);
        m_supno = found ? (*found)[m_listed.supno()] : QString();
        m_first = m_last = found ? (*found)[header.tradedate] : Date();
    }

    void confirm() override
    {
        if (!isBlank(m_number))
            return finish(m_number.trimmed());
        const TradeHeader& header = m_listed.header();
        Condition period = header.tradedate <= m_last;
        if (!m_first.isEmpty())
            period = period && header.tradedate >= m_first;
        if (!isBlank(m_supno))
            period = period && m_listed.supno() == m_supno.trimmed();
        const auto chosen = m_found.pick(
            *this, supplierDocuments(header, m_listed.supno()).where(period).orderBy({header.tradedate}));
        chosen && !isBlank(*chosen) ? finish(*chosen) : reject();
    }

    const Listed& m_listed;
    const PickList& m_found;
    QString m_number, m_supno;
    Date m_first, m_last;
};

class inpsfmt : public DocumentSearch {
public:
    explicit inpsfmt(const Opening& opening)
        : DocumentSearch(opening, "廠商進貨查詢處理", purchasesListed, lookinp, "seekinp", false, true)
    {
    }
};

class ibpsfmt : public DocumentSearch {
public:
    explicit ibpsfmt(const Opening& opening)
        : DocumentSearch(opening, "廠商退貨查詢處理", returnsListed, lookibp, "seekibp", true, false)
    {
    }
};

} // namespace

void addPurchaseLists(Registry& registry)
{
    registry.declare(seekinp, seekibp, lookinp, lookibp, lookinp1, seekprepo);
    registry.add<inpsfmt>("inpsfmt");
    registry.add<ibpsfmt>("ibpsfmt");
}

} // namespace workshop
