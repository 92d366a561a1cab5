/*
 * Works out when maintenance and inspections fall due, from plain dates and numbers. A vehicle's
 * kind is first turned into a schedule type by kindSchedules and scheduleType; inspectionDates
 * then combines that type with age and licence date. Only the kinds are read from the store.
 */
#include "service/rules/due_dates.h"

#include "schema/repair/codes.h"

namespace workshop::due {

Date dayIn(int year, int month, int day)
{
    // The first of the month tests year and month and gives the month's length; an impossible
    // month yields an empty date.
    const QDate first(year, month, 1);
    if (!first.isValid())
        return {};
    return Date(year, month, std::min(day, first.daysInMonth()));
}

int leadingNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    int digits = 0;
    // Nine digits always fit an int. The limit to ASCII matters because isDigit also accepts
    // digits of other scripts.
    while (digits < trimmed.size() && digits < 9 && trimmed[digits].isDigit() &&
           trimmed[digits].unicode() < 128)
        ++digits;
    return digits == 0 ? 0 : trimmed.left(digits).toInt();
}

Date maintenanceDue(const Date& base, int months)
{
    return base.isEmpty() ? Date() : base.addDays(months * 30);
}

std::vector<KindSchedule> kindSchedules(const Reader& reader, bool byName)
{
    Query query = from(rv::carkind);
    if (byName)
        query = query.orderBy({rv::carkind.ckdname});
    std::vector<KindSchedule> kinds;
    for (const Row& kind : reader.rows(query))
        kinds.push_back(
            {kind[rv::carkind.ckdname].trimmed(), static_cast<int>(kind[rv::carkind.carchktype])});
    return kinds;
}

int scheduleType(const std::vector<KindSchedule>& kinds, const QString& vehicleKind)
{
    const QString own = vehicleKind.trimmed();
    if (own.isEmpty())
        return 0;
    for (const KindSchedule& kind : kinds)
        if (kind.name == own)
            return kind.type;
    // Reached only when no name is equal, so a short name listed early cannot hide an exact one.
    // Here the order of the kinds decides.
    for (const KindSchedule& kind : kinds)
        if (!kind.name.isEmpty() && own.contains(kind.name))
            return kind.type;
    return 0;
}

InspectionDates inspectionDates(int type, int age, const Date& licensed, int year)
{
    InspectionDates dates;
    // The bounds leave room for the neighbouring years used below.
    if (licensed.isEmpty() || year < 1 || year > 9998)
        return dates;
    const int month = licensed.month(), day = licensed.day();
    const Date anniversary = dayIn(year, month, day);
    // Licensed on 31 August, the year 2024 gives 31 August 2024, later 28 February 2025 and
    // earlier 29 February 2024.
    const Date later = month <= 6 ? dayIn(year, month + 6, day) : dayIn(year + 1, month - 6, day);
    const Date earlier = month >= 7 ? dayIn(year, month - 6, day) : dayIn(year - 1, month + 6, day);
    bool once = false, twice = false, thrice = false;
    switch (type) {
    case 1:
        once = age >= 5 && age < 10;
        twice = age == 10;
        thrice = age > 10;
        break;
    case 2:
        once = age < 5;
        twice = age == 5;
        thrice = age > 5;
        break;
    case 3:
        once = true;
        break;
    default:
        break;
    }
    if (once || twice || thrice)
        dates.anniversary = anniversary;
    if (thrice)
        dates.halfYears.push_back(earlier);
    if (twice || thrice)
        dates.halfYears.push_back(later);
    return dates;
}

} // namespace workshop::due
