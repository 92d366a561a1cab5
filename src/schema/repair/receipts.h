// Receipts against repair orders.
#pragma once

#include "schema/shapes/settlements.h"
#include "store/view.h"

namespace workshop::rv {

/// Money received for repairs.
struct Receipt : ReceiptHeader {
    using ReceiptHeader::ReceiptHeader;
    Number amtcost{this, "amtcost", 14, 4}; ///< unused
    Number cardpay{this, "cardpay", 14, 4}; ///< by card; counts in totpay

    Tag cashinrvn{this, "cashinrvn", {cashino}, Tag::Unique};
    Tag byDate{this, "byDate", {datadate}};
    Tag byCustomer{this, "byCustomer", {ctmno, datadate}};
};
extern const Receipt cashinrv;

/// An order that a receipt settles.
struct ReceiptAllocation : AllocationLine {
    using AllocationLine::AllocationLine;
    Tag cashvtran{this, "cashvtran", {cashino}};
    Tag cashvtrant{this, "cashvtrant", {cashino, tradeno}};
    Tag byDocument{this, "byDocument", {tradeno}};
};
extern const ReceiptAllocation cashvtra;

extern const View cashinrv_v;
extern const View cashvtra_v;
extern const View cashinrv_sv; ///< with ctm.ctmname

} // namespace workshop::rv
