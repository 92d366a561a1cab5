// The sales return: goods that a customer brings back. Saving it puts them back into the return's warehouse.
#include "common/options/masters.h"
#include "common/options/trade.h"
#include "documents/rules/catalogue.h"
#include "documents/rules/prices.h"
#include "documents/screens/document_screen.h"
#include "documents/screens/goods_lines.h"
#include "framework/line_grid.h"
#include "framework/pick_list.h"
#include "framework/registry.h"
#include "parts/screens/line_windows.h"
#include "parts/screens/part_code.h"
#include "sales/rules/quotation.h"
#include "sales/rules/sales_return.h"
#include "sales/screens/rated_tax_box.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/sales.h"

namespace workshop {
namespace {

using st::ctm;
using st::obitem;
using st::opitem;
using st::outback;
using st::outp;

// Past sales of one part to one customer, newest first. Both conditions must hold, so the same
// part sold to another customer does not appear; the lookup only adds the customer's name to each
// row.
Query salesHistory(const QString& goodno, const QString& ctmno)
{
    return from(opitem)
        .lookUp(ctm.ctmno, opitem.ctmno)
        .select({opitem.tradedate, opitem.tradeno, opitem.ctmno, ctm.ctmname, opitem.saleprice})
        .where(opitem.goodno == goodno && opitem.ctmno == ctmno)
        .orderBy({descending(opitem.tradedate)});
}

// Ties the shared line windows to the return's line table. The part search ignores the line it is
// called for, and the history entry is salesHistory above, which reads sales lines rather than
// return lines.
LineWindows returnWindows()
{
    return lineWindows(salesReturnEntry.line,
                       {.search = [](Screen& screen, const Row&) { return getgoods(screen); },
                        .quantity = &getobqty,
                        .remark = &outbrem,
                        .earlierPrices = &lookprice,
                        .taxRate = &getobtax,
                        .history = salesHistory});
}

/// Every return from the typed number on, with its customer's name.
const PickList seekoutpback{
    .name = "seekoutpback",
    .caption = "客戶退貨單查詢視窗",
    .source = st::outpback_sv,
    .columns = {{outback.tradeno, "退貨單號 "},
                {outback.tradedate, "退貨日期"},
                {outback.ctmno, "客戶代號"},
                field(ctm.ctmname, "客戶名稱").chars(20),
                field(outback.tamount, "銷貨金額").amount(),
                {outback.recpno, "發票號碼 "}},
};

/// The customer's sales slips, from which a return copies one.
const PickList lookoutp1{
    .name = "lookoutp1",
    .caption = "銷貨單據瀏覽",
    .source = [](const QString&) { return from(outp).lookUp(ctm.ctmno, outp.ctmno); },
    .columns = {{outp.tradeno, "銷貨單號 "},
                {outp.tradedate, "銷貨日期"},
                {outp.ctmno, "客戶代號"},
                field(ctm.ctmname, "客戶名稱").chars(20),
                field(outp.tamount, "銷貨金額").amount(),
                {outp.recpno, "發票號碼 "}},
};

// Entry screen for a return. The base class receives the save and delete rules and the names of
// the helper windows, m_lines runs the goods grid, and the constructor lays out the form. The
// screen's own logic is mainly copySale, which fills the return from a sales slip.
class outpback : public DocumentScreen {
public:
    explicit outpback(const Opening& opening)
        : DocumentScreen(opening, {.caption = "客戶銷貨退貨資料管理系統",
                                   .kind = catalogue::salesReturn,
                                   .save = saveSalesReturn,
                                   .remove = deleteSalesReturn,
                                   .search = "outpbacksfmt",
                                   .browse = "lookoutbbrs",
                                   .print = "poutpback",
                                   .help = "sales_return",
                                   .emptyDateAsks = "X進貨日期未輸入"}),
          m_lines(*this, salesReturnEntry, returnWindows())
    {
        // In the line number cell F5 jumps up to the account month, while the form gives the same
        // key to the return number box.
        Input number = m_lines.number("項次");
        number.onKey(Qt::Key_F5, [this] { focus(outback.monthsec); });
        LineGrid& grid = m_lines.makeGrid({number, m_lines.code("貨 品 代 號", "seekgood"),
                                           m_lines.name("貨    品   名   稱"), m_lines.unit("單位"),
                                           m_lines.quantity("退貨數量 "), m_lines.price("單    價"),
                                           m_lines.subtotal("總       價")});
        grid.setVisibleRows(5);
        grid.startLinesAt(obitem.goodno);

        // The totals are read-only because they follow from the lines and the tax; only the tax
        // box between them is built separately.
        const auto sum = [](const Number& column, const QString& caption) {
            return field(column, caption).amount().readOnly().chars(12);
        };
        // Read once while the form is built, so the currency and rate boxes are shown or hidden
        // for the life of this screen.
        const bool currencies = settings()[option::foreignCurrencies];
        // Fills the rate from the currency table only when it is zero, so a rate already entered
        // is kept. It runs on change and again on leaving the currency box, and the zero test
        // makes the second run harmless once a rate is there.
        const auto fillRate = [this] {
            if (header()[outback.exrate].isZero())
                header().set(outback.exrate, store().lookUp(st::currency.exrate, st::currency.curtype,
                                                            header()[outback.curtype]));
        };
        setPreferredSize(1200, 660);
        setForm(Stack{
            Across{
                Group{"退貨", numberBox("退貨單號", "seekoutpback").focusKey(Qt::Key_F5),
                      dateBox("退貨日期").focusKey(Qt::Key_F7), field(outback.recpno, "發票號碼"),
                      field(outback.monthsec, "帳款月份").chars(6),
                      field(outback.taxmark, "").options({"三聯", "二聯", "零稅"}).onChange([this] {
                          // Another kind of tax affects the totals, so they are worked out again
                          // with the tax computed rather than taken as typed.
                          m_lines.entry().recalculate(Tax::Computed);
                      }),
                      field(outback.paymark, "沖帳狀況").options({"未沖", "已沖"})},
                Group{"客戶",
                      Across{field(outback.ctmno, "客戶代號")
                                 .lookup("seekctm", ctm.ctmno)
                                 .search([this](const QString&) { return open("outpcsfmt"); },
                                         "按右鍵可查詢客戶資料")
                                 .onLeave([this] { salesReturnCustomerEntered(installation(), header()); }),
                             nameOf(outback.ctmno, ctm.ctmno, ctm.ctmname, "客戶名稱").chars(16)},
                      field(outback.addresss, "取貨地址").phrases(),
                      field(outback.remark, "備        註").phrases(),
                      Across{saleNumber(), button("代入銷貨", [this] { copySale(); })
                                               .named("Copysale")
                                               .icon("import")
                                               .tip("代入銷貨單資料")
                                               .whileEditing()}}
                    .stretch(1),
                Group{
                    "入庫", field(outback.stno, "出貨庫別").choices(st::stock.stno, st::stock.stname),
                    field(outback.sendtype, "送貨方式").phrases().chars(8),
                    Across{
                        field(outback.salesno, "業務人員").choices(st::sales.salesno, st::sales.salesname),
                        nameOf(outback.salesno, st::sales.salesno, st::sales.salesname, "業務名稱").chars(6)},
                    Across{field(outback.curtype, "幣        別")
                               .choices(st::currency.curtype, st::currency.exrate)
                               .shownIf(currencies)
                               .onChange(fillRate)
                               .onLeave(fillRate),
                           field(outback.exrate, "匯率NT$").shownIf(currencies)}}},
            grid,
            Across{gap(), Group{"", sum(outback.amount, "金額小計"), taxBox("加  值  稅"),
                                sum(outback.tamount, "退貨總計").prominent()}},
        });
    }

private:
    /// The sale that the return is against, which must be on file.
    Input saleNumber()
    {
        // A blank number passes, as a return need not name a sale. Any other number must exist
        // among the sales slips, or the refusal is thrown on leaving the box.
        Input number = field(outback.otradeno, "出貨單號").onLeave([this] {
            const QString tradeno = header()[outback.otradeno];
            if (!isBlank(tradeno) && !store().has(outp.tradeno, tradeno))
                throw Refusal("此資料不在檔內");
        });
        // The sales slips' picker, where the program has it.
        if (workspace().has("seekoutp"))
            number.lookup("seekoutp", outp.tradeno);
        return number;
    }

    // Copies a sales slip into the return. With a customer entered, the slip is picked from that
    // customer's sales, whatever number was typed; without one, the typed number is used and must
    // be on file; with neither, nothing happens.
    void copySale()
    {
        QString tradeno = header()[outback.otradeno];
        const QString ctmno = header()[outback.ctmno];
        if (!isBlank(ctmno)) {
            // Checked before the picker opens, so a customer without sales gets a message instead
            // of an empty list.
            const Query sales = salesOf(ctmno);
            if (!store().exists(sales))
                throw Refusal("S 銷貨單資料中,並無此客戶的資料");
            const auto chosen = lookoutp1.pick(*this, sales.lookUp(ctm.ctmno, outp.ctmno));
            if (!chosen || isBlank(*chosen))
                return;
            // Only the first ten characters of the picked value are kept as the slip number. It
            // goes into the header at once, so it stays there even if the question below is
            // answered with No.
            tradeno = chosen->left(10);
            header().set(outback.otradeno, tradeno);
        } else if (isBlank(tradeno)) {
            return;
        } else if (!store().has(outp.tradeno, tradeno)) {
            throw Refusal("S 無資料");
        }
        // Asked before anything but the chosen slip's number changes: No leaves the lines as they were.
        if (hasReturnedPart(record()) &&
            !installation().confirms(isBlank(ctmno) ? "Y 目前銷退明細中有資料,是否刪除"
                                                    : "Y 目前退貨明細中有資料,是否刪除"))
            return;
        // Reached only when the return held no part lines or the user agreed to lose them. The
        // focus chain and the grid are reset afterwards, since the lines they stood on may have
        // been replaced.
        copySaleInto(installation(), tradeno.trimmed(), record());
        focusChain().abandon();
        m_lines.grid().rewind();
    }

    // Hands the shared tax box this screen's header table, line table and rate dialog, so that the
    // box works on the return's columns.
    Input taxBox(const QString& caption)
    {
        return ratedTaxBox(*this, m_lines, outback, obitem, getobtax, caption);
    }

    void fillNew() override { startSalesReturn(installation(), header()); }

    // Built after the base class, since it takes this screen as an argument, and before the
    // constructor body, which already asks it for the grid.
    GoodsLines m_lines;
};

} // namespace

WORKSHOP_SCREENS(sales_sales_return_screen)
{
    // Other code reaches these windows by name: the number box here and the search dialog's lookup
    // both ask for seekoutpback. copySale uses lookoutp1 directly as an object.
    registry.add<outpback>("outpback", RightsKey{1, 3});
    registry.declare(seekoutpback, lookoutp1);
}

} // namespace workshop
