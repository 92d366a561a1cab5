// Finding a customer or supplier by what a caller says, and adding a number to a party's telephone group.
#pragma once

#include "service/rules/caller.h"

namespace workshop {

struct PartySearch {
    QString code, name, tel, address;
    bool isBlank() const;
};

/// Every party that meets all the filled boxes, in code order. Call it only when a box is filled.
Query partiesFound(PartyKind kind, const PartySearch& search);

/// The group with the number added, a comma first where the stored group lacks its last one.
QString withNumberAdded(const QString& tellist, const QString& number);

} // namespace workshop
