// The windows that find a sales slip: the picker of the number fields, the search with its hit list, and the
// browse list.
#include "sales/rules/sales_lists.h"
#include "common/formats.h"
#include "framework/browse_list.h"
#include "framework/dialog.h"
#include "framework/registry.h"
#include "schema/ledger/vouchers.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"
#include "schema/trade/sales.h"

namespace workshop {
namespace {

using ga::acc;
using st::ctm;
using st::outp;

// Caption of the tax column in lookoutpbrs: a mark of 1 gives 三聯, 2 gives 二聯, and whatever else
// the field holds, 0 included, gives 零稅.
QString taxType(const Row& slip)
{
    const int taxmark = slip[outp.taxmark].toInt();
    return taxmark == 1 ? "三聯" : taxmark == 2 ? "二聯" : "零稅";
}

// The amount shown is worked out for each row as amount plus tax, so 1000 with a tax of 50 reads
// 1050. The source therefore has to deliver both fields; lookoutp below shows the stored tamount
// instead.
const PickList seekoutp{
    .name = "seekoutp",
    .caption = "客戶銷貨單查詢視窗",
    .source = st::outp_sv,
    .columns = {{outp.tradeno, "銷貨單號 "},
                {outp.tradedate, "銷貨日期"},
                {outp.ctmno, "客戶代號"},
                field(ctm.ctmname, "客戶名稱").chars(20),
                shown("銷貨金額",
                      [](const Row& slip) -> Decimal { return slip[outp.amount] + slip[outp.tax]; })
                    .amount()
                    .chars(10),
                {outp.recpno, "發票號碼 "}},
};

// Opened by itself it ignores the text it is given and lists what a default search finds. outpsfmt
// reuses the window with the query from its own boxes.
const PickList lookoutp{
    .name = "lookoutp",
    .caption = "銷貨單據瀏覽",
    .source = [](const QString&) { return SalesSearch{}.among(); },
    .columns = {{outp.tradeno, "銷貨單號 "},
                {outp.tradedate, "銷貨日期"},
                {outp.ctmno, "客戶代號"},
                field(ctm.ctmname, "客戶名稱").chars(20),
                field(outp.tamount, "銷貨金額").amount(),
                {outp.recpno, "發票號碼 "}},
};

// Columns and sorts reach beyond the slip to the customer, the salesperson and the ledger voucher,
// so salesBrowseList has to deliver the fields of all four tables. A column added from yet another
// table needs that query extended first.
const BrowseList lookoutpbrs{
    .name = "lookoutpbrs",
    .caption = "客戶銷貨資料瀏覽",
    .source = [](const QString&) { return salesBrowseList(); },
    .columns = {{outp.tradeno, "銷貨單號"},
                {outp.tradedate, "銷貨日期"},
                {outp.ctmno, "客戶代號"},
                field(ctm.ctmname, "客戶名稱").chars(20),
                {outp.monthsec, "帳款月份"},
                {outp.recpno, "發票號碼"},
                {outp.stno, "出貨庫別"},
                shown("加值稅", taxType).chars(4),
                {outp.curtype, "幣別"},
                {outp.exrate, "匯率"},
                field(outp.amount, "金額小計").amount(),
                field(outp.tax, "營業稅").amount(),
                field(outp.tamount, "銷貨總計").amount(),
                {outp.salesno, "業務代號"},
                {st::sales.salesname, "業務人員"},
                {outp.accno, "傳票編號"},
                {acc.accdate, "傳票日期"},
                {acc.indate, "登入日期"},
                field(acc.memo, "主要摘要").chars(20)},
    .sorts = {{"銷貨單號", outp.tradeno},
              {"銷貨日期", outp.tradedate},
              {"客戶代號", outp.ctmno},
              {"客戶名稱", ctm.ctmname},
              {"帳款月份", outp.monthsec},
              {"發票號碼", outp.recpno},
              {"傳票編號", outp.accno},
              {"傳票日期", acc.accdate},
              {"登入日期", acc.indate},
              {"主要摘要", acc.memo}},
};

/// Hands back the number that was typed, or else the one chosen among the slips of a customer and a period.
class outpsfmt : public Dialog {
public:
    // The boxes are bound straight to m_number and m_search, so confirm() finds the entries there
    // and has nothing to collect from the form.
    explicit outpsfmt(const Opening& opening) : Dialog(opening, "客戶銷貨查詢處理")
    {
        // Starts with a period of one day, today, which the user widens when looking for older
        // slips.
        m_search.first = m_search.last = installation().today;
        // Enables a search box only while the number is blank, because a typed number makes
        // confirm() pass over the dates and the customer.
        const auto withoutNumber = [this](Input box) {
            return box.enabledWhen([this] { return isBlank(m_number); });
        };
        setDialog(Stack{
            Group{"", field(m_number, "銷貨單號")
                          .like(outp.tradeno)
                          .lookup("seekoutp", outp.tradeno)
                          .onChange([this] { showNumbered(); })},
            Group{
                "查詢銷貨日期範圍",
                withoutNumber(field(m_search.first, "從:")).then(withoutNumber(field(m_search.last, "至:")))},
            Group{"",
                  withoutNumber(field(m_search.ctmno, "客戶代號")
                                    .like(outp.ctmno)
                                    .lookup("seekctm", ctm.ctmno)
                                    .search([this](const QString&) { return open("outpcsfmt"); },
                                            "按右鍵由客戶訂單抓取資料"))
                      .then(shown("客戶名稱",
                                  [this] { return store().lookUp(ctm.ctmname, ctm.ctmno, m_search.ctmno); })
                                .like(ctm.ctmname))},
        });
    }

private:
    // Runs on each change of the number and fills customer and period from the slip it finds, so
    // the user can see whose slip it is. Both ends of the period take the slip's date.
    void showNumbered()
    {
        if (isBlank(m_number))
            return;
        // A number that matches no slip, such as one only half typed, leaves the customer and the
        // period as they were.
        if (const auto slip = store().find(outp.tradeno, m_number)) {
            m_search.ctmno = (*slip)[outp.ctmno];
            m_search.first = m_search.last = (*slip)[outp.tradedate];
        }
    }

    // Two ways out with a result: the typed number, or else a choice from the slips that match the
    // boxes.
    void confirm() override
    {
        // No check that the slip exists is made here; the caller receives the trimmed text as
        // typed.
        if (!isBlank(m_number))
            return finish(m_number.trimmed());
        const auto chosen = lookoutp.pick(*this, m_search.among());
        // No choice, or a blank one, counts as cancelling, so a caller that gets a result from
        // this branch gets a number that is not blank.
        chosen && !isBlank(*chosen) ? finish(*chosen) : reject();
    }

    // Shared by the enabling of the boxes, showNumbered() and confirm(), which all test it for
    // blank to tell the two ways of searching apart.
    QString m_number;
    SalesSearch m_search;
};

} // namespace

WORKSHOP_SCREENS(sales_sales_lists)
{
    // The number box of outpsfmt opens seekoutp by its registered name, whereas lookoutp is also
    // used directly as an object, in confirm().
    registry.add<outpsfmt>("outpsfmt");
    registry.declare(seekoutp, lookoutp, lookoutpbrs);
}

} // namespace workshop
