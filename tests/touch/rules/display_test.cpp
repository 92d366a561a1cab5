/*
 * Checks the bytes sent to customer displays and the tables kept for a second screen. poleBytes()
 * and eightDigitBytes() build their bytes from the arguments alone and are compared directly,
 * while SecondScreen writes dbf tables into the test's folder, which are read back from disk.
 * Widths count Big5 bytes, where a Chinese character takes two, so padding cannot be judged by the
 * number of characters.
 */
#include "touch_test.h"

namespace workshop::touch {
namespace {

QString decoded(const QByteArray& bytes)
{
    return big5::decode(bytes);
}

TEST(CustomerDisplay, LayoutsFillTheirWidthsInBytes)
{
    const Decimals decimals{0, 2, 0};
    // The six characters of the name fill 12 of the 16 bytes in the two-line name field, which
    // leaves four spaces before the X.
    const PoleText text{"牛肉麵加大碗", 2, 240, 252};
    struct Case {
        PoleLayout layout;
        PriceTotalForm form;
        QString expected;
    };
    // In the half-total form the total gets 9 places instead of 24: with the six of "TOTAL:" it
    // fills 15 bytes, half the display's width.
    const std::vector<Case> cases{
        {PoleLayout::TwoLine, PriceTotalForm::Fitted,
         "\f牛肉麵加大碗    X    2     240小計:                      252"},
        {PoleLayout::PriceAndTotal, PriceTotalForm::Fitted,
         "\fPRICE:" + QString("240").rightJustified(24) + "TOTAL:" + QString("252").rightJustified(24)},
        {PoleLayout::PriceAndTotal, PriceTotalForm::HalfTotal,
         "\fPRICE:" + QString("240").rightJustified(24) + "TOTAL:" + QString("252").rightJustified(9)},
        {PoleLayout::FullWidth, PriceTotalForm::Fitted,
         "\f牛肉麵加大碗" + QString(18, ' ') +
             "Ｘ　　　　２　　　　　　２４０小計：　　　　　　　　　２５２"},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = poleBytes(c.layout, 30, text, decimals, c.form);
        EXPECT_EQ(decoded(bytes), c.expected) << int(c.layout);
    }
    // The two-line name field is the width less 14 bytes; every line is exactly the width.
    EXPECT_EQ(poleBytes(PoleLayout::TwoLine, 30, text, decimals).size(), 1 + 30 + 30);
    EXPECT_EQ(poleBytes(PoleLayout::FullWidth, 30, text, decimals).size(), 1 + 30 + 30 + 30);
    // The double-width layout gives the name 60 bytes, two widths of the display. The 1 in these
    // sums is the form feed in front.
    EXPECT_EQ(poleBytes(PoleLayout::DoubleWidth, 30, text, decimals).size(), 1 + 60 + 30 + 30);
    // A number too long for its field becomes asterisks, so that a shortened and wrong amount is
    // not shown.
    EXPECT_EQ(placed(1234567, 5, 0), "*****");
}

TEST(CustomerDisplay, TheEightDigitDisplayLightsItsLampForAPriceOrATotal)
{
    // The leading space is dropped before sending, and the last digit picks the lamp: 1 for a
    // price, 2 for a total.
    EXPECT_EQ(eightDigitBytes(" 45.00", false), QByteArray("\x1bQA45.00\r\x1bs1"));
    EXPECT_EQ(eightDigitBytes("252", true), QByteArray("\x1bQA252\r\x1bs2"));
}

struct SecondScreenTest : InstallationTest {
    SecondScreen screen{folder.path()};
};

TEST_F(SecondScreenTest, AResynchronisedItemListMarksTheLinesThatAreGone)
{
    Sale sale;
    for (int key : {1, 2, 3}) {
        SaleLine& line = sale.lines.emplace_back();
        line.pkno = key;
        line.goodname2 = QString("品%1").arg(key);
    }
    screen.resynchronise(sale);
    // The record for key 2 stays in the table with delmark set, so the count below is still 3 and
    // the other records keep their positions.
    sale.lines.erase(sale.lines.begin() + 1);
    sale.lines[0].rem = "少冰";
    screen.resynchronise(sale);
    const dbf::Table items = dbf::Table::read(screen.itemsPath());
    ASSERT_EQ(items.count(), 3);
    EXPECT_EQ(items.number(1, "delmark"), 1);
    EXPECT_EQ(items.number(2, "delmark"), 0);
    EXPECT_EQ(items.text(0, "rem"), "少冰");
}

TEST_F(SecondScreenTest, TheSummaryIsMadeWholeWhenMissingAndTellsWhetherToStartTheProgram)
{
    // With no summary there is no answer yet, hence -1; markStarted() then makes the table with
    // its full set of columns.
    EXPECT_EQ(screen.autoexit(), -1);
    screen.markStarted();
    EXPECT_EQ(screen.autoexit(), 1);
    const dbf::Table summary = dbf::Table::read(screen.summaryPath());
    ASSERT_EQ(summary.count(), 1);
    for (const char* column :
         {"DATADATE", "scr_line1", "scr_line3", "ItemCount", "Tamount", "Cashpay", "Retcash"})
        EXPECT_TRUE(summary.hasColumn(column)) << column;
}

} // namespace
} // namespace workshop::touch
