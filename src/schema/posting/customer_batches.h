// The posting batches of sales, sales returns and receipts.
#pragma once

#include "schema/posting/batch_shapes.h"
#include "store/view.h"

namespace workshop::sg {

/// A batch of sales.
struct SaleBatch : GoodsBatch {
    using GoodsBatch::GoodsBatch;

    const Code& partner() const override { return ctmno; }

    Code ctmno{this, "ctmno", 10}; ///< only this customer; blank for all

    Tag outpaccn{this, "outpaccn", {tranno}};
    Tag byDay{this, "byDay", {datadate}};
    Tag byPartner{this, "byPartner", {ctmno}};
};
extern const SaleBatch outpacc;

/// The sales in it.
struct SaleTaken : BatchGoodsDocument {
    using BatchGoodsDocument::BatchGoodsDocument;

    const Code& partner() const override { return ctmno; }

    Code ctmno{this, "ctmno", 10};            ///< customer
    Number tfreight{this, "tfreight", 14, 4}; ///< freight; sales have none
    Number distamo{this, "distamo", 14, 4};   ///< discount; sales have none

    Tag outpac1n{this, "outpac1n", {tranno}};
};
extern const SaleTaken outpacc1;

/// Its voucher lines.
struct SaleEntry : GoodsEntry {
    using GoodsEntry::GoodsEntry;

    const Code& partner() const override { return ctmno; }

    Code ctmno{this, "ctmno", 10}; ///< customer

    Tag outpac2n{this, "outpac2n", {tranno}};
};
extern const SaleEntry outpacc2;

/// A batch of sales returns.
struct SalesReturnBatch : GoodsBatch {
    using GoodsBatch::GoodsBatch;

    const Code& partner() const override { return ctmno; }

    Code ctmno{this, "ctmno", 10}; ///< only this customer; blank for all

    Tag outbaccn{this, "outbaccn", {tranno}};
    Tag byDay{this, "byDay", {datadate}};
    Tag byPartner{this, "byPartner", {ctmno}};
};
extern const SalesReturnBatch outbacc;

/// The sales returns in it.
struct SalesReturnTaken : BatchGoodsDocument {
    using BatchGoodsDocument::BatchGoodsDocument;

    const Code& partner() const override { return ctmno; }

    Code ctmno{this, "ctmno", 10}; ///< customer

    Tag outbac1n{this, "outbac1n", {tranno}};
};
extern const SalesReturnTaken outbacc1;

/// Its voucher lines.
struct SalesReturnEntry : GoodsEntry {
    using GoodsEntry::GoodsEntry;

    const Code& partner() const override { return ctmno; }

    Code ctmno{this, "ctmno", 10}; ///< customer

    Tag outbac2n{this, "outbac2n", {tranno}};
};
extern const SalesReturnEntry outbacc2;

/// A batch of receipts.
struct ReceiptBatch : SettlementBatch {
    using SettlementBatch::SettlementBatch;

    const Code& partner() const override { return ctmno; }

    Code ctmno{this, "ctmno", 10}; ///< only this customer; blank for all

    Tag cashiacn{this, "cashiacn", {tranno}};
    Tag byDay{this, "byDay", {datadate}};
    Tag byPartner{this, "byPartner", {ctmno}};
};
extern const ReceiptBatch cashiacc;

/// The receipts in it.
struct ReceiptTaken : BatchSettlement {
    using BatchSettlement::BatchSettlement;

    const Code& partner() const override { return ctmno; }

    Code ctmno{this, "ctmno", 10};              ///< customer
    Number workcost{this, "workcost", 14, 2};   ///< unused
    Number postpay{this, "postpay", 14, 2};     ///< unused
    Number postcost{this, "postcost", 14, 2};   ///< unused
    Number cashdisc{this, "cashdisc", 14, 2};   ///< unused
    Number outpdisc{this, "outpdisc", 14, 2};   ///< unused
    Number badcost{this, "badcost", 14, 2};     ///< unused
    Number spread{this, "spread", 14, 2};       ///< unused
    Number rdiscrate{this, "rdiscrate", 14, 2}; ///< unused

    Tag cashi1n{this, "cashi1n", {tranno}};
};
extern const ReceiptTaken cashiac1;

/// Its voucher lines.
struct ReceiptEntry : SettlementEntry {
    using SettlementEntry::SettlementEntry;

    const Code& partner() const override { return ctmno; }

    Code ctmno{this, "ctmno", 10}; ///< customer

    Tag cashi2n{this, "cashi2n", {tranno}};
};
extern const ReceiptEntry cashiac2;

extern const View outpacc_v;
extern const View outpacc1_v;
extern const View outpacc2_v;
extern const View outpacc_sv;
extern const View outbacc_v;
extern const View outbacc1_v;
extern const View outbacc2_v;
extern const View outbacc_sv; ///< the numbers that begin with the parameter, in stored order
extern const View cashiacc_v;
extern const View cashiac1_v;
extern const View cashiac2_v;
extern const View cashiacc_sv;

} // namespace workshop::sg
