/*
 * Shows the earlier orders of a vehicle in one grid and the lines of a chosen order in another.
 * showVisits() fills the upper grid, and showLines() reads the chosen order's lines into m_lines,
 * which the lower grid displays. The functions named try... change only that copy, so reading the
 * lines again discards what was tried. takeNumber() ends the window with an order's number, which
 * chooseFromHistory() returns to its opener; showHistory() opens the same window without the
 * button for it.
 */
#include "repair/screens/history_window.h"

#include "documents/rules/totals.h"
#include "framework/line_grid.h"
#include "framework/list_grid.h"
#include "framework/registry.h"
#include "parts/screens/line_editors.h"
#include "parts/screens/price_history.h"
#include "parts/screens/quantity_calculator.h"
#include "parts/screens/rate_dialogs.h"
#include "repair/rules/history.h"
#include "repair/rules/lookups.h"
#include "repair/rules/order.h"
#include "repair/rules/payment.h"
#include "schema/repair/orders.h"
#include "schema/repair/vehicles.h"
#include "schema/trade/parts.h"

namespace workshop {
namespace {

using rv::orvitem;
using rv::outrv;

/// The Opening's value is the plate. The lines are a working copy, in which other quantities and prices can
/// be tried out; nothing is stored.
class lookoutrvhis : public Screen {
public:
    // The defaults serve an opening that gives nothing but the plate: newest visits first, with
    // the button for taking a number.
    explicit lookoutrvhis(const Opening& opening, VisitOrder order = VisitOrder::NewestFirst,
                          bool offersChoice = true)
        : Screen(opening, "歷史進廠維修資料查詢", Mode::Edit), m_carno(opening.value.trimmed()),
          m_order(order), m_visits(make<ListGrid>(visitColumns())),
          m_grid(make<LineGrid>(m_lines, lineColumns(), LineGrid::Fixed))
    {
        m_visits.onChoose = [this] { showLines(); };
        m_visits.setVisibleRows(5);
        m_visits.focusKey = Qt::Key_F7;
        setPreferredSize(1340, 660);
        setBand("history");
        setForm(Stack{
            m_visits,
            Across{button("查看維修明細", [this] { showLines(); }).icon("list").key('V'),
                   shown("明細單號", [this] { return m_shown; }).like(outrv.tradeno), gap(),
                   field(m_withPrevious, "加入原始車牌").onChange([this] { showVisits(); })},
            m_grid,
        });
        setFooter({}, {button("取回進廠單號", [this] { takeNumber(); })
                           .icon("ok")
                           .key('S')
                           .functionKey(Qt::Key_F3)
                           .primary()
                           .shownIf(offersChoice),
                       button("結束查詢作業", [this] { dismiss(); }).icon("close").key('C')});
        showVisits();
    }

private:
    // Payment and owner are worked out for each row from its own number and plate, so visits under
    // a previous plate show what the registry holds for that plate. The open amount here is the
    // stored unpay column.
    Inputs visitColumns()
    {
        const auto payment = [this](const Row& order) {
            return getpayment(installation(), order[outrv.tradeno]);
        };
        return {
            field(outrv.tradeno, "進廠單號").tip("按 Enter 查看維修明細"),
            field(outrv.tradedate, "進廠日期").onDoubleClick([this] { takeNumber(); }),
            field(outrv.intime, "進廠時間").chars(7),
            field(outrv.carno, "車牌號碼").chars(9),
            field(outrv.inmile, "里程數").chars(7),
            nameOf(outrv.carno, rv::ctmr.carno, rv::ctmr.ctmname, "車主名稱").chars(20),
            field(outrv.rvkindno, "維修類別").chars(8),
            shown("付款方式", payment).width(30).chars(9),
            field(outrv.tamount, "應收金額").amount().chars(7),
            field(outrv.rvdest, "保養目的").chars(12),
            field(outrv.unpay, "目前未收").amount().chars(7),
            field(outrv.psamount, "零件金額").amount().chars(7),
            field(outrv.pwamount, "工資金額").amount().chars(7),
            field(outrv.pdamount, "折扣金額").amount().chars(7),
            field(outrv.tax, "稅金金額").amount().chars(7),
        };
    }

    Inputs lineColumns()
    {
        const auto name = [this](const Row& line) { return nameAndRemark(store(), orvitem, line); };
        // Reckoned from the line whenever it is shown, not stored in it, so it follows the figures
        // being tried out.
        const auto subtotal = [this](const Row& line) { return lineSubtotal(settings(), orvitem, line); };
        Inputs columns{
            field(orvitem.line_no, "項次").chars(4),
            field(orvitem.rvdeptname, "維修部門").chars(8),
            field(orvitem.goodno, "零件編號").chars(11),
            shown("零件名稱", name)
                .width(60)
                .chars(20)
                .tip("按右鍵輸入貨品備註")
                .onRightClick([this](Row& line) { outrvrem(*this, line); }),
            nameOf(orvitem.goodno, st::goods.goodno, st::goods.unit, "單位").chars(4),
            field(orvitem.tradeqty, "數量")
                .quantity()
                .chars(6)
                .tip("按右鍵可計算數量")
                .onRightClick([this](Row& line) { tryQuantity(line); }),
            field(orvitem.saleprice, "單     價")
                .price()
                .chars(8)
                .tip("點左鍵兩下可選擇客戶歷史銷貨價格")
                .onRightClick([this](Row& line) { tryPrice(line); })
                .onDoubleClick([this](Row& line) { tryEarlierPrice(line); }),
            shown("金額小計", subtotal).amount().chars(7),
            field(orvitem.discrate, "折扣%").digits(6, 2).onRightClick([this](Row& line) { tryCost(line); }),
            field(orvitem.disprice, "折扣額").amount().chars(6),
            field(orvitem.wkprice, "工資金額").amount().chars(7),
            field(orvitem.gamount, "金額合計").amount().chars(7),
            field(orvitem.stno, "庫別代號").chars(6),
            field(orvitem.rvsalesno, "維修人員").chars(6),
            field(orvitem.supno, "廠商代號").chars(6),
            field(orvitem.cost, "單位進價成本").price().cost(),
        };
        // Closes all the columns to typing in one place. The lines change only through the mouse
        // handlers set above, which write to the row themselves.
        for (Input& column : columns)
            column.readOnly();
        return columns;
    }

    void showVisits()
    {
        // The name stays blank when the box is not ticked or the vehicle has no previous plate; in
        // both cases the query alone is enough.
        const QString previous = m_withPrevious ? previousPlate(store(), m_carno) : QString();
        if (isBlank(previous))
            return m_visits.show(visitsOf(m_carno, m_order));
        RowSet visits = store().rows(visitsOf(m_carno, m_order));
        // Appended, not merged by date: the visits under the present plate come first, then those
        // under the previous one.
        for (const Row& visit : store().rows(visitsOf(previous, configuredVisitOrder(settings()))))
            visits.append(visit);
        m_visits.show(std::move(visits));
    }

    void showLines()
    {
        // Without a current visit, as in an empty list, the lines and the number shown before stay
        // as they are.
        const auto visit = m_visits.current();
        if (!visit)
            return;
        m_shown = (*visit)[outrv.tradeno];
        // Replaces the working copy with the stored lines, so choosing the same order again undoes
        // every trial.
        m_lines = store().rows(rv::orvitem_cv.query(m_shown));
        // The rows have been exchanged under the grid, so its old position no longer refers to the
        // same lines.
        m_grid.rewind();
        refresh();
    }

    // An empty result leaves the line untouched, here and in the other trials.
    void tryQuantity(Row& line)
    {
        if (const auto counted = getoqty(*this, orvitem, line))
            counted->storeIn(orvitem, line);
    }

    // The dialog is given saleprice2 while the result goes to saleprice, so a second try starts
    // from the same figure and does not build on the first.
    void tryPrice(Row& line)
    {
        if (const auto rated = getprice(*this, line[orvitem.saleprice2]))
            line.set(orvitem.saleprice, rated->price);
    }

    // The list of prices opens for any line, but the chosen price is taken only where the line has
    // none: a line at 0 takes 250, a line at 300 stays at 300.
    void tryEarlierPrice(Row& line)
    {
        const auto price =
            lookprice(*this, orvitem, priceHistory(repairOrders, line[orvitem.goodno], line[orvitem.ctmno]));
        if (price && line[orvitem.saleprice].isZero())
            line.set(orvitem.saleprice, *price);
    }

    // Opened from the discount column, but what it changes is the line's cost, looked up by the
    // part's number.
    void tryCost(Row& line)
    {
        if (const auto rated = getcost(*this, line[orvitem.goodno]))
            line.set(orvitem.cost, rated->price);
    }

    // Takes the visit at the cursor of the upper grid, which need not be the one in m_shown whose
    // lines are displayed. With no visit there, the window ends as rejected.
    void takeNumber()
    {
        const auto visit = m_visits.current();
        visit ? finish((*visit)[outrv.tradeno]) : reject();
    }

    QString m_carno;
    VisitOrder m_order;
    bool m_withPrevious = false;
    QString m_shown; ///< the order whose lines are shown
    // Must be declared before m_grid, which is built over it: members are initialized in the order
    // of their declaration.
    RowSet m_lines{orvitem};
    ListGrid& m_visits;
    LineGrid& m_grid;
};

} // namespace

// The window is a named object because its result is read after run() has returned. The result is
// empty when the window is closed without taking a number.
std::optional<QString> chooseFromHistory(Screen& opener, const QString& carno)
{
    lookoutrvhis window(opener.child("lookoutrvhis", carno), configuredVisitOrder(opener.settings()));
    return window.run() ? window.pKeyvalue : std::nullopt;
}

// Lists the newest first whatever order is configured. A double click on a date still ends the
// window through takeNumber(), but the number is dropped here.
void showHistory(Screen& opener, const QString& carno)
{
    lookoutrvhis(opener.child("lookoutrvhis", carno), VisitOrder::NewestFirst, false).run();
}

WORKSHOP_SCREENS(repair_history_window)
{
    registry.add<lookoutrvhis>("lookoutrvhis");
}

} // namespace workshop
