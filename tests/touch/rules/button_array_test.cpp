/*
 * Checks how table rows are spread over a fixed set of buttons, how a row decides its button's
 * price, colours and font, and how a weight is read from a scale. ButtonArray remembers its page
 * between calls, so show(), next() and back() have to be followed in order. Pricing and styling
 * work on a row and the settings and do not depend on the page.
 */
#include "touch/rules/button_array.h"
#include "touch/rules/scale.h"
#include "touch/rules/touch_options.h"
#include "touch_test.h"

namespace workshop::touch {
namespace {

TEST_F(TouchTest, APageHoldsOneRowFewerThanTheButtonsAndThePagerStopsAtBothEnds)
{
    const ListDescriptor menus{
        {&ts::tsmenu, {is(ts::tsmenu.showmk, 1)}, {Order(ts::tsmenu.tindex), Order(ts::tsmenu.tsmno)}},
        &ts::tsmenu.tsmname,
        {}};
    ButtonArray array(6);
    // Six buttons hold five rows a page, because one is kept back for the pager. Six rows would
    // fit the buttons exactly but still make two pages, and eleven make three.
    for (const auto& [rows, pages] : {std::pair{0, 0}, {5, 1}, {6, 2}, {10, 2}, {11, 3}}) {
        Transaction tx(store);
        tx.removeWhere(ts::tsmenu, {});
        for (int i = 1; i <= rows; ++i) {
            Row menu(ts::tsmenu);
            // The display order falls as the number rises, M01 getting 49 and M11 getting 39, so
            // sorting by number alone would give the opposite result and be noticed.
            menu.set(ts::tsmenu.tsmno, QString("M%1").arg(i, 2, 10, QChar('0')))
                .set(ts::tsmenu.showmk, 1)
                .set(ts::tsmenu.tindex, 50 - i);
            tx.insert(menu);
        }
        tx.commit();
        array.show(*local, menus);
        EXPECT_EQ(array.pages(), pages) << rows;
        EXPECT_EQ(array.pagerShown(), pages > 1) << rows;
    }
    EXPECT_EQ(array.rows()->size(), 5);
    EXPECT_EQ((*array.rows())[0][ts::tsmenu.tsmno], "M11"); // by display order first
    array.back(*local);
    EXPECT_EQ(array.page(), 1);
    // Two steps reach page 3, the last; the third must stay there. Eleven rows leave a single one
    // for that page, M01 with the highest display order.
    array.next(*local);
    array.next(*local);
    array.next(*local);
    EXPECT_EQ(array.page(), 3);
    ASSERT_EQ(array.rows()->size(), 1);
    EXPECT_EQ((*array.rows())[0][ts::tsmenu.tsmno], "M01");
}

TEST_F(TouchTest, GoodsButtonsArePricedByOneRuleOnEveryPage)
{
    for (int pkno = 1; pkno <= 4; ++pkno)
        entry(1, pkno, QString("品%1").arg(pkno),
              {{ts::tsmmg.listprice, 10 * pkno}, {ts::tsmmg.line_no, pkno}});
    // Entries 1 and 4 have goods behind them, whose prices 99 and 77 win over the list prices 10
    // and 40. Entries 2 and 3 have none and keep their own 20 and 30.
    goods("G1", 99);
    goods("G4", 77);
    ButtonArray page(3);
    page.show(*local,
              {{&ts::tsmmg, {is(ts::tsmmg.kpkno, 1)}, {Order(ts::tsmmg.line_no)}}, &ts::tsmmg.goodname2, {}});
    EXPECT_EQ(entryPrice(*local, (*page.rows())[0]), 99);
    EXPECT_EQ(entryPrice(*local, (*page.rows())[1]), 20);
    page.next(*local);
    EXPECT_EQ(entryPrice(*local, (*page.rows())[0]), 30);
    EXPECT_EQ(entryPrice(*local, (*page.rows())[1]), 77); // the goods' price after a page turn too
}

TEST_F(TouchTest, RowsStyleTheirButtonsUnlessTheSettingsSayOtherwise)
{
    const Row menu =
        add(ts::tsmenu,
            {{ts::tsmenu.tsmno, "M1"}, {ts::tsmenu.tsmcolor, 255}, {ts::tsmenu.tsmfont, "標楷體,18,"}});
    const StyleColumns columns{&ts::tsmenu.tsmcolor, &ts::tsmenu.tsmfont, &ts::tsmenu.tsmbcolor};
    const StyleDefaults defaults{777, "Arial,12,"};
    for (const FlagUnless on : {option::touchRowFores, option::touchRowFonts, option::touchRowBacks})
        settings.set(on, true);
    ButtonStyle style = styleOf(menu, columns, defaults, settings);
    EXPECT_EQ(style.fore, 255);
    // The row sets no background, so the default applies even though rows may style their backs.
    EXPECT_EQ(style.back, 777);
    EXPECT_EQ(style.font->name, "標楷體");
    EXPECT_EQ(style.font->size, 18);
    settings.set(option::touchRowFores, false);
    style = styleOf(menu, columns, defaults, settings);
    // Switching off the row's text colour gives 0, and the font falls back to the default as well
    // although touchRowFonts is still on.
    EXPECT_EQ(style.fore, 0);
    EXPECT_EQ(style.font->name, "Arial");

    // A font text needs a name followed by a comma; the size may be missing, and then the font is
    // returned without one.
    EXPECT_FALSE(fontOf("Arial"));
    EXPECT_FALSE(fontOf(",12,"));
    EXPECT_FALSE(fontOf("Arial,")->size);
    EXPECT_EQ(priceCaption(120, settings, 2), "NT$120.00");
    // A price of zero gets no caption at all, not a zero amount.
    EXPECT_EQ(priceCaption(0, settings, 2), "");
    settings.set(option::ownCurrencyCaption, true);
    settings.set(option::currencyCaption, "USD");
    EXPECT_EQ(priceCaption(120, settings, 0), "USD$120");
}

class ScriptedScale : public Scale {
public:
    std::deque<ScaleAnswer> answers;
    ScaleAnswer read(int) override
    {
        // Once the script has run out, the scale keeps answering zero, so a test cannot read past
        // its end.
        ScaleAnswer next = answers.empty() ? ScaleAnswer(Decimal()) : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return next;
    }
};

TEST(Scale, ReadingsAreTriedUntilOneIsNotZeroAndComeInThreeForms)
{
    ScriptedScale scale;
    scale.answers = {Decimal(), QString("1.25,2.0.0")};
    // The zero is passed over, and of the text only the part before the first comma counts, giving
    // 1.25.
    EXPECT_EQ(weigh(scale, 1, 3), Decimal::fromScaled(125, 2));
    scale.answers = {Decimal(), Decimal(), Grams{500}};
    // Two tries are spent on the two zeros, so the 500 grams behind them are not reached.
    EXPECT_EQ(weigh(scale, 1, 2), std::nullopt);
    scale.answers = {Grams{500}};
    // A count of 0 still takes a reading.
    EXPECT_EQ(weigh(scale, 1, 0), 500);

    RecordingPort port;
    port.toRead = "ST,GS,+001.350kg\r\n";
    SerialScale wired(port, 3);
    // The status words in front and the unit behind are dropped, leaving 1.350.
    EXPECT_EQ(weightOf(wired.read(1)), Decimal::fromScaled(1350, 3));
    EXPECT_EQ(port.opened.value(0), 3);
}

} // namespace
} // namespace workshop::touch
