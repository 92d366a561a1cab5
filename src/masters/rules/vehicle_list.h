// The rows of the list of vehicles and of their cards.
#pragma once

#include "common/criteria.h"

namespace workshop {

/// `pctmr`
struct VehicleListCriteria {
    Range<QString> plates;
    QString owner; ///< a part of the owner's name; blank for any
    bool cards = false;

    static NamedVariables<VehicleListCriteria> variables();
};
/// In the order of the plates.
Listed vehicleList(const Reader& reader, const VehicleListCriteria& criteria);

} // namespace workshop
