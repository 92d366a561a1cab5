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
        : Table(name), amount{this, "amount", 14, places.amountDecimals},
          tax{this, "tax", places.taxWidth, places.taxDecimals}, tamount{this, "tamount", 14,
                                                                         places.amountDecimals}
    {
    }

    /// tradeno, quotno or prepono
    virtual const Code& number() const = 0;
    /// tradedate or datadate
    virtual const Day& date() const = 0;
    /// ctmno or supno
    virtual const Code& partner() const = 0;

    Number taxmark{this, "taxmark", 1};
    Number amount;
    Number tax;
    Code salesno{this, "salesno", 10};
    Number tamount;
    Code curtype{this, "curtype", 3};
    Number exrate{this, "exrate", 10, 4};
};

/// A document numbered by tradeno: all but quotations and purchase requests.
struct TradeHeader : GoodsHeader {
    using GoodsHeader::GoodsHeader;

    const Code& number() const override { return tradeno; }
    const Day& date() const override { return tradedate; }

    Code tradeno{this, "tradeno", 10};
    Day tradedate{this, "tradedate"};
    Text addresss{this, "addresss", 50};
    Code stno{this, "stno", 10};
    Code clsmark{this, "clsmark", 1};
    Text remark{this, "remark", 50};
    Text sendtype{this, "sendtype", 12};
};

/// A document with an open amount, which receipts or payments settle.
struct BilledHeader : TradeHeader {
    BilledHeader(const char* name, int decimals, int unpayWidth)
        : TradeHeader(name, {decimals}), moneypay{this, "moneypay", 14, decimals}, discount{this, "discount",
                                                                                            14, decimals},
          tpay{this, "tpay", 14, decimals}, tdis{this, "tdis", 14, decimals}, unpay{this, "unpay", unpayWidth,
                                                                                    decimals}
    {
    }

    Code recpno{this, "recpno", 10};
    Number moneypay;
    Number discount;
    Number tpay;
    Number tdis;
    Number unpay;
    Code monthsec{this, "monthsec", 10};
    Code accno{this, "accno", 10};
};

/// Billed to a customer: outp, outback, outrv and quotrv.
struct CustomerHeader : BilledHeader {
    explicit CustomerHeader(const char* name) : BilledHeader(name, 3, 13) {}

    const Code& partner() const override { return ctmno; }

    Code salcno{this, "salcno", 10};
    Code ctmno{this, "ctmno", 10};
};

/// Goods going out: outp, outrv and quotrv.
struct SaleHeader : CustomerHeader {
    using CustomerHeader::CustomerHeader;
    Code signo{this, "signo", 2};
    Text sender{this, "sender", 10};
    Number discrate{this, "discrate", 10, 4};
    Code invono{this, "invono", 10};
    Number oamount{this, "oamount", 14, 4};
    Text payment{this, "payment", 30};
    Code rpmonth{this, "rpmonth", 6};
};

/// A visit of a vehicle, real or estimated: outrv and quotrv.
struct RepairHeader : SaleHeader {
    using SaleHeader::SaleHeader;
    Code carno{this, "carno", 10};
    Code intime{this, "intime", 10};
    Text rvdest{this, "rvdest", 60};
    Number inmile{this, "inmile", 10};
    Day poutdate{this, "poutdate"};
    Memo rvsug{this, "rvsug"};
    Number psamount{this, "psamount", 14, 4};
    Number pwamount{this, "pwamount", 14, 4};
    Number pdamount{this, "pdamount", 14, 4};
    Day foutdate{this, "foutdate"};
    Code fouttime{this, "fouttime", 10};
    Day fdbdate{this, "fdbdate"};
    Code fdbmark{this, "fdbmark", 1};
    Memo rvchk{this, "rvchk"};
    Int imaxno{this, "imaxno"};
    Code pouttime{this, "pouttime", 10};
    Text rvkindno{this, "rvkindno", 20};
    Number amtcost{this, "amtcost", 14, 4};
    Int chk5k{this, "chk5k"};
    Int smaxno{this, "smaxno"};
    Number taxrate{this, "taxrate", 10, 4};
    Number tax2{this, "tax2", 14, 4};
};

/// Billed by a supplier: inp and inpback.
struct SupplierHeader : BilledHeader {
    explicit SupplierHeader(const char* name) : BilledHeader(name, 4, 14) {}

    const Code& partner() const override { return supno; }

    Code pono{this, "pono", 10};
    Code supno{this, "supno", 10};
    Number taxrate{this, "taxrate", 10, 4};
    Number tax2{this, "tax2", 14, 4};
};

} // namespace workshop
