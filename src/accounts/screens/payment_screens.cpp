// `cashout`: payments that settle the purchases of one supplier and take its returns.
#include "accounts/rules/payment_settlement.h"
#include "accounts/screens/settlement_screen.h"
#include "framework/browse_list.h"
#include "framework/registry.h"
#include "schema/ledger/vouchers.h"
#include "schema/trade/purchases.h"
#include "schema/trade/settlements.h"
#include "schema/trade/suppliers.h"

namespace workshop {
namespace {

using st::cashotra;
using st::cashotrb;
using st::inp;
using st::inpback;
// In this namespace the plain name cashout is the screen class below, so the table goes by another
// name.
const auto& payment = st::cashout;

// Shared by the search window and the entry screen, so that both look suppliers up in the same way
// and show the same captions.
const Counterparty supplier{
    .code = st::sup.supno,
    .name = st::sup.supname,
    .codeCaption = "廠商代號",
    .nameCaption = "廠商名稱",
    .lookup = "seeksup",
    .search = "supssfmt",
    .searchTip = "廠商資料查詢視窗",
};

// Both payment lists show the same five columns and differ only in the captions of the number and
// the total, which the caller passes. A source used with these columns has to supply all five.
Inputs listColumns(const char* number, const char* total)
{
    return {{payment.cashino, number},
            {payment.datadate, "沖帳日期"},
            {payment.supno, "廠商代號"},
            {st::sup.supname, "廠  商  名  稱"},
            field(payment.totpay, total).amount().chars(12)};
}

const PickList seekcashout{
    .name = "seekcashout",
    .caption = "付款沖帳查詢",
    .source = st::cashout_sv,
    .columns = listColumns("沖款單號", "沖抵帳款額"),
};

/// Only payments of a supplier on file are found.
const PickList lookcashout{
    .name = "lookcashout",
    .caption = "付款沖帳瀏覽視窗",
    .source =
        [](const QString&) {
            // The join to the supplier is what leaves out payments whose supplier number is not on
            // file. The selection must keep supplying every column named in listColumns.
            return from(payment)
                .join(st::sup.supno, payment.supno)
                .select({payment.cashino, payment.datadate, payment.supno, st::sup.supname, payment.totpay});
        },
    .columns = listColumns("付款單號", "沖帳金額"),
};

// The list is given as an object and the number lookup by its registered name. Constants of one
// file are initialized in the order they are written, so lookcashout and supplier have to stay
// above this one.
const SettlementSearch cashoutsfmt{
    .name = "cashoutsfmt",
    .caption = "付款沖帳查詢處理",
    .header = payment,
    .party = supplier,
    .numberLookup = "seekcashout",
    .list = lookcashout,
    .periodStartsToday = true,
};

// The caption for the date of handing over is replaced because the cheque is given here, not
// received; the receipt screens leave it at its default.
const ChequeWindow cashckot{
    .name = "cashckot", .caption = "應付票據輸入視窗", .header = payment, .handedOver = "付票日期"};

const BrowseList lookcashobrs{
    .name = "lookcashobrs",
    .caption = "應付沖帳資料瀏覽",
    .source =
        [](const QString&) {
            // The payment's columns are copied before the supplier's and the voucher's are
            // appended, so the table's own list is not touched.
            Columns wanted = payment.columns();
            wanted.insert(wanted.end(), {st::sup.supname, ga::acc.accdate, ga::acc.indate, ga::acc.memo});
            // Supplier and voucher are attached by lookUp and not by the join that restricts
            // lookcashout. A column shown or sorted below from another table must also be added to
            // the selection above.
            return from(payment)
                .lookUp(st::sup.supno, payment.supno)
                .lookUp(ga::acc.accno, payment.accno)
                .select(wanted);
        },
    .columns = {{payment.cashino, "沖帳單號"},
                {payment.datadate, "沖帳日期"},
                {payment.supno, "廠商代號"},
                field(st::sup.supname, "廠商名稱").chars(20),
                {payment.monthsec, "帳款月份"},
                {payment.curtype, "幣別"},
                {payment.exrate, "匯率"},
                field(payment.cashpay, "本次收現").amount(),
                field(payment.checkpay, "期票").amount(),
                field(payment.dispay, "折讓").amount(),
                field(payment.prepay, "預收").amount(),
                field(payment.backpay, "退貨").amount(),
                field(payment.totpay, "沖帳總計").amount(),
                {payment.checkno, "支票號碼"},
                {payment.paydate, "收票日期"},
                {payment.cashdate, "兌現日期"},
                field(payment.paybank, "付款銀行").chars(16),
                {payment.cashday, "預估兌現天數"},
                {payment.pcashdate, "預估兌現日"},
                field(payment.outplace, "外地").tick(),
                {payment.accno, "傳票編號"},
                {ga::acc.accdate, "傳票日期"},
                {ga::acc.indate, "登入日期"},
                field(ga::acc.memo, "主要摘要").chars(20)},
    .sorts = {{"沖帳單號", payment.cashino},
              {"沖帳日期", payment.datadate},
              {"廠商代號", payment.supno},
              {"廠商名稱", st::sup.supname},
              {"帳款月份", payment.monthsec},
              {"支票號碼", payment.checkno},
              {"傳票編號", payment.accno},
              {"傳票日期", ga::acc.accdate},
              {"登入日期", ga::acc.indate},
              {"主要摘要", ga::acc.memo}},
};

class cashout : public SettlementScreen {
public:
    // What makes the general settlement screen one for payments is passed in here. Saving,
    // deleting and the screen's rules all name paymentSettlement and must go on doing so together.
    // The search, browse and number lookup are given as text and have to match the names declared
    // at the end of the file. Unlike the two receipt screens, this one sets currencyBringsRate.
    explicit cashout(const Opening& opening)
        : SettlementScreen(opening, {.document = {.caption = "進貨應付沖帳管理系統",
                                                  .kind = payments,
                                                  .save = saveSettlementOf<paymentSettlement>,
                                                  .remove = deleteSettlementOf<paymentSettlement>,
                                                  .search = "cashoutsfmt",
                                                  .browse = "lookcashobrs",
                                                  .help = "CH19",
                                                  .logsButtons = false},
                                     .rules = paymentSettlement,
                                     .party = supplier,
                                     .cheque = cashckot,
                                     .numberLookup = "seekcashout",
                                     .loadCaption = "代入帳款",
                                     .currencyBringsRate = true,
                                     .loadOpen = loadOpenPurchases})
    {
        setScriptName("Scr_cashout");
        // The grid comes back as a reference and is placed in the form further down, so it has to
        // be made before setForm. Beside the purchase number typed or looked up, date and amount
        // are shown from the purchase it refers to.
        auto& purchases = allocations(
            field(cashotra.tradeno, "進貨單號").lookup("seekinp", inp.tradeno),
            {ofSettled(inp.tradedate, "進貨日期"), ofSettled(inp.tamount, "進貨金額").amount().chars(14)},
            "目前未付額");
        // Finds the return whose number equals the one on the offset line and shows one of its
        // columns. The key pair is written once here, so the four columns below cannot end up
        // reading by different keys.
        const auto ofReturn = [](const Column& column, const QString& caption) {
            return nameOf(cashotrb.tradeno, inpback.tradeno, column, caption);
        };
        auto& returns = offsets({field(cashotrb.tradeno, "退貨單號").lookup("seekibp", inpback.tradeno),
                                 ofReturn(inpback.tradedate, "退貨日期"),
                                 ofReturn(inpback.otradeno, "進貨單號"), ofReturn(inpback.pono, "採購單號"),
                                 ofReturn(inpback.tamount, "退貨金額").amount().chars(14),
                                 field(cashotrb.cashmark, "是否沖帳").tick()});
        // The five amounts are the parts of the payment, with returned goods as one of them. That
        // part has its counterpart in the page of returns, so the two belong together.
        setForm(Stack{
            Across{heading(), money("本次收款", {{payment.cashpay, "本次付現"},
                                                 {payment.checkpay, "期票金額"},
                                                 {payment.dispay, "折讓金額"},
                                                 {payment.prepay, "預付金額"},
                                                 {payment.backpay, "退貨金額"}})},
            Pages{{"進貨沖帳明細", purchases},
                  {"進退沖帳明細", returns},
                  {"備註說明", field(payment.remark, "").memo().phrases()}},
        });
    }
};

} // namespace

WORKSHOP_SCREENS(accounts_payment_screens)
{
    // The entry screen is a class and gets its rights key here; the lists and windows it opens by
    // name are declared beside it.
    registry.add<cashout>("cashout", RightsKey{6, 3});
    registry.declare(seekcashout, lookcashout, cashoutsfmt, cashckot, lookcashobrs);
}

} // namespace workshop
