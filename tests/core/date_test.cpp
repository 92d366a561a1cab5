#include "support/printing.h"

#include <gtest/gtest.h>

namespace workshop {
namespace {

using enum DateFormat;

TEST(Date, WhatIsWrittenIsReadBack)
{
    const std::tuple<Date, DateFormat, QString> cases[] = {
        {{2024, 5, 1}, Roc, "113.05.01"},
        {{2010, 12, 31}, Roc, "099.12.31"},
        {{1911, 1, 2}, Roc, "1911.01.02"},
        {{2024, 5, 1}, MonthDayYear, "05/01/2024"},
        {{2024, 5, 1}, YearMonthDay, "2024/05/01"},
        {{2024, 5, 1}, DayMonthYear, "01/05/2024"},
        {{}, Roc, ""},
    };
    for (auto [date, format, text] : cases) {
        EXPECT_EQ(date.toString(format), text);
        EXPECT_EQ(Date::parse(text, format), date);
        EXPECT_EQ(Date::parse(text.remove('.').remove('/'), format), date);
        EXPECT_EQ(Date::fromIso(date.toIso()), date);
    }
}

TEST(Date, TypingMayBeLooseButTheDayMustExist)
{
    EXPECT_EQ(Date::parse(u" 99-5/ 1", Roc), Date(2010, 5, 1));
    EXPECT_EQ(Date::parse(u"990501", Roc), Date(2010, 5, 1));
    EXPECT_EQ(Date::parse(u"   .  .  ", Roc), Date());
    for (const QString text :
         {"112.02.29", "113.13.01", "0.01.01", "113.05", "113", "11a.05.01", "113.5.1.1"})
        EXPECT_FALSE(Date::parse(text, Roc)) << text.toStdString();
    EXPECT_FALSE(Date::parse(u"113/05/01", YearMonthDay));
}

TEST(Date, TheEmptyDateSortsFirstAndStaysEmpty)
{
    EXPECT_LT(Date(), Date(1, 1, 1));
    EXPECT_EQ(Date().addDays(1).addMonths(1), Date());
}

TEST(Date, IsStoredAsIsoText)
{
    const std::pair<Date, QString> cases[] = {
        {{2024, 5, 1}, "2024-05-01"}, {{987, 12, 31}, "0987-12-31"}, {{9999, 10, 9}, "9999-10-09"}, {{}, ""}};
    for (const auto& [date, text] : cases) {
        EXPECT_EQ(date.toIso(), text);
        EXPECT_EQ(date.toDigits(), QString(text).remove('-'));
    }
}

} // namespace
} // namespace workshop
