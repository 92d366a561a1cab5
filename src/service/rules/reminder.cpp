/*
 * Works out the reminder lists from the vehicles and the repair orders. `ReminderDays::of` turns
 * the settings into day counts, and each list function makes a range of days from them and `today`
 * and keeps what falls inside. The two vehicle lists read a reduced set of columns and fill
 * `dueVehicle` rows; the exits start from orders and look up vehicle and owner one by one.
 */
#include "service/rules/reminder.h"

#include "common/settings.h"
#include "core/big5.h"
#include "schema/repair/orders.h"
#include "schema/repair/vehicles.h"
#include "schema/trade/customers.h"
#include "service/rules/due_dates.h"

#include <set>

namespace workshop {
namespace {

int daysAt(const Settings& settings, int position)
{
    return due::leadingNumber(settings[TextOption{Sysmark::Seven, position, 3}]);
}

/// Of the vehicles, only what a reminder shows and computes with: the reminders read every vehicle, and a
/// workshop has tens of thousands.
Columns reminded()
{
    // A column is read when `dueVehicle` has one of the same name. Code below that needs another
    // vehicle column must therefore add it to `DueVehicle` first.
    Columns wanted;
    for (const Column& column : rv::ctmr.columns())
        if (std::ranges::any_of(dueVehicle.columns(),
                                [&](const Column& shown) { return QString(shown.name()) == column.name(); }))
            wanted.push_back(column);
    return wanted;
}

} // namespace

ReminderDays ReminderDays::of(const Settings& settings)
{
    // Each count is three characters wide and the places adjoin: 99, 102 and 105, then the single
    // mark at 108, then 109 to 111.
    return {.maintenance = daysAt(settings, 99),
            .inspection = daysAt(settings, 102),
            .byKind = settings[TextOption{Sysmark::Seven, 108, 1}] != "0",
            .quiet = daysAt(settings, 105),
            .recent = daysAt(settings, 109)};
}

RowSet maintenanceReminders(const Reader& reader, const ReminderDays& days, const Date& today)
{
    const Date last = today.addDays(days.maintenance);
    RowSet list(dueVehicle);
    // A vehicle without a last service has no day to count from and is left out by the query.
    reader.forEach(from(rv::ctmr).where(rv::ctmr.rvlastin != Date()).select(reminded()),
                   [&](const Row& vehicle) {
                       const Date due =
                           due::maintenanceDue(vehicle[rv::ctmr.rvlastin], vehicle[rv::ctmr.svmonth].toInt());
                       // Both ends count: on 10 May with 7 days the list runs from 10 to 17 May. A
                       // day already past is not listed.
                       if (today <= due && due <= last)
                           list.append().copyFrom(vehicle).set(dueVehicle.duedate, due);
                   });
    return list;
}

RowSet inspectionReminders(const Reader& reader, const ReminderDays& days, const Date& today)
{
    const Date end = today.addDays(days.inspection);
    // The end is left out here: on 10 May with 7 days the last day listed is 16 May.
    const auto inRange = [&](const Date& date) { return !date.isEmpty() && today <= date && date < end; };
    RowSet list(dueVehicle);
    if (!days.byKind) {
        // The query only narrows what is read; `inRange` decides about the end day.
        reader.forEach(from(rv::ctmr).where(between(rv::ctmr.rchkdate, today, end)).select(reminded()),
                       [&](const Row& vehicle) {
                           if (inRange(vehicle[rv::ctmr.rchkdate]))
                               list.append().copyFrom(vehicle).set(dueVehicle.duedate,
                                                                   vehicle[rv::ctmr.rchkdate]);
                       });
    } else {
        const std::vector<due::KindSchedule> kinds = due::kindSchedules(reader, false);
        // The half-year rows wait here until every vehicle is read, so that they can be marked and
        // put behind all the anniversaries.
        RowSet further(dueVehicle);
        reader.forEach(from(rv::ctmr).select(reminded()), [&](const Row& vehicle) {
            // Dates are computed for schedule types 1 to 3 only; a vehicle of any other type gives
            // no row.
            const int type = due::scheduleType(kinds, vehicle[rv::ctmr.ckdname]);
            if (type < 1 || type > 3)
                return;
            // One set for each vehicle, shared by both lists. The anniversary is offered first, so
            // a half-year date on the same day is dropped.
            std::set<Date> taken;
            const auto add = [&](RowSet& rows, const Date& date) {
                if (inRange(date) && taken.insert(date).second)
                    rows.append()
                        .copyFrom(vehicle)
                        .set(dueVehicle.rchkdate, date)
                        .set(dueVehicle.duedate, date);
            };
            // The range can cross New Year: 20 December 2024 with 30 days ends on 19 January 2025,
            // so 2024 and 2025 are both computed. The age belongs to the year being computed: a
            // `yearno` of 2019 gives 5, then 6.
            for (int year = today.year(); year <= end.year(); ++year) {
                const int age = year - due::leadingNumber(vehicle[rv::ctmr.yearno]);
                const due::InspectionDates dates =
                    due::inspectionDates(type, age, vehicle[rv::ctmr.startdate], year);
                if (dates.anniversary)
                    add(list, *dates.anniversary);
                for (const Date& date : dates.halfYears)
                    add(further, date);
            }
        });
        for (Row& row : further)
            list.append(row.set(dueVehicle.halfyear, 1));
    }
    list.sortBy({dueVehicle.duedate});
    return list;
}

RowSet recentExits(const Reader& reader, const ReminderDays& days, const Date& today)
{
    // On 20 May with 3 quiet and 4 recent days, `first` is 13 May and `last` 17 May, so exits of
    // 13 to 16 May are listed.
    const Date first = today.addDays(-days.quiet - days.recent);
    const Date last = today.addDays(-days.quiet);
    RowSet list(recentExit);
    if (days.recent <= 0)
        return list;
    const RowSet orders = reader.rows(
        from(rv::outrv)
            .where(rv::outrv.foutdate >= first && rv::outrv.foutdate < last && rv::outrv.foutdate != Date())
            .orderBy({rv::outrv.foutdate}));
    for (const Row& order : orders) {
        const QString carno = order[rv::outrv.carno], ctmno = order[rv::outrv.ctmno];
        const std::optional<Row> vehicle = reader.first(from(rv::ctmr).where(rv::ctmr.carno == carno));
        QString name;
        // The order's own customer code decides. If it has one that is not found, the name stays
        // blank; the vehicle's name serves only an order without a code.
        if (!isBlank(ctmno)) {
            if (const std::optional<Row> owner = reader.first(from(st::ctm).where(st::ctm.ctmno == ctmno)))
                name = (*owner)[st::ctm.ctmname];
        } else if (vehicle) {
            name = (*vehicle)[rv::ctmr.ctmname];
        }
        // Trimmed again after the cut, which may end on a blank.
        const QString remark =
            vehicle ? big5::left((*vehicle)[rv::ctmr.rem].trimmed(), 10).trimmed() : QString();
        // The copy comes first, so that the name and the joined text replace what the order
        // brought. The text is cut to the 60 of its column.
        list.append()
            .copyFrom(order)
            .set(recentExit.ctmname, name)
            .set(recentExit.rvdest, big5::left(remark + " " + order[rv::outrv.rvdest].trimmed(), 60));
    }
    return list;
}

} // namespace workshop
