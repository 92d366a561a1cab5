// Quotations to customers.
#pragma once

#include "schema/shapes/headers.h"
#include "schema/trade/slots.h"
#include "store/view.h"

namespace workshop::st {

/// Prices offered to a customer.
struct Quotation : GoodsHeader {
    explicit Quotation(const char* name) : GoodsHeader(name, {4, 14}) {}

    const Code& number() const override { return quotno; }
    const Day& date() const override { return datadate; }
    const Code& partner() const override { return ctmno; }

    Code quotno{this, "quotno", 10};              ///< quotation number
    Code quotno2{this, "quotno2", 10};            ///< unused
    Day datadate{this, "datadate"};               ///< its date
    Code ctmno{this, "ctmno", 10};                ///< customer
    Text vaidity{this, "vaidity", 40};            ///< how long it holds, in words
    Text payment{this, "payment", 40};            ///< terms, in words
    Number totcost{this, "totcost", 14, 4};       ///< what the goods cost us
    Number totprofit{this, "totprofit", 14, 4};   ///< gross profit
    Number prate{this, "prate", 10, 4};           ///< totprofit / amount
    Memo rem{this, "rem"};                        ///< remarks
    Number discrate{this, "discrate", 10, 4};     ///< percent charged on every line
    Text contacter{this, "contacter", 30};        ///< unused
    Code inqno{this, "inqno", 15};                ///< unused
    Text term{this, "term", 40};                  ///< unused
    Text deleivery{this, "deleivery", 40};        ///< unused
    Text validity{this, "validity", 40};          ///< unused
    Number freight{this, "freight", 10, 2};       ///< unused
    Number insurance{this, "insurance", 10, 2};   ///< unused
    Number profit{this, "profit", 10, 2};         ///< unused
    Number commission{this, "commission", 10, 2}; ///< unused
    Text loadport{this, "loadport", 10};          ///< unused
    Text destinatio{this, "destinatio", 10};      ///< unused
    Code agentno{this, "agentno", 10};            ///< unused
    Number container{this, "container", 10};      ///< unused
    Text installer{this, "installer", 10};        ///< unused
    Day indata{this, "indata"};                   ///< unused
    Code dts{this, "dts", 12};                    ///< unused
    Text aitem1{this, "aitem1", 40};              ///< unused
    Text aitem2{this, "aitem2", 40};              ///< unused
    Text aitem3{this, "aitem3", 40};              ///< unused
    Number amt1{this, "amt1", 14, 4};             ///< unused
    Number amt2{this, "amt2", 14, 4};             ///< unused
    Number amt3{this, "amt3", 14, 4};             ///< unused
    Text pitem1{this, "pitem1", 40};              ///< unused
    Text pitem2{this, "pitem2", 40};              ///< unused
    Text pitem3{this, "pitem3", 40};              ///< unused
    Number pamt1{this, "pamt1", 14, 4};           ///< unused
    Number pamt2{this, "pamt2", 14, 4};           ///< unused
    Number pamt3{this, "pamt3", 14, 4};           ///< unused
    Number chaamt{this, "chaamt", 14, 4};         ///< unused
    Number oamount{this, "oamount", 14, 4};       ///< unused
    Text nwunit{this, "nwunit", 6};               ///< unused
    Text measunit{this, "measunit", 6};           ///< unused
    Number nwrate{this, "nwrate", 10, 5};         ///< unused
    Number measrate{this, "measrate", 10, 5};     ///< unused

    Tag quotn{this, "quotn", {quotno}};
    Tag byDate{this, "byDate", {datadate}};
    Tag byCustomer{this, "byCustomer", {ctmno, datadate}};
    Tag byCustomerCode{this, "byCustomerCode", {ctmno}}; ///< an order of the browse list
};
extern const Quotation quot;

/// A line of a quotation.
struct QuotationItem : SlottedLine {
    explicit QuotationItem(const char* name) : SlottedLine(name, 5) {}

    const Code& number() const override { return quotno; }
    const Day& date() const override { return datadate; }
    const Code& partner() const override { return ctmno; }

    Code quotno{this, "quotno", 10};              ///< quotation number
    Day datadate{this, "datadate"};               ///< the header's date
    Code ctmno{this, "ctmno", 10};                ///< the header's customer
    Number line_no{this, "line_no", 5, 1};        ///< place on the document
    Number cost{this, "cost", 14, 5};             ///< our cost of one unit
    Number profit{this, "profit", 14, 5};         ///< saleprice - cost
    Memo desc2{this, "desc2"};                    ///< unused
    Number saleprice2{this, "saleprice2", 14, 4}; ///< price before any discount
    Number discrate{this, "discrate", 10, 4};     ///< percent of that charged
    Text packing{this, "packing", 40};            ///< unused
    Number gains{this, "gains", 6, 2};            ///< unused
    Code ctmgno{this, "ctmgno", 20};              ///< unused
    Number nw{this, "nw", 8, 3};                  ///< unused
    Number gw{this, "gw", 8, 3};                  ///< unused
    Number meas{this, "meas", 8, 3};              ///< unused
    Number pquan{this, "pquan", 7};               ///< unused
    Text gnote15{this, "gnote15", 80};            ///< note on the line
    Text rem{this, "rem", 60};                    ///< stays blank; a sale copies it

    Tag qitemn{this, "qitemn", {quotno, goodno}};
    Tag byPart{this, "byPart", {goodno, ctmno, datadate}};
    Tag byCustomer{this, "byCustomer", {ctmno, datadate}};
};
extern const QuotationItem qitem;

extern const View quot_v;
extern const View qitem_v;
extern const View quot_sv; ///< with ctm.ctmname

} // namespace workshop::st
