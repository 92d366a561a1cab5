// Transfers of stock between warehouses.
#pragma once

#include "schema/shapes/headers.h"
#include "schema/shapes/lines.h"
#include "store/view.h"

namespace workshop::st {

/// Goods moved from one warehouse to another.
struct Transfer : TradeHeader {
    explicit Transfer(const char* name) : TradeHeader(name, {4, 14, 4}) {}

    const Code& partner() const override { return ctmno; }

    Code istno{this, "istno", 10};
    Memo rem{this, "rem"};
    Code ctmno{this, "ctmno", 10};
    Text rctmname{this, "rctmname", 50};
    Code rtel1{this, "rtel1", 20};
    Text rattention{this, "rattention", 30};
    Number discrate{this, "discrate", 10, 4};
    Code deptno{this, "deptno", 10};
    Text sender{this, "sender", 10};
    Code tkindno{this, "tkindno", 10};
    Int imaxno{this, "imaxno"};
    Code titleno{this, "titleno", 10};
    Text gpdata{this, "gpdata", 20};

    Tag trann{this, "trann", {tradeno}, Tag::Unique};
    Tag byDate{this, "byDate", {tradedate}};
};
extern const Transfer tran;

/// A line of a transfer.
struct TransferItem : GoodsLine {
    using GoodsLine::GoodsLine;

    const Code& number() const override { return tradeno; }
    const Day& date() const override { return tradedate; }
    const Code& partner() const override { return ctmno; }

    Code tradeno{this, "tradeno", 10};
    Code stno{this, "stno", 10};
    Code istno{this, "istno", 10};
    Day tradedate{this, "tradedate"};
    Text desc2{this, "desc2", 20};
    Number line_no{this, "line_no", 5, 1};
    Code lotno{this, "lotno", 30};
    Number salepricea{this, "salepricea", 14, 4};
    Text okind{this, "okind", 16};
    Number discrate{this, "discrate", 10, 4};
    Number saleprice2{this, "saleprice2", 14, 4};
    Code ctmgno{this, "ctmgno", 20};
    Int pkno{this, "pkno"};
    Code ctmno{this, "ctmno", 10};

    Tag tritemn{this, "tritemn", {tradeno}};
    Tag trgoodn{this, "trgoodn", {goodno}};
};
extern const TransferItem tritem;

extern const View tran_v;
extern const View tritem_v;
extern const View tran_sv;

} // namespace workshop::st
