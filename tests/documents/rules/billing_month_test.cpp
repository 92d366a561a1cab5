#include "documents/rules/billing_month.h"

#include "common/options/documents.h"
#include "common/options/general.h"
#include "support/printing.h"

#include <gtest/gtest.h>

namespace workshop {
namespace {

TEST(BillingMonth, IsTheNextMonthOnceTheClosingDayHasPassed)
{
    const struct {
        int closingDay;
        Date date;
        const char* inThreeForms;
    } cases[] = {
        {25, {2024, 5, 25}, "1305 011305 202405"},  {25, {2024, 5, 26}, "1306 011306 202406"},
        {25, {2024, 12, 26}, "1401 011401 202501"}, {31, {2024, 5, 31}, "1306 011306 202406"},
        {31, {2024, 4, 30}, "1304 011304 202404"},  {30, {2024, 2, 29}, "1303 011303 202403"},
        {29, {2023, 2, 28}, "1202 011202 202302"},  {0, {2024, 5, 31}, "1305 011305 202405"},
        {10, {2010, 12, 31}, "0001 010001 201101"}, {25, {2024, 1, 31}, "1302 011302 202402"},
    };
    Settings twoDigits, fullYear, westernYear;
    twoDigits.set(option::dateFormat, DateFormat::YearMonthDay);
    fullYear.set(option::billingMonthHasFullYear, true);
    westernYear.set(option::billingMonthHasFullYear, true);
    westernYear.set(option::dateFormat, DateFormat::DayMonthYear);
    for (const auto& c : cases) {
        QStringList months;
        for (const Settings* settings : {&twoDigits, &fullYear, &westernYear})
            months << getdebtm(*settings, c.closingDay, c.date);
        EXPECT_EQ(months.join(' '), c.inThreeForms);
    }
}

} // namespace
} // namespace workshop
