/*
 * Fills an installation with generated sample data and checks that the reminder counts equal the
 * number of rows in the due lists. The lists for insurance and birthdays only need to find
 * something.
 */
#include "sample/generator/sample.h"

#include "schema/repair/vehicles.h"
#include "service/rules/due_lists.h"
#include "service/rules/reminder.h"
#include "support/installation_test.h"

namespace workshop {
namespace {

struct SampleReminders : InstallationTest {
    SampleReminders() { makeSample(installation, 200); }
};

TEST_F(SampleReminders, TheReminderWindowCountsWhatTheDueListsFindForTheSameDays)
{
    const ReminderDays days = ReminderDays::of(settings);
    const Date today = installation.today;
    const Range<QString> everyOwner{"", "ZZZZZZZZZZ"};
    // Without a positive span the comparison below would prove little, so the test stops here.
    ASSERT_GT(days.maintenance, 0);

    const int maintenance = maintenanceReminders(store, days, today).size();
    EXPECT_GT(maintenance, 0);
    // The window includes both ends: 7 days of maintenance run from today to today + 7.
    EXPECT_EQ(
        maintenanceDue(
            store, {.days = {today, today.addDays(days.maintenance)}, .owners = everyOwner, .cycles = false})
            .rows.size(),
        maintenance);

    const int inspections = inspectionReminders(store, days, today).size();
    EXPECT_GT(inspections, 0);
    // Inspections end a day earlier: 7 days reach today + 6, seven dates in all.
    EXPECT_EQ(inspectionDue(store, {.days = {today, today.addDays(days.inspection - 1)},
                                    .owners = everyOwner,
                                    .basis = InspectionBasis::Stored})
                  .rows.size(),
              inspections);

    EXPECT_GT(insuranceDue(store, {.days = {today, today.addDays(6)}, .owners = everyOwner}).rows.size(), 0);
    // Months are two-digit texts, so May is "05".
    const QString month = QString::number(today.month()).rightJustified(2, '0');
    EXPECT_GT(birthdays(store, {.months = {month, month}}).rows.size(), 0);
}

} // namespace
} // namespace workshop
