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

    Code prepono{this, "prepono", 10};
    Day datadate{this, "datadate"};
    Code supno{this, "supno", 10};
    Memo rem{this, "rem"};
    Text payment{this, "payment", 60};
    Text term{this, "term", 60};
    Code dts{this, "dts", 12};
    Text for1{this, "for1", 60};
    Code salcno{this, "salcno", 10};
    Code ctmno{this, "ctmno", 10};
    Day cfmdate{this, "cfmdate"};
    Number commission{this, "commission", 10, 4};
    Number discrate{this, "discrate", 10, 4};
    Number prepay{this, "prepay", 14, 4};
    Memo remark{this, "remark"};
    Day shipdate{this, "shipdate"};
    Text dstn{this, "dstn", 60};
    Text loaddstn{this, "loaddstn", 60};
    Text pline1{this, "pline1", 60};
    Text pline2{this, "pline2", 60};
    Text pline3{this, "pline3", 60};
    Text pline4{this, "pline4", 60};
    Text pline5{this, "pline5", 60};
    Text shipmark{this, "shipmark", 250};
    Text installer{this, "installer", 20};
    Day indate{this, "indate"};
    Text checker{this, "checker", 20};
    Text shipment{this, "shipment", 60};
    Number clsmark{this, "clsmark", 1};
    Number workcost{this, "workcost", 14, 4};
    Code titleno{this, "titleno", 10};

    Tag prepon{this, "prepon", {prepono}};
    Tag prepod{this, "prepod", {datadate}};
    Tag bySupplier{this, "bySupplier", {supno, datadate}};
};
extern const PurchaseRequest prepo;

/// A line of a purchase request. Lines have no number and keep their stored order.
struct PurchaseRequestItem : PricedLine {
    using PricedLine::PricedLine;

    const Code& number() const override { return prepono; }
    const Day& date() const override { return datadate; }
    const Code& partner() const override { return supno; }

    Code prepono{this, "prepono", 10};
    Day datadate{this, "datadate"};
    Code supno{this, "supno", 10};
    Day shipdate{this, "shipdate"};
    Number shipqty{this, "shipqty", 13, 3};
    Code clsmark{this, "clsmark", 1};
    Memo desc2{this, "desc2"};
    Text packing{this, "packing", 40};
    Code salcno{this, "salcno", 10};
    Code prodno{this, "prodno", 20};
    Text mark{this, "mark", 101};
    Day lastin{this, "lastin"};

    Tag poitemn{this, "poitemn", {prepono}};
    Tag poitemng{this, "poitemng", {prepono, goodno}};
    Tag byPart{this, "byPart", {goodno}};
};
extern const PurchaseRequestItem poitem;

/// Goods that a supplier delivered.
struct Purchase : SupplierHeader {
    using SupplierHeader::SupplierHeader;
    Number carcost{this, "carcost", 12, 2};
    Number toolcost{this, "toolcost", 12, 2};
    Number elsecost{this, "elsecost", 12, 2};
    Number payamo{this, "payamo", 14, 4};
    Text payment{this, "payment", 60};
    Code invono{this, "invono", 10};
    Number discrate{this, "discrate", 10, 4};
    Number postage{this, "postage", 10, 2};
    Number commission{this, "commission", 14, 4};
    Number profit{this, "profit", 14, 4};
    Code sgateno{this, "sgateno", 10};
    Code billno{this, "billno", 15};
    Code ctmno{this, "ctmno", 10};

    Tag inpd{this, "inpd", {tradedate}};
    Tag inpn{this, "inpn", {tradeno}};
    Tag bySupplier{this, "bySupplier", {supno, tradedate}};
};
extern const Purchase inp;

/// A line of a purchase.
struct PurchaseItem : SupplierLine {
    using SupplierLine::SupplierLine;
    Day shipdate{this, "shipdate"};
    Number shipqty{this, "shipqty", 13, 3};
    Code sgateno{this, "sgateno", 10};

    Tag ipitemn{this, "ipitemn", {tradeno}};
    Tag ipitemng{this, "ipitemng", {tradeno, line_no}};
    Tag byPart{this, "byPart", {goodno, supno, tradedate}};
    Tag byDate{this, "byDate", {tradedate}};
};
extern const PurchaseItem ipitem;

/// Goods sent back to a supplier.
struct PurchaseReturn : SupplierHeader {
    using SupplierHeader::SupplierHeader;
    Code otradeno{this, "otradeno", 10};
    Number paymark{this, "paymark", 1};

    Tag inpbd{this, "inpbd", {tradedate}};
    Tag inpbn{this, "inpbn", {tradeno}};
    Tag bySupplier{this, "bySupplier", {supno, tradedate}};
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
