/*
 * Declares, as constant data, how each kind of document is numbered and dated, which views hold
 * its lines and what it does to other tables; the general save and delete work through these
 * entries. Kinds are linked by naming the same table: the sales slip gives cashtra as what settles
 * it, and the sales receipt gives cashtra as its allocations. Three kinds add a function of their
 * own through .own, which tells by the Direction whether effects are being made, taken back for an
 * edit or taken back for good. The last function collects the effects for code that goes through
 * every kind.
 */
#include "documents/rules/catalogue.h"

#include "common/options/purchasing.h"
#include "common/options/repair.h"
#include "common/options/sales_slips.h"
#include "common/options/trade.h"
#include "schema/repair/counters.h"
#include "schema/repair/orders.h"
#include "schema/repair/receipts.h"
#include "schema/repair/vehicles.h"
#include "schema/trade/counters.h"
#include "schema/trade/parts.h"
#include "schema/trade/purchases.h"
#include "schema/trade/quotations.h"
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
using st::inp;
using st::inpback;
using st::ipitem;
using st::prepo;
using st::tran;
using st::tritem;

/// The vehicle's dates never move back, not even when the order is deleted.
void stampVisit(Transaction& tx, const Record& order, Direction direction)
{
    // An edit is a Reverse followed by an Apply, and the Reverse changes nothing here: an order
    // moved from 10 May to 5 May leaves lastin at 10 May.
    if (direction != Direction::Apply)
        return;
    const Row& header = order.header;
    const Date date = header[outrv.tradedate];
    const Condition vehicle = ctmr.carno == header[outrv.carno];
    // Each date has its own update and condition, because lastin may already be later than this
    // order while rvlastin is still earlier.
    tx.update({{ctmr.lastin, date}}, vehicle && ctmr.lastin < date);
    if (header[outrv.chk5k] == 1)
        tx.update({{ctmr.rvlastin, date}}, vehicle && ctmr.rvlastin < date);
}

/// The part's last purchase and its price move forward with every purchase stored, never back; of two
/// purchases of one day the first keeps its price.
void stampLastPurchase(Transaction& tx, const Record& purchase, Direction direction)
{
    if (direction != Direction::Apply)
        return;
    const Date date = purchase.header[inp.tradedate];
    // The comparison is strict: a part last bought on 5 March keeps its price when another
    // purchase of 5 March is stored. For the same reason, when one purchase lists a part on two
    // lines, the second line finds the date already set and leaves the first line's price.
    for (const Row& line : purchase.lines())
        tx.update({{st::goods.lastin, date}, {st::goods.inprice, line[ipitem.saleprice]}},
                  st::goods.goodno == line[ipitem.goodno] && st::goods.lastin < date);
}

/// A receipt that offsets a return names it; deleting the return would leave the receipt offsetting nothing.
void holdOffsetReturn(Transaction& tx, const Record& salesReturn, Direction direction)
{
    // An edit also takes the effects back, but as Reverse, and the return stays on file, so it
    // passes. The throw leaves the delete before its commit.
    if (direction == Direction::Remove &&
        tx.has(st::cashtrb.tradeno, salesReturn.header[st::outback.tradeno]))
        throw RolledBack("W此銷退單已有收款沖帳資料,請先刪除其沖帳單,才可刪除");
}

} // namespace

// Only the orvitem lines move stock; the procedure steps in the second set do not. A line of 2
// pieces counts as -2 in the warehouse of its own stno, so no stock header is named. The fields in
// writtenElsewhere are left out of a save, so an order kept open on a screen does not undo a
// settlement made meanwhile.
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

// No effects are named, so a save or delete has nothing to reverse or apply and deals with the
// header, its lines and the number.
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

// The sign is the opposite of the repair order's: an order of 800 adds 800 to the customer's
// credit in use, a receipt of 500 takes 500 off, and deleting that receipt puts the 500 back. The
// order names cashvtra as settledBy, so both entries have to keep naming the same table.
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

// The two entries under .paid work differently: allocations settle purchases, while offsets take a
// return whole, and so carry a mark on the return and a refusal for one that is already held. The
// item views stand in the order of Record::items, so cashotra lines are set 0 and cashotrb lines
// set 1.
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
                          .markSetByHand = true,
                          .missingRefusal = "W進貨退出單 %1 不在檔內,故不可存檔",
                          .heldRefusal = "W進貨退出單 %1 已由其他付款沖帳,故不可存檔"}},
                .posting = {.sources = {st::cashout.cashino, st::cashout.datadate, st::cashout.supno,
                                        st::cashout.accno},
                            .amounts = {st::cashout.checkpay, st::cashout.cashpay, st::cashout.dispay,
                                        st::cashout.prepay, st::cashout.backpay, st::cashout.totpay}}},
    .blankNumber = "S 沖帳單號無法為空白,故不可存檔",
};

// Both warehouses are read from the line: 5 pieces count as -5 at stno and +5 at istno, and the
// other way round when taken back. The sum is 0, hence movesPartTotal is false.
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

// All lines go into the one warehouse of the header, inp.stno. No partDate is named, because
// stampLastPurchase sets the part's lastin itself, together with the price.
const DocumentKind purchase{
    .numbering = {option::purchaseNumbering, option::purchaseLetter, inp.tradeno, st::stseqno.inpseqno,
                  &st::iseqno, "B"},
    .date = inp.tradedate,
    .items = {&st::ipitem_v},
    .writtenElsewhere = {inp.moneypay, inp.discount, inp.tpay, inp.tdis, inp.unpay, inp.clsmark, inp.accno},
    .effects =
        {
            .stock = {.lines = &ipitem, .header = &inp, .moves = {{Movement::Purchase, +1, inp.stno}}},
            .open = {.documents = &inp,
                     .settledBy = &st::cashotra,
                     .heldRefusal = "W此進貨單已有付款沖帳資料,請先刪除其沖帳單,才可刪除"},
            .posting = {.sources = {inp.tradeno, inp.tradedate, inp.supno, inp.accno},
                        .amounts = {inp.amount, inp.tax, inp.tamount}},
            .own = stampLastPurchase,
        },
    .blankNumber = "S 進貨單號無法為空白,故不可存檔",
    .noDate = "W進貨日期未輸入",
};

// A line of 3 takes 3 out of inpback.stno. What settles a return is cashotrb, the offsets of a
// payment, and not cashotra, which settles purchases.
const DocumentKind purchaseReturn{
    .numbering = {option::purchaseReturnNumbering, option::purchaseReturnLetter, inpback.tradeno,
                  st::stseqno.inpbseqno, &st::ibseqno},
    .date = inpback.tradedate,
    .items = {&st::ibitem_v},
    .writtenElsewhere = {inpback.moneypay, inpback.discount, inpback.tpay, inpback.tdis, inpback.unpay,
                         inpback.clsmark, inpback.accno},
    .effects =
        {
            .stock = {.lines = &st::ibitem,
                      .header = &inpback,
                      .moves = {{Movement::PurchaseReturn, -1, inpback.stno}}},
            .open = {.documents = &inpback,
                     .settledBy = &st::cashotrb,
                     .heldRefusal = "W此退貨單已有付款沖帳資料,請先刪除其沖帳單,才可刪除"},
            .posting = {.sources = {inpback.tradeno, inpback.tradedate, inpback.supno, inpback.accno},
                        .amounts = {inpback.amount, inpback.tax, inpback.tamount}},
        },
    .blankNumber = "S 進貨退回單號無法為空白,故不可存檔",
    .noDate = "W進貨日期未輸入",
};

const DocumentKind purchaseRequest{
    .numbering = {option::purchaseRequestNumbering, option::purchaseRequestLetter, prepo.prepono,
                  st::stseqno.ppseqno},
    .date = prepo.datadate,
    .items = {&st::poitem_v},
    .blankNumber = "S 請購單號無法為空白,故不可存檔",
    .noDate = "W下單日期未輸入",
    .saveFailed = "S存檔不成功!請檢查及重新輸入!",
    .deleteFailed = "S存檔不成功!請重存!",
};

// The texts for a missing date and a failed deletion are the defaults of DocumentKind. blankNumber
// has no default and would be a null pointer if a kind left it out.
const DocumentKind quotation{
    .numbering = {option::quotationNumbering, option::quotationLetter, st::quot.quotno, st::stseqno.quoseqno},
    .date = st::quot.datadate,
    .items = {&st::qitem_v},
    .blankNumber = "S 報價單號無法為空白,故不可存檔",
    .saveFailed = "S存檔不成功!請檢查及重新輸入!",
};

// There is no .open entry to refuse the deletion of a settled return, so holdOffsetReturn does
// that. Taking back a return of 4 subtracts 4 from the warehouse.
const DocumentKind salesReturn{
    .numbering = {option::salesReturnNumbering, option::salesReturnLetter, st::outback.tradeno,
                  st::stseqno.outbseqno, &st::obseqno},
    .date = st::outback.tradedate,
    .items = {&st::obitem_v},
    .writtenElsewhere = {st::outback.moneypay, st::outback.discount, st::outback.tpay, st::outback.tdis,
                         st::outback.unpay, st::outback.clsmark, st::outback.accno},
    .effects = {.stock = {.lines = &st::obitem,
                          .header = &st::outback,
                          .moves = {{Movement::SalesReturn, +1, st::outback.stno}},
                          .missingOnReverse = MissingStock::Create},
                .posting = {.sources = {st::outback.tradeno, st::outback.tradedate, st::outback.ctmno,
                                        st::outback.accno},
                            .amounts = {st::outback.amount, st::outback.tax, st::outback.tamount}},
                .own = holdOffsetReturn},
    .blankNumber = "S 銷退單號無法為空白,故不可存檔",
};

// The slip raises the customer's credit in use by tamount, and the receipts in cashtra that settle
// it lower it again through their own entry. Taking back a slip of 6 pieces returns 6 to the
// warehouse, and makes the stock row if it is missing.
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
            .posting = {.sources = {st::outp.tradeno, st::outp.tradedate, st::outp.ctmno, st::outp.accno},
                        .amounts = {st::outp.amount, st::outp.tax, st::outp.tamount}},
        },
    .blankNumber = "S 銷貨單號無法為空白,故不可存檔",
    .noDate = "W銷貨日期未輸入",
};

// Credit falls once by the header's totpay, however many slips the receipt settles. Allocations go
// to sales slips and offsets to sales returns, each with its own refusal for a number not on file.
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
            .posting = {.sources = {st::cashin.cashino, st::cashin.datadate, st::cashin.ctmno,
                                    st::cashin.accno},
                        .amounts = {st::cashin.checkpay, st::cashin.cashpay, st::cashin.dispay,
                                    st::cashin.prepay, st::cashin.backpay, st::cashin.totpay}},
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
    // A new kind has to be added here by hand. It could be saved without that, since a save is
    // handed the kind itself, but code that goes through the catalogue would miss it. The pointers
    // stay valid because the kinds live as long as the program.
    static const Catalogue kinds{&repairOrder.effects,    &repairEstimate.effects,  &repairReceipt.effects,
                                 &payment.effects,        &stockTransfer.effects,   &purchase.effects,
                                 &purchaseReturn.effects, &purchaseRequest.effects, &quotation.effects,
                                 &salesReturn.effects,    &salesSlip.effects,       &salesReceipt.effects};
    return kinds;
}

} // namespace workshop
