#include "core/error.h"
#include "support/printing.h"

#include <gtest/gtest.h>

namespace workshop {
namespace {

TEST(Decimal, ArithmeticIsExactAndHalvesGoAwayFromZero)
{
    const std::pair<Decimal, QString> cases[] = {
        {0.1_d + 0.2_d - 0.3_d, "0"},
        {9999999999.999_d * 9999999999.9999_d, "99999999999989000000.0000001"},
        {(210_d).percent(2.5_d), "5.25"},
        {(1.005_d).rounded(2), "1.01"},
        {(-2.5_d).rounded(0), "-3"},
        {(2.4999_d).rounded(0), "2"},
        {(1250_d).rounded(-2), "1300"},
        {(-1.99_d).truncated(1), "-1.9"},
        {(100_d).dividedBy(1.05_d, 2), "95.24"},
        {(1_d).dividedBy(-8, 2), "-0.13"},
        {(-0.0051_d).dividedBy(-1, 2), "0.01"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(number.toString(), text);
}

TEST(Decimal, ZerosDoNotPileUpInAChainOfProducts)
{
    Decimal product = 7;
    for (int i = 0; i < 50; ++i)
        product *= 1.000000_d;
    EXPECT_EQ(product + 99999999999999999999_d, 100000000000000000006_d);
}

TEST(Decimal, WhatDoesNotFitThrowsButStillCompares)
{
    const Decimal huge = 99999999999999999999999999999999999999_d;
    EXPECT_THROW(huge + 1, Error);
    EXPECT_THROW(huge * huge, Error);
    EXPECT_THROW(huge.toScaled(0), Error);
    EXPECT_THROW((3000000000_d).toInt(), Error);
    EXPECT_THROW(huge.dividedBy(0, 0), Error);
    EXPECT_GT(huge, 0.001_d);
    EXPECT_GT(0.001_d, -huge);
}

TEST(Decimal, IsReadAndWritten)
{
    EXPECT_EQ(Decimal::parse(u" -1,234.50 "), -1234.5_d);
    EXPECT_EQ(Decimal::parse(u".5"), 0.5_d);
    for (const QString text : {"", "-", ".", "1.2.3", "1 2", ",1", "1,", "1.2,3", "1e3", "12ab", "１"})
        EXPECT_FALSE(Decimal::parse(text)) << text.toStdString();
    EXPECT_FALSE(Decimal::parse(QString(39, '9')));
    EXPECT_EQ(Decimal::leading(u" -12.5ab"), -12.5_d);
    EXPECT_EQ(Decimal::leading(u"ab12"), 0);

    EXPECT_EQ((-0.004_d).toString(2), "0.00");
    EXPECT_EQ((-123456.5_d).toGrouped(2), "-123,456.50");
    EXPECT_EQ((999.5_d).toGrouped(0), "1,000");
}

TEST(Decimal, AWidthCountsTheSignAndThePoint)
{
    EXPECT_TRUE((99.994_d).fits(5, 2));
    EXPECT_FALSE((99.995_d).fits(5, 2));
    EXPECT_TRUE((-9.99_d).fits(5, 2));
    EXPECT_FALSE((-10_d).fits(5, 2));
    EXPECT_FALSE((-1_d).fits(1, 0));
}

} // namespace
} // namespace workshop
