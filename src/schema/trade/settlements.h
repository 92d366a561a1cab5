// Receipts against sales and payments against purchases.
#pragma once

#include "schema/shapes/settlements.h"
#include "store/view.h"

namespace workshop::st {

/// Money received for sales.
struct Receipt : ReceiptHeader {
    using ReceiptHeader::ReceiptHeader;
    Tag cashind{this, "cashind", {datadate}};
    Tag cashinn{this, "cashinn", {cashino}};
    Tag byCustomer{this, "byCustomer", {ctmno, datadate}};
    // The orders of the browse list.
    Tag byCustomerAlone{this, "byCustomerAlone", {ctmno}};
    Tag byMonth{this, "byMonth", {monthsec}};
    Tag byCheque{this, "byCheque", {checkno}};
    Tag byVoucher{this, "byVoucher", {accno}};
};
extern const Receipt cashin;

/// A sale that a receipt settles.
struct ReceiptAllocation : AllocationLine {
    using AllocationLine::AllocationLine;
    Tag cashtran{this, "cashtran", {cashino}};
    Tag byDocument{this, "byDocument", {tradeno}};
};
extern const ReceiptAllocation cashtra;

/// A sales return that a receipt offsets.
struct ReceiptOffset : OffsetLine {
    using OffsetLine::OffsetLine;
    Tag cashtrbn{this, "cashtrbn", {cashino}};
    Tag byDocument{this, "byDocument", {tradeno}};
};
extern const ReceiptOffset cashtrb;

/// Money paid to a supplier.
struct Payment : SettlementHeader {
    using SettlementHeader::SettlementHeader;

    const Code& partner() const override { return supno; }

    Code supno{this, "supno", 10}; ///< who was paid

    Tag cashoutd{this, "cashoutd", {datadate}};
    Tag cashoutn{this, "cashoutn", {cashino}};
    Tag bySupplier{this, "bySupplier", {supno, datadate}};
    // The orders of the browse list.
    Tag bySupplierAlone{this, "bySupplierAlone", {supno}};
    Tag byMonth{this, "byMonth", {monthsec}};
    Tag byCheque{this, "byCheque", {checkno}};
    Tag byVoucher{this, "byVoucher", {accno}};
};
extern const Payment cashout;

/// A purchase that a payment settles.
struct PaymentAllocation : AllocationLine {
    using AllocationLine::AllocationLine;
    Tag cashotran{this, "cashotran", {cashino}};
    Tag byDocument{this, "byDocument", {tradeno}};
};
extern const PaymentAllocation cashotra;

/// A purchase return that a payment offsets.
struct PaymentOffset : OffsetLine {
    using OffsetLine::OffsetLine;
    Tag cashotrbn{this, "cashotrbn", {cashino}};
    Tag byDocument{this, "byDocument", {tradeno}};
};
extern const PaymentOffset cashotrb;

extern const View cashin_v;
extern const View cashtra_v;
extern const View cashtrb_v;
extern const View cashin_sv; ///< with ctm.ctmname
extern const View cashout_v;
extern const View cashotra_v;
extern const View cashotrb_v;
extern const View cashout_sv; ///< with sup.supname

} // namespace workshop::st
