// `lookinputall`: the lines of every purchase, by date, part and supplier. It only shows.
#include "purchasing/rules/purchase_line_query.h"
#include "framework/list_grid.h"
#include "framework/range.h"
#include "framework/screen.h"
#include "purchasing/screens/screens.h"
#include "schema/trade/parts.h"
#include "schema/trade/purchases.h"
#include "schema/trade/suppliers.h"

namespace workshop {
namespace {

using st::inp;
using st::ipitem;
using st::sup;

/// The Opening's value is the supplier of the purchase that opened it.
class lookinputall : public Screen {
public:
    explicit lookinputall(const Opening& opening)
        : Screen(opening, "進貨單綜合查詢", Mode::Edit), m_list(make<ListGrid>(columns()))
    {
        m_query = {.dates = Range<Date>::of(store(), inp.tradedate),
                   .parts = Range<QString>::of(store(), st::goods.goodno),
                   .supno = opening.value.trimmed()};
        m_list.focusKey = Qt::Key_F6;
        setPreferredSize(1200, 620);
        setBand("line-query");
        setForm(Stack{criteria(), m_list});
        setFooter(moves(), {button("結束", [this] { dismiss(); }).icon("close").key('C').unchecked()});
    }

private:
    Inputs columns()
    {
        const auto amount = [](const Row& line) { return line[ipitem.tradeqty] * line[ipitem.saleprice]; };
        return {
            field(ipitem.tradedate, "進貨日期 "),
            field(ipitem.tradeno, "進貨單號").onDoubleClick([this] { dismiss(); }),
            field(ipitem.goodno, "貨品代號").chars(12),
            field(st::goods.goodname, "貨品名稱").chars(18),
            field(ipitem.unit, "單位"),
            field(ipitem.tradeqty, "數量").quantity().chars(7),
            field(ipitem.saleprice, "單價").price().chars(9),
            shown("金額合計", amount).amount().chars(10),
            field(inp.recpno, "發票號碼"),
            field(inp.remark, "備註").chars(20),
        };
    }

    Element criteria()
    {
        const auto withoutCode = [this] { return isBlank(m_query.supno); };
        const auto searchSupplier = [this] {
            m_query.supno = open("supssfmt").value_or(m_query.supno);
            focus("supplier");
        };
        return Group{
            "",
            Across{range(m_query.dates, "進貨日期 從"),
                   range(m_query.parts, "零件代號 從",
                         [](Input& box) {
                             box.like(st::goods.goodno).lookup("seekgood", st::goods.goodno).bare().chars(14);
                         })},
            Across{field(m_query.supno, "廠商代號")
                       .named("supplier")
                       .like(sup.supno)
                       .lookup("seeksup")
                       .onChange([this] { reportUnknownSupplier(); })
                       .onLeave([this] { nameTheSupplier(); })
                       .then(button("", searchSupplier).icon("truck").key('V').tip("按右鍵可查詢廠商資料")),
                   field(m_query.supname, "廠商名稱").width(60).chars(24).chinese().enabledWhen(withoutCode),
                   button("查詢", [this] { search(); })
                       .icon("search")
                       .key('R')
                       .functionKey(Qt::Key_F3)
                       .primary()},
        };
    }

    std::vector<Button> moves()
    {
        const auto by = [this](const char* caption, int rows, int pages) {
            return button(caption, [=, this] {
                m_list.goTo(m_list.currentRow() + rows + pages * m_list.rowsPerPage());
                focus(m_list);
            });
        };
        return {button("最前", [this] { m_list.goTo(0); }).icon("first").key('I'),
                by("上頁", 0, -1).icon("chevron-up").key('U'),
                by("上筆", -1, 0).icon("previous").key('J'),
                by("下筆", 1, 0).icon("next").key('K'),
                by("下頁", 0, 1).icon("chevron-down").key('N'),
                button("最後", [this] { m_list.goToLast(); }).icon("last").key('L')};
    }

    void nameTheSupplier()
    {
        if (!isBlank(m_query.supno))
            m_query.supname = store().lookUp(sup.supname, sup.supno, m_query.supno);
        else
            m_query.supname.clear();
    }

    /// The code is let pass: lines may still name a supplier who has been deleted.
    void reportUnknownSupplier() const
    {
        if (!isBlank(m_query.supno) && !store().has(sup.supno, m_query.supno))
            msgbox("W此資料不在檔內");
    }

    void search()
    {
        m_list.show(purchaseLinesOf(m_query));
        if (m_list.rowCount() == 0)
            throw Refusal("S查無資料");
        focus(m_list);
    }

    PurchaseLineQuery m_query;
    ListGrid& m_list;
};

} // namespace

void addPurchaseLineQuery(Registry& registry)
{
    registry.add<lookinputall>("lookinputall");
}

} // namespace workshop
