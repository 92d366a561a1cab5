// The posting batches of purchases, purchase returns and payments.
#pragma once

#include "schema/posting/batch_shapes.h"
#include "store/view.h"

namespace workshop::sg {

/// A batch of purchases.
struct PurchaseBatch : GoodsBatch {
    using GoodsBatch::GoodsBatch;

    const Code& partner() const override { return supno; }

    Code supno{this, "supno", 10}; ///< only this supplier; blank for all

    Tag inpaccn{this, "inpaccn", {tranno}};
    Tag byDay{this, "byDay", {datadate}};
    Tag byPartner{this, "byPartner", {supno}};
};
extern const PurchaseBatch inpacc;

/// The purchases in it.
struct PurchaseTaken : BatchGoodsDocument {
    using BatchGoodsDocument::BatchGoodsDocument;

    const Code& partner() const override { return supno; }

    Code supno{this, "supno", 10}; ///< supplier

    Tag inpac1n{this, "inpac1n", {tranno}};
};
extern const PurchaseTaken inpacc1;

/// Its voucher lines.
struct PurchaseEntry : GoodsEntry {
    using GoodsEntry::GoodsEntry;

    const Code& partner() const override { return supno; }

    Code supno{this, "supno", 10}; ///< supplier

    Tag inpac2n{this, "inpac2n", {tranno}};
};
extern const PurchaseEntry inpacc2;

/// A batch of purchase returns.
struct PurchaseReturnBatch : GoodsBatch {
    using GoodsBatch::GoodsBatch;

    const Code& partner() const override { return supno; }

    Code supno{this, "supno", 10}; ///< only this supplier; blank for all

    Tag inpbaccn{this, "inpbaccn", {tranno}};
    Tag byDay{this, "byDay", {datadate}};
    Tag byPartner{this, "byPartner", {supno}};
};
extern const PurchaseReturnBatch inpbacc;

/// The purchase returns in it.
struct PurchaseReturnTaken : BatchGoodsDocument {
    using BatchGoodsDocument::BatchGoodsDocument;

    const Code& partner() const override { return supno; }

    Code supno{this, "supno", 10}; ///< supplier

    Tag inpbac1n{this, "inpbac1n", {tranno}};
};
extern const PurchaseReturnTaken inpbacc1;

/// Its voucher lines.
struct PurchaseReturnEntry : GoodsEntry {
    using GoodsEntry::GoodsEntry;

    const Code& partner() const override { return supno; }

    Code supno{this, "supno", 10}; ///< supplier

    Tag inpbac2n{this, "inpbac2n", {tranno}};
};
extern const PurchaseReturnEntry inpbacc2;

/// A batch of payments.
struct PaymentBatch : SettlementBatch {
    using SettlementBatch::SettlementBatch;

    const Code& partner() const override { return supno; }

    Code supno{this, "supno", 10}; ///< only this supplier; blank for all

    Tag cashoacn{this, "cashoacn", {tranno}};
    Tag byDay{this, "byDay", {datadate}};
    Tag byPartner{this, "byPartner", {supno}};
};
extern const PaymentBatch cashoacc;

/// The payments in it.
struct PaymentTaken : BatchSettlement {
    using BatchSettlement::BatchSettlement;

    const Code& partner() const override { return supno; }

    Code supno{this, "supno", 10}; ///< supplier

    Tag casho1n{this, "casho1n", {tranno}};
};
extern const PaymentTaken cashoac1;

/// Its voucher lines.
struct PaymentEntry : SettlementEntry {
    using SettlementEntry::SettlementEntry;

    const Code& partner() const override { return supno; }

    Code supno{this, "supno", 10}; ///< supplier

    Tag casho2n{this, "casho2n", {tranno}};
};
extern const PaymentEntry cashoac2;

extern const View inpacc_v;
extern const View inpacc1_v;
extern const View inpacc2_v;
extern const View inpacc_sv;
extern const View inpbacc_v;
extern const View inpbacc1_v;
extern const View inpbacc2_v;
extern const View inpbacc_sv;
extern const View cashoacc_v;
extern const View cashoac1_v;
extern const View cashoac2_v;
extern const View cashoacc_sv;

} // namespace workshop::sg
