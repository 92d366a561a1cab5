// What is worked out from the row of a customer or a supplier.
#pragma once

#include "schema/shapes/partner.h"
#include "store/row.h"

#include <QStringList>

namespace workshop {

class Installation;

/// A blank short name takes the beginning of the name.
void fillShortName(Row& partner, const PartnerTable& table, const TextField& name);

/// The postcode that an address begins with; empty when there is none.
QString postcodeOf(const QString& address);

/// The two telephones, the mobile, and then the numbers of the phone group `tellist`.
QStringList dialList(const Row& partner, const PartnerTable& table, const TextField& tellist);

/// Adds the sample customers C00001 to C00099, as far as their codes are free.
void ctmadd(Installation& installation);

} // namespace workshop
