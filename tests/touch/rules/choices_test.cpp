/*
 * Checks what ticking sizes, flavours and set-meal items does to prices, texts and stored codes.
 * Choices keeps the ticks for one goods button and works out the rest from them; touchGoods() puts
 * a finished choice into the sale, and touchFlavour() changes the flavours of a sale line
 * afterwards. touchWindowFlavour() does the ticking for a flavour set with limits. Touching
 * something already ticked unticks it, so the order and number of touches matter in every test.
 */
#include "touch/rules/choices.h"
#include "touch/rules/flavour_touch.h"
#include "touch_test.h"

namespace workshop::touch {
namespace {

using testing::ElementsAre;

struct ChoicesTest : TouchTest {
    ChoicesTest()
    {
        // Adds to the set meal's button two sizes, at 100 + 20 × pkno = 120 and 140, and a flavour
        // group in which all three items are marked as single choices.
        setMeal();
        for (int pkno : {1, 2})
            add(ts::tsmmgs, {{ts::tsmmgs.tsmno, "M1"},
                             {ts::tsmmgs.kpkno, 1},
                             {ts::tsmmgs.gpkno, 2},
                             {ts::tsmmgs.pkno, pkno},
                             {ts::tsmmgs.sizename, pkno == 1 ? "中" : "大"},
                             {ts::tsmmgs.listprice, 100 + 20 * pkno}});
        add(ts::tsmmgt, {{ts::tsmmgt.tsmno, "M1"},
                         {ts::tsmmgt.kpkno, 1},
                         {ts::tsmmgt.gpkno, 2},
                         {ts::tsmmgt.gtstno, "ICE"}});
        choice(ts::tststm, "ICE", 1, "少冰", {}, {{ts::tststm.oneflag, 1}});
        choice(ts::tststm, "ICE", 2, "去冰", Decimal::fromScaled(105, 1), {{ts::tststm.oneflag, 1}});
        choice(ts::tststm, "ICE", 3, "熱", {}, {{ts::tststm.oneflag, 1}});
    }
    // Constructed before the constructor's body adds its rows, so Choices has to read the tables
    // when touched and not when made.
    Choices choices{context, {"M1", 1, 2}};
};

TEST_F(ChoicesTest, OneSizeAtATimeAndUntickingTakesItsPriceAway)
{
    choices.touchSize(1);
    // The second size replaces the first, so its 140 is the price by itself and is not added to
    // the 120.
    choices.touchSize(2);
    EXPECT_EQ(choices.sizeText(), "大");
    EXPECT_EQ(choices.sizePrice(), 140);
    // The size code is right-aligned in ten characters; whoever reads it back depends on that
    // width.
    EXPECT_EQ(choices.sizeAndFlavours(true).sizeCodes, "         2");
    choices.touchSize(2);
    EXPECT_EQ(choices.sizeText(), "");
    EXPECT_EQ(choices.sizePrice(), 0);
}

TEST_F(ChoicesTest, ASingleChoiceGroupKeepsOneItemWhereverTheOthersWereTicked)
{
    EXPECT_TRUE(choices.touchFlavour("ICE", 1));
    EXPECT_TRUE(choices.touchFlavour("ICE", 2));
    EXPECT_FALSE(choices.isChosen("ICE", 1, false));
    // The text rounds the surcharge of 10.5 to 11, while the price below keeps the exact amount.
    EXPECT_EQ(choices.flavourText(), "去冰(+11)");
    EXPECT_EQ(choices.flavourPrice(), Decimal::fromScaled(105, 1));
    EXPECT_EQ(choices.sizeAndFlavours(true).flavourCodes, "," + choiceKey("ICE", 2));
}

TEST_F(ChoicesTest, AMaximumCountsTheWholeGroupAndEachItemPricesByItsOwnGroup)
{
    change({{ts::tststgi.maxflag, 1}}, ts::tststgi.gtstno == "MAIN");
    add(ts::tststgg, {{ts::tststgg.gtstno, "DRINK"}, {ts::tststgg.addmark, 1}});
    EXPECT_TRUE(choices.touchMealItem("MAIN", 2));
    // The limit of 1 is already used up by item 2, so this touch is refused with a message and the
    // earlier tick stays.
    EXPECT_FALSE(choices.touchMealItem("MAIN", 1));
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("最多只能選1項"));
    EXPECT_TRUE(choices.touchMealItem("DRINK", 2, [](const Decimal&) { return Decimal(3); }));
    change({{ts::tststgi.qtyflag, 1}}, ts::tststgi.gtstno == "DRINK");
    // The item was ticked before its group counted quantities. This touch unticks it, and the next
    // one ticks it again with the quantity 3 from the callback.
    EXPECT_TRUE(choices.touchMealItem("DRINK", 2));
    EXPECT_TRUE(choices.touchMealItem("DRINK", 2, [](const Decimal&) { return Decimal(3); }));
    // The main at 10 counts once; the drinks' group counts its price per unit.
    EXPECT_EQ(choices.mealText(), "排骨(+10),綠茶(+15)");
    // The main adds 10 once and the drink adds 5 × 3 = 15.
    EXPECT_EQ(choices.mealPrice(), 25);
    // Each entry is a comma, the item's key and the quantity right-aligned in five characters.
    EXPECT_EQ(choices.meal().choice, "," + choiceKey("MAIN", 2) + "    1," + choiceKey("DRINK", 2) + "    3");

    add(ts::tststgg, {{ts::tststgg.gtstno, "MAIN"}, {ts::tststgg.taddpri, 50}});
    EXPECT_TRUE(choices.touchMealItem("MAIN", 2));
    EXPECT_EQ(choices.mealPrice(), 50);
}

TEST_F(TouchTest, FlavourButtonsKeepTheOrderOfTouchingAndTheNamesInTheTablesOrder)
{
    for (const auto& [code, name, price] : {std::tuple{"A", "辣", -5}, {"B", "蔥", 5}, {"C", "蒜", 0}})
        add(ts::taste, {{ts::taste.tasteno, code}, {ts::taste.taname, name}, {ts::taste.taprice, price}});
    setMeal();
    // The meal dialog's answer has to be waiting before touchGoods() asks for it.
    host.meals.push_back({"," + choiceKey("MAIN", 2) + "    1", "排骨(+10)", 10});
    ASSERT_TRUE(touchGoods(context, button(1, 2)));
    std::vector<FlavourButton> page{{"A", "辣", -5}, {"B", "蔥", 5}, {"C", "蒜", 0}};
    host.theSale.current = 0;
    ASSERT_TRUE(touchFlavour(context, page, 1));
    ASSERT_TRUE(touchFlavour(context, page, 0));
    const SaleLine& meal = host.theSale.lines[0];
    // The codes, each padded to ten characters, stand in the order of touching, B before A, while
    // the names in rem follow the order of the page.
    EXPECT_EQ(meal.omemo, ",B         ,A         ");
    EXPECT_EQ(meal.rem, "辣,蔥");
    // The meal costs 130 with its main at +10; the flavours' +5 and -5 cancel out.
    EXPECT_EQ(meal.saleprice, 130);
    EXPECT_TRUE(page[0].selected && page[1].selected && !page[2].selected);
    EXPECT_EQ(surchargeText(-5, 2), "-5.00");
    EXPECT_EQ(surchargeText(5, 2), "+5.00");
    EXPECT_EQ(surchargeText(0, 2), "");

    // A flavour on a component adds to the item line's own flavours; the component keeps its price.
    page[0].selected = true;
    ASSERT_TRUE(touchFlavour(context, page, 0)); // the item line keeps 蔥 alone
    // Dropping A takes its -5 away, so 130 becomes 135.
    EXPECT_EQ(host.theSale.lines[0].saleprice, 135);
    host.theSale.current = 1;
    // The ticks belong to the page and not to the sale line. They are cleared on moving to the
    // component, or the touch on B would be taken as removing it.
    for (FlavourButton& button : page)
        button.selected = false;
    ASSERT_TRUE(touchFlavour(context, page, 1));
    EXPECT_EQ(host.theSale.lines[1].saleprice, 0);
    // The 10 is 5 for the item line's own B and 5 for the component's, which is why 135 becomes
    // 140 here and the component stays at 0.
    EXPECT_EQ(host.theSale.lines[0].oaddpri, 10);
    EXPECT_EQ(host.theSale.lines[0].saleprice, 140);
    // After a touch on a component the item line becomes current again, so the next touch goes to
    // that line.
    EXPECT_EQ(host.theSale.current, 0);
    // Dropping the item line's own flavour keeps the component's.
    page[1].selected = true;
    ASSERT_TRUE(touchFlavour(context, page, 1));
    // The line's own B goes and takes 5 with it; the other 5 in the price of 135 still comes from
    // the component.
    EXPECT_EQ(host.theSale.lines[0].omemo, "");
    EXPECT_EQ(host.theSale.lines[0].saleprice, 135);
}

TEST_F(TouchTest, AFlavourSetHoldsItsChoiceBetweenItsLimits)
{
    for (const char* code : {"A", "B", "C"})
        add(ts::taste, {{ts::taste.tasteno, code}, {ts::taste.taname, code}});
    add(ts::flavor, {{ts::flavor.fsetno, "S1"}, {ts::flavor.maxqty, 2}, {ts::flavor.minqty, 1}});
    FlavourWindow window{{}, {}, {}, "S1", {{"A"}, {"B"}, {"C"}}};
    EXPECT_TRUE(touchWindowFlavour(context, window, 0));
    // A is the only tick, and removing it would fall below the minimum of 1, so it stays. With B
    // there are two, and the third touch would pass the maximum of 2.
    EXPECT_FALSE(touchWindowFlavour(context, window, 0));
    EXPECT_TRUE(touchWindowFlavour(context, window, 1));
    EXPECT_FALSE(touchWindowFlavour(context, window, 2));
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("本調味組合最少複選1項,目前已選擇1項,請確認!",
                                                     "本調味組合最多複選2項,目前已選擇2項,請確認!"));
    EXPECT_EQ(window.prem, "A,B");
    window.pnowthno = "NONE"; // without a set there is no limit
    EXPECT_TRUE(touchWindowFlavour(context, window, 2));
}

} // namespace
} // namespace workshop::touch
