// The sales slip in sales units: each line is typed as a quantity and a price of a sales unit, and stored as
// well in the part's stock unit.
#include "documents/rules/totals.h"
#include "framework/line_grid.h"
#include "framework/registry.h"
#include "parts/screens/line_windows.h"
#include "parts/screens/part_code.h"
#include "parts/screens/part_lists.h"
#include "sales/rules/sales_slip.h"
#include "sales/rules/sales_unit.h"
#include "sales/screens/sales_slip_screen.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/sales.h"

namespace workshop {
namespace {

using st::goods;
using st::opitem;
using st::outp;
using st::unitchg;

// The search ignores the row it is given and answers from getgoods alone.
LineWindows unitWindows()
{
    return lineWindows(salesUnitEntry.line,
                       {.search = [](Screen& screen, const Row&) { return getgoods(screen); },
                        .picker = &opgoodadd,
                        .remark = &outrem,
                        .taxRate = &getotax});
}

// Typing in the quantity, unit or price cell ends in converted, which hands the line to
// unitLineEntered and then recalculates the slip. Lines that arrive in stock units have other ways
// in: linesBroughtIn after a copied quotation, refreshed after the batch window,
// countedInStockUnits after the counting dialog. A new cell that changes a line has to end in one
// of these, or the stock unit fields and the totals fall behind what was typed.
class output1 : public SalesSlipScreen {
public:
    explicit output1(const Opening& opening)
        : SalesSlipScreen(opening,
                          {.caption = "客戶銷貨資料管理系統",
                           .kind = salesSlips,
                           .save = saveUnitSlip,
                           .remove = deleteSlip,
                           .search = "outpsfmt",
                           .browse = "lookoutpbrs",
                           .print = "poutput1",
                           .help = "CH13",
                           .logsButtons = false,
                           .emptyDateAsks = "X銷貨日期未輸入"},
                          salesUnitEntry, unitWindows())
    {
        GoodsLines& lines = goodsLines();
        // The cost shows only if the option is on and the installation may see costs; otherwise
        // the column is still laid out, as Hidden.
        const bool showsCost = settings()[option::showLineCost] && installation().maySeeCosts();
        Input number = lines.number("項次");
        number.onKey(Qt::Key_F5, [this] { focus(outp.monthsec); });
        layOut({
            .columns =
                {number, field(opitem.salcno, "訂單單號").readOnly().chars(8),
                 withLeave(lines.code("貨品代號", "seekgood"), [this](Row&) { recalculate(Tax::Computed); }),
                 lines.partName("貨品名稱"), lines.unit("單位"), salesQuantity(), salesUnit(), unitPrice(),
                 shown("總     價", [this](const Row& line) { return unitLineAmount(settings(), line); })
                     .amount()
                     .chars(8),
                 lines.cost("單位成本",
                            showsCost ? GoodsLines::CostLook::Plain : GoodsLines::CostLook::Hidden)},
            .lineTools = {quotationButton("代入報價")},
            .showsTaxNumber = false,
            .discountsAll = false,
            .choosesFooter = true,
        });
    }

private:
    Input salesQuantity()
    {
        return field(opitem.pqty1, "銷貨數量")
            .quantity()
            .chars(7)
            .tip("按右鍵可計算數量")
            .onLeave([this](Row& line) { converted(line); })
            .onRightClick([this](Row& line) {
                // The dialog opens in any mode, but its result is taken only while editing. The
                // count is in stock units, so it goes through countedInStockUnits and not through
                // converted, which starts from what was typed in sales units.
                const auto counted = getoqty(*this, opitem, line);
                if (counted && isEditing()) {
                    countedInStockUnits(settings(), line, counted->tradeqty);
                    recalculate(Tax::Computed);
                }
            });
    }

    Input salesUnit()
    {
        return field(opitem.punit1, "銷貨單位")
            .chars(5)
            .tip("按滑鼠二下可瀏覽資料")
            .check([this](Row& line) {
                // A blank unit passes; any other must be in gunit, looked up without its
                // surrounding spaces.
                const QString unit = line[opitem.punit1];
                if (!isBlank(unit) && !store().has(st::gunit.unit, unit.trimmed()))
                    throw Refusal("S 此資料不在檔內");
            })
            .onLeave([this](Row& line) {
                // Converts first: the warning looks at tradeqty, the quantity in stock units,
                // which would otherwise still belong to the former entry.
                converted(line);
                if (mode() == Mode::New)
                    warnOfStock(line, line[opitem.tradeqty]);
            })
            .onDoubleClick([this](Row& line) {
                if (isEditing())
                    pickUnit(line);
            });
    }

    Input unitPrice()
    {
        return field(opitem.saleprice2, "單     價")
            .price()
            .chars(7)
            // Enter passes it by: the price comes from the dialogs, the history and the part.
            .skippedWhen([] { return true; })
            .tip("點左鍵兩下可選擇客戶歷史銷貨價格")
            .onLeave([this](Row& line) {
                // saleprice is the price of a stock unit, so it has to follow the typed saleprice2
                // before it is held against the cost.
                converted(line);
                warnOfCost(line, line[opitem.saleprice]);
            })
            .onRightClick([this](Row& line) {
                if (!isEditing())
                    return;
                // The dialog starts from the present price, and no answer leaves the line alone.
                // Price and discount rate are both set before the conversion.
                if (const auto rated = getprice(*this, line[opitem.saleprice2])) {
                    line.set(opitem.saleprice2, rated->price).set(opitem.discrate, rated->rate);
                    converted(line);
                }
            })
            .onDoubleClick([this](Row& line) {
                if (!isEditing())
                    return;
                const auto price =
                    lookprice(*this, opitem, salesHistory(line[opitem.goodno], header()[outp.ctmno]));
                if (!price)
                    return;
                // The history's prices are of one stock unit.
                const Decimal sales = line[opitem.pquan2].isZero() ? Decimal(1) : line[opitem.pquan2];
                // pquan1 stock units make pquan2 sales units: a stock price of 10 with pquan1 12
                // and pquan2 1 gives 120 for a sales unit. With 1 and 3 the quotient is 3.333333,
                // taken to six places before roundedPrice applies the settings. A pquan2 of zero
                // counts as 1, which avoids dividing by zero.
                line.set(opitem.saleprice2,
                         roundedPrice(settings(), (*price * line[opitem.pquan1]).dividedBy(sales, 6)));
                converted(line);
            });
    }

    void pickUnit(Row& line)
    {
        // Conversions are kept by stock unit, so only those for this part's own unit are offered.
        // If there are none, the user is told and the line stays as it was.
        const QString stockUnit = store().lookUp(goods.unit, goods.goodno, line[opitem.goodno]);
        const Query rows = from(unitchg).where(unitchg.unit == stockUnit);
        if (!store().exists(rows)) {
            msgbox("s 此庫存單位未建立單位換算值");
            return;
        }
        if (const auto chosen = lookunchg.pickRow(*this, rows)) {
            line.set(opitem.punit1, (*chosen)[unitchg.punit1]);
            convertLine(settings(), line, {(*chosen)[unitchg.pquan1], (*chosen)[unitchg.pquan2]});
        }
        recalculate(Tax::Computed);
    }

    void converted(Row& line)
    {
        // The leave handlers call this without asking the mode; the test here keeps a walk through
        // a slip being viewed from changing it.
        if (!isEditing())
            return;
        unitLineEntered(installation(), line);
        recalculate(Tax::Computed);
    }

    void recalculate(Tax tax) override
    {
        recalculateUnitSlip(installation(), record(), tax == Tax::KeepTyped);
    }

    // Rows without a part number are passed over. The totals are worked out once, after all lines
    // are converted, and a typed tax is kept.
    void linesBroughtIn() override
    {
        // A quotation's lines are in stock units.
        for (Row& line : lines())
            if (!isBlank(line[opitem.goodno]))
                inStockUnits(line);
        recalculate(Tax::KeepTyped);
    }

    /// The batch window's lines come in stock units.
    void refreshed() override
    {
        // The mode is tested first, so the lines of a slip that is only viewed are not touched.
        // Totals and grid are renewed only when bringInStockUnitLines answers true.
        if (isEditing() && bringInStockUnitLines(lines())) {
            recalculate(Tax::KeepTyped);
            refresh();
        }
    }

    bool customerFillsSalesperson() const override { return false; }
    bool copiesEarlierSlips() const override { return false; }
    const Number& typedPrice() const override { return opitem.saleprice2; }
    void includeTax() override { includeTaxInUnitPrices(installation(), record()); }
    // The prices went into the field that typedPrice names, the sales unit's, so each line is
    // converted again. Unlike pickUnit, this gives convertLine no new pair of quantities.
    void linesPriced() override
    {
        for (Row& line : lines())
            convertLine(settings(), line);
    }
};

} // namespace

WORKSHOP_SCREENS(sales_sales_unit_output)
{
    registry.add<output1>("output1", RightsKey{1, 2});
}

} // namespace workshop
