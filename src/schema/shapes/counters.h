// The tables that remember the last document numbers given.
#pragma once

#include "store/table.h"

namespace workshop {

/// For numbers formed from the date: one row for each period.
struct PeriodCounter : Table {
    using Table::Table;
    Code seqno{this, "seqno", 10};
};

/// For serial numbers: a single row with the last number of each kind of document.
struct SerialCounters : Table {
    using Table::Table;
    Code outseqno{this, "outseqno", 10};
    Code ocashseqno{this, "ocashseqno", 10};
    Code inpseqno{this, "inpseqno", 10};
    Code icashseqno{this, "icashseqno", 10};
    Code ordseqno{this, "ordseqno", 10};
    Code poseqno{this, "poseqno", 10};
    Code quoseqno{this, "quoseqno", 10};
    Code transeqno{this, "transeqno", 10};
    Code stranseqno{this, "stranseqno", 10};
    Code borroseqno{this, "borroseqno", 10};
    Code outbseqno{this, "outbseqno", 10};
    Code inpbseqno{this, "inpbseqno", 10};
    Code retseqno{this, "retseqno", 10};
    Code chaseqno{this, "chaseqno", 10};
    Code chkstockno{this, "chkstockno", 10};
    Code bmgseqno{this, "bmgseqno", 10};
    Code reqseqno{this, "reqseqno", 10};
    Code smopseqno{this, "smopseqno", 10};
    Code ctmpseqno{this, "ctmpseqno", 10};
    Code inseqno{this, "inseqno", 10};
    Code ppseqno{this, "ppseqno", 10};
    Code tcashseqno{this, "tcashseqno", 10};
    Code bmcseqno{this, "bmcseqno", 10};
    Code instockno{this, "instockno", 10};
};

} // namespace workshop
