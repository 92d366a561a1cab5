// `lookoutrvall`: the lines of all repair orders, by date, part, plate or owner.
#include "documents/rules/totals.h"
#include "framework/list_grid.h"
#include "framework/range.h"
#include "framework/registry.h"
#include "framework/screen.h"
#include "masters/screens/vehicle_lists.h"
#include "repair/rules/history.h"
#include "repair/rules/payment.h"
#include "schema/repair/orders.h"
#include "schema/repair/vehicles.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"

namespace workshop {
namespace {

using rv::ctmr;
using rv::orvitem;
using rv::outrv;

/// The Opening's value is a plate.
class lookoutrvall : public Screen {
public:
    // The plate is only placed in its box here; the constructor does not search. m_list is set up
    // last and takes its columns from columns(), whose handlers keep `this` and run later.
    explicit lookoutrvall(const Opening& opening)
        : Screen(opening, "維修單綜合查詢資料", Mode::Edit),
          m_dates(Range<Date>::of(store(), outrv.tradedate)),
          m_parts(Range<QString>::of(store(), st::goods.goodno)), m_owner{opening.value.trimmed()},
          m_list(make<ListGrid>(columns()))
    {
        m_list.focusKey = Qt::Key_F6;
        // Hidden and not left out of columns(), so both parts still exist under their names and
        // can be shown again. This has to come after the grid is made, since part() looks them up
        // by name.
        for (const char* unlessScripted : {"carno", "unit"})
            part(unlessScripted)->hidden = true;
        setPreferredSize(1340, 640);
        setBand("line-query");
        setForm(Stack{criteria(), m_list});
        setFooter(moves(), {button("結束", [this] { dismiss(); }).icon("close").key('C').unchecked()});
    }

private:
    Inputs columns()
    {
        // The subtotal and the way of payment are worked out from the line being shown; neither is
        // read from a column of the line.
        const auto subtotal = [this](const Row& line) { return lineSubtotal(settings(), orvitem, line); };
        // Goes by the order's number, so the lines of one order show the same text. It is cut to
        // the width of the order's payment column, whose format the grid column borrows.
        const auto payment = [this](const Row& line) {
            return big5::left(getpayment(installation(), line[orvitem.tradeno]), outrv.payment.width());
        };
        return {
            field(orvitem.tradedate, "進廠日期"),
            field(orvitem.tradeno, "進廠單號").onDoubleClick([this] { dismiss(); }),
            field(orvitem.carno, "車牌號碼"),
            field(orvitem.goodno, "零件代號").chars(12),
            field(st::goods.goodname, "零件名稱").chars(18),
            field(outrv.inmile, "里程數").quantity().chars(8),
            field(orvitem.unit, "單位"),
            field(orvitem.tradeqty, "數量").quantity().chars(6),
            field(orvitem.saleprice, "單價").price().chars(8),
            shown("金額小計", subtotal).amount().chars(8),
            field(orvitem.discrate, "折扣%").amount().chars(6),
            field(orvitem.disprice, "折扣額").price().chars(7),
            field(orvitem.wkprice, "工資").price().chars(7),
            field(orvitem.gamount, "金額合計").amount().chars(8),
            shown("結帳方式", payment).like(outrv.payment).chars(10),
            field(outrv.recpno, "發票號碼"),
        };
    }

    Element criteria()
    {
        // Read through m_byPlate, which takeOwnerOfPlate() sets. While a plate is given, the owner
        // follows from it and the two owner boxes are closed, so the plate and the owner cannot be
        // entered against each other.
        const auto withoutPlate = [this] { return !m_byPlate; };
        return Group{
            "",
            Across{range(m_dates, "進廠日期 從"),
                   range(m_parts, "零件代號 從",
                         [](Input& box) {
                             box.like(st::goods.goodno).lookup("seekgood", st::goods.goodno).bare().chars(14);
                         })},
            Across{plateBox(),
                   field(m_owner.ctmno, "車主代號")
                       .like(st::ctm.ctmno)
                       .lookup("seekctm")
                       .enabledWhen(withoutPlate)
                       .onChange([this] { reportUnknownOwner(); })
                       .onLeave([this] {
                           // Leaving the code box fetches the name again, so a name typed earlier
                           // does not stay beside another owner's code.
                           m_owner.ctmname = store().lookUp(st::ctm.ctmname, st::ctm.ctmno, m_owner.ctmno);
                       }),
                   field(m_owner.ctmname, "車主名稱").width(60).chars(24).chinese().enabledWhen(withoutPlate),
                   button("查詢", [this] { search(); })
                       .icon("search")
                       .key('R')
                       .functionKey(Qt::Key_F3)
                       .primary()},
        };
    }

    Input plateBox()
    {
        // A cancelled search keeps the plate already in the box. The focus goes back to the plate
        // box, so that leaving it runs takeOwnerOfPlate() for the plate just chosen.
        const auto searchVehicle = [this] {
            m_owner.carno = open("ctmrsfmt").value_or(m_owner.carno);
            focus("plate");
        };
        const auto pickPlate = [this](const QString& typed) { return pickPlateContaining(*this, typed); };
        return field(m_owner.carno, "車牌號碼")
            .named("plate")
            .like(ctmr.carno)
            .lookup("seekctmr")
            .focusKey(Qt::Key_F5)
            .search(pickPlate, "可輸入部分車牌號碼後，開啟模糊查詢。")
            .then(button("", searchVehicle).icon("car").key('V').tip("點籍可查詢客戶資料"))
            .onLeave([this] { takeOwnerOfPlate(); });
    }

    std::vector<Button> moves()
    {
        // Makes a button that moves by rows plus whole pages. With 20 rows to a page, "上頁" takes
        // row 45 to 45 + 0 - 20 = 25, and "下筆" takes it to 46. The page size is read at the press,
        // so it follows the window's size. The handler copies rows and pages, because they are
        // gone once `by` returns.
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

    // Runs whenever the plate box is left. A plate that is not on file gives a blank vehicle row,
    // which empties the owner's code and name instead of leaving those of the plate before. The
    // owner boxes stay closed even then, since m_byPlate asks only whether something was entered.
    void takeOwnerOfPlate()
    {
        m_byPlate = !isBlank(m_owner.carno);
        const Row vehicle = store().find(ctmr.carno, m_owner.carno).value_or(Row(ctmr));
        m_owner.ctmno = vehicle[ctmr.ctmno];
        m_owner.ctmname = vehicle[ctmr.ctmname];
    }

    /// The code is let pass: lines may still name a customer who has been deleted.
    void reportUnknownOwner() const
    {
        if (!isBlank(m_owner.ctmno) && !store().has(st::ctm.ctmno, m_owner.ctmno))
            msgbox("W此資料不在檔內");
    }

    // Both ranges are joined with "and", then applied together with the plate and owner in
    // m_owner. The list is filled before its rows are counted, so a search without result also
    // clears the lines of the search before. The refusal then leaves the focus where it was; it
    // moves to the list only when there is something to walk through.
    void search()
    {
        m_list.show(
            orderLinesOf(m_owner, m_dates.covers(orvitem.tradedate) && m_parts.covers(orvitem.goodno)));
        if (m_list.rowCount() == 0)
            throw Refusal("S查無資料");
        focus(m_list);
    }

    Range<Date> m_dates;
    Range<QString> m_parts;
    // Plate, owner code and owner name. The boxes edit it in place and search() passes it on as it
    // stands.
    LineOwner m_owner;
    // True once the plate box has been left with a plate in it.
    bool m_byPlate = false;
    ListGrid& m_list;
};

} // namespace

WORKSHOP_SCREENS(repair_line_query_window)
{
    registry.add<lookoutrvall>("lookoutrvall");
}

} // namespace workshop
