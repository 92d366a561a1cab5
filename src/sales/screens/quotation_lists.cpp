// The windows that find a quotation: the search with its hit list, and the browse list.
#include "framework/browse_list.h"
#include "framework/dialog.h"
#include "framework/pick_list.h"
#include "framework/registry.h"
#include "sales/rules/quotation.h"
#include "schema/trade/customers.h"
#include "schema/trade/quotations.h"

namespace workshop {
namespace {

using st::ctm;
using st::quot;

// Turns the stored tax mark into the caption of the tax column in lookquotbrs: 1 gives 三聯, 2 gives
// 二聯, and whatever else the field holds, 0 included, falls through to 零稅.
QString taxType(const Row& quotation)
{
    const int taxmark = quotation[quot.taxmark].toInt();
    return taxmark == 1 ? "三聯" : taxmark == 2 ? "二聯" : "零稅";
}

// Its own source ignores the text it is given and lists what a search with default criteria finds.
// quosfmt uses the same window and columns but hands pick a query built from its own boxes.
const PickList lookquot{
    .name = "lookquot",
    .caption = "報價單據瀏覽",
    .source = [](const QString&) { return QuotationSearch{}.among(); },
    .columns = {{quot.quotno, " 報價單號 "},
                {quot.datadate, "報價日期"},
                {quot.ctmno, "客戶代號"},
                field(ctm.ctmname, "客戶名稱").chars(20),
                field(quot.tamount, "報價金額").amount(),
                field(quot.vaidity, "有效日期 ").chars(16)},
};

// The columns and sorts draw on the customer table as well as the quotation, so
// quotationBrowseList has to deliver ctmname beside the quotation's fields. The cost subtotal,
// profit and profit rate carry the cost mark; a new column that gives away costs needs it too.
const BrowseList lookquotbrs{
    .name = "lookquotbrs",
    .caption = "客戶報價資料瀏覽",
    .source = [](const QString&) { return quotationBrowseList(); },
    .columns = {{quot.quotno, "報價單號"},
                {quot.datadate, "報價日期"},
                {quot.ctmno, "客戶代號"},
                field(ctm.ctmname, "客戶名稱").chars(20),
                field(quot.vaidity, "有效日期").chars(16),
                field(quot.payment, "付款方式").chars(16),
                {quot.curtype, "幣別"},
                {quot.exrate, "匯率NT$"},
                shown("稅別", taxType).chars(4),
                field(quot.amount, "報價小計").amount(),
                field(quot.tax, "稅金").amount(),
                field(quot.tamount, "合計").amount(),
                field(quot.totcost, "成本小計").amount().cost(),
                field(quot.totprofit, "毛利").amount().cost(),
                field(quot.prate, "毛利率").cost()},
    .sorts = {{"報價單號", quot.quotno},
              {"報價日期", quot.datadate},
              {"客戶代號", quot.ctmno},
              {"客戶名稱", ctm.ctmname}},
};

/// Hands back the number that was typed, or else the one chosen among the quotations of a customer and a
/// period.
class quosfmt : public Dialog {
public:
    explicit quosfmt(const Opening& opening) : Dialog(opening, "客戶報價查詢處理")
    {
        // Both ends start on today, so a search confirmed without touching the dates covers a
        // single day.
        m_search.first = m_search.last = installation().today;
        // Wraps a box so that it is enabled only while no number is typed. A typed number wins in
        // confirm(), where the dates and the customer would have no effect.
        const auto withoutNumber = [this](Input box) {
            return box.enabledWhen([this] { return isBlank(m_number); });
        };
        setDialog(Stack{
            Group{"", field(m_number, "報價單號")
                          .like(quot.quotno)
                          .lookup("seekquot", quot.quotno)
                          .onChange([this] { showNumbered(); })},
            Group{
                "查詢報價日期範圍",
                withoutNumber(field(m_search.first, "從:")).then(withoutNumber(field(m_search.last, "至:")))},
            Group{"",
                  withoutNumber(field(m_search.ctmno, "客戶代號")
                                    .like(quot.ctmno)
                                    .lookup("seekctm", ctm.ctmno)
                                    .search([this](const QString&) { return open("outpcsfmt"); },
                                            "按右鍵可查詢客戶資料"))
                      .then(shown("客戶名稱",
                                  [this] { return store().lookUp(ctm.ctmname, ctm.ctmno, m_search.ctmno); })
                                .like(ctm.ctmname))},
        });
    }

private:
    // Shows which quotation a typed number means by copying its customer and date into the search
    // boxes. A quotation dated 5 March sets both ends of the period to 5 March. A blank or unknown
    // number leaves the boxes as they were.
    void showNumbered()
    {
        if (const auto quotation = isBlank(m_number) ? std::nullopt : store().find(quot.quotno, m_number)) {
            m_search.ctmno = (*quotation)[quot.ctmno];
            m_search.first = m_search.last = (*quotation)[quot.datadate];
        }
    }

    void confirm() override
    {
        // The typed number goes back trimmed but is not looked up here, so whoever opened the
        // dialog has to cope with one that does not exist.
        if (!isBlank(m_number))
            return finish(m_number.trimmed());
        const auto chosen = lookquot.pick(*this, m_search.among());
        // Closing the hit list without a choice, or choosing a blank number, rejects the dialog
        // rather than handing back an empty result.
        chosen && !isBlank(*chosen) ? finish(*chosen) : reject();
    }

    // Blank or not decides the mode of the whole dialog: which boxes are enabled and which way
    // confirm() takes.
    QString m_number;
    QuotationSearch m_search;
};

} // namespace

WORKSHOP_SCREENS(sales_quotation_lists)
{
    // The quotation screen opens quosfmt as its search and lookquotbrs as its browse list by these
    // names, so a renamed window has to be changed there too.
    registry.add<quosfmt>("quosfmt");
    registry.declare(lookquot, lookquotbrs);
}

} // namespace workshop
