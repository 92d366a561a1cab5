// Repair orders and estimates.
#pragma once

#include "schema/repair/procedures.h"
#include "schema/shapes/headers.h"
#include "schema/shapes/lines.h"
#include "store/view.h"

namespace workshop::rv {

/// One visit of one vehicle, from arrival to payment.
struct RepairOrder : RepairHeader {
    using RepairHeader::RepairHeader;
    Code qtradeno{this, "qtradeno", 10}; ///< the estimate it was made from
    Text file1{this, "file1", 1024};     ///< attached file

    Tag outrvd{this, "outrvd", {tradedate}};
    Tag outrvn{this, "outrvn", {tradeno}, Tag::Unique};
    Tag byPlate{this, "byPlate", {carno, tradedate}};
    Tag byCustomer{this, "byCustomer", {ctmno, tradedate}};
    Tag byDateAndNumber{this, "byDateAndNumber", {tradedate, tradeno}};
    Tag byDeparture{this, "byDeparture", {foutdate}};
    Tag byPlateAlone{this, "byPlateAlone", {carno}}; ///< orders of one plate in stored order
    Tag byMonth{this, "byMonth", {monthsec, ctmno}};
};
extern const RepairOrder outrv;

/// A line of an order.
struct OrderItem : RepairLine {
    using RepairLine::RepairLine;
    Tag orvitempk{this, "orvitempk", {tradeno, pkno}, Tag::Unique};
    Tag orvitemd{this, "orvitemd", {tradedate}};
    Tag byPart{this, "byPart", {goodno, ctmno, tradedate}};
    Tag byPlate{this, "byPlate", {carno}};
    /// The lines of each salesperson in order of the orders, as the staff reports read them; it holds the
    /// figures that the totals by salesperson add up, so that ten years of them are read from it alone.
    Tag bySalesperson{
        this,
        "salespersonLines",
        {rvsalesno, tradeno, line_no, tradedate, tradeqty, saleprice, wkprice, gamount, discrate}};
};
extern const OrderItem orvitem;

/// A procedure step brought into an order; it has no price and moves no stock.
struct OrderStep : Step {
    using Step::Step;
    Code tradeno{this, "tradeno", 10}; ///< order number
    Day tradedate{this, "tradedate"};  ///< the order's date
    Code carno{this, "carno", 10};     ///< the order's plate
    Code ctmno{this, "ctmno", 10};     ///< the order's owner

    Tag orvitemsk{this, "orvitemsk", {tradeno, pkno}};
    Tag orvitemsn{this, "orvitemsn", {tradeno}};
};
extern const OrderStep orvitems;

/// What a repair would cost. It moves neither stock nor credit.
struct Estimate : RepairHeader {
    using RepairHeader::RepairHeader;
    Tag quotrvn{this, "quotrvn", {tradeno}, Tag::Unique};
    Tag byDate{this, "byDate", {tradedate}};
    Tag byPlate{this, "byPlate", {carno, tradedate}};
    Tag byCustomer{this, "byCustomer", {ctmno, tradedate}};
    Tag byPlateAlone{this, "byPlateAlone", {carno}}; ///< estimates of one plate in stored order
};

extern const Estimate quotrv;

/// A line of an estimate.
struct EstimateItem : RepairLine {
    using RepairLine::RepairLine;
    Tag orvitempk{this, "orvitempk", {tradeno, pkno}, Tag::Unique};
    Tag orvitemd{this, "orvitemd", {tradedate}};
    Tag byPart{this, "byPart", {goodno, ctmno, tradedate}};
};
extern const EstimateItem qrvitem;

extern const View outrv_v;
extern const View orvitem_v;
extern const View orvitems_v;
extern const View outrv_sv; ///< only the columns of the pick list
extern const View outrv_cv; ///< newest first
extern const View orvitem_cv;
extern const View outrv_tv;
extern const View quotrv_v;
extern const View qrvitem_v;
extern const View quotrv_sv;

} // namespace workshop::rv
