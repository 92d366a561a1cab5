// What the lines of goods documents have in common, from the most general to the most special.
#pragma once

#include "store/table.h"

namespace workshop {

/// A quantity of one part. Each line repeats its header's number, date and partner.
struct GoodsLine : Table {
    using Table::Table;

    /// tradeno, quotno, salcno or prepono
    virtual const Code& number() const = 0;
    /// tradedate or datadate
    virtual const Day& date() const = 0;
    /// ctmno or supno
    virtual const Code& partner() const = 0;

    Code goodno{this, "goodno", 20};          ///< part
    Number tradeqty{this, "tradeqty", 13, 3}; ///< quantity in base units
    Number pquan1{this, "pquan1", 10, 4};     ///< base units in a large pack
    Number pquan2{this, "pquan2", 10, 4};     ///< base units in a middle pack
    Number pqty1{this, "pqty1", 13, 3};       ///< large packs
    Number pqty2{this, "pqty2", 13, 3};       ///< middle packs
    Number pqty4{this, "pqty4", 13, 3};       ///< loose base units
    Text punit1{this, "punit1", 4};           ///< name of the large pack
    Text punit2{this, "punit2", 4};           ///< name of the middle pack
    Text unit{this, "unit", 4};               ///< name of the base unit
    Number exrate{this, "exrate", 10, 4};     ///< the header's rate
    Code curtype{this, "curtype", 3};         ///< the header's currency
};

/// Every line but a transfer's.
struct PricedLine : GoodsLine {
    explicit PricedLine(const char* name, int priceDecimals = 4)
        : GoodsLine(name), saleprice(this, "saleprice", 14, priceDecimals)
    {
    }

    Number saleprice; ///< price of one base unit, sold or bought
};

/// A line of a BilledHeader.
struct TradeLine : PricedLine {
    TradeLine(const char* name, int remarkWidth) : PricedLine(name), rem(this, "rem", remarkWidth) {}

    const Code& number() const override { return tradeno; }
    const Day& date() const override { return tradedate; }

    Code tradeno{this, "tradeno", 10};     ///< document number
    Number line_no{this, "line_no", 5, 1}; ///< place on the document
    Day tradedate{this, "tradedate"};      ///< the header's date
    Text rem;                              ///< note on the line
    Code gmark{this, "gmark", 1};          ///< kind of movement, in report rows only
    Code recpno{this, "recpno", 10};       ///< unused
};

/// opitem, obitem, orvitem and qrvitem.
struct CustomerLine : TradeLine {
    using TradeLine::TradeLine;

    const Code& partner() const override { return ctmno; }

    Code salcno{this, "salcno", 10};              ///< sales order; shown, never filled
    Code ctmno{this, "ctmno", 10};                ///< the header's customer
    Number cost{this, "cost", 14, 4};             ///< our cost of one base unit
    Number discrate{this, "discrate", 10, 4};     ///< percent: charged in trade, taken off in repair
    Number saleprice2{this, "saleprice2", 14, 4}; ///< price before any discount
};

/// opitem, orvitem and qrvitem.
struct SaleLine : CustomerLine {
    explicit SaleLine(const char* name) : CustomerLine(name, 60) {}

    Number osaleprice{this, "osaleprice", 14, 4}; ///< unused
    Number gcost{this, "gcost", 14, 4};           ///< unused
    Number smark{this, "smark", 1};               ///< unused
    Code ctmgno{this, "ctmgno", 20};              ///< the customer's code for it, in report rows only
    Day shipdate{this, "shipdate"};               ///< unused
};

/// A part or a piece of labour: orvitem and qrvitem.
struct RepairLine : SaleLine {
    using SaleLine::SaleLine;
    Int pkno{this, "pkno"};                   ///< line key, never reused within a document
    Text rvdeptname{this, "rvdeptname", 20};  ///< department, by name
    Number disprice{this, "disprice", 14, 4}; ///< amount taken off the parts
    Number wkprice{this, "wkprice", 14, 4};   ///< labour
    Number gamount{this, "gamount", 14, 4};   ///< parts - disprice + wkprice
    Code rvsalesno{this, "rvsalesno", 10};    ///< technician
    Code supno{this, "supno", 10};            ///< who supplied the part
    Code stno{this, "stno", 10};              ///< warehouse it leaves
    Code carno{this, "carno", 10};            ///< the header's plate
    Day lastin{this, "lastin"};               ///< when the part was last bought
    Day supdate{this, "supdate"};             ///< last day of the supplier's warranty
    Number taxrate{this, "taxrate", 10, 4};   ///< percent
    Code gtaxmark{this, "gtaxmark", 10};      ///< unused
    Number taxamt{this, "taxamt", 14, 4};     ///< its share of the tax
};

/// ipitem and ibitem.
struct SupplierLine : TradeLine {
    explicit SupplierLine(const char* name) : TradeLine(name, 20) {}

    const Code& partner() const override { return supno; }

    Code supno{this, "supno", 10};          ///< the header's supplier
    Code pono{this, "pono", 10};            ///< our order number; shown, never filled
    Number taxrate{this, "taxrate", 10, 4}; ///< percent
    Code gtaxmark{this, "gtaxmark", 10};    ///< unused
    Number taxamt{this, "taxamt", 14, 4};   ///< its share of the tax
};

} // namespace workshop
