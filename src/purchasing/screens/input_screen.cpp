// `input`: the goods that a supplier delivered.
#include "framework/registry.h"
#include "parts/screens/part_code.h"
#include "purchasing/rules/purchase_entry.h"
#include "purchasing/screens/purchase_screen.h"
#include "schema/trade/suppliers.h"

namespace workshop {
namespace {

using st::inp;
using st::ipitem;
using st::sup;

// Overrides nothing: the class is a configuration of PurchaseScreen, which gets the document kind,
// the functions for goods and prices, and the layout from the constructor.
class input : public PurchaseScreen {
public:
    // The kind is handed over twice, as `purchases.document` for the screen and as `purchases` for
    // the purchasing part, and both must name the same kind, to which savePurchase and
    // deletePurchase belong too. `browse` and `print` are names under which other screens are
    // declared, lookinpbrs and pinput, so renaming one of those means changing it here. The lambda
    // only drops the row, which getgoods1 does not take.
    explicit input(const Opening& opening)
        : PurchaseScreen(opening,
                         {.caption = "廠商進貨資料管理系統",
                          .kind = purchases.document,
                          .save = savePurchase,
                          .remove = deletePurchase,
                          .search = "inpsfmt",
                          .browse = "lookinpbrs",
                          .print = "pinput",
                          .help = "CH17"},
                         purchases,
                         {.search = [](Screen& screen, const Row&) { return getgoods1(screen); },
                          .quantity = &getiqty,
                          .picker = &ipgoodadd,
                          .remark = &inprem,
                          .earlierPrices = &lookiprice,
                          .taxRate = &getitax,
                          .history = supplierPrices})
    {
        // Runs in the body, once the base is built, because the F5 handler keeps `this` and calls
        // `focus` on it; the key leaves the lines for the billing month. Boxes made with
        // `ofSupplier` take fields of the supplier's record, those made with `field(inp...)`
        // fields of the purchase. The order number in a line can be seen but not typed.
        layOut({
            .identity = Group{"進貨", numberBox("進貨單號", "seekinp"), dateBox("進貨日期"),
                              field(inp.recpno, "發票號碼")},
            .aboutSupplier = {Across{ofSupplier(sup.attention, "聯  絡 人").chars(8),
                                     ofSupplier(sup.tel1, "電        話").chars(10),
                                     ofSupplier(sup.tel2, "/").chars(10),
                                     ofSupplier(sup.mobtel, "行動電話").chars(10)},
                              field(inp.addresss, "交貨地址").phrases(),
                              field(inp.remark, "備        註").phrases()},
            .delivery =
                Group{"", warehouseBox("進貨庫別"), field(inp.sendtype, "送貨方式").phrases(),
                      field(inp.monthsec, "帳款月份"), field(inp.payment, "付款方式").phrases().chars(20)},
            .columns = {goods().number("項次").onKey(Qt::Key_F5, [this] { focus(inp.monthsec); }),
                        field(ipitem.pono, "採購單號").chars(8).readOnly(),
                        goods().code("貨品代號", "seekgood"), goods().name("貨品名稱"),
                        goods().quantity("進貨數量"), goods().unit("單位"), goods().price("單價"),
                        goods().subtotal("小計")},
            .subtotal = "進貨小計",
        });
    }
};

} // namespace

WORKSHOP_SCREENS(purchasing_input_screen)
{
    registry.add<input>("input", RightsKey{5, 1});
}

} // namespace workshop
