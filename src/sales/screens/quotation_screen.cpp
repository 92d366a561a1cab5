// The quotation: prices offered to a customer, with cost and gross profit. A sales slip can later copy it.
#include "common/options/masters.h"
#include "common/options/trade.h"
#include "documents/rules/catalogue.h"
#include "documents/screens/document_screen.h"
#include "documents/screens/goods_lines.h"
#include "framework/line_grid.h"
#include "framework/pick_list.h"
#include "framework/registry.h"
#include "parts/screens/line_windows.h"
#include "parts/screens/part_code.h"
#include "sales/rules/quotation.h"
#include "sales/screens/rated_tax_box.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/quotations.h"

namespace workshop {
namespace {

using st::ctm;
using st::qitem;
using st::quot;

// The price history behind a line: what this customer was quoted for this part, newest quotation
// first. Both codes must match exactly; the customer's name is joined in for display only.
Query quotedPrices(const QString& goodno, const QString& ctmno)
{
    return from(qitem)
        .lookUp(ctm.ctmno, qitem.ctmno)
        .select({qitem.datadate, qitem.quotno, qitem.ctmno, ctm.ctmname, qitem.saleprice})
        .where(qitem.goodno == goodno && qitem.ctmno == ctmno)
        .orderBy({descending(qitem.datadate)});
}

// Collects the windows a quotation line can open. Most are handed to lineWindows as they are; the
// cost window is set afterwards, because it writes two fields of the line from one answer.
LineWindows quotationWindows()
{
    LineWindows windows = lineWindows(quotationEntry.line,
                                      {.search = [](Screen& screen, const Row&) { return getgoods(screen); },
                                       .quantity = &getqtqty,
                                       .picker = &qtgoodadd,
                                       .remark = &quotrem,
                                       .priceByRate = getcqpri,
                                       .earlierPrices = &lookcqpri,
                                       .taxRate = &getqtax,
                                       .history = quotedPrices});
    windows.cost = [](Screen& screen, Row& line) {
        // Outside editing the dialog is not even opened and the empty optional skips the
        // assignment. Cancelling it has the same effect, so cost and rate change together or not
        // at all.
        if (const auto rated = screen.isEditing() ? getcost(screen, line[qitem.goodno]) : std::nullopt)
            line.set(qitem.cost, rated->price).set(qitem.discrate, rated->rate);
    };
    return windows;
}

/// Every quotation from the typed number on, with its customer's name.
const PickList seekquot{
    .name = "seekquot",
    .caption = "報價單查詢視窗",
    .source = st::quot_sv,
    .columns = {{quot.quotno, "報價單號"},
                {quot.datadate, "報價日期"},
                {quot.ctmno, "客戶代號"},
                field(ctm.ctmname, "客戶名稱").chars(20),
                field(quot.tamount, "報價總計").amount()},
};

// Header boxes work on the record of DocumentScreen, the lines go through m_lines, and profit is
// brought up to date by sumProfit. That call hangs on the leave hooks of the cells that affect
// profit, on a change of tax type and on refreshed(); a new way of changing prices, quantities or
// costs needs it too.
class quot_screen : public DocumentScreen {
public:
    explicit quot_screen(const Opening& opening)
        : DocumentScreen(opening, {.caption = "客戶報價管理系統",
                                   .kind = catalogue::quotation,
                                   .save = saveQuotation,
                                   .remove = deleteQuotation,
                                   .search = "quosfmt",
                                   .browse = "lookquotbrs",
                                   .print = "pquot",
                                   .help = "quotation",
                                   .logsButtons = false,
                                   .asksLikeMasterForm = true}),
          m_lines(*this, quotationEntry, quotationWindows())
    {
        // Read once while the form is built. It governs the two cost columns of the grid as well
        // as the cost, profit and rate boxes at the foot, so a new box that reveals costs should
        // depend on it too.
        const bool showsCost = installation().maySeeCosts();
        const auto look = showsCost ? GoodsLines::CostLook::Plain : GoodsLines::CostLook::Hidden;
        // Code, quantity and price are wrapped in withProfit because leaving them can change the
        // profit; number, name, unit and subtotal are not entered into that sum directly.
        Inputs columns{m_lines.number("項次"),
                       withProfit(m_lines.code("貨品代號", "seekgood")),
                       m_lines.name("貨  品  名  稱"),
                       m_lines.unit("單位"),
                       withProfit(m_lines.quantity("數      量")),
                       withProfit(m_lines.price("單      價")),
                       m_lines.subtotal("總      價")};
        // Only the display depends on the right to see costs. The profit is still summed through
        // the other wrapped cells, so a quotation edited by a user without that right keeps its
        // profit fields current.
        if (showsCost) {
            columns.push_back(withProfit(m_lines.cost("單位成本", look)));
            columns.push_back(field(qitem.profit, "單位毛利").price().readOnly());
        }
        // The column list is handed over here, so further columns have to be added above this
        // line.
        LineGrid& grid = m_lines.makeGrid(columns);
        grid.setVisibleRows(5);
        grid.startLinesAt(qitem.goodno);

        // Makes a function that looks up one customer field by the code now in the header, so the
        // boxes follow a changed customer without being stored in the quotation. The column is
        // captured by reference and must outlive the form, as the schema's own columns do; a
        // temporary would not.
        const auto ofCustomer = [this](const TextField& column) {
            return [this, &column] { return store().lookUp(column, ctm.ctmno, header()[quot.ctmno]); };
        };
        const auto sum = [](const Number& column, const QString& caption) {
            return field(column, caption).amount().readOnly().chars(12);
        };
        // Read once at opening; it hides both the currency and the exchange rate, since one means
        // little without the other.
        const bool currencies = settings()[option::foreignCurrencies];
        const auto fillRate = [this] {
            // Only a zero rate is filled from the currency table, so a rate somebody typed is
            // kept. With 31.5 in the box a change of currency leaves 31.5; after clearing it to 0,
            // leaving the currency box fetches the table's rate.
            if (header()[quot.exrate].isZero())
                header().set(quot.exrate, store().lookUp(st::currency.exrate, st::currency.curtype,
                                                         header()[quot.curtype]));
        };
        setPreferredSize(1200, 660);
        setForm(Stack{
            Across{
                Group{"報價", numberBox("報價單號", "seekquot").focusKey(Qt::Key_F5),
                      dateBox("報價日期").focusKey(Qt::Key_F7),
                      field(quot.taxmark, "稅別").options({"三聯", "二聯", "零稅"}).onChange([this] {
                          // The tax type decides the tax, so the amounts are recalculated first,
                          // with the tax computed afresh, and the profit is summed from the
                          // result.
                          m_lines.entry().recalculate(Tax::Computed);
                          sumProfit(settings(), record());
                      })},
                Group{"客戶",
                      Across{field(quot.ctmno, "客戶代號")
                                 .lookup("seekctm", ctm.ctmno)
                                 .search([this](const QString&) { return open("outpcsfmt"); },
                                         "按右鍵可查詢客戶資料")
                                 .onLeave([this] { customerEntered(); }),
                             shown("客戶名稱", ofCustomer(ctm.ctmname)).like(ctm.ctmname).chars(16)},
                      Across{shown("統一編號", ofCustomer(ctm.idno)).like(ctm.idno),
                             shown("聯絡人", ofCustomer(ctm.attention)).like(ctm.attention).chars(8)},
                      Across{shown("電        話", ofCustomer(ctm.tel1)).like(ctm.tel1).chars(10),
                             shown("", ofCustomer(ctm.mobtel)).like(ctm.mobtel).chars(10)},
                      shown("公司地址", ofCustomer(ctm.addressc)).like(ctm.addressc)}
                    .stretch(1),
                Group{
                    "條件",
                    Across{field(quot.salesno, "業務代號").choices(st::sales.salesno, st::sales.salesname),
                           nameOf(quot.salesno, st::sales.salesno, st::sales.salesname, "業務名稱").chars(6)},
                    field(quot.vaidity, "有效日期").phrases().chars(20),
                    field(quot.payment, "付款方式").phrases().chars(20),
                    field(quot.rem, "備      註").memo().phrases(),
                    Across{field(quot.curtype, "幣別")
                               .choices(st::currency.curtype, st::currency.exrate)
                               .shownIf(currencies)
                               .onChange(fillRate)
                               .onLeave(fillRate),
                           field(quot.exrate, "匯率NT$").shownIf(currencies)}}},
            grid,
            Across{Stack{m_lines.batchButtons(), button("覆製", [this] { copyEarlier(); })
                                                     .icon("copy")
                                                     .key('Q')
                                                     .tip("覆製舊報價單或按Alt+Q")
                                                     .whileEditing()},
                   gap(),
                   Group{"", sum(quot.amount, "報價小計"), taxBox("稅額"),
                         sum(quot.tamount, "合計").prominent()},
                   Group{"", sum(quot.totcost, "成本小計").shownIf(showsCost),
                         sum(quot.totprofit, "毛    利").shownIf(showsCost),
                         field(quot.prate, "毛 利 率").digits(6, 4).readOnly().shownIf(showsCost)}},
        });
    }

private:
    // Adds the profit sum to a cell without losing what the cell already does when it is left.
    Input withProfit(Input cell)
    {
        // The hook has to be taken before onLeave sets the new one, which then calls it. It is
        // captured by value because this local is gone by the time the cell is left.
        const Hook first = cell.spec().onLeave;
        return cell.onLeave([this, first](Row& line) {
            // The cell's own work comes first, since it may change the line that the profit is
            // summed from.
            first(&line);
            sumProfit(settings(), record());
        });
    }

    /// Every line and most of the header of an earlier quotation; the number and salesperson stay.
    void copyEarlier()
    {
        // A cancelled picker, a blank answer and one that begins with NOSHOW all end the copying
        // quietly, with the record untouched.
        const auto quotno = open("seekquot");
        if (!quotno || isBlank(*quotno) || quotno->startsWith("NOSHOW"))
            return;
        // The copy writes straight into the record being edited and reports false when it cannot
        // be made, which the user sees as a refusal.
        if (!copyQuotationInto(store(), quotno->trimmed(), record()))
            throw Refusal("此資料不在檔內");
        // Reached only after a successful copy, because the refusal above throws: a failed one
        // leaves the focus and the grid where they were.
        focusChain().abandon();
        m_lines.grid().rewind();
    }

    // Runs when the customer box is left. It proposes the customer's payment terms only where none
    // are entered yet, so terms typed by hand survive a change of customer; an unknown code
    // changes nothing.
    void customerEntered()
    {
        const auto customer = store().find(ctm.ctmno, header()[quot.ctmno]);
        if (customer && isBlank(header()[quot.payment]))
            header().set(quot.payment, paymentTermsOf(*customer));
    }

    // The hooks of this box keep references to the screen and to m_lines, which is sound because
    // the box belongs to the form of this same screen. The rate dialog is the one the line windows
    // use for their tax rate.
    Input taxBox(const QString& caption)
    {
        return ratedTaxBox(*this, m_lines, quot, qitem, getqtax, caption);
    }

    void fillNew() override { startQuotation(installation(), header()); }
    /// Lines that a batch brought in show their profit at once.
    void refreshed() override
    {
        // A quotation that is merely being viewed keeps the profit figures it was stored with.
        if (isEditing())
            sumProfit(settings(), record());
    }

    // Built after the DocumentScreen base, which it is given as its screen, and before the
    // constructor's body, which takes the grid columns and batch buttons from it.
    GoodsLines m_lines;
};

} // namespace

WORKSHOP_SCREENS(sales_quotation_screen)
{
    // The name seekquot is used by the number box, by copyEarlier() and by the search dialog
    // quosfmt, so it cannot be changed in one place alone.
    registry.add<quot_screen>("quot", RightsKey{1, 1});
    registry.declare(seekquot);
}

} // namespace workshop
