// `prepo`: goods to be ordered from a supplier. A request moves no stock and is owed nothing.
#include "framework/registry.h"
#include "parts/screens/part_code.h"
#include "purchasing/rules/purchase_entry.h"
#include "purchasing/screens/purchase_screen.h"

namespace workshop {
namespace {

using st::poitem;
using st::prepo;

// Differs from the other editors mostly in data: the rule functions that save and delete, the
// names of its windows, and the cards and columns it hands to layOut.
class prepoScreen : public PurchaseScreen {
public:
    // Of the windows for a part line, only the search, the quantity and the picker are set. The
    // remark, earlier prices, tax rate and history that a return names stay at their defaults.
    explicit prepoScreen(const Opening& opening)
        : PurchaseScreen(opening,
                         {.caption = "請購管理系統",
                          .kind = purchaseRequests.document,
                          .save = saveRequest,
                          .remove = deleteRequest,
                          .search = "preposfmt",
                          .browse = "lookprepobrs",
                          .print = "pprepo",
                          .help = "prepo",
                          .logsButtons = false,
                          .asksLikeMasterForm = true},
                         purchaseRequests,
                         {.search = [](Screen& screen, const Row&) { return getgoods1(screen); },
                          .quantity = &getpoqty,
                          .picker = &pogoodadd})
    {
        // Called in the constructor's body, when the base is complete and goods() can already
        // supply the columns. Batch is left at true, so the batch buttons appear. The order of
        // taxTypes carries the stored value, so it must not be rearranged.
        layOut({
            .identity = Group{"請購", numberBox("請購單號", "seekprepo"), dateBox("下單日期")},
            .aboutSupplier = {field(prepo.payment, "付款條件").phrases()},
            .delivery = Group{"", field(prepo.rem, "備        註").memo(2).chars(30).phrases()}.stretch(0),
            .columns = {goods().code("貨品代號", "seekgood"), goods().name("貨品名稱"),
                        field(poitem.shipdate, "預訂交期"), goods().quantity("數量"), goods().unit("單位"),
                        goods().price("單價"), goods().subtotal("金額")},
            .taxTypes = {"三聯", "二聯", "零稅"},
            .subtotal = "金額小計",
        });
    }
};

} // namespace

WORKSHOP_SCREENS(purchasing_request_screen)
{
    registry.add<prepoScreen>("prepo", RightsKey{2, 1});
}

} // namespace workshop
