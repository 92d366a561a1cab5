// `inpback`: goods sent back to a supplier, which are offset against what the supplier is owed.
#include "framework/registry.h"
#include "parts/screens/part_code.h"
#include "purchasing/rules/purchase_entry.h"
#include "purchasing/screens/purchase_screen.h"
#include "schema/trade/parts.h"
#include "schema/trade/suppliers.h"

namespace workshop {
namespace {

const auto& inpback = st::inpback;

using st::ibitem;
using st::inp;

// Adds three things to the shared editor: copying the lines of a purchase, offering the cost as
// the price, and closing the offset mark while a stored payment governs it.
class inpbackScreen : public PurchaseScreen {
public:
    explicit inpbackScreen(const Opening& opening)
        : PurchaseScreen(opening,
                         {.caption = "廠商進貨退出資料管理系統",
                          .kind = purchaseReturns.document,
                          .save = savePurchaseReturn,
                          .remove = deletePurchaseReturn,
                          .search = "ibpsfmt",
                          .browse = "lookinpbbrs",
                          .print = "pinpback",
                          .help = "CH18"},
                         purchaseReturns,
                         {.search = [](Screen& screen, const Row&) { return getgoods1(screen); },
                          .quantity = &getibqty,
                          .remark = &inpbrem,
                          .earlierPrices = &lookiprice,
                          .taxRate = &getibtax,
                          .history = supplierPrices})
    {
        // The tax types stay at the default three, and the batch buttons are turned off. F5 in the
        // line number column jumps to the billing month, and entering the price box calls
        // offerCost.
        layOut({
            .identity = Group{"退貨", numberBox("退貨單號", "seekibp"), dateBox("退貨日期"),
                              field(inpback.recpno, "發票號碼")},
            .aboutSupplier = {field(inpback.addresss, "進貨地址").phrases(),
                              field(inpback.remark, "備        註").phrases()},
            .delivery =
                Group{"",
                      Across{field(inpback.otradeno, "進貨單號").lookup("seekinp", inp.tradeno),
                             button("", [this] { copyPurchase(); })
                                 .named("importbtn")
                                 .icon("batch")
                                 .tip("代入進貨單資料")
                                 .whileEditing()},
                      warehouseBox("退貨庫別"), field(inpback.sendtype, "退貨方式").phrases(),
                      field(inpback.monthsec, "帳款月份"),
                      field(inpback.paymark, "沖       帳").options({"未沖帳", "已沖帳"}).enabledWhen([this] {
                          return !m_offset;
                      })},
            .columns = {goods().number("項次").onKey(Qt::Key_F5, [this] { focus(inpback.monthsec); }),
                        goods().code("貨 品 代 號", "seekgood"), goods().name("貨   品   名   稱"),
                        goods().unit("單位"), goods().quantity("退貨數量"),
                        goods().price("單    價").onEnter([this](Row& line) { offerCost(line); }),
                        goods().subtotal("總       價")},
            .subtotal = "退貨小計",
            .batch = false,
        });
    }

private:
    // The flag is worked out anew for each record shown. Without a record it becomes false and the
    // store is not asked, which leaves the mark open to the user.
    void recordShown() override
    {
        PurchaseScreen::recordShown();
        // While a stored payment offsets the return, its mark is the payment's.
        m_offset = hasRecord() && isOffset(store(), currentKey());
    }

    /// A line without a price is offered the part's cost, in the return's currency.
    void offerCost(Row& line)
    {
        // Zero counts as no price. A line at 120 keeps its 120 whatever the part costs, while a
        // line set back to 0 is offered the cost again the next time its price box is entered.
        if (!line[ibitem.saleprice].isZero())
            return;
        // A part number that is not on file gives an empty goods row, so costInCurrency has a row
        // to read in either case.
        const Row part = store().find(st::goods.goodno, line[ibitem.goodno]).value_or(Row(st::goods));
        // Uses the rate in the header at this moment, so a rate typed afterwards does not reach a
        // price already offered here.
        line.set(ibitem.saleprice, costInCurrency(settings(), part, header()[inpback.exrate]));
    }

    // With a supplier filled in, the purchase is chosen from that supplier's list, even if a
    // purchase number has been typed. Without one, the typed number is used and must be on file.
    void copyPurchase()
    {
        const QString supplier = header()[inpback.supno];
        QString purchase = header()[inpback.otradeno];
        if (!isBlank(supplier)) {
            // Asked before the list opens, so a supplier without purchases gets a message and not
            // an empty window.
            if (!store().has(inp.supno, supplier))
                return void(msgbox("S 進貨單資料中,並無此廠商資料"));
            const auto chosen = open("lookinp1", supplier);
            if (!chosen || isBlank(*chosen))
                return;
            purchase = *chosen;
        } else if (isBlank(purchase)) {
            // Neither a supplier nor a number is given, so there is nothing to copy from and the
            // button does nothing.
            return;
        } else if (!store().has(inp.tradeno, purchase)) {
            return void(msgbox("S 無資料"));
        }
        // Asked first, so that No leaves the supplier, the currency and the lines as they were.
        if (!lines().isEmpty() && !isBlank(lines()[0][ibitem.goodno]) &&
            !installation().confirms("Y 目前退貨明細中有資料,是否刪除"))
            return;
        // From here on the record may change, so a question or an early return belongs above this
        // line. The lines are gathered in full before any of the old ones is replaced.
        const std::vector<Row> taken = linesOfPurchase(installation(), record(), purchase);
        replaceLines(installation(), record(), taken);
        // The former position belongs to lines that are gone, so the grid starts again at the
        // first.
        goods().grid().goTo(0);
    }

    // Read by the condition on the paymark box each time it is evaluated; recordShown() sets it.
    bool m_offset = false;
};

} // namespace

WORKSHOP_SCREENS(purchasing_return_screen)
{
    registry.add<inpbackScreen>("inpback", RightsKey{5, 2});
}

} // namespace workshop
