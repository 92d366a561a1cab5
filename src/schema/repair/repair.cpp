// The tables and views of the repair database.
#include "schema/databases.h"
#include "schema/definition.h"
#include "schema/repair/codes.h"
#include "schema/repair/counters.h"
#include "schema/repair/orders.h"
#include "schema/repair/procedures.h"
#include "schema/repair/receipts.h"
#include "schema/repair/vehicles.h"
#include "schema/trade/customers.h"

namespace workshop::rv {

using namespace definition;

// The tables stand before the views because a view is built from their columns, and within one
// source file objects are constructed in the order of definition. The extern declarations in the
// headers matter too: a namespace-scope const without one is local to its file, so other files
// could not link to it.
EARLY_TABLE const Vehicle ctmr{"ctmr"};
EARLY_TABLE const CarMake carmodel{"carmodel"};
EARLY_TABLE const CarModel carmitem{"carmitem"};
EARLY_TABLE const Department rvdept{"rvdept"};
EARLY_TABLE const VehicleKind carkind{"carkind"};
EARLY_TABLE const Oil caroil{"caroil"};
EARLY_TABLE const InsuranceType risktype{"risktype"};
EARLY_TABLE const Colour colortype{"colortype"};
EARLY_TABLE const Insurer risksup{"risksup"};
EARLY_TABLE const Procedure rvsop{"rvsop"};
EARLY_TABLE const ProcedureStep rvspitem{"rvspitem"};
EARLY_TABLE const RepairOrder outrv{"outrv"};
EARLY_TABLE const OrderItem orvitem{"orvitem"};
EARLY_TABLE const OrderStep orvitems{"orvitems"};
EARLY_TABLE const Estimate quotrv{"quotrv"};
EARLY_TABLE const EstimateItem qrvitem{"qrvitem"};
EARLY_TABLE const Receipt cashinrv{"cashinrv"};
EARLY_TABLE const ReceiptAllocation cashvtra{"cashvtra"};
EARLY_TABLE const Serials rvseqno{"rvseqno"};
// These three share one type and differ only in table name, so each series of period-based numbers
// advances on its own. rvseqno above is the counterpart for plain serial numbers.
EARLY_TABLE const PeriodCounter rseqno{"rseqno"};
EARLY_TABLE const PeriodCounter rchiseqno{"rchiseqno"};
EARLY_TABLE const PeriodCounter qrseqno{"qrseqno"};

// The short column list keeps browsing light; the header repeats it beside the declaration, so
// change both together.
EARLY_VIEW const View ctmr_sv = seekList("ctmr_sv", ctmr.carno,
                                         {ctmr.carno, ctmr.ckdname, ctmr.ctmno, ctmr.ctmname, ctmr.tel1,
                                          ctmr.mobtel, ctmr.carsize, ctmr.carbrand, ctmr.rvlastin});
EARLY_VIEW const View ctmr_tv = readOnly("ctmr_tv", ctmr.carno, View::Everything, {ctmr.carno});
EARLY_VIEW const View carmodel_v = records("carmodel_v", carmodel.mtradeno);
EARLY_VIEW const View carmitem_v = lines("carmitem_v", carmitem.mtradeno, {carmitem.line_no});
EARLY_VIEW const View carmodel_sv = seekList("carmodel_sv", carmodel.mtradeno);

EARLY_VIEW const View rvdept_v = records("rvdept_v", rvdept.rvdeptno);
// The name is what gets compared, but the rows are ordered by number, so they do not come out
// alphabetically.
EARLY_VIEW const View rvdept_sv =
    readOnly("rvdept_sv", rvdept.rvdeptname, View::FromHereOn, {rvdept.rvdeptno});
EARLY_VIEW const View carkind_v = records("carkind_v", carkind.ckdno);
EARLY_VIEW const View carkind_sv =
    readOnly("carkind_sv", carkind.ckdno, View::BeginningWith, {carkind.ckdno});
EARLY_VIEW const View caroil_v = records("caroil_v", caroil.oilno);
EARLY_VIEW const View risktype_v = records("risktype_v", risktype.rtypeno);
EARLY_VIEW const View colortype_v = records("colortype_v", colortype.colorno);
EARLY_VIEW const View risksup_sv =
    seekList("risksup_sv", risksup.rsupno, {risksup.rsupno, risksup.rsupname, risksup.tel1});

EARLY_VIEW const View rvsop_v = records("rvsop_v", rvsop.sopno);
// Ordered by line_no, not by the key pkno, so a step can move without changing its identity. With
// one decimal in line_no, a step numbered 1.5 sorts between 1 and 2.
EARLY_VIEW const View rvspitem_v = lines("rvspitem_v", rvspitem.sopno, {rvspitem.line_no});
EARLY_VIEW const View rvsop_sv = seekList("rvsop_sv", rvsop.sopno,
                                          {rvsop.sopno, rvsop.datadate, rvsop.carbrand, rvsop.yearno,
                                           rvsop.rvkindno, rvsop.carsize, rvsop.carcap, rvsop.sopname});

EARLY_VIEW const View outrv_v = records("outrv_v", outrv.tradeno);
EARLY_VIEW const View orvitem_v = lines("orvitem_v", orvitem.tradeno, {orvitem.line_no});
EARLY_VIEW const View orvitems_v = lines("orvitems_v", orvitems.tradeno, {orvitems.line_no});
EARLY_VIEW const View outrv_sv =
    seekList("outrv_sv", outrv.tradeno,
             {outrv.tradeno, outrv.tradedate, outrv.carno, outrv.intime, outrv.poutdate, outrv.ctmno,
              outrv.tamount, outrv.rvdest, outrv.rvkindno, outrv.chk5k});
// The whole order table, latest tradedate first. Orders of the same day have no further sort
// column, so do not rely on their sequence.
EARLY_VIEW const View outrv_cv =
    readOnly("outrv_cv", outrv.tradeno, View::Everything, {descending(outrv.tradedate)});
// Same key and line order as orvitem_v, but for reading only.
EARLY_VIEW const View orvitem_cv = readOnly("orvitem_cv", orvitem.tradeno, View::Exactly, {orvitem.line_no});
EARLY_VIEW const View outrv_tv = readOnly("outrv_tv", outrv.tradeno, View::Everything, {outrv.tradeno});
EARLY_VIEW const View quotrv_v = records("quotrv_v", quotrv.tradeno);
EARLY_VIEW const View qrvitem_v = lines("qrvitem_v", qrvitem.tradeno, {qrvitem.line_no});
EARLY_VIEW const View quotrv_sv = seekList("quotrv_sv", quotrv.tradeno);

EARLY_VIEW const View cashinrv_v = records("cashinrv_v", cashinrv.cashino);
EARLY_VIEW const View cashvtra_v = lines("cashvtra_v", cashvtra.cashino, {cashvtra.tradeno});
// Matches the receipt's ctmno with ctm.ctmno to show the customer's name beside the receipt. ctm
// belongs to another namespace and is not among the tables listed for RV below, so the order of
// definitions in this file says nothing about when it is constructed.
EARLY_VIEW const View cashinrv_sv =
    seekList("cashinrv_sv", cashinrv.cashino, cashinrv.ctmno, st::ctm.ctmno, st::ctm.ctmname);

// Holds the addresses of all tables and views defined above. The lists are kept by hand and the
// compiler does not notice an omission, so a new table or view needs its entry here as well as its
// definition and its extern declaration.
EARLY_VIEW const Database database{
    "RV",
    {&carmodel, &carmitem, &rvdept,  &carkind,  &caroil,   &risktype,  &colortype, &risksup,
     &ctmr,     &rseqno,   &rvseqno, &cashinrv, &cashvtra, &rchiseqno, &rvsop,     &rvspitem,
     &orvitems, &outrv,    &orvitem, &quotrv,   &qrvitem,  &qrseqno},
    {&carmodel_v,  &carmitem_v,  &carmodel_sv, &rvdept_v,   &rvdept_sv, &carkind_v,  &carkind_sv, &risktype_v,
     &colortype_v, &risksup_sv,  &caroil_v,    &outrv_v,    &orvitem_v, &ctmr_sv,    &outrv_sv,   &cashinrv_v,
     &cashvtra_v,  &cashinrv_sv, &outrv_cv,    &orvitem_cv, &rvsop_v,   &rvspitem_v, &rvsop_sv,   &orvitems_v,
     &ctmr_tv,     &outrv_tv,    &quotrv_v,    &qrvitem_v,  &quotrv_sv}};

} // namespace workshop::rv
