/*
 * Tests the text forms of numbers, amounts, dates and notes, then the lookups and chart data that
 * read rows from a store. The formatting functions are plain calls compared with fixed results.
 * The OrderLines tests share four order lines whose numbers and prices rise with the order of
 * insertion, so a result tells which row it came from.
 */
#include "common/chart_data.h"
#include "common/formats.h"
#include "common/lookups.h"
#include "schema/repair/orders.h"
#include "support/installation_test.h"

namespace workshop {
namespace {

TEST(Formats, MasksAndPictures)
{
    // The width covers the whole mask: ten digits, the point and two decimals make 13.
    EXPECT_EQ(getimk(13, 2), "9999999999.99");
    EXPECT_EQ(getimk(4, 0), "9999");
    EXPECT_EQ(getpiccomma(14, 2), "999,999,999.99");
    EXPECT_EQ(getpiccomma(8, 0), "9,999,999");
}

// A number too long for its width is not cut. -1234567.5 gives up its separators and decimals
// instead and is rounded to -1234568, while -0.004 rounds to zero and drops its minus sign.
TEST(Formats, ANumberWithSeparatorsNeverLosesItsSignOrADigit)
{
    EXPECT_EQ(getcomma(-2468.5_d, 14, 2), QString("-2,468.50").rightJustified(17));
    EXPECT_EQ(getcomma(-0.004_d, 5, 2), " 0.00");
    EXPECT_EQ(getcomma(-1234567, 6, 0), "-1,234,567");
    EXPECT_EQ(getcomma(-1234567.5_d, 6, 2), "-1234568");
}

TEST(Formats, AmountsInCapitalNumerals)
{
    // Digits are grouped by ten thousands. Zeros are left out without a filler, so 10005 reads
    // 壹萬伍, and an empty group loses its unit: 1200000007 is 12 億 and 7. Fractions are rounded
    // first, 12.5 to 13, and zero leaves the closing words alone.
    const std::pair<Decimal, const char*> cases[] = {{12300, "壹萬貳仟參佰圓整"},
                                                     {10005, "壹萬伍圓整"},
                                                     {105000, "壹拾萬伍仟圓整"},
                                                     {10000000, "壹仟萬圓整"},
                                                     {12.5_d, "壹拾參圓整"},
                                                     {-350, "＜負＞參佰伍拾圓整"},
                                                     {0, "圓整"},
                                                     {1200000007, "壹拾貳億柒圓整"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(capprice(amount), text);
}

TEST(Formats, DatesAndTexts)
{
    // Year 113 of the Republic calendar is 2024, a leap year, so February has 29 days.
    EXPECT_EQ(GetMmaxday(DateFormat::Roc, 113, 2), 29);
    EXPECT_EQ(GetMmaxday(DateFormat::YearMonthDay, 2023, 13), 31);
    EXPECT_EQ(capdate({2024, 1, 5}), "JAN. 5 ,2024");
    EXPECT_EQ(capdate({}), "");
    EXPECT_EQ(getspnote(",", " a,b,c ", 3), "c");
    // The trailing comma opens a fourth piece, which is empty.
    EXPECT_EQ(getspnote(",", "a,b,c,", 4), "");
    EXPECT_EQ(getmemotrim(" 換機油\r\n檢查 \n"), "換機油檢查");
}

struct OrderLines : InstallationTest {
    const decltype(rv::orvitem)& line = rv::orvitem;

    OrderLines()
    {
        int count = 0;
        // Gives A10/X 100.5, then A1 with OIL 201, PAD 301.5 and FAN 402. A10 comes first so that
        // a lookup of A1 matching by prefix would wrongly hit it.
        for (const auto& [order, part] :
             {std::pair{"A10", "X"}, {"A1", "OIL"}, {"A1", "PAD"}, {"A1", "FAN"}}) {
            ++count;
            add(line, {{line.tradeno, order},
                       {line.pkno, count},
                       {line.goodno, part},
                       {line.wkprice, 100.5_d * count}});
        }
    }
};

TEST_F(OrderLines, LookupsMatchWholeCodesAndGiveBlanksForUnknownOnes)
{
    EXPECT_EQ(getname1(store, "A1", line.tradeno, line.goodno), Value("OIL"));
    // An unknown code gives a blank text even though the column asked for is a number.
    EXPECT_EQ(getname1(store, "A", line.tradeno, line.wkprice), Value(""));
    EXPECT_EQ(get2fldname(store, "A1", "PAD", line.tradeno, line.goodno, line.wkprice), 301.5_d);
    // PAD has pkno 3, so asking for 1 matches no row and the price comes back as 0.
    EXPECT_EQ(get3fldname(store, "A1", "PAD", Decimal(1), line.tradeno, line.goodno, line.pkno, line.wkprice),
              0);

    const auto joined = [&](const Columns& results, int rowCount) {
        return toText(getbfldname(store, "A1", line.tradeno, results, rowCount, DateFormat::Roc));
    };
    // One row gives the bare text, while two rows are joined with a comma after each. For the
    // price, nine rows are allowed but three exist, and the result is 402, the price of the last
    // one.
    EXPECT_EQ(joined({line.goodno}, 1), "OIL");
    EXPECT_EQ(joined({line.tradeno, line.goodno}, 2), "A1OIL,A1PAD,");
    EXPECT_EQ(joined({line.wkprice}, 9), "402");
}

TEST_F(OrderLines, ChartDataHasAHeadingAndWholeNumbers)
{
    const RowSet rows = store.rows(from(line).limit(2));
    const RowSet charts = Gengraph(installation, rows, "零件", line.goodno, {line.wkprice, line.pkno}, 2);
    ASSERT_EQ(charts.size(), 1);
    // The first line is the heading, and each row follows with tabs between its values. The price
    // 100.5 is rounded to 101.
    EXPECT_EQ(charts[0][graphxy.olegraph], " \t零件\r\nX\t101\t1\r\nOIL\t201\t2\r\n");
}

} // namespace
} // namespace workshop
