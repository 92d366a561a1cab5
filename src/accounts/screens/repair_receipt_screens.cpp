// `cashinrv`: receipts that settle the repair orders of one owner.
#include "accounts/rules/repair_receipt.h"
#include "accounts/screens/settlement_screen.h"
#include "framework/registry.h"
#include "schema/repair/orders.h"
#include "schema/repair/receipts.h"
#include "schema/trade/customers.h"

namespace workshop {
namespace {

using rv::outrv;
// The name cashinrv is taken by the screen class below, so the table is reached through this
// reference.
const auto& receipt = rv::cashinrv;

// The owner of a vehicle is a customer: number, name and both searches are those of the customer
// table, and only the captions speak of the owner.
const Counterparty owner{
    .code = st::ctm.ctmno,
    .name = st::ctm.ctmname,
    .codeCaption = "車主代號",
    .nameCaption = "車主名稱",
    .lookup = "seekctm",
    .search = "outpcsfmt",
    .searchTip = "客戶資料查詢",
};

Inputs listColumns(const char* number, const char* total)
{
    return receiptListColumns(receipt, number, total);
}

// This list and lookcashinrv read the same view and differ in captions alone. The browse list
// therefore has no join of its own, as the lists for sales receipts and payments do.
const PickList seekcashinrv{
    .name = "seekcashinrv",
    .caption = "收款沖帳查詢",
    .source = rv::cashinrv_sv,
    .columns = listColumns("沖款單號", "沖抵帳款額"),
};

const PickList lookcashinrv{
    .name = "lookcashinrv",
    .caption = "收款沖帳瀏覽視窗",
    .source = rv::cashinrv_sv,
    .columns = listColumns("收款單號", "沖帳金額"),
};

// Does not set periodStartsToday, which the searches for payments and sales receipts do.
const SettlementSearch cashinrvsfmt{
    .name = "cashinrvsfmt",
    .caption = "收款沖帳查詢處理",
    .header = receipt,
    .party = owner,
    .numberLookup = "seekcashinrv",
    .list = lookcashinrv,
};

const ChequeWindow cashrvckin{.name = "cashrvckin", .caption = "應收票據輸入視窗", .header = receipt};

class cashinrv : public SettlementScreen {
public:
    // Repair receipts have no browse list, so none is named. Saving, deleting and the rules share
    // repairReceiptSettlement and must change together.
    explicit cashinrv(const Opening& opening)
        : SettlementScreen(opening, {.document = {.caption = "進廠維修應收沖帳管理系統",
                                                  .kind = repairReceipts,
                                                  .save = saveSettlementOf<repairReceiptSettlement>,
                                                  .remove = deleteSettlementOf<repairReceiptSettlement>,
                                                  .search = "cashinrvsfmt",
                                                  .help = "CH15",
                                                  .logsButtons = false},
                                     .rules = repairReceiptSettlement,
                                     .party = owner,
                                     .cheque = cashrvckin,
                                     .numberLookup = "seekcashinrv",
                                     .loadOpen = [](const Installation& installation, Record& receipt) {
                                         // Adapts the call: the loader wants the store and not the
                                         // whole installation. Inside this lambda, receipt is the
                                         // record being edited and hides the table reference of
                                         // the same name.
                                         loadOpenOrders(installation.store, receipt);
                                     }})
    {
        setScriptName("Scr_cashin");
        // The licence plate is shown beside the date, read from the order that the line settles.
        auto& orders =
            allocations(field(rv::cashvtra.tradeno, "進廠單號").lookup("seekoutrv", outrv.tradeno),
                        {ofSettled(outrv.tradedate, "進廠日期"), ofSettled(outrv.carno, "車牌號碼"),
                         ofSettled(outrv.tamount, "應收金額").amount().chars(14)},
                        "目前未收額");
        // Card payment stands where the sales receipts have returned goods. As this screen makes
        // no offsets grid, it has no page of returns either.
        setForm(Stack{
            Across{heading(), money("本次收款", {{receipt.cashpay, "本次收現"},
                                                 {receipt.checkpay, "期票金額"},
                                                 {receipt.dispay, "折讓金額"},
                                                 {receipt.prepay, "預收金額"},
                                                 {receipt.cardpay, "刷卡金額"}})},
            Pages{{"進廠沖帳明細", orders}, {"備註說明", field(receipt.remark, "").memo().phrases()}},
        });
    }
};

} // namespace

WORKSHOP_SCREENS(accounts_repair_receipt_screens)
{
    // The names given here and in the constants are the ones the screen's own texts refer to, such
    // as cashinrvsfmt for its search.
    registry.add<cashinrv>("cashinrv", RightsKey{4, 2});
    registry.declare(seekcashinrv, lookcashinrv, cashinrvsfmt, cashrvckin);
}

} // namespace workshop
