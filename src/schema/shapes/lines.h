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

    Code goodno{this, "goodno", 20};
    Number tradeqty{this, "tradeqty", 13, 3};
    Number pquan1{this, "pquan1", 10, 4};
    Number pquan2{this, "pquan2", 10, 4};
    Number pqty1{this, "pqty1", 13, 3};
    Number pqty2{this, "pqty2", 13, 3};
    Number pqty4{this, "pqty4", 13, 3};
    Text punit1{this, "punit1", 4};
    Text punit2{this, "punit2", 4};
    Text unit{this, "unit", 4};
    Number exrate{this, "exrate", 10, 4};
    Code curtype{this, "curtype", 3};
};

/// Every line but a transfer's.
struct PricedLine : GoodsLine {
    explicit PricedLine(const char* name, int priceDecimals = 4)
        : GoodsLine(name), saleprice{this, "saleprice", 14, priceDecimals}
    {
    }

    Number saleprice;
};

/// A line of a BilledHeader.
struct TradeLine : PricedLine {
    TradeLine(const char* name, int remarkWidth) : PricedLine(name), rem{this, "rem", remarkWidth} {}

    const Code& number() const override { return tradeno; }
    const Day& date() const override { return tradedate; }

    Code tradeno{this, "tradeno", 10};
    Number line_no{this, "line_no", 5, 1};
    Day tradedate{this, "tradedate"};
    Text rem;
    Code gmark{this, "gmark", 1};
    Code recpno{this, "recpno", 10};
};

/// opitem, obitem, orvitem and qrvitem.
struct CustomerLine : TradeLine {
    using TradeLine::TradeLine;

    const Code& partner() const override { return ctmno; }

    Code salcno{this, "salcno", 10};
    Code ctmno{this, "ctmno", 10};
    Number cost{this, "cost", 14, 4};
    Number discrate{this, "discrate", 10, 4};
    Number saleprice2{this, "saleprice2", 14, 4};
};

/// opitem, orvitem and qrvitem.
struct SaleLine : CustomerLine {
    explicit SaleLine(const char* name) : CustomerLine(name, 60) {}

    Number osaleprice{this, "osaleprice", 14, 4};
    Number gcost{this, "gcost", 14, 4};
    Number smark{this, "smark", 1};
    Code ctmgno{this, "ctmgno", 20};
    Day shipdate{this, "shipdate"};
};

/// A part or a piece of labour: orvitem and qrvitem.
struct RepairLine : SaleLine {
    using SaleLine::SaleLine;
    Int pkno{this, "pkno"};
    Text rvdeptname{this, "rvdeptname", 20};
    Number disprice{this, "disprice", 14, 4};
    Number wkprice{this, "wkprice", 14, 4};
    Number gamount{this, "gamount", 14, 4};
    Code rvsalesno{this, "rvsalesno", 10};
    Code supno{this, "supno", 10};
    Code stno{this, "stno", 10};
    Code carno{this, "carno", 10};
    Day lastin{this, "lastin"};
    Day supdate{this, "supdate"};
    Number taxrate{this, "taxrate", 10, 4};
    Code gtaxmark{this, "gtaxmark", 10};
    Number taxamt{this, "taxamt", 14, 4};
};

/// ipitem and ibitem.
struct SupplierLine : TradeLine {
    explicit SupplierLine(const char* name) : TradeLine(name, 20) {}

    const Code& partner() const override { return supno; }

    Code supno{this, "supno", 10};
    Code pono{this, "pono", 10};
    Number taxrate{this, "taxrate", 10, 4};
    Code gtaxmark{this, "gtaxmark", 10};
    Number taxamt{this, "taxamt", 14, 4};
};

} // namespace workshop
