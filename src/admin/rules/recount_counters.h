// The last number issued in a period, for the counters of repair orders, purchases and purchase returns, and
// its adjustment so that numbering goes on from a chosen value.
#pragma once

#include "schema/shapes/counters.h"
#include "store/store.h"

namespace workshop {

/// The counter tables in the order of the window: repair orders, purchases, purchase returns.
std::vector<const PeriodCounter*> adjustableCounters();

/// The first row's value whose period begins with `period`, cut to `length` (4 year and month, 8 year, month
/// and day); blank when there is none. Throws Refusal for a blank period.
QString lastNumberOf(const Reader& reader, const PeriodCounter& counter, const QString& period, int length);

/// A value is the period and the serial: 10 digits (8 and 2) or 8 digits (4 and 4). Throws Refusal for
/// anything else. The period.
QString periodOf(const QString& value);
/// Whether the counter has a row for the value's period.
bool hasPeriod(const Reader& reader, const PeriodCounter& counter, const QString& value);
/// Leaves one row for the value's period, holding the value.
void setCounter(Store& store, const PeriodCounter& counter, const QString& value);

} // namespace workshop
