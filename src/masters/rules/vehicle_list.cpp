/*
 * Selects vehicles by a range of plates and a part of the owner's name, and gives the criteria the
 * names that a layout uses.
 */
#include "masters/rules/vehicle_list.h"

#include "schema/repair/vehicles.h"

namespace workshop {

NamedVariables<VehicleListCriteria> VehicleListCriteria::variables()
{
    using C = VehicleListCriteria;
    return {{"cBcarno", &C::plates, &Range<QString>::xbeginno},
            {"cEcarno", &C::plates, &Range<QString>::xendno},
            {"cCtmname", [](const C& criteria) { return Value(criteria.owner.trimmed()); }},
            {"cCarcard", &C::cards}};
}

// The owner is matched on the name copied into the vehicle, not on the customer's row. The cards
// flag has no effect on the rows.
Listed vehicleList(const Reader& reader, const VehicleListCriteria& criteria)
{
    const auto& car = rv::ctmr;
    return reader.rows(
        from(car)
            .where(criteria.plates.covers(car.carno) && contains(car.ctmname, criteria.owner.trimmed()))
            .orderBy({car.carno}));
}

} // namespace workshop
