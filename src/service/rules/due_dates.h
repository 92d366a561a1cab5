// The date rules that the due lists and the reminder window share: when a vehicle's maintenance and its
// inspections fall due.
#pragma once

#include "core/date.h"
#include "store/store.h"

#include <vector>

namespace workshop::due {

/// That day of the month, or the month's last day where the month is shorter (31 February is its last day).
Date dayIn(int year, int month, int day);
/// The number that the text starts with, blanks before it skipped; 0 when it starts with none.
int leadingNumber(const QString& text);

/// A month of maintenance counts as 30 days.
Date maintenanceDue(const Date& base, int months);

struct KindSchedule {
    QString name; ///< trimmed
    int type = 0; ///< 1 to 3; anything else has no inspections
};
/// The kinds in the order in which they are searched: by name, or as stored.
std::vector<KindSchedule> kindSchedules(const Reader& reader, bool byName);
/// The schedule of a vehicle's kind: the kind whose name is the vehicle's wins, else the first whose name the
/// vehicle's contains. A blank name matches nothing.
int scheduleType(const std::vector<KindSchedule>& kinds, const QString& vehicleKind);

struct InspectionDates {
    std::optional<Date> anniversary;
    /// Six months before and after, where the schedule gives them.
    std::vector<Date> halfYears;
};
/// The inspections of one calendar year, by schedule type and the vehicle's age in that year.
InspectionDates inspectionDates(int type, int age, const Date& licensed, int year);

} // namespace workshop::due
