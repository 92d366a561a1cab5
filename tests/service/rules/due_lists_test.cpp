/*
 * Checks the lists of vehicles that are due for insurance, inspection or maintenance, long absent,
 * or have birthdays, from the plain date rules up to rows read from a store. DueListTest fills the
 * store through vehicle() and turns results into short texts such as OLD½@2007-12-15, so one
 * comparison covers the rows, their dates and their order. Some of those rows are then passed on
 * to the message list and the message file. ReminderTest builds on the same fixture and sets
 * reminders beside the due lists for the same days.
 */
#include "service/rules/due_lists.h"

#include "common/files.h"
#include "core/big5.h"

#include "schema/repair/codes.h"
#include "schema/repair/orders.h"
#include "schema/repair/vehicles.h"
#include "schema/trade/customers.h"
#include "service/rules/due_dates.h"
#include "service/rules/reminder.h"
#include "support/installation_test.h"
#include <QDir>

using namespace testing;

namespace workshop {
namespace {

Date day(int year, int month, int dayOfMonth)
{
    return Date(year, month, dayOfMonth);
}

TEST(DueDates, AMissingDayIsTheMonthsLast)
{
    EXPECT_EQ(due::dayIn(2009, 2, 31), day(2009, 2, 28));
    EXPECT_EQ(due::dayIn(2008, 2, 30), day(2008, 2, 29));
    EXPECT_EQ(due::dayIn(2008, 9, 31), day(2008, 9, 30));
    EXPECT_EQ(due::dayIn(2008, 8, 31), day(2008, 8, 31));
}

TEST(DueDates, TheKindWhoseNameIsTheVehiclesWinsOverOneContainedInIt)
{
    // The blank name is contained in every other and must not match, or 機車 would get 3 instead of
    // 0. The exact 自用小客車 wins although 小客車, which it contains, stands before it.
    const std::vector<due::KindSchedule> kinds{{"", 3}, {"小客車", 1}, {"自用小客車", 2}, {"貨車", 3}};
    EXPECT_EQ(due::scheduleType(kinds, "自用小客車"), 2);
    EXPECT_EQ(due::scheduleType(kinds, "營業小客車"), 1);
    EXPECT_EQ(due::scheduleType(kinds, "機車"), 0);
    EXPECT_EQ(due::scheduleType(kinds, ""), 0);
}

TEST(DueDates, InspectionsFollowTheScheduleAndTheAge)
{
    const Date licensed = day(1995, 6, 15);
    // Puts the anniversary in front of the half years, whatever their dates, which is why the
    // expected lists start with June 2008 even where December 2007 follows.
    const auto datesOf = [&](int type, int age) {
        const due::InspectionDates dates = due::inspectionDates(type, age, licensed, 2008);
        std::vector<Date> all(dates.halfYears);
        if (dates.anniversary)
            all.insert(all.begin(), *dates.anniversary);
        return all;
    };
    const Date a = day(2008, 6, 15), before = day(2007, 12, 15), after = day(2008, 12, 15);
    EXPECT_THAT(datesOf(1, 4), IsEmpty());
    EXPECT_THAT(datesOf(1, 9), ElementsAre(a));
    // Type 1 turns half-yearly at age 10. In that year only the later half-year date counts; from
    // 11 on the one before the anniversary counts too. Type 2 does the same at 5 and 6, and type 3
    // stays yearly even at 40.
    EXPECT_THAT(datesOf(1, 10), ElementsAre(a, after));
    EXPECT_THAT(datesOf(1, 11), ElementsAre(a, before, after));
    EXPECT_THAT(datesOf(2, 4), ElementsAre(a));
    EXPECT_THAT(datesOf(2, 5), ElementsAre(a, after));
    EXPECT_THAT(datesOf(2, 6), ElementsAre(a, before, after));
    EXPECT_THAT(datesOf(3, 40), ElementsAre(a));
    EXPECT_THAT(datesOf(0, 40), IsEmpty());
    // Six months from 31 August is the last day of February.
    EXPECT_THAT(due::inspectionDates(2, 6, day(2000, 8, 31), 2009).halfYears,
                ElementsAre(day(2009, 2, 28), day(2010, 2, 28)));
    // A licence of 29 February falls on the 28th in a common year, and without a licence date
    // there is no anniversary at all.
    EXPECT_EQ(due::inspectionDates(3, 1, day(2000, 2, 29), 2009).anniversary, day(2009, 2, 28));
    EXPECT_EQ(due::inspectionDates(3, 1, Date(), 2009).anniversary, std::nullopt);
}

class DueListTest : public InstallationTest {
public:
    void SetUp() override
    {
        // One kind's name contains the other's, so a vehicle of the second kind gets type 2 only
        // if the exact name is preferred.
        add(rv::carkind,
            {{rv::carkind.ckdno, "1"}, {rv::carkind.ckdname, "小客車"}, {rv::carkind.carchktype, 1}});
        add(rv::carkind,
            {{rv::carkind.ckdno, "2"}, {rv::carkind.ckdname, "自用小客車"}, {rv::carkind.carchktype, 2}});
    }
    void vehicle(const QString& plate, const QString& owner, const std::vector<Assignment>& values)
    {
        std::vector<Assignment> all{{rv::ctmr.carno, plate},
                                    {rv::ctmr.ctmno, owner},
                                    {rv::ctmr.ctmname, owner + "名"},
                                    {rv::ctmr.mobtel, "09" + plate}};
        // Added last so that a test can replace a default: a ctmname among the values wins over
        // the owner's code with 名.
        all.insert(all.end(), values.begin(), values.end());
        add(rv::ctmr, all);
    }
    static QStringList plates(const Listed& listed) { return platesOf(listed.rows); }
    // Writes plate, ½ for a half-year inspection, @ and the due date. A row without a date ends at
    // the @, as in "B3@".
    static QStringList platesOf(const RowSet& rows)
    {
        QStringList all;
        for (const Row& row : rows)
            all << row[dueVehicle.carno] + (row[dueVehicle.halfyear] == 1 ? "½" : "") + "@" +
                       row[dueVehicle.duedate].toIso();
        return all;
    }
    // Starts at the empty code, so vehicles without an owner are inside the range as well.
    static Range<QString> everyOwner() { return {"", "ZZZ"}; }
};

TEST_F(DueListTest, InsuranceByDateOrOwnerWithinTheOwners)
{
    vehicle("A1", "C2", {{rv::ctmr.rexpdate, day(2024, 5, 3)}});
    vehicle("A2", "C1", {{rv::ctmr.rexpdate, day(2024, 5, 9)}});
    vehicle("A3", "C3", {{rv::ctmr.rexpdate, day(2024, 5, 1)}});
    vehicle("A4", "C1", {{rv::ctmr.rexpdate, day(2024, 6, 1)}});
    // A3 falls out by its owner and A4 by its date. The rest come by date; once the order is by
    // owner, A2 of C1 moves ahead of A1 of C2.
    InsuranceDueCriteria criteria{.days = {day(2024, 5, 1), day(2024, 5, 31)}, .owners = {"C1", "C2"}};
    EXPECT_THAT(plates(insuranceDue(store, criteria)), ElementsAre("A1@2024-05-03", "A2@2024-05-09"));
    criteria.owners = everyOwner();
    criteria.order = DueOrder::ByOwner;
    EXPECT_THAT(plates(insuranceDue(store, criteria)),
                ElementsAre("A2@2024-05-09", "A1@2024-05-03", "A3@2024-05-01"));
}

TEST_F(DueListTest, ComputedInspectionsAcrossAYearEndAndFebruary)
{
    vehicle(
        "OLD", "C1",
        {{rv::ctmr.ckdname, "小客車"}, {rv::ctmr.yearno, "1997"}, {rv::ctmr.startdate, day(1995, 6, 15)}});
    vehicle("OWN", "C2",
            {{rv::ctmr.ckdname, "自用小客車"},
             {rv::ctmr.yearno, "2001"},
             {rv::ctmr.startdate, day(2001, 8, 31)}});
    vehicle("NEW", "C3",
            {{rv::ctmr.ckdname, "小客車"}, {rv::ctmr.yearno, "2006"}, {rv::ctmr.startdate, day(2006, 1, 5)}});
    // The age is the year asked for less yearno, 2008 - 1997 = 11 for OLD, while startdate gives
    // the day and month. Half-year dates may lie outside that year, and the range of days decides
    // whether they are listed.
    InspectionDueCriteria criteria{
        .days = {day(2007, 12, 1), day(2008, 2, 29)}, .owners = everyOwner(), .year = "2008"};
    // The old car (type 1, age 11) half a year before its anniversary; the own car (type 2, age 7) on the
    // last day of February, which stands for 31 February. The new car is too young.
    EXPECT_THAT(plates(inspectionDue(store, criteria)), ElementsAre("OLD½@2007-12-15", "OWN½@2008-02-29"));
    criteria.days = {day(2008, 1, 1), day(2008, 12, 31)};
    EXPECT_THAT(plates(inspectionDue(store, criteria)),
                ElementsAre("OWN½@2008-02-29", "OLD@2008-06-15", "OWN@2008-08-31", "OLD½@2008-12-15"));
    // A year that is no number gives an empty list and no error.
    criteria.year = "abc";
    EXPECT_THAT(plates(inspectionDue(store, criteria)), IsEmpty());

    change({{rv::ctmr.rchkdate, day(2008, 3, 1)}}, rv::ctmr.carno == "NEW");
    // Reads the stored rchkdate instead of computing dates, so the year, still "abc" here, no
    // longer matters.
    criteria.basis = InspectionBasis::Stored;
    EXPECT_THAT(plates(inspectionDue(store, criteria)), ElementsAre("NEW@2008-03-01"));
}

TEST_F(DueListTest, EveryDatedListRunsAcrossAYearEndAndAFebruary)
{
    // From mid-December into March of a leap year: the days on both sides of the year end and the 29th of
    // February are in, the day after the end is out.
    const Range<Date> winter{day(2007, 12, 15), day(2008, 3, 10)};
    vehicle("I1", "C1", {{rv::ctmr.rexpdate, day(2007, 12, 31)}});
    vehicle("I2", "C2", {{rv::ctmr.rexpdate, day(2008, 2, 29)}});
    vehicle("I3", "C3", {{rv::ctmr.rexpdate, day(2008, 3, 11)}});
    vehicle("I4", "C4", {{rv::ctmr.rexpdate, day(2007, 12, 14)}});
    EXPECT_THAT(plates(insuranceDue(store, {.days = winter, .owners = everyOwner()})),
                ElementsAre("I1@2007-12-31", "I2@2008-02-29"));

    // A service month counts as 30 days: two of them after 1 December make 60 days, which is 30
    // January. M3 needs nine, 270 days from 1 June, to reach 26 February; the next would be 27
    // March, after the end.
    vehicle("M1", "C1", {{rv::ctmr.rvlastin, day(2007, 12, 1)}, {rv::ctmr.svmonth, 2}});  // 30 Jan, 30 Mar
    vehicle("M2", "C2", {{rv::ctmr.rvlastin, day(2007, 11, 30)}, {rv::ctmr.svmonth, 3}}); // 28 Feb
    vehicle("M3", "C3", {{rv::ctmr.rvlastin, day(2007, 6, 1)}, {rv::ctmr.svmonth, 1}});   // 26 Feb
    // The rows run by the last service, June, 30 November and 1 December, and not by the date they
    // are due.
    EXPECT_THAT(plates(maintenanceDue(store, {.days = winter, .owners = everyOwner()})),
                ElementsAre("M3@2008-02-26", "M2@2008-02-28", "M1@2008-01-30"));

    vehicle("S1", "C1", {{rv::ctmr.rchkdate, day(2008, 1, 2)}});
    vehicle("S2", "C2", {{rv::ctmr.rchkdate, day(2008, 2, 29)}});
    vehicle("S3", "C3", {{rv::ctmr.rchkdate, day(2007, 12, 1)}});
    EXPECT_THAT(
        plates(inspectionDue(
            store,
            {.days = winter, .owners = everyOwner(), .basis = InspectionBasis::Stored, .year = "2008"})),
        ElementsAre("S1@2008-01-02", "S2@2008-02-29"));

    // Absence counts whole days back over the year end and through the 29th.
    vehicle("L1", "C1", {{rv::ctmr.lastin, day(2007, 12, 31)}});
    vehicle("L2", "C2", {{rv::ctmr.lastin, day(2008, 2, 29)}});
    // From 31 December to 1 March are 31 + 29 + 1 = 61 days in a leap year, the upper end of the
    // range, which is included.
    EXPECT_THAT(plates(longAbsent(store, {.days = {60, 61}, .today = day(2008, 3, 1)})),
                ElementsAre("L1@2007-12-31"));
    EXPECT_THAT(plates(longAbsent(store, {.days = {1, 1}, .today = day(2008, 3, 1)})),
                ElementsAre("L2@2008-02-29"));
}

TEST_F(DueListTest, MaintenanceFindsTheLatestCycleInTheRange)
{
    vehicle("M1", "C1", {{rv::ctmr.rvlastin, day(2008, 1, 1)}, {rv::ctmr.svmonth, 6}});
    vehicle("M2", "C2", {{rv::ctmr.rvlastin, day(2008, 3, 10)}, {rv::ctmr.svmonth, 3}});
    vehicle("M3", "C3", {{rv::ctmr.lastin, day(2008, 7, 1)}, {rv::ctmr.svmonth, 0}});
    MaintenanceDueCriteria criteria{.days = {day(2008, 6, 1), day(2008, 12, 31)}, .owners = everyOwner()};
    // The last cycle inside the range is taken, not the first. M1 is due after 180 days on 29 June
    // and after 360 on 26 December, so December is listed and svmonth says 12. M2 takes its third
    // cycle, 270 days after 10 March, and says 9.
    Listed cycled = maintenanceDue(store, criteria);
    EXPECT_THAT(plates(cycled), ElementsAre("M1@2008-12-26", "M2@2008-12-05"));
    EXPECT_EQ(cycled.rows[0][dueVehicle.svmonth], 12);
    EXPECT_EQ(cycled.rows[1][dueVehicle.svmonth], 9);
    // Without cycles only the first due date counts, so a vehicle whose first date lies before the
    // range is missing altogether, as for March 2009 below.
    criteria.cycles = false;
    Listed plain = maintenanceDue(store, criteria);
    EXPECT_THAT(plates(plain), ElementsAre("M1@2008-06-29", "M2@2008-06-08"));
    EXPECT_EQ(plain.rows[0][dueVehicle.svmonth], 6);

    criteria.days = {day(2009, 3, 1), day(2009, 3, 31)};
    EXPECT_THAT(plates(maintenanceDue(store, criteria)), IsEmpty());
    criteria.cycles = true;
    // The fourth cycle of M2, 360 days after 10 March 2008. M1 would come round again only in June
    // 2009.
    EXPECT_THAT(plates(maintenanceDue(store, criteria)), ElementsAre("M2@2009-03-05"));

    // Counts from lastin instead of rvlastin, which only M3 has here. Its interval of 0 makes it
    // due on the day of the visit itself, even with cycles on.
    criteria.base = MaintenanceBase::LastVisit;
    criteria.days = {day(2008, 7, 1), day(2008, 7, 1)};
    EXPECT_THAT(plates(maintenanceDue(store, criteria)), ElementsAre("M3@2008-07-01"));
}

TEST_F(DueListTest, AbsenceAndBirthdays)
{
    vehicle("B1", "C1", {{rv::ctmr.lastin, day(2024, 5, 1)}, {rv::ctmr.birthdate, day(1980, 12, 3)}});
    vehicle("B2", "C2", {{rv::ctmr.lastin, day(2024, 4, 1)}, {rv::ctmr.birthdate, day(1970, 1, 9)}});
    vehicle("B3", "C3", {{rv::ctmr.lastin, day(2024, 3, 31)}});
    // With no range given, 0 and 30 days of absence are listed and 31 is not. The longest absent
    // comes first.
    EXPECT_THAT(plates(longAbsent(store, {.today = day(2024, 5, 1)})),
                ElementsAre("B2@2024-04-01", "B1@2024-05-01"));
    EXPECT_THAT(plates(birthdays(store, {})), ElementsAre("B2@1970-01-09", "B1@1980-12-03"));
    // The months do not run over the year end: a range from 12 to 01 is empty. Month 00 stands for
    // vehicles without a birth date, which come first below and are left out when no months are
    // given.
    EXPECT_THAT(plates(birthdays(store, {.months = {"12", "01"}})), IsEmpty());
    EXPECT_THAT(plates(birthdays(store, {.months = {"00", "01"}})), ElementsAre("B3@", "B2@1970-01-09"));
}

TEST_F(DueListTest, OwnersAreHandedOverOnceEachInTheOrderOfTheirCodes)
{
    vehicle("V1", "C2", {});
    vehicle("V2", "C1", {});
    vehicle("V3", "C2", {});
    vehicle("V4", "", {});
    // C2 has two vehicles but gets one row, with the number of the first, V1. V4 has no owner and
    // is dropped.
    const RowSet owners = ownersToMessage(birthdays(store, {.months = {"00", "12"}}).rows);
    EXPECT_EQ(fieldsOf(owners, {sendList.ctmno, sendList.mobtel, sendList.sendmark}),
              "C1 09V2 0 | C2 09V1 0");
}

TEST_F(DueListTest, TheMessageFileCutsNamesBetweenCharacters)
{
    vehicle("V1", "C1", {{rv::ctmr.ctmname, "王大明先生公司"}});
    // Chinese characters are two columns wide, so five of the seven fit into 11. The sixth would
    // be cut in half; a space fills the column instead, and another separates it from the number.
    const QStringList lines = messageFileLines(birthdays(store, {.months = {"00", "12"}}).rows, 11);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("客戶名稱    行動電話 "));
    EXPECT_TRUE(lines[1].startsWith("王大明先生  09V1 "));
    EXPECT_EQ(big5::width(lines[1]), 150);

    // A name width of 0 leaves the name out, so the heading starts with the separating space. The
    // path comes back without its ending, which is why .txt is added before reading.
    const QString written =
        writeMessageFile(birthdays(store, {.months = {"00", "12"}}).rows, 0, day(2024, 5, 1), folder.path());
    EXPECT_EQ(QDir::fromNativeSeparators(written), folder.filePath("msg/20240501"));
    const QByteArray content = readFile(written + ".txt");
    // Two lines, the heading and one vehicle, of 150 bytes and two more to end each.
    EXPECT_EQ(content.size(), 2 * 152);
    EXPECT_TRUE(content.startsWith(" " + big5::encode(QString("行動電話"))));
}

class ReminderTest : public DueListTest {};

TEST_F(ReminderTest, ListsWhatTheDueListsGiveForTheSameDays)
{
    // Due 30 days later, on 21 December, which is one day after today: a lead of 1 reaches it and
    // a lead of 0 does not. R2 is due only on 30 January.
    vehicle("R1", "C1", {{rv::ctmr.rvlastin, day(2024, 11, 21)}, {rv::ctmr.svmonth, 1}});
    vehicle("R2", "C2", {{rv::ctmr.rvlastin, day(2024, 12, 1)}, {rv::ctmr.svmonth, 2}});
    // Inspected each year on 5 January: due in the next year, within the lead days.
    vehicle("R3", "C3",
            {{rv::ctmr.ckdname, "小客車"}, {rv::ctmr.yearno, "2015"}, {rv::ctmr.startdate, day(2015, 1, 5)}});
    const Date today = day(2024, 12, 20);
    ReminderDays days{.maintenance = 0, .inspection = 30, .byKind = true};
    EXPECT_THAT(platesOf(maintenanceReminders(store, days, today)), IsEmpty());
    days.maintenance = 1;
    EXPECT_THAT(platesOf(maintenanceReminders(store, days, today)), ElementsAre("R1@2024-12-21"));
    EXPECT_EQ(
        maintenanceDue(store, {.days = {today, today.addDays(1)}, .owners = everyOwner(), .cycles = false})
            .rows.size(),
        1);

    EXPECT_THAT(platesOf(inspectionReminders(store, days, today)), ElementsAre("R3@2025-01-05"));
    // A lead of 30 days counts today as the first, so it ends at today + 29. The due list must be
    // asked for 2025, the year in which R3 is due.
    EXPECT_EQ(
        inspectionDue(store, {.days = {today, today.addDays(29)}, .owners = everyOwner(), .year = "2025"})
            .rows.size(),
        1);
    // 5 January is 16 days after 20 December, while a lead of 16 ends on 4 January.
    days.inspection = 16; // the last day is left out
    EXPECT_THAT(platesOf(inspectionReminders(store, days, today)), IsEmpty());
    // Uses the stored rchkdate instead of the schedule of the vehicle's kind. A date of today is
    // already in.
    days.byKind = false;
    change({{rv::ctmr.rchkdate, today}}, rv::ctmr.carno == "R2");
    EXPECT_THAT(platesOf(inspectionReminders(store, days, today)), ElementsAre("R2@2024-12-20"));
}

TEST_F(ReminderTest, RecentExitsLeaveOutTheQuietDays)
{
    vehicle("E1", "C1", {{rv::ctmr.rem, "老客戶甲乙丙丁"}});
    add(st::ctm, {{st::ctm.ctmno, "C1"}, {st::ctm.ctmname, "陳先生"}});
    const auto order = [&](const QString& number, const QString& ctmno, const Date& left) {
        add(rv::outrv, {{rv::outrv.tradeno, number},
                        {rv::outrv.carno, "E1"},
                        {rv::outrv.ctmno, ctmno},
                        {rv::outrv.foutdate, left},
                        {rv::outrv.rvdest, "保養"}});
    };
    const Date today = day(2024, 5, 10);
    order("R3", "C1", today.addDays(-3)); // quiet still
    order("R4", "", today.addDays(-4));
    order("R5", "C1", today.addDays(-8));
    order("R6", "C1", today.addDays(-9)); // too long ago
    order("R7", "C1", Date());
    // Three quiet days and five recent ones make a window from 4 to 8 days ago: R4 and R5 lie on
    // its edges, R3 and R6 just outside. An order without an exit date is left out.
    const RowSet exits = recentExits(store, {.quiet = 3, .recent = 5}, today);
    // The earliest exit comes first. The name is that of the order's customer; R4 has none and
    // falls back on the one stored with the vehicle. The remark is cut to its first five
    // characters.
    EXPECT_EQ(fieldsOf(exits, {recentExit.tradeno, recentExit.ctmname, recentExit.rvdest}),
              "R5 陳先生 老客戶甲乙 保養 | R4 C1名 老客戶甲乙 保養");
    EXPECT_THAT(recentExits(store, {.quiet = 3, .recent = 0}, today).size(), 0);
}
} // namespace
} // namespace workshop
