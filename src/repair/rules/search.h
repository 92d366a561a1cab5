// Finding repair orders or estimates by date, vehicle and owner.
#pragma once

#include "schema/shapes/headers.h"
#include "store/query.h"

namespace workshop {

/// What the lists show of every document, with the owner's name in the vehicle registry (`ctmr.ctmname`).
Query repairList(const RepairHeader& header);

struct RepairSearch {
    /// Both included; an empty date is the earliest.
    Date first, last;
    /// A blank one does not narrow the search.
    QString plate, partOfOwnerName;
    bool plateIsPartial = false;
    bool onlyStillHere = false;

    /// Rows of repairList(), by date and number.
    Query among(const RepairHeader& header) const;
};

} // namespace workshop
