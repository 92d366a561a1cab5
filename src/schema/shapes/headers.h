// What the headers of goods documents have in common, from the most general to the most special.
#pragma once

#include "store/table.h"

namespace workshop {

/// Any document that lists goods.
struct GoodsHeader : Table {
    /// The places that a kind of document keeps of its sums.
    struct Precision {
        int amountDecimals;
        int taxWidth = 10;
        int taxDecimals = 0;
    };
    GoodsHeader(const char* name, Precision places)
        : Table(name), amount(this, "amount", 14, places.amountDecimals),
          tax(this, "tax", places.taxWidth, places.taxDecimals),
          tamount(this, "tamount", 14, places.amountDecimals)
    {
    }

    /// tradeno, quotno or prepono
    virtual const Code& number() const = 0;
    /// tradedate or datadate
    virtual const Day& date() const = 0;
    /// ctmno or supno
    virtual const Code& partner() const = 0;

    Number taxmark{this, "taxmark", 1};   ///< trade: 1 added, 2 included, 3 none; repair: 1 added, 0 none
    Number amount;                        ///< sum before tax
    Number tax;                           ///< business tax
    Code salesno{this, "salesno", 10};    ///< salesperson
    Number tamount;                       ///< total with tax
    Code curtype{this, "curtype", 3};     ///< currency; blank reads as NTD
    Number exrate{this, "exrate", 10, 4}; ///< rate to the home currency; 0 reads as 1
};

/// A document numbered by tradeno: all but quotations and purchase requests.
struct TradeHeader : GoodsHeader {
    using GoodsHeader::GoodsHeader;

    const Code& number() const override { return tradeno; }
    const Day& date() const override { return tradedate; }

    Code tradeno{this, "tradeno", 10};   ///< document number
    Day tradedate{this, "tradedate"};    ///< its date; for a repair, the day of arrival
    Text addresss{this, "addresss", 50}; ///< where to deliver
    Code stno{this, "stno", 10};         ///< warehouse; repairs name one on each line
    Code clsmark{this, "clsmark", 1};    ///< Y settled, N partly, blank untouched
    Text remark{this, "remark", 50};     ///< short note
    Text sendtype{this, "sendtype", 12}; ///< how it is delivered
};

/// A document with an open amount, which receipts or payments settle.
struct BilledHeader : TradeHeader {
    BilledHeader(const char* name, int decimals, int unpayWidth)
        : TradeHeader(name, {decimals}), moneypay(this, "moneypay", 14, decimals),
          discount(this, "discount", 14, decimals), tpay(this, "tpay", 14, decimals),
          tdis(this, "tdis", 14, decimals), unpay(this, "unpay", unpayWidth, decimals)
    {
    }

    Code recpno{this, "recpno", 10};     ///< invoice number
    Number moneypay;                     ///< settled with money so far
    Number discount;                     ///< waived when it was settled
    Number tpay;                         ///< written when a return is offset; never read
    Number tdis;                         ///< likewise
    Number unpay;                        ///< still open: tamount - moneypay - discount
    Code monthsec{this, "monthsec", 10}; ///< billing month
    Code accno{this, "accno", 10};       ///< voucher; blank until posted
};

/// Billed to a customer: outp, outback, outrv and quotrv.
struct CustomerHeader : BilledHeader {
    explicit CustomerHeader(const char* name) : BilledHeader(name, 3, 13) {}

    const Code& partner() const override { return ctmno; }

    Code salcno{this, "salcno", 10}; ///< unused
    Code ctmno{this, "ctmno", 10};   ///< customer; for a repair, the owner
};

/// Goods going out: outp, outrv and quotrv.
struct SaleHeader : CustomerHeader {
    using CustomerHeader::CustomerHeader;
    Code signo{this, "signo", 2};             ///< footer of the slip (sig)
    Text sender{this, "sender", 10};          ///< who delivers
    Number discrate{this, "discrate", 10, 4}; ///< percent charged on every line of a sale
    Code invono{this, "invono", 10};          ///< unused
    Number oamount{this, "oamount", 14, 4};   ///< unused
    Text payment{this, "payment", 30};        ///< terms, in words
    Code rpmonth{this, "rpmonth", 6};         ///< unused
};

/// A visit of a vehicle, real or estimated: outrv and quotrv.
struct RepairHeader : SaleHeader {
    using SaleHeader::SaleHeader;
    Code carno{this, "carno", 10};            ///< plate
    Code intime{this, "intime", 10};          ///< time of arrival
    Text rvdest{this, "rvdest", 60};          ///< why it came in
    Number inmile{this, "inmile", 10};        ///< mileage on arrival
    Day poutdate{this, "poutdate"};           ///< day promised
    Memo rvsug{this, "rvsug"};                ///< advice to the owner
    Number psamount{this, "psamount", 14, 4}; ///< sum of parts
    Number pwamount{this, "pwamount", 14, 4}; ///< sum of labour
    Number pdamount{this, "pdamount", 14, 4}; ///< sum of discounts
    Day foutdate{this, "foutdate"};           ///< day it left; empty while it is here
    Code fouttime{this, "fouttime", 10};      ///< time it left
    Day fdbdate{this, "fdbdate"};             ///< day the bill was closed
    Code fdbmark{this, "fdbmark", 1};         ///< unused
    Memo rvchk{this, "rvchk"};                ///< the ticked inspection items
    Int imaxno{this, "imaxno"};               ///< last pkno given to a line
    Code pouttime{this, "pouttime", 10};      ///< time promised
    Text rvkindno{this, "rvkindno", 20};      ///< kind of work, in words
    Number amtcost{this, "amtcost", 14, 4};   ///< what the parts cost us
    Int chk5k{this, "chk5k"};                 ///< 1 for a maintenance service
    Int smaxno{this, "smaxno"};               ///< last pkno given to a procedure step
    Number taxrate{this, "taxrate", 10, 4};   ///< percent
    Number tax2{this, "tax2", 14, 4};         ///< always 0
};

/// Billed by a supplier: inp and inpback.
struct SupplierHeader : BilledHeader {
    explicit SupplierHeader(const char* name) : BilledHeader(name, 4, 14) {}

    const Code& partner() const override { return supno; }

    Code pono{this, "pono", 10};            ///< our order number; shown, never filled
    Code supno{this, "supno", 10};          ///< supplier
    Number taxrate{this, "taxrate", 10, 4}; ///< percent
    Number tax2{this, "tax2", 14, 4};       ///< the tax inside a total that includes it
};

} // namespace workshop
