// The tables that remember the last document numbers given.
#pragma once

#include "store/table.h"

namespace workshop {

/// For numbers formed from the date: one row for each period.
struct PeriodCounter : Table {
    using Table::Table;
    Code seqno{this, "seqno", 10}; ///< period and last serial, without the letter
};

/// For serial numbers: a single row with the last number of each kind of document.
struct SerialCounters : Table {
    using Table::Table;
    Code outseqno{this, "outseqno", 10};     ///< sales; in RV repair orders
    Code ocashseqno{this, "ocashseqno", 10}; ///< receipts
    Code inpseqno{this, "inpseqno", 10};     ///< purchases
    Code icashseqno{this, "icashseqno", 10}; ///< payments
    Code ordseqno{this, "ordseqno", 10};     ///< unused
    Code poseqno{this, "poseqno", 10};       ///< unused
    Code quoseqno{this, "quoseqno", 10};     ///< quotations
    Code transeqno{this, "transeqno", 10};   ///< transfers
    Code stranseqno{this, "stranseqno", 10}; ///< unused
    Code borroseqno{this, "borroseqno", 10}; ///< unused
    Code outbseqno{this, "outbseqno", 10};   ///< sales returns
    Code inpbseqno{this, "inpbseqno", 10};   ///< purchase returns
    Code retseqno{this, "retseqno", 10};     ///< unused
    Code chaseqno{this, "chaseqno", 10};     ///< unused
    Code chkstockno{this, "chkstockno", 10}; ///< unused
    Code bmgseqno{this, "bmgseqno", 10};     ///< unused
    Code reqseqno{this, "reqseqno", 10};     ///< unused
    Code smopseqno{this, "smopseqno", 10};   ///< unused
    Code ctmpseqno{this, "ctmpseqno", 10};   ///< unused
    Code inseqno{this, "inseqno", 10};       ///< unused
    Code ppseqno{this, "ppseqno", 10};       ///< purchase requests
    Code tcashseqno{this, "tcashseqno", 10}; ///< unused
    Code bmcseqno{this, "bmcseqno", 10};     ///< unused
    Code instockno{this, "instockno", 10};   ///< unused
};

} // namespace workshop
