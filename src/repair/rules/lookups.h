// What repair screens look up about a vehicle, its owner and their earlier visits.
#pragma once

#include "repair/rules/repair_kind.h"

namespace workshop {

/// A field of the owner: of the customer `ctmno`, or, when that is blank, of the vehicle's own row. Empty
/// when there is no such row. `field` is a field of `ctm` that `ctmr` has too.
QString getctmname(const Reader& reader, const QString& carno, const QString& ctmno, const TextField& field);

/// What a line is called on the screen: its part's name, and then its own remark.
QString nameAndRemark(const Reader& reader, const RepairLine& item, const Row& line);

/// The stored lines of the part, newest first, with `ctm.ctmname`: the owner's, or for a blank owner
/// everyone's.
Query priceHistory(const RepairKind& kind, const QString& goodno, const QString& ctmno);

/// Where the installation asks for it, gives an order the check items of the vehicle's last visit. A stored
/// order that has some keeps them. True when they were brought in, and should be shown.
bool bringLastCheckItems(const Installation& installation, Row& order);

enum class CostColumn { Hidden, Symbols, Plain };
/// How this user sees the unit cost of a line.
CostColumn costColumn(const Installation& installation);

} // namespace workshop
