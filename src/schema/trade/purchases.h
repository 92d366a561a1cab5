// Purchase requests, purchases and purchase returns.
#pragma once

#include "schema/shapes/headers.h"
#include "schema/shapes/lines.h"
#include "store/view.h"

namespace workshop::st {

/// Goods ordered from a supplier.
struct PurchaseRequest : GoodsHeader {
    explicit PurchaseRequest(const char* name) : GoodsHeader(name, {3}) {}

    const Code& number() const override { return prepono; }
    const Day& date() const override { return datadate; }
    const Code& partner() const override { return supno; }

    Code prepono{this, "prepono", 10};            ///< request number
    Day datadate{this, "datadate"};               ///< day ordered
    Code supno{this, "supno", 10};                ///< supplier
    Memo rem{this, "rem"};                        ///< remarks
    Text payment{this, "payment", 60};            ///< terms, in words
    Text term{this, "term", 60};                  ///< unused
    Code dts{this, "dts", 12};                    ///< unused
    Text for1{this, "for1", 60};                  ///< unused
    Code salcno{this, "salcno", 10};              ///< unused
    Code ctmno{this, "ctmno", 10};                ///< unused
    Day cfmdate{this, "cfmdate"};                 ///< unused
    Number commission{this, "commission", 10, 4}; ///< unused
    Number discrate{this, "discrate", 10, 4};     ///< unused
    Number prepay{this, "prepay", 14, 4};         ///< unused
    Memo remark{this, "remark"};                  ///< unused
    Day shipdate{this, "shipdate"};               ///< unused
    Text dstn{this, "dstn", 60};                  ///< unused
    Text loaddstn{this, "loaddstn", 60};          ///< unused
    Text pline1{this, "pline1", 60};              ///< unused
    Text pline2{this, "pline2", 60};              ///< unused
    Text pline3{this, "pline3", 60};              ///< unused
    Text pline4{this, "pline4", 60};              ///< unused
    Text pline5{this, "pline5", 60};              ///< unused
    Text shipmark{this, "shipmark", 250};         ///< unused
    Text installer{this, "installer", 20};        ///< unused
    Day indate{this, "indate"};                   ///< unused
    Text checker{this, "checker", 20};            ///< unused
    Text shipment{this, "shipment", 60};          ///< unused
    Number clsmark{this, "clsmark", 1};           ///< unused
    Number workcost{this, "workcost", 14, 4};     ///< unused
    Code titleno{this, "titleno", 10};            ///< unused

    Tag prepon{this, "prepon", {prepono}};
    Tag prepod{this, "prepod", {datadate}};
    Tag bySupplier{this, "bySupplier", {supno, datadate}};
    Tag bySupplierAlone{this, "bySupplierAlone", {supno}}; ///< an order of the browse list
};
extern const PurchaseRequest prepo;

/// A line of a purchase request. Lines have no number and keep their stored order.
struct PurchaseRequestItem : PricedLine {
    using PricedLine::PricedLine;

    const Code& number() const override { return prepono; }
    const Day& date() const override { return datadate; }
    const Code& partner() const override { return supno; }

    Code prepono{this, "prepono", 10};      ///< request number
    Day datadate{this, "datadate"};         ///< the header's date
    Code supno{this, "supno", 10};          ///< the header's supplier
    Day shipdate{this, "shipdate"};         ///< day expected
    Number shipqty{this, "shipqty", 13, 3}; ///< unused
    Code clsmark{this, "clsmark", 1};       ///< unused
    Memo desc2{this, "desc2"};              ///< unused
    Text packing{this, "packing", 40};      ///< unused
    Code salcno{this, "salcno", 10};        ///< unused
    Code prodno{this, "prodno", 20};        ///< unused
    Text mark{this, "mark", 101};           ///< unused
    Day lastin{this, "lastin"};             ///< unused

    Tag poitemn{this, "poitemn", {prepono}};
    Tag poitemng{this, "poitemng", {prepono, goodno}};
    Tag byPart{this, "byPart", {goodno}};
};
extern const PurchaseRequestItem poitem;

/// Goods that a supplier delivered.
struct Purchase : SupplierHeader {
    using SupplierHeader::SupplierHeader;
    Number carcost{this, "carcost", 12, 2};       ///< unused
    Number toolcost{this, "toolcost", 12, 2};     ///< unused
    Number elsecost{this, "elsecost", 12, 2};     ///< unused
    Number payamo{this, "payamo", 14, 4};         ///< unused
    Text payment{this, "payment", 60};            ///< how it is paid, in words
    Code invono{this, "invono", 10};              ///< unused
    Number discrate{this, "discrate", 10, 4};     ///< unused
    Number postage{this, "postage", 10, 2};       ///< unused
    Number commission{this, "commission", 14, 4}; ///< unused
    Number profit{this, "profit", 14, 4};         ///< unused
    Code sgateno{this, "sgateno", 10};            ///< unused
    Code billno{this, "billno", 15};              ///< unused
    Code ctmno{this, "ctmno", 10};                ///< unused

    Tag inpd{this, "inpd", {tradedate}};
    Tag inpn{this, "inpn", {tradeno}};
    Tag bySupplier{this, "bySupplier", {supno, tradedate}};
    // The orders of the browse list.
    Tag bySupplierAlone{this, "bySupplierAlone", {supno}};
    Tag byMonth{this, "byMonth", {monthsec}};
    Tag byInvoice{this, "byInvoice", {recpno}};
    Tag byVoucher{this, "byVoucher", {accno}};
};
extern const Purchase inp;

/// A line of a purchase.
struct PurchaseItem : SupplierLine {
    using SupplierLine::SupplierLine;
    Day shipdate{this, "shipdate"};         ///< day expected, from the request
    Number shipqty{this, "shipqty", 13, 3}; ///< unused
    Code sgateno{this, "sgateno", 10};      ///< unused

    Tag ipitemn{this, "ipitemn", {tradeno}};
    Tag ipitemng{this, "ipitemng", {tradeno, line_no}};
    Tag byPart{this, "byPart", {goodno, supno, tradedate}};
    Tag byDate{this, "byDate", {tradedate}};
};
extern const PurchaseItem ipitem;

/// Goods sent back to a supplier.
struct PurchaseReturn : SupplierHeader {
    using SupplierHeader::SupplierHeader;
    Code otradeno{this, "otradeno", 10}; ///< the purchase it comes from, if known
    Number paymark{this, "paymark", 1};  ///< 1 open, 2 offset by a payment

    Tag inpbd{this, "inpbd", {tradedate}};
    Tag inpbn{this, "inpbn", {tradeno}};
    Tag bySupplier{this, "bySupplier", {supno, tradedate}};
    // The orders of the browse list.
    Tag bySupplierAlone{this, "bySupplierAlone", {supno}};
    Tag byMonth{this, "byMonth", {monthsec}};
    Tag byInvoice{this, "byInvoice", {recpno}};
    Tag byPurchase{this, "byPurchase", {otradeno}};
    Tag byVoucher{this, "byVoucher", {accno}};
};
extern const PurchaseReturn inpback;

/// A line of a purchase return.
struct PurchaseReturnItem : SupplierLine {
    using SupplierLine::SupplierLine;
    Tag ibitemn{this, "ibitemn", {tradeno}};
    Tag ibitemng{this, "ibitemng", {tradeno, line_no}};
    Tag byPart{this, "byPart", {goodno}};
};
extern const PurchaseReturnItem ibitem;

extern const View prepo_v;
extern const View poitem_v;
extern const View prepo_sv; ///< with sup.supname
extern const View inp_v;
extern const View ipitem_v;
extern const View inp_sv; ///< with sup.supname
extern const View inpback_v;
extern const View ibitem_v;
extern const View inpback_sv; ///< with sup.supname

} // namespace workshop::st
