// Finding the part for a document's line when its code is not known.
#pragma once

#include "common/settings.h"
#include "store/query.h"

namespace workshop {

/// What the person knows of the part, under the names of the part's fields.
struct PartSearch {
    QString sgoodno, gbarcode, kindno, goodname, carrem, rvdeptname;

    /// The parts found by the first member that is filled; the name and the car model count together. A
    /// maker's number or a barcode finds one part at most. Nothing while all are blank.
    std::optional<Query> query(const Settings& settings) const;
};

} // namespace workshop
