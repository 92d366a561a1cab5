/*
 * Builds the lists of vehicles due for insurance, inspection or maintenance, of long absent ones
 * and of birthdays, and turns a list into a message file. The list functions read the vehicle
 * table, copy the matches into rows of one shared shape and put the date that counts into duedate,
 * so later steps can treat the lists alike. From such a list, ownersToMessage makes one row per
 * owner, while writeMessageFile writes one line per row. The variables functions tie names to
 * members of the criteria.
 */
#include "service/rules/due_lists.h"

#include "core/big5.h"
#include "core/error.h"

#include "schema/repair/vehicles.h"
#include "service/rules/due_dates.h"
#include <QDir>
#include <QSaveFile>

namespace workshop {
namespace {

// Bounds the search in maintenanceDue: with an interval of one month it ends 3000 days after the
// base date.
constexpr int mostCycles = 100;
constexpr int messageLineWidth = 150;

Condition ownedIn(const Range<QString>& owners)
{
    return between(rv::ctmr.ctmno, big5::padRight(owners.xbeginno, 10).trimmed(),
                   big5::padRight(owners.xendno, 10).trimmed());
}

// Returns the new row so that the caller can go on setting fields. Those values must come after
// the copy, which would otherwise overwrite them.
Row& listed(RowSet& list, const Row& vehicle)
{
    return list.append().copyFrom(vehicle);
}

void order(RowSet& list, const Field<Date>& date, DueOrder chosen)
{
    if (chosen == DueOrder::ByOwner)
        list.sortBy({dueVehicle.ctmno, date});
    else
        list.sortBy({date});
}

// Both ends count as inside, and an empty date is never inside.
bool within(const Date& date, const Range<Date>& days)
{
    return !date.isEmpty() && days.xbeginno <= date && date <= days.xendno;
}

} // namespace

NamedVariables<InsuranceDueCriteria> InsuranceDueCriteria::variables()
{
    using C = InsuranceDueCriteria;
    return {{"lcBctmno", &C::owners, &Range<QString>::xbeginno},
            {"lcEctmno", &C::owners, &Range<QString>::xendno},
            {"lcBdayno", &C::days, &Range<Date>::xbeginno},
            {"lcEdayno", &C::days, &Range<Date>::xendno},
            {"lnOpkey1", &C::order}};
}

Listed insuranceDue(const Reader& reader, const InsuranceDueCriteria& criteria)
{
    RowSet list(dueVehicle);
    for (const Row& vehicle : reader.rows(
             from(rv::ctmr).where(criteria.days.covers(rv::ctmr.rexpdate) && ownedIn(criteria.owners))))
        listed(list, vehicle).set(dueVehicle.duedate, vehicle[rv::ctmr.rexpdate]);
    order(list, dueVehicle.rexpdate, criteria.order.value());
    return list;
}

NamedVariables<InspectionDueCriteria> InspectionDueCriteria::variables()
{
    using C = InspectionDueCriteria;
    // The same two dates are offered under two pairs of names, ldBdate and ldEdate as well as
    // lcBdayno and lcEdayno.
    return {{"lcBctmno", &C::owners, &Range<QString>::xbeginno},
            {"lcEctmno", &C::owners, &Range<QString>::xendno},
            {"ldBdate", &C::days, &Range<Date>::xbeginno},
            {"ldEdate", &C::days, &Range<Date>::xendno},
            {"lcBdayno", &C::days, &Range<Date>::xbeginno},
            {"lcEdayno", &C::days, &Range<Date>::xendno},
            {"lnOpkey1", &C::order},
            {"lnOpkey2", &C::basis},
            {"lcCal_year", &C::year}};
}

// Either trusts the inspection date stored with the vehicle or computes the dates for one calendar
// year. When computing, a vehicle can appear up to three times: once for the anniversary and once
// for each half-year date inside the range.
Listed inspectionDue(const Reader& reader, const InspectionDueCriteria& criteria)
{
    RowSet list(dueVehicle);
    if (criteria.basis == InspectionBasis::Stored) {
        for (const Row& vehicle : reader.rows(
                 from(rv::ctmr).where(criteria.days.covers(rv::ctmr.rchkdate) && ownedIn(criteria.owners))))
            listed(list, vehicle).set(dueVehicle.duedate, vehicle[rv::ctmr.rchkdate]);
    } else {
        // Sorted by name, so that a vehicle whose kind contains several names gets the same
        // schedule whatever the stored order.
        const std::vector<due::KindSchedule> kinds = due::kindSchedules(reader, true);
        // A year text that starts with no number becomes 0, for which inspectionDates returns
        // nothing, so the list stays empty.
        const int year = due::leadingNumber(criteria.year);
        RowSet halfYears(dueVehicle);
        for (const Row& vehicle : reader.rows(from(rv::ctmr).where(ownedIn(criteria.owners)))) {
            const int type = due::scheduleType(kinds, vehicle[rv::ctmr.ckdname]);
            const int age = year - due::leadingNumber(vehicle[rv::ctmr.yearno]);
            const due::InspectionDates dates =
                due::inspectionDates(type, age, vehicle[rv::ctmr.startdate], year);
            // The computed date replaces the stored rchkdate in the listed row, because the list
            // is sorted by that field.
            if (dates.anniversary && within(*dates.anniversary, criteria.days))
                listed(list, vehicle)
                    .set(dueVehicle.rchkdate, *dates.anniversary)
                    .set(dueVehicle.duedate, *dates.anniversary);
            for (const Date& date : dates.halfYears) {
                if (!within(date, criteria.days))
                    continue;
                // Half-year rows take over only these fields from the vehicle and are marked with
                // halfyear 1. They are gathered apart and join the list after all the anniversary
                // rows.
                Row& row = halfYears.append();
                row.set(dueVehicle.carno, vehicle[rv::ctmr.carno])
                    .set(dueVehicle.ctmno, vehicle[rv::ctmr.ctmno])
                    .set(dueVehicle.ctmname, vehicle[rv::ctmr.ctmname])
                    .set(dueVehicle.yearno, vehicle[rv::ctmr.yearno])
                    .set(dueVehicle.carbrand, vehicle[rv::ctmr.carbrand])
                    .set(dueVehicle.carsize, vehicle[rv::ctmr.carsize])
                    .set(dueVehicle.tel1, vehicle[rv::ctmr.tel1])
                    .set(dueVehicle.mobtel, vehicle[rv::ctmr.mobtel]);
                row.set(dueVehicle.rchkdate, date).set(dueVehicle.duedate, date).set(dueVehicle.halfyear, 1);
            }
        }
        for (const Row& row : halfYears)
            list.append(row);
    }
    order(list, dueVehicle.rchkdate, criteria.order.value());
    return list;
}

NamedVariables<MaintenanceDueCriteria> MaintenanceDueCriteria::variables()
{
    using C = MaintenanceDueCriteria;
    return {{"lcBctmno", &C::owners, &Range<QString>::xbeginno},
            {"lcEctmno", &C::owners, &Range<QString>::xendno},
            {"lcBdayno", &C::days, &Range<Date>::xbeginno},
            {"lcEdayno", &C::days, &Range<Date>::xendno},
            {"lnOpkey1", &C::order},
            {"lnOpkey2", &C::base},
            {"llAutochk", &C::cycles}};
}

// Lists a vehicle when its base date plus a number of service intervals falls in the range.
// Without cycles only the first interval counts; with them, the last one that still fits is taken.
// Vehicles without a base date are left out.
Listed maintenanceDue(const Reader& reader, const MaintenanceDueCriteria& criteria)
{
    const Field<Date>& baseField =
        criteria.base == MaintenanceBase::LastService ? rv::ctmr.rvlastin : rv::ctmr.lastin;
    RowSet list(dueVehicle);
    for (const Row& vehicle : reader.rows(from(rv::ctmr).where(ownedIn(criteria.owners)))) {
        const Date base = vehicle[baseField];
        if (base.isEmpty())
            continue;
        const int interval = vehicle[rv::ctmr.svmonth].toInt();
        std::optional<int> months;
        for (int k = 1; k <= (criteria.cycles ? mostCycles : 1); ++k) {
            // With base 1 January 2024, interval 3 and the range 1 June to 31 August, the
            // candidates are 31 March, 29 June and 27 September. The second fits and the third
            // ends the loop, so months is 6.
            const Date candidate = due::maintenanceDue(base, k * interval);
            if (candidate > criteria.days.xendno)
                break;
            // Overwritten by each later candidate in the range, which is how the last one wins.
            if (criteria.days.xbeginno <= candidate)
                months = k * interval;
            // With no interval each round would give the base date again, so one is enough.
            if (interval == 0)
                break;
        }
        if (!months)
            continue;
        // In the list, lastin holds whichever base date was chosen, so the sort below follows it,
        // and svmonth holds the months up to the due date instead of the vehicle's interval.
        listed(list, vehicle)
            .set(dueVehicle.lastin, base)
            .set(dueVehicle.svmonth, *months)
            .set(dueVehicle.duedate, due::maintenanceDue(base, *months));
    }
    order(list, dueVehicle.lastin, criteria.order.value());
    return list;
}

NamedVariables<AbsenceCriteria> AbsenceCriteria::variables()
{
    using C = AbsenceCriteria;
    // The bounds are whole numbers of days, so they are converted to Decimal values here instead
    // of being named by member.
    return {{"lnBdayno", [](const C& criteria) { return Value(Decimal(criteria.days.xbeginno)); }},
            {"lnEdayno", [](const C& criteria) { return Value(Decimal(criteria.days.xendno)); }}};
}

Listed longAbsent(const Reader& reader, const AbsenceCriteria& criteria)
{
    const Date& today = criteria.today;
    RowSet list(dueVehicle);
    // Vehicles that have no last visit are left out by the query, as no absence can be counted for
    // them.
    for (const Row& vehicle : reader.rows(from(rv::ctmr).where(rv::ctmr.lastin != Date()))) {
        const int days = vehicle[rv::ctmr.lastin].daysTo(today);
        // Both bounds are included: with 90 to 180, a vehicle last seen exactly 90 days ago is
        // listed.
        if (criteria.days.xbeginno <= days && days <= criteria.days.xendno)
            listed(list, vehicle).set(dueVehicle.duedate, vehicle[rv::ctmr.lastin]);
    }
    list.sortBy({dueVehicle.lastin});
    return list;
}

NamedVariables<BirthdayCriteria> BirthdayCriteria::variables()
{
    using C = BirthdayCriteria;
    return {{"lnBdayno", &C::months, &Range<QString>::xbeginno},
            {"lnEdayno", &C::months, &Range<QString>::xendno}};
}

Listed birthdays(const Reader& reader, const BirthdayCriteria& criteria)
{
    // The months come as text, so "3" and "3月" both give 3, and a blank gives 0. The first month
    // must not be greater than the last for anything to match.
    const int first = due::leadingNumber(criteria.months.xbeginno);
    const int last = due::leadingNumber(criteria.months.xendno);
    RowSet list(dueVehicle);
    for (const Row& vehicle : reader.rows(from(rv::ctmr))) {
        const Date birthday = vehicle[rv::ctmr.birthdate];
        // A missing birthday counts as month 0, so such vehicles are listed only when the range
        // starts at 0, as it does with a blank first month.
        const int month = birthday.isEmpty() ? 0 : birthday.month();
        if (first <= month && month <= last)
            listed(list, vehicle).set(dueVehicle.duedate, birthday);
    }
    list.sortBy({dueVehicle.birthdate});
    return list;
}

RowSet ownersToMessage(const RowSet& due)
{
    RowSet ordered = due;
    // Comparing with the previous owner alone finds duplicates only when equal codes stand
    // together. The sort is done on a copy, so the caller's list keeps its order.
    ordered.sortBy({dueVehicle.ctmno});
    RowSet owners(sendList);
    QString last;
    bool any = false;
    for (const Row& row : ordered) {
        const QString owner = row[dueVehicle.ctmno];
        // Rows without an owner are skipped. For owners A, B, A the result is A, B, each filled
        // from that owner's first row after sorting.
        if (isBlank(owner) || (any && owner == last))
            continue;
        any = true;
        last = owner;
        owners.append().copyFrom(row).set(sendList.sendmark, 0);
    }
    return owners;
}

// Gives a heading and one line per row, all laid out by the same lambda so that the columns stand
// under their titles. With nameWidth 12, a shorter name is filled up to 12 and followed by a
// blank, so the mobile number starts in column 14.
QStringList messageFileLines(const RowSet& due, int nameWidth)
{
    // Keeps a negative or very large width from the caller within 0 to 50.
    const int width = std::clamp(nameWidth, 0, 50);
    const auto line = [width](const QString& name, const QString& mobile) {
        return big5::padRight(big5::padRight(name, width) + " " + big5::padRight(mobile, 20),
                              messageLineWidth);
    };
    QStringList lines{line("客戶名稱", "行動電話")};
    for (const Row& row : due)
        lines << line(row[dueVehicle.ctmname], row[dueVehicle.mobtel]);
    return lines;
}

} // namespace workshop

namespace workshop {

// The file is named after the day, so a second run for the same day replaces the first. The path
// is returned without its ".txt" ending.
QString writeMessageFile(const RowSet& due, int nameWidth, const Date& day, const QString& root)
{
    const QString folder = QDir(root).filePath("msg");
    const QString name = QDir(folder).filePath(day.toDigits());
    QByteArray content;
    for (const QString& line : messageFileLines(due, nameWidth))
        content += big5::encode(line) + "\r\n";
    QSaveFile file(name + ".txt");
    // The order matters: the folder must exist before the file can be opened. QSaveFile puts the
    // new content in place only at commit, so a failure at any step leaves an earlier file as it
    // was.
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly) || file.write(content) != content.size() ||
        !file.commit())
        throw Error("無法寫入簡訊檔 " + QDir::toNativeSeparators(name) + ".txt");
    return QDir::toNativeSeparators(name);
}

} // namespace workshop
