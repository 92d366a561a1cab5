// A vehicle's copy of its owner's details, and the change of its plate.
#pragma once

#include "store/store.h"

namespace workshop {

/// Gives each blank owner field of the vehicle the value of the customer that it names, if there is one.
void fillOwner(const Reader& reader, Row& vehicle);
/// The same for another owner: nothing of the former one stays.
void replaceOwner(const Reader& reader, Row& vehicle);

/// "1" and "2" are short for km and mi.
QString mileageUnit(const QString& typed);

/// Moves the vehicle and all its repair orders to the new plate, or nothing. Throws Refusal for a blank
/// plate, an old one that is not registered and a new one that is.
void changePlate(Store& store, const QString& oldPlate, const QString& newPlate);

} // namespace workshop
