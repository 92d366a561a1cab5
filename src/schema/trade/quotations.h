// Quotations to customers.
#pragma once

#include "schema/shapes/headers.h"
#include "schema/shapes/lines.h"
#include "store/view.h"

namespace workshop::st {

/// Prices offered to a customer.
struct Quotation : GoodsHeader {
    explicit Quotation(const char* name) : GoodsHeader(name, {4, 14}) {}

    const Code& number() const override { return quotno; }
    const Day& date() const override { return datadate; }
    const Code& partner() const override { return ctmno; }

    Code quotno{this, "quotno", 10};
    Code quotno2{this, "quotno2", 10};
    Day datadate{this, "datadate"};
    Code ctmno{this, "ctmno", 10};
    Text vaidity{this, "vaidity", 40};
    Text payment{this, "payment", 40};
    Number totcost{this, "totcost", 14, 4};
    Number totprofit{this, "totprofit", 14, 4};
    Number prate{this, "prate", 10, 4};
    Memo rem{this, "rem"};
    Number discrate{this, "discrate", 10, 4};
    Text contacter{this, "contacter", 30};
    Code inqno{this, "inqno", 15};
    Text term{this, "term", 40};
    Text deleivery{this, "deleivery", 40};
    Text validity{this, "validity", 40};
    Number freight{this, "freight", 10, 2};
    Number insurance{this, "insurance", 10, 2};
    Number profit{this, "profit", 10, 2};
    Number commission{this, "commission", 10, 2};
    Text loadport{this, "loadport", 10};
    Text destinatio{this, "destinatio", 10};
    Code agentno{this, "agentno", 10};
    Number container{this, "container", 10};
    Text installer{this, "installer", 10};
    Day indata{this, "indata"};
    Code dts{this, "dts", 12};
    Text aitem1{this, "aitem1", 40};
    Text aitem2{this, "aitem2", 40};
    Text aitem3{this, "aitem3", 40};
    Number amt1{this, "amt1", 14, 4};
    Number amt2{this, "amt2", 14, 4};
    Number amt3{this, "amt3", 14, 4};
    Text pitem1{this, "pitem1", 40};
    Text pitem2{this, "pitem2", 40};
    Text pitem3{this, "pitem3", 40};
    Number pamt1{this, "pamt1", 14, 4};
    Number pamt2{this, "pamt2", 14, 4};
    Number pamt3{this, "pamt3", 14, 4};
    Number chaamt{this, "chaamt", 14, 4};
    Number oamount{this, "oamount", 14, 4};
    Text nwunit{this, "nwunit", 6};
    Text measunit{this, "measunit", 6};
    Number nwrate{this, "nwrate", 10, 5};
    Number measrate{this, "measrate", 10, 5};

    Tag quotn{this, "quotn", {quotno}};
    Tag byDate{this, "byDate", {datadate}};
    Tag byCustomer{this, "byCustomer", {ctmno, datadate}};
};
extern const Quotation quot;

/// A line of a quotation.
struct QuotationItem : PricedLine {
    explicit QuotationItem(const char* name) : PricedLine(name, 5) {}

    const Code& number() const override { return quotno; }
    const Day& date() const override { return datadate; }
    const Code& partner() const override { return ctmno; }

    Code quotno{this, "quotno", 10};
    Day datadate{this, "datadate"};
    Code ctmno{this, "ctmno", 10};
    Number line_no{this, "line_no", 5, 1};
    Number cost{this, "cost", 14, 5};
    Number profit{this, "profit", 14, 5};
    Memo desc2{this, "desc2"};
    Number saleprice2{this, "saleprice2", 14, 4};
    Number discrate{this, "discrate", 10, 4};
    Text packing{this, "packing", 40};
    Number gains{this, "gains", 6, 2};
    Code ctmgno{this, "ctmgno", 20};
    Number nw{this, "nw", 8, 3};
    Number gw{this, "gw", 8, 3};
    Number meas{this, "meas", 8, 3};
    Number pquan{this, "pquan", 7};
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
    Text gnote15{this, "gnote15", 80};
    Text rem{this, "rem", 60};

    Tag qitemn{this, "qitemn", {quotno, goodno}};
    Tag byPart{this, "byPart", {goodno, ctmno, datadate}};
};
extern const QuotationItem qitem;

extern const View quot_v;
extern const View qitem_v;
extern const View quot_sv; ///< with ctm.ctmname

} // namespace workshop::st
