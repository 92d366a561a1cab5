// `cashin`: receipts that settle the sales of one customer and take its returns.
#include "accounts/rules/receivable_reports.h"
#include "accounts/rules/sales_receipt.h"
#include "accounts/screens/settlement_screen.h"
#include "framework/browse_list.h"
#include "framework/registry.h"
#include "reports/screens/range_report.h"
#include "schema/ledger/vouchers.h"
#include "schema/trade/customers.h"
#include "schema/trade/sales.h"
#include "schema/trade/settlements.h"

namespace workshop {
namespace {

using st::cashtra;
using st::cashtrb;
using st::outback;
using st::outp;
// A second name for the table, since cashin in this namespace means the screen class. The report
// at the end of the file uses it too.
const auto& receipt = st::cashin;

// Used by both the search window and the entry screen; it must stand above cashinsfmt, which takes
// it over while the constants are being set up.
const Counterparty customer{
    .code = st::ctm.ctmno,
    .name = st::ctm.ctmname,
    .codeCaption = "客戶代號",
    .nameCaption = "客戶名稱",
    .lookup = "seekctm",
    .search = "outpcsfmt",
    .searchTip = "客戶資料查詢",
};

// The columns come from the helper that the repair receipts use as well, so a change of columns
// there shows in the lists of both kinds of receipt.
Inputs listColumns(const char* number, const char* total)
{
    return receiptListColumns(receipt, number, total);
}

// Reads the prepared view, where lookcashin builds its own selection, so a new column in the
// shared list has to be present in both sources.
const PickList seekcashin{
    .name = "seekcashin",
    .caption = "收款沖帳查詢",
    .source = st::cashin_sv,
    .columns = listColumns("沖款單號", "沖抵帳款額"),
};

/// Only receipts of a customer on file are found.
const PickList lookcashin{
    .name = "lookcashin",
    .caption = "收款沖帳瀏覽視窗",
    .source =
        [](const QString&) {
            // Joining on the customer number drops receipts whose customer is not on file. The
            // five selected columns are the ones the list needs.
            return from(receipt)
                .join(st::ctm.ctmno, receipt.ctmno)
                .select({receipt.cashino, receipt.datadate, receipt.ctmno, st::ctm.ctmname, receipt.totpay});
        },
    .columns = listColumns("收款單號", "沖帳金額"),
};

// The window opens with a period starting on the current day, so older receipts call for an
// earlier date. Its number lookup is a registered name, whereas the list is passed as the constant
// above.
const SettlementSearch cashinsfmt{
    .name = "cashinsfmt",
    .caption = "收款沖帳查詢處理",
    .header = receipt,
    .party = customer,
    .numberLookup = "seekcashin",
    .list = lookcashin,
    .periodStartsToday = true,
};

const ChequeWindow cashckin{.name = "cashckin", .caption = "應收票據輸入視窗", .header = receipt};

const BrowseList lookcashibrs{
    .name = "lookcashibrs",
    .caption = "應收沖帳資料瀏覽",
    .source =
        [](const QString&) {
            // Works on a copy of the table's columns and adds the customer's name and three
            // voucher columns. The columns and sort orders below draw on these four, so they
            // cannot be removed here alone.
            Columns wanted = receipt.columns();
            wanted.insert(wanted.end(), {st::ctm.ctmname, ga::acc.accdate, ga::acc.indate, ga::acc.memo});
            // The customer is found by number and the voucher by the receipt's voucher number,
            // both with lookUp in place of the join in lookcashin.
            return from(receipt)
                .lookUp(st::ctm.ctmno, receipt.ctmno)
                .lookUp(ga::acc.accno, receipt.accno)
                .select(wanted);
        },
    .columns = {{receipt.cashino, "沖帳單號"},
                {receipt.datadate, "沖帳日期"},
                {receipt.ctmno, "客戶代號"},
                field(st::ctm.ctmname, "客戶名稱").chars(20),
                {receipt.monthsec, "帳款月份"},
                {receipt.curtype, "幣別"},
                {receipt.exrate, "匯率"},
                field(receipt.cashpay, "本次收現").amount(),
                field(receipt.checkpay, "期票").amount(),
                field(receipt.dispay, "折讓").amount(),
                field(receipt.prepay, "預收").amount(),
                field(receipt.backpay, "退貨").amount(),
                field(receipt.totpay, "沖帳總計").amount(),
                {receipt.checkno, "支票號碼"},
                {receipt.paydate, "收票日期"},
                {receipt.cashdate, "兌現日期"},
                field(receipt.paybank, "付款銀行").chars(16),
                {receipt.cashday, "預估兌現天數"},
                {receipt.pcashdate, "預估兌現日"},
                field(receipt.outplace, "外地").tick(),
                {receipt.accno, "傳票編號"},
                {ga::acc.accdate, "傳票日期"},
                {ga::acc.indate, "登入日期"},
                field(ga::acc.memo, "主要摘要").chars(20)},
    .sorts = {{"沖帳單號", receipt.cashino},
              {"沖帳日期", receipt.datadate},
              {"客戶代號", receipt.ctmno},
              {"客戶名稱", st::ctm.ctmname},
              {"帳款月份", receipt.monthsec},
              {"支票號碼", receipt.checkno},
              {"傳票編號", receipt.accno},
              {"傳票日期", ga::acc.accdate},
              {"登入日期", ga::acc.indate},
              {"主要摘要", ga::acc.memo}},
};

class cashin : public SettlementScreen {
public:
    // Passes the general settlement screen what is particular to sales receipts. The same
    // salesReceiptSettlement serves saving, deleting and the rules, so that what is checked on the
    // screen and what is stored follow one set. The open sales are fetched by loadOpenSales, which
    // fits the expected call without a wrapper.
    explicit cashin(const Opening& opening)
        : SettlementScreen(opening, {.document = {.caption = "銷貨應收沖帳管理系統",
                                                  .kind = salesReceipts,
                                                  .save = saveSettlementOf<salesReceiptSettlement>,
                                                  .remove = deleteSettlementOf<salesReceiptSettlement>,
                                                  .search = "cashinsfmt",
                                                  .browse = "lookcashibrs",
                                                  .help = "CH15",
                                                  .logsButtons = false},
                                     .rules = salesReceiptSettlement,
                                     .party = customer,
                                     .cheque = cashckin,
                                     .numberLookup = "seekcashin",
                                     .loadOpen = loadOpenSales})
    {
        // The repair receipt screen carries the same script name, so the two are told apart by
        // their registered names and not by this one.
        setScriptName("Scr_cashin");
        // Made before the form because the form places the grid by reference. The user enters or
        // looks up the sale's number; date and amount are taken from the sale itself and are not
        // columns of the receipt's line.
        auto& sales = allocations(
            field(cashtra.tradeno, "銷貨單號").lookup("seekoutp", outp.tradeno),
            {ofSettled(outp.tradedate, "銷貨日期"), ofSettled(outp.tamount, "銷貨金額").amount().chars(14)},
            "目前未收額");
        // Reads a column of the return whose number stands on the offset line. Keeping both keys
        // in one place ensures that date, sale, order and amount come from the same return.
        const auto ofReturn = [](const Column& column, const QString& caption) {
            return nameOf(cashtrb.tradeno, outback.tradeno, column, caption);
        };
        // Returns have a grid of their own beside the sales. A tick on each line records whether
        // that return is taken into the settlement.
        auto& returns = offsets({field(cashtrb.tradeno, "退貨單號").lookup("seekoutpback", outback.tradeno),
                                 ofReturn(outback.tradedate, "退貨日期"),
                                 ofReturn(outback.otradeno, "出貨單號"), ofReturn(outback.salcno, "訂單單號"),
                                 ofReturn(outback.tamount, "退貨金額").amount().chars(14),
                                 field(cashtrb.cashmark, "是否沖帳").tick()});
        // Returned goods are the fifth amount here, in the place where repair receipts have the
        // card payment, and the second page lists the returns behind it.
        setForm(Stack{
            Across{heading(), money("本次收款", {{receipt.cashpay, "本次收現"},
                                                 {receipt.checkpay, "期票金額"},
                                                 {receipt.dispay, "折讓金額"},
                                                 {receipt.prepay, "預收金額"},
                                                 {receipt.backpay, "退貨金額"}})},
            Pages{{"銷貨沖帳明細", sales},
                  {"退貨沖帳明細", returns},
                  {"備註說明", field(receipt.remark, "").memo().phrases()}},
        });
    }
};

// The way of asking picks the layout by position: 一般 is option 1 and gives index 0, rpdayci; 票據 is
// option 2 and gives index 1, rpdaycck. Adding or moving an option means doing the same to the
// layouts.
const RangeReport<ReceiptReportCriteria> pdayci{
    .name = "pdayci",
    .caption = "期間收款明細表",
    .start =
        [](const Installation& installation) {
            // The period opens on the span from the earliest to the latest receipt date on file,
            // and the customers on their full range.
            return ReceiptReportCriteria{.period = Range<Date>::of(installation.store, receipt.datadate),
                                         .customers = Range<QString>::of(installation.store, st::ctm.ctmno)};
        },
    .boxes = [](ReceiptReportCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件", range(criteria.period, "查詢期間 從"),
                     range(criteria.customers, "客戶代號 從", "seekctm", st::ctm.ctmno),
                     field(criteria.kind, "查詢方式").options({"一般", "票據"})};
    },
    .empty = "",
    .rows = receiptsOfPeriod,
    .layouts = {"rpdayci", "rpdaycck"},
    .chosenLayout = [](const ReceiptReportCriteria& criteria) { return criteria.kind.chosen - 1; },
    .layoutVariable = "lcPtype",
};

} // namespace

WORKSHOP_SCREENS(accounts_sales_receipt_screens)
{
    // The entry screen is added as a class with its rights key. The constants follow by
    // declaration, including the report pdayci, which sets no rights key of its own.
    registry.add<cashin>("cashin", RightsKey{1, 8});
    registry.declare(seekcashin, lookcashin, cashinsfmt, cashckin, lookcashibrs, pdayci);
}

} // namespace workshop
