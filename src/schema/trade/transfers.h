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

    Code istno{this, "istno", 10};            ///< stays blank: each line has its destination
    Memo rem{this, "rem"};                    ///< remarks
    Code ctmno{this, "ctmno", 10};            ///< unused
    Text rctmname{this, "rctmname", 50};      ///< unused
    Code rtel1{this, "rtel1", 20};            ///< unused
    Text rattention{this, "rattention", 30};  ///< unused
    Number discrate{this, "discrate", 10, 4}; ///< unused
    Code deptno{this, "deptno", 10};          ///< unused
    Text sender{this, "sender", 10};          ///< unused
    Code tkindno{this, "tkindno", 10};        ///< unused
    Int imaxno{this, "imaxno"};               ///< last pkno given
    Code titleno{this, "titleno", 10};        ///< unused
    Text gpdata{this, "gpdata", 20};          ///< unused

    Tag trann{this, "trann", {tradeno}, Tag::Unique};
    Tag byDate{this, "byDate", {tradedate}};
    Tag byWarehouse{this, "byWarehouse", {stno}};
};
extern const Transfer tran;

/// A line of a transfer.
struct TransferItem : GoodsLine {
    using GoodsLine::GoodsLine;

    const Code& number() const override { return tradeno; }
    const Day& date() const override { return tradedate; }
    const Code& partner() const override { return ctmno; }

    Code tradeno{this, "tradeno", 10};            ///< transfer number
    Code stno{this, "stno", 10};                  ///< from this warehouse
    Code istno{this, "istno", 10};                ///< to this one
    Day tradedate{this, "tradedate"};             ///< the header's date
    Text desc2{this, "desc2", 20};                ///< note on the line
    Number line_no{this, "line_no", 5, 1};        ///< place on the document
    Code lotno{this, "lotno", 30};                ///< unused
    Number salepricea{this, "salepricea", 14, 4}; ///< unused
    Text okind{this, "okind", 16};                ///< unused
    Number discrate{this, "discrate", 10, 4};     ///< unused
    Number saleprice2{this, "saleprice2", 14, 4}; ///< list price, on batch-filled lines
    Code ctmgno{this, "ctmgno", 20};              ///< unused
    Int pkno{this, "pkno"};                       ///< line key, never reused within a transfer
    Code ctmno{this, "ctmno", 10};                ///< unused

    Tag tritemn{this, "tritemn", {tradeno}};
    Tag trgoodn{this, "trgoodn", {goodno}};
};
extern const TransferItem tritem;

extern const View tran_v;
extern const View tritem_v;
extern const View tran_sv;

} // namespace workshop::st
