// The lines of sales orders. They have no header, and no screen writes them.
#pragma once

#include "schema/shapes/lines.h"

namespace workshop::st {

/// Goods that a customer has ordered.
struct SalesOrderItem : PricedLine {
    using PricedLine::PricedLine;

    const Code& number() const override { return salcno; }
    const Day& date() const override { return datadate; }
    const Code& partner() const override { return ctmno; }

    Code salcno{this, "salcno", 10};
    Day datadate{this, "datadate"};
    Code ctmno{this, "ctmno", 10};
    Day shipdate{this, "shipdate"};
    Number shipqty{this, "shipqty", 13, 3};
    Code clsmark{this, "clsmark", 1};
    Number discrate{this, "discrate", 10, 4};
    Number saleprice2{this, "saleprice2", 14, 4};
    Memo desc2{this, "desc2"};
    Text packing{this, "packing", 40};
    Number cost{this, "cost", 14, 4};
    Number line_no{this, "line_no", 5, 1};
    Number poqty{this, "poqty", 13, 3};
    Number pquan{this, "pquan", 7};
    Number nw{this, "nw", 8, 3};
    Number gw{this, "gw", 8, 3};
    Number meas{this, "meas", 8, 3};
    Text gcolor1{this, "gcolor1", 20};
    Text gcolor2{this, "gcolor2", 20};
    Text gcolor3{this, "gcolor3", 20};
    Text gcolor4{this, "gcolor4", 20};
    Text gcolor5{this, "gcolor5", 20};
    Text gcolor6{this, "gcolor6", 20};
    Text gcolor7{this, "gcolor7", 20};
    Text gcolor8{this, "gcolor8", 20};
    Text gcolor9{this, "gcolor9", 20};
    Text gcolor10{this, "gcolor10", 20};
    Text gcolor11{this, "gcolor11", 20};
    Text gcolor12{this, "gcolor12", 20};
    Text gcolor13{this, "gcolor13", 20};
    Text gcolor14{this, "gcolor14", 20};
    Text gcolor15{this, "gcolor15", 20};
    Number gqty1{this, "gqty1", 13, 3};
    Number gqty2{this, "gqty2", 13, 3};
    Number gqty3{this, "gqty3", 13, 3};
    Number gqty4{this, "gqty4", 13, 3};
    Number gqty5{this, "gqty5", 13, 3};
    Number gqty6{this, "gqty6", 13, 3};
    Number gqty7{this, "gqty7", 13, 3};
    Number gqty8{this, "gqty8", 13, 3};
    Number gqty9{this, "gqty9", 13, 3};
    Number gqty10{this, "gqty10", 13, 3};
    Number gqty11{this, "gqty11", 13, 3};
    Number gqty12{this, "gqty12", 13, 3};
    Number gqty13{this, "gqty13", 13, 3};
    Number gqty14{this, "gqty14", 13, 3};
    Number gqty15{this, "gqty15", 13, 3};
    Code ctmgno1{this, "ctmgno1", 20};
    Code ctmgno2{this, "ctmgno2", 20};
    Code ctmgno3{this, "ctmgno3", 20};
    Code ctmgno4{this, "ctmgno4", 20};
    Code ctmgno5{this, "ctmgno5", 20};
    Code ctmgno6{this, "ctmgno6", 20};
    Code ctmgno7{this, "ctmgno7", 20};
    Code ctmgno8{this, "ctmgno8", 20};
    Code ctmgno9{this, "ctmgno9", 20};
    Code ctmgno10{this, "ctmgno10", 20};
    Code ctmgno11{this, "ctmgno11", 20};
    Code ctmgno12{this, "ctmgno12", 20};
    Code ctmgno13{this, "ctmgno13", 20};
    Code ctmgno14{this, "ctmgno14", 20};
    Code ctmgno15{this, "ctmgno15", 20};
    Text gnote1{this, "gnote1", 40};
    Text gnote2{this, "gnote2", 40};
    Text gnote3{this, "gnote3", 40};
    Text gnote4{this, "gnote4", 40};
    Text gnote5{this, "gnote5", 40};
    Text gnote6{this, "gnote6", 40};
    Text gnote7{this, "gnote7", 40};
    Text gnote8{this, "gnote8", 40};
    Text gnote9{this, "gnote9", 40};
    Text gnote10{this, "gnote10", 40};
    Text gnote11{this, "gnote11", 40};
    Text gnote12{this, "gnote12", 40};
    Text gnote13{this, "gnote13", 40};
    Text gnote14{this, "gnote14", 40};
    Text gnote15{this, "gnote15", 40};
    Code ctnno1{this, "ctnno1", 10};
    Code ctnno2{this, "ctnno2", 10};
    Code ctnno3{this, "ctnno3", 10};
    Code ctnno4{this, "ctnno4", 10};
    Code ctnno5{this, "ctnno5", 10};
    Code ctnno6{this, "ctnno6", 10};
    Code ctnno7{this, "ctnno7", 10};
    Code ctnno8{this, "ctnno8", 10};
    Code ctnno9{this, "ctnno9", 10};
    Code ctnno10{this, "ctnno10", 10};
    Code ctnno11{this, "ctnno11", 10};
    Code ctnno12{this, "ctnno12", 10};
    Code ctnno13{this, "ctnno13", 10};
    Code ctnno14{this, "ctnno14", 10};
    Code ctnno15{this, "ctnno15", 10};

    Tag sitemn{this, "sitemn", {salcno}};
    Tag sitemng{this, "sitemng", {salcno, goodno}};
    Tag sitemngp{this, "sitemngp", {salcno, goodno, shipdate}};
};
extern const SalesOrderItem sitem;

} // namespace workshop::st
