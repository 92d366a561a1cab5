// The tables and views of the trade database.
#include "schema/databases.h"
#include "schema/definition.h"
#include "schema/trade/codes.h"
#include "schema/trade/counters.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/purchases.h"
#include "schema/trade/quotations.h"
#include "schema/trade/sales.h"
#include "schema/trade/sales_orders.h"
#include "schema/trade/settlements.h"
#include "schema/trade/suppliers.h"
#include "schema/trade/transfers.h"
#include "schema/trade/users.h"

namespace workshop::st {

using namespace definition;

// The view builders below are handed fields of these tables, so a table has to be constructed
// before any view that names it. Keep new tables in this block, above the views.
EARLY_TABLE const Customer ctm{"ctm"};
EARLY_TABLE const CustomerGrade ctmgrade{"ctmgrade"};
// A const object at namespace scope is local to its source file unless an earlier declaration says
// extern. The extern line in suppliers.h is what lets other files link to sup, and the same holds
// for the other tables declared that way.
EARLY_TABLE const Supplier sup{"sup"};
EARLY_TABLE const Staff sales{"sales"};
EARLY_TABLE const AddressNode addr{"addr"};
EARLY_TABLE const Currency currency{"currency"};
EARLY_TABLE const Footer sig{"sig"};
EARLY_TABLE const PhraseGroup phmst{"phmst"};
EARLY_TABLE const Phrase phrase{"phrase"};
EARLY_TABLE const User usermark{"usermark"};
EARLY_TABLE const UserRight useritem{"useritem"};
EARLY_TABLE const Part goods{"goods"};
EARLY_TABLE const PartKind gkind{"gkind"};
EARLY_TABLE const Warehouse stock{"stock"};
EARLY_TABLE const WarehouseStock dgoods{"dgoods"};
EARLY_TABLE const StorageLocation sstock{"sstock"};
EARLY_TABLE const Unit gunit{"gunit"};
EARLY_TABLE const UnitConversion unitchg{"unitchg"};
EARLY_TABLE const Transfer tran{"tran"};
EARLY_TABLE const TransferItem tritem{"tritem"};
EARLY_TABLE const Quotation quot{"quot"};
EARLY_TABLE const QuotationItem qitem{"qitem"};
// Order lines have a table but no view in this file, so sitem appears below only in the table list
// of the database.
EARLY_TABLE const SalesOrderItem sitem{"sitem"};
EARLY_TABLE const Sale outp{"outp"};
EARLY_TABLE const SaleItem opitem{"opitem"};
EARLY_TABLE const SalesReturn outback{"outback"};
EARLY_TABLE const SalesReturnItem obitem{"obitem"};
EARLY_TABLE const PurchaseRequest prepo{"prepo"};
EARLY_TABLE const PurchaseRequestItem poitem{"poitem"};
EARLY_TABLE const Purchase inp{"inp"};
EARLY_TABLE const PurchaseItem ipitem{"ipitem"};
EARLY_TABLE const PurchaseReturn inpback{"inpback"};
EARLY_TABLE const PurchaseReturnItem ibitem{"ibitem"};
EARLY_TABLE const Receipt cashin{"cashin"};
EARLY_TABLE const ReceiptAllocation cashtra{"cashtra"};
EARLY_TABLE const ReceiptOffset cashtrb{"cashtrb"};
EARLY_TABLE const Payment cashout{"cashout"};
EARLY_TABLE const PaymentAllocation cashotra{"cashotra"};
EARLY_TABLE const PaymentOffset cashotrb{"cashotrb"};
EARLY_TABLE const Serials stseqno{"stseqno"};
// One type serves five counters. The name passed in is the only thing that differs between these
// definitions, so a copied line needs both its variable and its string changed.
EARLY_TABLE const PeriodCounter oseqno{"oseqno"};
EARLY_TABLE const PeriodCounter obseqno{"obseqno"};
EARLY_TABLE const PeriodCounter chiseqno{"chiseqno"};
EARLY_TABLE const PeriodCounter iseqno{"iseqno"};
EARLY_TABLE const PeriodCounter ibseqno{"ibseqno"};

EARLY_VIEW const View ctm_sv = seekList("ctm_sv", ctm.ctmno);
// Takes the same key as a records view but names tellist as the field to leave out.
EARLY_VIEW const View ctm_uv = recordsWithout("ctm_uv", ctm.ctmno, ctm.tellist);
EARLY_VIEW const View ctmgrade_v = records("ctmgrade_v", ctmgrade.gradeno);
EARLY_VIEW const View ctmgrade_sv = seekList("ctmgrade_sv", ctmgrade.gradeno);

EARLY_VIEW const View sup_sv = seekList("sup_sv", sup.supno);

EARLY_VIEW const View sales_v = records("sales_v", sales.salesno);
EARLY_VIEW const View sales_sv = seekList("sales_sv", sales.salesno);
EARLY_VIEW const View addr_sv = seekList("addr_sv", addr.serno);
EARLY_VIEW const View cur_v = records("cur_v", currency.curtype);
EARLY_VIEW const View sig_sv = seekList("sig_sv", sig.signo);
EARLY_VIEW const View phmst_v = records("phmst_v", phmst.phmstno);
// Phrases are fetched by the group they belong to and sorted by phrasename. The key is therefore
// the group's phmstno, not a key of the phrase itself.
EARLY_VIEW const View phrase_v = lines("phrase_v", phrase.phmstno, {phrase.phrasename});
// Uses the same group key as phrase_v, but asks for a match on the beginning of phmstno and gives
// a view that is not written through.
EARLY_VIEW const View phrase_sv =
    readOnly("phrase_sv", phrase.phmstno, View::BeginningWith, {phrase.phrasename});

EARLY_VIEW const View usermark_v = records("usermark_v", usermark.logno);
EARLY_VIEW const View useritem_v = lines("useritem_v", useritem.logno, {useritem.funno});
EARLY_VIEW const View usermark_sv =
    seekList("usermark_sv", usermark.logno, {usermark.logno, usermark.logname});

EARLY_VIEW const View goods_sv = seekList("goods_sv", goods.goodno);
EARLY_VIEW const View goods_uv = records("goods_uv", goods.goodno);
// Kinds are keyed by their place number, as are gunit_v and unitchg_v below. The seek list
// gunit_sv goes by the unit itself instead.
EARLY_VIEW const View gkind_v = records("gkind_v", gkind.line_no);
EARLY_VIEW const View stock_v = records("stock_v", stock.stno);
EARLY_VIEW const View stock_sv = seekList("stock_sv", stock.stno);
EARLY_VIEW const View sstock_v = records("sstock_v", sstock.sstno);
EARLY_VIEW const View sstock_sv = seekList("sstock_sv", sstock.sstno);
EARLY_VIEW const View gunit_v = records("gunit_v", gunit.line_no);
EARLY_VIEW const View gunit_sv = seekList("gunit_sv", gunit.unit, {gunit.unit});
EARLY_VIEW const View unitchg_v = records("unitchg_v", unitchg.line_no);

// Documents follow this pattern from here on: a records view for the header, a lines view fetched
// by the header's number, and a seek list to browse. Header and line views must be keyed on the
// same number for the lines to be found.
EARLY_VIEW const View tran_v = records("tran_v", tran.tradeno);
EARLY_VIEW const View tritem_v = lines("tritem_v", tritem.tradeno, {tritem.line_no});
EARLY_VIEW const View tran_sv = seekList("tran_sv", tran.tradeno);

EARLY_VIEW const View quot_v = records("quot_v", quot.quotno);
EARLY_VIEW const View qitem_v = lines("qitem_v", qitem.quotno, {qitem.line_no});
EARLY_VIEW const View quot_sv = seekList("quot_sv", quot.quotno, quot.ctmno, ctm.ctmno, ctm.ctmname);

EARLY_VIEW const View outp_v = records("outp_v", outp.tradeno);
EARLY_VIEW const View opitem_v = lines("opitem_v", opitem.tradeno, {opitem.line_no});
EARLY_VIEW const View outp_sv = seekList("outp_sv", outp.tradeno, outp.ctmno, ctm.ctmno, ctm.ctmname);
// The views of sales returns are spelled outpback while the table is outback. Both spellings are
// also the registered names, so keep them as they are.
EARLY_VIEW const View outpback_v = records("outpback_v", outback.tradeno);
// A return numbers its lines 1, 2, 3, where a sale's carry a decimal.
EARLY_VIEW const View obitem_v = [] {
    // The finished view is const, so it is adjusted as a local inside the lambda and then
    // returned.
    View view = lines("obitem_v", obitem.tradeno, {obitem.line_no});
    // Zero decimals turns a line_no of 2.0 into 2. Only line_no is named, so the rounding is not
    // asked for quantities or prices.
    view.all = view.all.rounding(obitem.line_no, 0);
    return view;
}();
EARLY_VIEW const View outpback_sv =
    seekList("outpback_sv", outback.tradeno, outback.ctmno, ctm.ctmno, ctm.ctmname);

EARLY_VIEW const View prepo_v = records("prepo_v", prepo.prepono);
// The empty list means no sort field: request lines have no line_no to sort by and keep their
// stored order.
EARLY_VIEW const View poitem_v = lines("poitem_v", poitem.prepono, {});
// Purchase documents join to sup through supno, where the sales side joins to ctm through ctmno.
EARLY_VIEW const View prepo_sv = seekList("prepo_sv", prepo.prepono, prepo.supno, sup.supno, sup.supname);
EARLY_VIEW const View inp_v = records("inp_v", inp.tradeno);
EARLY_VIEW const View ipitem_v = lines("ipitem_v", ipitem.tradeno, {ipitem.line_no});
EARLY_VIEW const View inp_sv = seekList("inp_sv", inp.tradeno, inp.supno, sup.supno, sup.supname);
EARLY_VIEW const View inpback_v = records("inpback_v", inpback.tradeno);
EARLY_VIEW const View ibitem_v = lines("ibitem_v", ibitem.tradeno, {ibitem.line_no});
EARLY_VIEW const View inpback_sv =
    seekList("inpback_sv", inpback.tradeno, inpback.supno, sup.supno, sup.supname);

EARLY_VIEW const View cashin_v = records("cashin_v", cashin.cashino);
// Allocations are sorted by the number of the document they settle, as they are fetched by receipt
// and not by line number.
EARLY_VIEW const View cashtra_v = lines("cashtra_v", cashtra.cashino, {cashtra.tradeno});
EARLY_VIEW const View cashtrb_v = lines("cashtrb_v", cashtrb.cashino, {cashtrb.tradeno});
EARLY_VIEW const View cashin_sv = seekList("cashin_sv", cashin.cashino, cashin.ctmno, ctm.ctmno, ctm.ctmname);
// Payments use the field name cashino just as receipts do. The fields belong to different tables,
// so always take the one from cashout, cashotra or cashotrb here.
EARLY_VIEW const View cashout_v = records("cashout_v", cashout.cashino);
EARLY_VIEW const View cashotra_v = lines("cashotra_v", cashotra.cashino, {cashotra.tradeno});
EARLY_VIEW const View cashotrb_v = lines("cashotrb_v", cashotrb.cashino, {cashotrb.tradeno});
EARLY_VIEW const View cashout_sv =
    seekList("cashout_sv", cashout.cashino, cashout.supno, sup.supno, sup.supname);

// Defining a table or view above does not enter it here: each one must also be added to the
// matching list, tables first and views second. The lists hold addresses, which stay valid because
// the objects have static storage. The order within the lists does not follow the order of
// definition.
EARLY_VIEW const Database database{
    "ST",
    {&ctm,    &sales,   &addr,     &goods,    &gkind,    &sup,     &dgoods,   &stock,    &currency,
     &sig,    &quot,    &qitem,    &outp,     &opitem,   &sitem,   &phrase,   &stseqno,  &oseqno,
     &obitem, &outback, &obseqno,  &cashin,   &cashtra,  &cashtrb, &chiseqno, &prepo,    &poitem,
     &inp,    &ipitem,  &iseqno,   &inpback,  &ibitem,   &ibseqno, &cashotra, &cashotrb, &cashout,
     &gunit,  &unitchg, &useritem, &usermark, &ctmgrade, &sstock,  &phmst,    &tritem,   &tran},
    {&addr_sv,     &ctm_sv,     &sales_sv,    &goods_sv,   &sup_sv,     &stock_v,   &cur_v,     &sig_sv,
     &quot_v,      &qitem_v,    &quot_sv,     &outp_v,     &opitem_v,   &phrase_v,  &phrase_sv, &gkind_v,
     &outpback_v,  &obitem_v,   &outpback_sv, &outp_sv,    &cashin_v,   &cashtra_v, &cashtrb_v, &cashin_sv,
     &prepo_v,     &poitem_v,   &prepo_sv,    &inp_v,      &ipitem_v,   &inp_sv,    &inpback_v, &ibitem_v,
     &inpback_sv,  &cashout_v,  &cashotra_v,  &cashotrb_v, &cashout_sv, &goods_uv,  &gunit_v,   &unitchg_v,
     &gunit_sv,    &useritem_v, &usermark_sv, &usermark_v, &sales_v,    &ctm_uv,    &stock_sv,  &ctmgrade_v,
     &ctmgrade_sv, &sstock_v,   &sstock_sv,   &phmst_v,    &tran_v,     &tran_sv,   &tritem_v}};

} // namespace workshop::st
