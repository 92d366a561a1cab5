#include "documents/rules/catalogue.h"
#include "common/options/trade.h"

#include "common/options/repair.h"
#include "common/options/sales_slips.h"
#include "schema/repair/counters.h"
#include "schema/repair/orders.h"
#include "schema/repair/receipts.h"
#include "schema/repair/vehicles.h"
#include "schema/trade/counters.h"
#include "schema/trade/parts.h"
#include "schema/trade/purchases.h"
#include "schema/trade/sales.h"
#include "schema/trade/settlements.h"
#include "schema/trade/transfers.h"

namespace workshop::catalogue {
namespace {

using rv::cashinrv;
using rv::cashvtra;
using rv::ctmr;
using rv::orvitem;
using rv::outrv;
using rv::quotrv;
using st::tran;
using st::tritem;

/// The vehicle's dates never move back, not even when the order is deleted.
void stampVisit(Transaction& tx, const Record& order, Direction direction)
{
    if (direction != Direction::Apply)
        return;
    const Row& header = order.header;
    const Date date = header[outrv.tradedate];
    const Condition vehicle = ctmr.carno == header[outrv.carno];
    tx.update({{ctmr.lastin, date}}, vehicle && ctmr.lastin < date);
    if (header[outrv.chk5k] == 1)
        tx.update({{ctmr.rvlastin, date}}, vehicle && ctmr.rvlastin < date);
}

} // namespace

const DocumentKind repairOrder{
    .numbering = {option::orderNumbering, option::orderLetter, outrv.tradeno, rv::rvseqno.outseqno,
                  &rv::rseqno},
    .date = outrv.tradedate,
    .items = {&rv::orvitem_v, &rv::orvitems_v},
    .writtenElsewhere = {outrv.moneypay, outrv.discount, outrv.unpay, outrv.clsmark, outrv.foutdate,
                         outrv.fouttime, outrv.fdbdate},
    .effects =
        {
            .stock = {.lines = &orvitem,
                      .moves = {{Movement::Repair, -1, orvitem.stno}},
                      .partDate = &st::goods.lastout},
            .credit = {.customer = &outrv.ctmno, .amount = &outrv.tamount},
            .open = {.documents = &outrv,
                     .settledBy = &cashvtra,
                     .heldRefusal = "W此維修單已有收款沖帳資料,請先刪除其沖帳單,才可刪除"},
            .own = stampVisit,
        },
    .blankNumber = "S 銷貨單號無法為空白,故不可存檔",
};

const DocumentKind repairEstimate{
    .numbering = {option::estimateNumbering, option::estimateLetter, quotrv.tradeno, rv::rvseqno.quotseqno,
                  &rv::qrseqno},
    .date = quotrv.tradedate,
    .items = {&rv::qrvitem_v},
    .blankNumber = "S 估價單號無法為空白,故不可存檔",
    .noDate = "W 估價日期未輸入",
    .saveFailed = "S存檔不成功!請檢查及重新輸入!",
    .deleteFailed = "S存檔不成功!請重存!",
};

const DocumentKind repairReceipt{
    .numbering = {option::repairReceiptNumbering, option::repairReceiptLetter, cashinrv.cashino,
                  rv::rvseqno.ocashseqno, &rv::rchiseqno},
    .date = cashinrv.datadate,
    .items = {&rv::cashvtra_v},
    .effects =
        {
            .credit = {.customer = &cashinrv.ctmno, .amount = &cashinrv.totpay, .sign = -1},
            .paid = {{.documents = &outrv,
                      .allocations = &cashvtra,
                      .missingRefusal = "W維修單 %1 不在檔內,故不可存檔"}},
        },
    .blankNumber = "S 沖帳單號無法為空白,故不可存檔",
};

const DocumentKind payment{
    .numbering = {option::paymentNumbering, option::paymentLetter, st::cashout.cashino,
                  st::stseqno.icashseqno},
    .date = st::cashout.datadate,
    .items = {&st::cashotra_v, &st::cashotrb_v},
    .writtenElsewhere = {st::cashout.accno},
    .effects = {.paid = {{.documents = &st::inp,
                          .allocations = &st::cashotra,
                          .missingRefusal = "W進貨單 %1 不在檔內,故不可存檔"},
                         {.documents = &st::inpback,
                          .offsets = &st::cashotrb,
                          .mark = &st::inpback.paymark,
                          .missingRefusal = "W進貨退出單 %1 不在檔內,故不可存檔",
                          .heldRefusal = "W進貨退出單 %1 已由其他付款沖帳,故不可存檔"}}},
    .blankNumber = "S 沖帳單號無法為空白,故不可存檔",
};

const DocumentKind stockTransfer{
    .numbering = {option::transferNumbering, option::transferLetter, tran.tradeno, st::stseqno.transeqno},
    .date = tran.tradedate,
    .items = {&st::tritem_v},
    .effects = {.stock = {.lines = &tritem,
                          .moves = {{Movement::TransferOut, -1, tritem.stno},
                                    {Movement::TransferIn, +1, tritem.istno}},
                          .movesPartTotal = false,
                          .missingOnReverse = MissingStock::Create}},
    .blankNumber = "S 調撥單號無法為空白,故不可存檔",
};

const DocumentEffects purchase{
    .stock = {.lines = &st::ipitem, .header = &st::inp, .moves = {{Movement::Purchase, +1, st::inp.stno}}},
};

const DocumentEffects purchaseReturn{
    .stock = {.lines = &st::ibitem,
              .header = &st::inpback,
              .moves = {{Movement::PurchaseReturn, -1, st::inpback.stno}}},
};

const DocumentEffects salesReturn{
    .stock = {.lines = &st::obitem,
              .header = &st::outback,
              .moves = {{Movement::SalesReturn, +1, st::outback.stno}}},
};

const DocumentKind salesSlip{
    .numbering = {option::salesNumbering, option::salesLetter, st::outp.tradeno, st::stseqno.outseqno,
                  &st::oseqno},
    .date = st::outp.tradedate,
    .items = {&st::opitem_v},
    .writtenElsewhere = {st::outp.moneypay, st::outp.discount, st::outp.unpay, st::outp.clsmark,
                         st::outp.tpay, st::outp.tdis, st::outp.accno},
    .effects =
        {
            .stock = {.lines = &st::opitem,
                      .header = &st::outp,
                      .moves = {{Movement::Sale, -1, st::outp.stno}},
                      .missingOnReverse = MissingStock::Create,
                      .partDate = &st::goods.lastout},
            .credit = {.customer = &st::outp.ctmno, .amount = &st::outp.tamount},
            .open = {.documents = &st::outp,
                     .settledBy = &st::cashtra,
                     .heldRefusal = "W此銷貨單已有收款沖帳資料,請先刪除其沖帳單,才可刪除"},
        },
    .blankNumber = "S 銷貨單號無法為空白,故不可存檔",
    .noDate = "W銷貨日期未輸入",
};

const DocumentKind salesReceipt{
    .numbering = {option::receiptNumbering, option::receiptLetter, st::cashin.cashino, st::stseqno.ocashseqno,
                  &st::chiseqno},
    .date = st::cashin.datadate,
    .items = {&st::cashtra_v, &st::cashtrb_v},
    .writtenElsewhere = {st::cashin.accno},
    .effects =
        {
            .credit = {.customer = &st::cashin.ctmno, .amount = &st::cashin.totpay, .sign = -1},
            .paid = {{.documents = &st::outp,
                      .allocations = &st::cashtra,
                      .missingRefusal = "W銷貨單 %1 不在檔內,故不可存檔"},
                     {.documents = &st::outback,
                      .offsets = &st::cashtrb,
                      .mark = &st::outback.paymark,
                      .missingRefusal = "W銷貨退回單 %1 不在檔內,故不可存檔",
                      .heldRefusal = "W銷貨退回單 %1 已由其他收款沖帳,故不可存檔"}},
        },
    .blankNumber = "S 沖帳單號無法為空白,故不可存檔",
    .noDate = "X進貨日期未輸入",
    .saveFailed = "S存檔不成功!",
};

} // namespace workshop::catalogue

namespace workshop {

const Catalogue& documentCatalogue()
{
    using namespace catalogue;
    static const Catalogue kinds{&repairOrder.effects,   &repairEstimate.effects,
                                 &repairReceipt.effects, &payment.effects,
                                 &stockTransfer.effects, &purchase,
                                 &purchaseReturn,        &salesReturn,
                                 &salesSlip.effects,     &salesReceipt.effects};
    return kinds;
}

} // namespace workshop
