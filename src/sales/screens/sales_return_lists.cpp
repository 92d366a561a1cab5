// The windows that find a sales return: the search with its hit list, and the browse list.
#include "framework/browse_list.h"
#include "framework/dialog.h"
#include "framework/pick_list.h"
#include "framework/registry.h"
#include "sales/rules/sales_return.h"
#include "schema/ledger/vouchers.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"
#include "schema/trade/sales.h"

namespace workshop {
namespace {

using ga::acc;
using st::ctm;
using st::outback;

// Maps the stored tax mark to its label: 1 gives 三聯, 2 gives 二聯, and any other value, 0 included,
// falls through to 零稅.
QString taxType(const Row& salesReturn)
{
    const int taxmark = salesReturn[outback.taxmark].toInt();
    return taxmark == 1 ? "三聯" : taxmark == 2 ? "二聯" : "零稅";
}

// The list's own source ignores the typed text and runs a default-constructed search. outpbacksfmt
// hands pick a query of its own instead, built from the customer and period entered there.
const PickList lookoutpback{
    .name = "lookoutpback",
    .caption = "退貨單據瀏覽",
    .source = [](const QString&) { return SalesReturnSearch{}.among(); },
    .columns = {{outback.tradeno, "退貨單號"},
                {outback.tradedate, "退貨日期"},
                {outback.ctmno, "客戶代號"},
                field(ctm.ctmname, "客戶名稱").chars(20),
                field(outback.amount, "銷貨金額").amount(),
                {outback.recpno, "發票號碼 "}},
};

// The tax column is computed by taxType and has no entry among the sorts. The sort captions repeat
// column captions by hand, so a caption changed in one table needs the same change in the other.
const BrowseList lookoutbbrs{
    .name = "lookoutbbrs",
    .caption = "客戶銷貨退回資料瀏覽",
    .source = [](const QString&) { return salesReturnBrowseList(); },
    .columns = {{outback.tradeno, "銷退單號"},
                {outback.tradedate, "銷退日期"},
                {outback.ctmno, "客戶代號"},
                field(ctm.ctmname, "客戶名稱").chars(20),
                {outback.monthsec, "帳款月份"},
                {outback.recpno, "發票號碼"},
                {outback.stno, "出貨庫別"},
                shown("加值稅", taxType).chars(4),
                {outback.curtype, "幣別"},
                {outback.exrate, "匯率"},
                field(outback.amount, "金額小計").amount(),
                field(outback.tax, "營業稅").amount(),
                field(outback.tamount, "銷貨總計").amount(),
                {outback.salesno, "業務代號"},
                {st::sales.salesname, "業務人員"},
                {outback.otradeno, "出貨單號"},
                {outback.accno, "傳票編號"},
                {acc.accdate, "傳票日期"},
                {acc.indate, "登入日期"},
                field(acc.memo, "主要摘要").chars(20)},
    .sorts = {{"銷退單號", outback.tradeno},
              {"銷退日期", outback.tradedate},
              {"客戶代號", outback.ctmno},
              {"客戶名稱", ctm.ctmname},
              {"帳款月份", outback.monthsec},
              {"發票號碼", outback.recpno},
              {"出貨單號", outback.otradeno},
              {"傳票編號", outback.accno},
              {"傳票日期", acc.accdate},
              {"登入日期", acc.indate},
              {"主要摘要", acc.memo}},
};

/// Hands back the number that was typed, or else the one chosen among the returns of a customer and a period.
class outpbacksfmt : public Dialog {
public:
    explicit outpbacksfmt(const Opening& opening) : Dialog(opening, "客戶退貨查詢處理")
    {
        // Both ends start at today, so a search confirmed untouched covers a single day.
        m_search.first = m_search.last = installation().today;
        // Dates and customer can be entered only while the number is blank, because confirm lets a
        // number decide alone.
        const auto withoutNumber = [this](Input box) {
            return box.enabledWhen([this] { return isBlank(m_number); });
        };
        setDialog(Stack{
            Group{"", field(m_number, "退貨單號")
                          .like(outback.tradeno)
                          .lookup("seekoutpback", outback.tradeno)
                          .onChange([this] { showNumbered(); })},
            Group{
                "查詢退貨日期範圍",
                withoutNumber(field(m_search.first, "從:")).then(withoutNumber(field(m_search.last, "至:")))},
            Group{"",
                  withoutNumber(
                      field(m_search.ctmno, "客戶代號").like(outback.ctmno).lookup("seekctm", ctm.ctmno))
                      .then(shown("客戶名稱",
                                  [this] { return store().lookUp(ctm.ctmname, ctm.ctmno, m_search.ctmno); })
                                .like(ctm.ctmname))},
        });
    }

private:
    // Mirrors the numbered return in the other boxes. With a blank or unknown number the customer
    // becomes empty and both dates become a default Date, not today again.
    void showNumbered()
    {
        const auto found = isBlank(m_number) ? std::nullopt : store().find(outback.tradeno, m_number);
        m_search.ctmno = found ? QString((*found)[outback.ctmno]) : QString();
        m_search.first = m_search.last = found ? (*found)[outback.tradedate] : Date();
    }

    // A typed number is handed back trimmed, without checking here that it is on file. Only a
    // blank number leads to the hit list.
    void confirm() override
    {
        if (!isBlank(m_number))
            return finish(m_number.trimmed());
        const auto chosen = lookoutpback.pick(*this, m_search.among());
        // A cancelled pick and a blank choice both end in reject, so the caller never receives an
        // empty number from the list.
        chosen && !isBlank(*chosen) ? finish(*chosen) : reject();
    }

    QString m_number;
    SalesReturnSearch m_search;
};

} // namespace

WORKSHOP_SCREENS(sales_sales_return_lists)
{
    // The return screen names outpbacksfmt as its search and lookoutbbrs as its browse list by
    // these strings, so a rename has to be made in both places.
    registry.add<outpbacksfmt>("outpbacksfmt");
    registry.declare(lookoutpback, lookoutbbrs);
}

} // namespace workshop
