// The sales slip: goods sold to a customer in stock units, with barcode entry and the counter checkout.
#include "common/options/sales_slips.h"
#include "framework/dialog.h"
#include "framework/line_grid.h"
#include "framework/registry.h"
#include "parts/screens/line_windows.h"
#include "parts/screens/part_code.h"
#include "sales/rules/counter_checkout.h"
#include "sales/rules/sales_slip.h"
#include "sales/screens/sales_slip_screen.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/sales.h"

namespace workshop {
namespace {

using st::opitem;
using st::outp;

// Starts from the shared line windows with the slip's dialogs plugged in, then sets the cost
// window separately.
LineWindows slipWindows()
{
    LineWindows windows = lineWindows(salesSlipEntry.line,
                                      {.search = [](Screen& screen, const Row&) { return getgoods(screen); },
                                       .quantity = &getoqty,
                                       .picker = &opgoodadd,
                                       .remark = &outrem,
                                       .priceByRate = getprice,
                                       .earlierPrices = &lookprice,
                                       .taxRate = &getotax,
                                       .history = salesHistory});
    // Cost and discount rate are written together from one answer, so they stay a matching pair.
    // Outside editing getcost is not called at all, and when it gives no answer the line keeps its
    // values.
    windows.cost = [](Screen& screen, Row& line) {
        if (const auto rated = screen.isEditing() ? getcost(screen, line[opitem.goodno]) : std::nullopt)
            line.set(opitem.cost, rated->price).set(opitem.discrate, rated->rate);
    };
    return windows;
}

/// A scanned part's name and list price, one scan after another until the box is left empty.
class PriceCheck : public Dialog {
public:
    explicit PriceCheck(const Opening& opening) : Dialog(opening, "條碼查價")
    {
        // The box is named so that scanned can put the focus back into it by that name. Part and
        // price are read through lambdas and so show whatever the last successful scan stored.
        setDialog(Group{
            "",
            field(m_code, "條碼編號").named("Getkey23").width(25).tip("留空白按 Enter 結束").onLeave([this] {
                scanned();
            }),
            shown("貨品", [this] { return m_part; }).width(40),
            shown("標準售價", [this] { return m_price; }).like(st::goods.listprice).price()});
    }

private:
    // Handles one scan each time the box is left. The code is taken out and the box emptied in one
    // step, so the next scan starts clean whether this one succeeds or is refused.
    void scanned()
    {
        const QString code = std::exchange(m_code, {}).trimmed();
        // The code is already trimmed, so blanks alone also count as empty and close the dialog.
        if (code.isEmpty())
            return accept();
        const auto part = scannedPart(store(), code);
        if (!part) {
            // The focus has to be set before the throw, because nothing after it runs.
            focus("Getkey23");
            throw Refusal("S 無此貨品條碼");
        }
        // The part number is trimmed before joining: number "A100  " and name "Bolt" show as
        // "A100#Bolt".
        m_part = QString((*part)[st::goods.goodno]).trimmed() + "#" + QString((*part)[st::goods.goodname]);
        m_price = (*part)[st::goods.listprice];
        focus("Getkey23");
    }

    QString m_code, m_part;
    Decimal m_price;
};

// The concrete sales slip screen. It supplies the slip's rules, its columns and its buttons, while
// SalesSlipScreen builds the cards and carries the shared behaviour.
class output : public SalesSlipScreen {
public:
    explicit output(const Opening& opening)
        : SalesSlipScreen(opening,
                          {.caption = "客戶銷貨資料管理系統",
                           .kind = salesSlips,
                           .save = saveSlip,
                           .remove = deleteSlip,
                           .search = "outpsfmt",
                           .browse = "lookoutpbrs",
                           .print = "poutput",
                           .help = "CH13"},
                          salesSlipEntry, slipWindows())
    {
        GoodsLines& lines = goodsLines();
        // Needs both the setting and the user's right to see costs. The column is part of the grid
        // either way and is merely hidden, so code that uses the line's cost does not depend on
        // this flag.
        const bool showsCost = settings()[option::showLineCost] && installation().maySeeCosts();
        Input number = lines.number("項次");
        number.onKey(Qt::Key_F5, [this] { focus(outp.monthsec); });
        // The quantity and price cells are wrapped by withLeave, so their ordinary leave action
        // runs first and the warnings then see the updated line.
        layOut({
            .columns = {number, field(opitem.salcno, "訂單單號").readOnly().chars(8),
                        lines.code("貨品代號", "seekgood"), lines.name("貨品名稱"), lines.unit("單位"),
                        withLeave(lines.quantity("銷貨數量"),
                                  [this](Row& line) { warnOfStock(line, line[opitem.tradeqty]); }),
                        withLeave(lines.price("單     價"),
                                  [this](Row& line) { warnOfCost(line, line[opitem.saleprice]); }),
                        lines.subtotal("總     價"),
                        lines.cost("單位成本",
                                   showsCost ? GoodsLines::CostLook::Plain : GoodsLines::CostLook::Hidden)},
            // Alt+B scans while a slip is entered, and checks prices while slips are browsed.
            .lineTools = {Across(lines.scanner(outp.ctmno, 'B')), quotationButton("代報價"),
                          button("查價", [this] { PriceCheck(child("pricecheck")).run(); })
                              .icon("barcode")
                              .key('B')
                              .tip("刷條碼或按快速鍵Alt+B")
                              .whileBrowsing(),
                          button("結帳", [this] { checkOut(); })
                              .icon("cash")
                              .key('F')
                              .tip("結帳或按快速鍵Alt+F")
                              .opens("getmoney")
                              .primary()},
            .belowTools = moves(),
        });
    }

private:
    Elements moves()
    {
        const auto move = [this](const char* caption, char key, const char* tip, const Column& to) {
            // The column is captured by reference and used when the button is pressed. Pass only
            // schema columns, which outlive the screen, never a temporary.
            return button(caption, [this, &to] { focus(to); }).key(key).tip(tip).whileEditing();
        };
        // The message and the tip of the last button repeat these keys by hand; a key changed here
        // must be changed in both texts too.
        return {
            move("客戶", 'T', "移至客戶代號", outp.ctmno),
            move("月份", 'V', "移至帳款月份", outp.monthsec),
            move("日期", 'H', "移至銷貨日期", outp.tradedate),
            move("明細", 'G', "移至貨品明細", opitem.goodno),
            move("稅金", 'W', "移至稅金", outp.tax),
            button(
                "",
                [this] { msgbox("S客戶代號:ALT+T☆帳款月份:ALT+V☆銷貨日期:ALT+H☆貨品代號:ALT+G☆稅金:ALT+W"); })
                .named("Hotkeys")
                .icon("info")
                .tip("客戶代號:ALT+T 帳款月份:ALT+V 銷貨日期:ALT+H 貨品代號:ALT+G 稅金:ALT+W"),
        };
    }

    // Opens the checkout for the slip on show. It is refused outside browsing, so no half-entered
    // slip is charged. startCheckout comes before the window for the same key, and the record is
    // read again afterwards, since the checkout may have changed it.
    void checkOut()
    {
        if (mode() != Mode::Browse)
            throw Refusal("S 此功能在查詢狀態下才可以使用");
        requireRecord();
        startCheckout(installation(), currentKey());
        open("getmoney", currentKey());
        reread();
    }

    // Scanning belongs to the slip being entered, so showing a record ends it.
    void recordShown() override { goodsLines().stopScanning(); }
};

} // namespace

WORKSHOP_SCREENS(sales_sales_slip_output)
{
    registry.add<output>("output", RightsKey{1, 2});
}

} // namespace workshop
