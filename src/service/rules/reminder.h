// What the reminder window lists: vehicles whose maintenance or inspection falls due within the days that
// the settings give, and orders whose vehicles left a few days ago. It only reads.
#pragma once

#include "service/rules/due_lists.h"

namespace workshop {

class Settings;

struct ReminderDays {
    int maintenance = 0; ///< N1: the maintenance page reaches today + N1, that day included
    int inspection = 0;  ///< N2: the inspection page reaches up to today + N2, that day left out
    bool byKind = false; ///< inspections from the kind's schedule, not from the stored date
    int quiet = 0;       ///< N3: days after leaving before a follow-up call
    int recent = 0;      ///< N4: days further back that the follow-ups reach

    static ReminderDays of(const Settings& settings);
};

/// Rows of `dueVehicle`, in stored order, `duedate` the last service plus the interval.
RowSet maintenanceReminders(const Reader& reader, const ReminderDays& days, const Date& today);
/// Rows of `dueVehicle` by due day; on the kind's schedule every year that the days touch counts, each date
/// once, and the half-year dates follow the anniversaries before the sort.
RowSet inspectionReminders(const Reader& reader, const ReminderDays& days, const Date& today);

struct RecentExit : Table {
    using Table::Table;
    Code carno{this, "carno", 10};
    Code ctmno{this, "ctmno", 10};
    Text ctmname{this, "ctmname", 50};
    Day foutdate{this, "foutdate"};
    Code fouttime{this, "fouttime", 10};
    Text rvdest{this, "rvdest", 60}; ///< the vehicle's remark, then the reason for the visit
    Day tradedate{this, "tradedate"};
    Code intime{this, "intime", 10};
    Code tradeno{this, "tradeno", 10};
    Number tamount{this, "tamount", 14, 4};
    Number unpay{this, "unpay", 14, 4};
};
inline const RecentExit recentExit{"recentexit"};

/// Orders that left from today − N3 − N4 up to, not including, today − N3; earliest first.
RowSet recentExits(const Reader& reader, const ReminderDays& days, const Date& today);

} // namespace workshop
