// The lines of sales orders. They have no header, and no screen writes them.
#pragma once

#include "schema/trade/slots.h"

namespace workshop::st {

/// Goods that a customer has ordered.
struct SalesOrderItem : SlottedLine {
    using SlottedLine::SlottedLine;

    const Code& number() const override { return salcno; }
    const Day& date() const override { return datadate; }
    const Code& partner() const override { return ctmno; }

    Code salcno{this, "salcno", 10};              ///< order number
    Day datadate{this, "datadate"};               ///< day ordered
    Code ctmno{this, "ctmno", 10};                ///< customer
    Day shipdate{this, "shipdate"};               ///< day to deliver
    Number shipqty{this, "shipqty", 13, 3};       ///< delivered so far
    Code clsmark{this, "clsmark", 1};             ///< closed
    Number discrate{this, "discrate", 10, 4};     ///< unused
    Number saleprice2{this, "saleprice2", 14, 4}; ///< unused
    Memo desc2{this, "desc2"};                    ///< unused
    Text packing{this, "packing", 40};            ///< unused
    Number cost{this, "cost", 14, 4};             ///< unused
    Number line_no{this, "line_no", 5, 1};        ///< place on the order
    Number poqty{this, "poqty", 13, 3};           ///< unused
    Number pquan{this, "pquan", 7};               ///< unused
    Number nw{this, "nw", 8, 3};                  ///< unused
    Number gw{this, "gw", 8, 3};                  ///< unused
    Number meas{this, "meas", 8, 3};              ///< unused
    Number gqty1{this, "gqty1", 13, 3};           ///< unused
    Number gqty2{this, "gqty2", 13, 3};           ///< unused
    Number gqty3{this, "gqty3", 13, 3};           ///< unused
    Number gqty4{this, "gqty4", 13, 3};           ///< unused
    Number gqty5{this, "gqty5", 13, 3};           ///< unused
    Number gqty6{this, "gqty6", 13, 3};           ///< unused
    Number gqty7{this, "gqty7", 13, 3};           ///< unused
    Number gqty8{this, "gqty8", 13, 3};           ///< unused
    Number gqty9{this, "gqty9", 13, 3};           ///< unused
    Number gqty10{this, "gqty10", 13, 3};         ///< unused
    Number gqty11{this, "gqty11", 13, 3};         ///< unused
    Number gqty12{this, "gqty12", 13, 3};         ///< unused
    Number gqty13{this, "gqty13", 13, 3};         ///< unused
    Number gqty14{this, "gqty14", 13, 3};         ///< unused
    Number gqty15{this, "gqty15", 13, 3};         ///< unused
    Text gnote15{this, "gnote15", 40};            ///< unused
    Code ctnno1{this, "ctnno1", 10};              ///< unused
    Code ctnno2{this, "ctnno2", 10};              ///< unused
    Code ctnno3{this, "ctnno3", 10};              ///< unused
    Code ctnno4{this, "ctnno4", 10};              ///< unused
    Code ctnno5{this, "ctnno5", 10};              ///< unused
    Code ctnno6{this, "ctnno6", 10};              ///< unused
    Code ctnno7{this, "ctnno7", 10};              ///< unused
    Code ctnno8{this, "ctnno8", 10};              ///< unused
    Code ctnno9{this, "ctnno9", 10};              ///< unused
    Code ctnno10{this, "ctnno10", 10};            ///< unused
    Code ctnno11{this, "ctnno11", 10};            ///< unused
    Code ctnno12{this, "ctnno12", 10};            ///< unused
    Code ctnno13{this, "ctnno13", 10};            ///< unused
    Code ctnno14{this, "ctnno14", 10};            ///< unused
    Code ctnno15{this, "ctnno15", 10};            ///< unused

    Tag sitemn{this, "sitemn", {salcno}};
    Tag sitemng{this, "sitemng", {salcno, goodno}};
    Tag sitemngp{this, "sitemngp", {salcno, goodno, shipdate}};
};
extern const SalesOrderItem sitem;

} // namespace workshop::st
