// Filling the order that is being entered from an earlier order or from an estimate. Both replace its lines,
// and take the sums as they were stored. The tax follows the order's own tick and rate, unless it was typed.
#pragma once

#include "common/installation.h"
#include "store/record.h"

namespace workshop {

/// Whether replacing the order's lines would lose a part.
bool hasFilledLine(const Record& order);

/// Both refuse a number that is not on file, and then change nothing.
void copyEarlierOrder(const Installation& installation, const QString& tradeno, Record& order);
void importEstimate(const Installation& installation, const QString& tradeno, Record& order);

} // namespace workshop
