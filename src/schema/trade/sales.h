// Sales and sales returns.
#pragma once

#include "schema/shapes/headers.h"
#include "schema/shapes/lines.h"
#include "store/view.h"

namespace workshop::st {

/// Goods sold to a customer.
struct Sale : SaleHeader {
    using SaleHeader::SaleHeader;
    Tag outpd{this, "outpd", {tradedate}};
    Tag outpn{this, "outpn", {tradeno}, Tag::Unique};
    Tag byCustomer{this, "byCustomer", {ctmno, tradedate}};
    // The orders of the browse list.
    Tag byCustomerAlone{this, "byCustomerAlone", {ctmno}};
    Tag byMonth{this, "byMonth", {monthsec}};
    Tag byInvoice{this, "byInvoice", {recpno}};
    Tag byVoucher{this, "byVoucher", {accno}};
};
extern const Sale outp;

/// A line of a sale.
struct SaleItem : SaleLine {
    using SaleLine::SaleLine;
    Tag opitemn{this, "opitemn", {tradeno, goodno}};
    Tag opitemng{this, "opitemng", {tradeno, line_no}};
    Tag byPart{this, "byPart", {goodno, ctmno, tradedate}};
    Tag byDate{this, "byDate", {tradedate}};
    Tag byCustomer{this, "byCustomer", {ctmno, tradedate}};
};
extern const SaleItem opitem;

/// Goods that a customer brought back.
struct SalesReturn : CustomerHeader {
    using CustomerHeader::CustomerHeader;
    Code otradeno{this, "otradeno", 10}; ///< the sale it comes from
    Number paymark{this, "paymark", 1};  ///< 1 open, 2 offset by a receipt

    Tag outbd{this, "outbd", {tradedate}};
    Tag outbn{this, "outbn", {tradeno}};
    Tag byCustomer{this, "byCustomer", {ctmno, tradedate}};
    // The orders of the browse list.
    Tag byCustomerCode{this, "byCustomerCode", {ctmno}};
    Tag byMonth{this, "byMonth", {monthsec}};
    Tag byInvoice{this, "byInvoice", {recpno}};
    Tag bySale{this, "bySale", {otradeno}};
    Tag byVoucher{this, "byVoucher", {accno}};
};
extern const SalesReturn outback;

/// A line of a sales return.
struct SalesReturnItem : CustomerLine {
    explicit SalesReturnItem(const char* name) : CustomerLine(name, 20) {}

    Tag obitemn{this, "obitemn", {tradeno}};
    Tag obitemng{this, "obitemng", {tradeno, line_no}};
    Tag byPart{this, "byPart", {goodno}};
};
extern const SalesReturnItem obitem;

extern const View outp_v;
extern const View opitem_v;
extern const View outp_sv; ///< with ctm.ctmname
extern const View outpback_v;
extern const View obitem_v;
extern const View outpback_sv; ///< with ctm.ctmname

} // namespace workshop::st
