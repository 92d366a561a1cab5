/*
 * Checks how the promotion tables change the price of touched goods, refuse them or bring add-ons
 * along. Each test switches on the checks it needs through settings, stores promotion rows for
 * goods of menu M1 and touches the goods; the result is read from the messages, the sale lines and
 * the offers recorded by host. Goods touched one after another build up a single order, so earlier
 * touches count towards quantities and amounts until a test resets the sale.
 */
#include "touch/rules/touch_options.h"
#include "touch_test.h"

namespace workshop::touch {
namespace {

/// On Wednesday 1 May 2024, at 09:30.
struct PromotionTest : TouchTest {
    PromotionTest()
    {
        entry(1, 3, "蛋糕", {{ts::tsmmg.listprice, 100}});
        entry(1, 5, "咖啡", {{ts::tsmmg.listprice, 60}, {ts::tsmmg.goodno, "COFFEE"}});
        entry(1, 6, "果汁", {{ts::tsmmg.listprice, 50}});
        // The coffee is the one entry tied to a goods record; the 20 given here comes back as the
        // cost of its add-on line.
        goods("COFFEE", 60, 20);
    }
    // Stores a row that is valid at the test's clock unless told otherwise: April and May 2024,
    // from 9 to 18 hours, for the cake in slot 3.
    Row promotion(const ts::Promotion& table, const std::vector<Assignment>& more, int pkno = 3)
    {
        std::vector<Assignment> values{{table.tsmno, "M1"},
                                       {table.gpkno, pkno},
                                       {table.begdate, Date(2024, 4, 1)},
                                       {table.enddate, Date(2024, 5, 31)},
                                       {table.beghour, 9},
                                       {table.endhour, 18}};
        // The test's own values go last so that they replace a default of the same column, as the
        // 11 to 14 hour window and the 2020 dates below rely on.
        values.insert(values.end(), more.begin(), more.end());
        return add(table, values);
    }
    // Returns the messages the touch raised, joined by a bar; an empty text means that nothing was
    // refused or asked.
    QString touch(int pkno = 3)
    {
        touchGoods(context, button(1, pkno));
        return prompter.takeMessages().join("|");
    }
};

TEST_F(PromotionTest, PercentagesCompoundAndAFixedPriceOverridesThem)
{
    settings.set(option::promotionTimedSale, true);
    settings.set(option::promotionAmount, true);
    promotion(ts::promotion3, {{ts::promotion3.promdis, 90}});
    promotion(ts::promotion4,
              {{ts::promotion4.promdis, 80}, {ts::promotion4.dstype, 2}, {ts::promotion4.setamo, 90}});
    EXPECT_EQ(touch(), "");
    EXPECT_EQ(host.theSale.lines[0].saleprice, 90); // the rest of the order is 0: no threshold
    EXPECT_EQ(touch(), "");
    // On the second touch the rest of the order is 90, which just reaches setamo, so both
    // percentages apply: 100 × 90% × 80% = 72.
    EXPECT_EQ(host.theSale.lines[1].saleprice, 72);
    EXPECT_EQ(host.theSale.lines[1].okind, kind::promotion);
}

TEST_F(PromotionTest, ATimeLimitedSaleRefusesTheGoodsOutsideItsWindowAndSkipsTheOtherChecks)
{
    settings.set(option::promotionTimedSale, true);
    settings.set(option::promotionQuantity, true);
    // At 09:30 the goods are outside this window. The quantity row that follows needs only one
    // piece, so an offer would appear if the refusal did not end the checks.
    promotion(ts::promotion3, {{ts::promotion3.beghour, 11}, {ts::promotion3.endhour, 14}});
    promotion(ts::promotion2, {{ts::promotion2.tradeqty, 1}, {ts::promotion2.tradeqty2, 1}});
    EXPECT_EQ(touch(), "此商品為限時銷售");
    EXPECT_TRUE(host.theSale.lines.empty());
    EXPECT_TRUE(host.offers.empty());
    platform.clock.setTime(QTime(12, 0));
    EXPECT_EQ(touch(), "");
    EXPECT_EQ(host.theSale.lines.size(), 1u);
}

TEST_F(PromotionTest, ATimedPromotionRefusalStopsTheLaterChecksSoNoAddOnStaysWithoutItsGoods)
{
    settings.set(option::promotionTimed, true);
    settings.set(option::promotionCombination, true);
    // The row does not fit a Wednesday, and day10 turns that into a refusal. Rows without day10
    // only leave the list price standing, as the cases of the next test show.
    promotion(ts::promotion1, {{ts::promotion1.day2, 1}, {ts::promotion1.day10, 1}}); // Tuesdays only
    promotion(ts::promotion5, {{ts::promotion5.promno, "P1"},
                               {ts::promotion5.tradeqty, 1},
                               {ts::promotion5.tsmno2, "M1"},
                               {ts::promotion5.gpkno2, 5},
                               {ts::promotion5.promprice, 30}});
    // Accepts the partner as soon as the combination check asks. If that check ran after the
    // refusal, the coffee would be left in the order without the cake.
    host.combination = [](std::vector<CombinationChoice>& choices) { choices[0].chosen = true; };
    EXPECT_EQ(touch(), "此商品為限時促銷");
    EXPECT_TRUE(host.theSale.lines.empty());
}

TEST_F(PromotionTest, DaysAndHolidaysDecideWhetherARowIsValid)
{
    settings.set(option::promotionTimed, true);
    struct Case {
        std::vector<Assignment> days;
        bool holiday;
        Decimal price;
    };
    // A price of 50 means that the row applied, 100 that the list price stayed. In the last case
    // the Wednesday flag fits, but 1 May is a holiday and day8 refuses it, so the refusal
    // outweighs the weekday.
    const std::vector<Case> cases{
        {{}, false, 50},                                                   // no flag: every day
        {{{ts::promotion1.day3, 1}}, false, 50},                           // Wednesday
        {{{ts::promotion1.day8, 1}}, false, 100},                          // only "not on holidays": never
        {{{ts::promotion1.day9, 1}}, true, 50},                            // holidays are valid
        {{{ts::promotion1.day8, 1}, {ts::promotion1.day9, 1}}, true, 100}, // but not when also refused
        {{{ts::promotion1.day3, 1}, {ts::promotion1.day8, 1}}, true, 100},
    };
    for (const Case& c : cases) {
        // Rows of the previous case must go first, or an earlier promotion or holiday would decide
        // this one too.
        Transaction tx(store);
        tx.removeWhere(ts::promotion1, {});
        tx.removeWhere(ts::holitem, {});
        tx.commit();
        std::vector<Assignment> values = c.days;
        values.push_back({ts::promotion1.promprice, 50});
        promotion(ts::promotion1, values);
        if (c.holiday)
            add(ts::holitem, {{ts::holitem.holdate, Date(2024, 5, 1)}});
        host.theSale = {};
        touch();
        // Prints the index of the failing case; this works because c is a reference into the
        // vector, not a copy.
        EXPECT_EQ(host.theSale.lines.at(0).saleprice, c.price) << &c - cases.data();
    }
}

TEST_F(PromotionTest, AQuantityPromotionOffersItsAddOnOnceEnoughIsOrderedAndUsesTheOrdersUp)
{
    settings.set(option::promotionQuantity, true);
    promotion(ts::promotion2, {{ts::promotion2.tradeqty, 2},
                               {ts::promotion2.tradeqty2, 1},
                               {ts::promotion2.tsmno2, "M1"},
                               {ts::promotion2.gpkno2, 5},
                               {ts::promotion2.promdis, 50}});
    host.addOns.push_back({1, true});
    // One cake is below the tradeqty of 2, so no offer is made yet.
    EXPECT_EQ(touch(), "");
    EXPECT_TRUE(host.offers.empty());
    EXPECT_EQ(touch(), "");
    ASSERT_EQ(host.offers.size(), 1u);
    EXPECT_EQ(host.offers[0].counted, 2);
    EXPECT_EQ(host.offers[0].maxqty, 1); // whole runs of 2 in 2, one offered for each
    ASSERT_EQ(host.theSale.lines.size(), 3u);
    const SaleLine& addOn = host.theSale.lines[2];
    EXPECT_EQ(addOn.goodname2, "咖啡");
    // Half of the coffee's list price: 60 × 50% = 30.
    EXPECT_EQ(addOn.saleprice, 30);
    EXPECT_EQ(addOn.cost, 20);
    EXPECT_EQ(addOn.okind, kind::promotion);
    EXPECT_EQ(addOn.line_no, 3);
    EXPECT_EQ(host.theSale.header.bmaxno, 3);
    // The mark on a counted line that keeps it out of later runs. The third cake is thus a run of
    // one, and no second offer follows.
    EXPECT_EQ(host.theSale.lines[0].gnote15, "Y");
    // The lines used up count no more: the next offer needs a fresh run.
    EXPECT_EQ(touch(), "");
    EXPECT_EQ(host.offers.size(), 1u);
}

TEST_F(PromotionTest, TheAmountThresholdComparesTheOrderWithoutTheTouchedGoods)
{
    settings.set(option::promotionAmount, true);
    promotion(ts::promotion4,
              {{ts::promotion4.promprice, 40}, {ts::promotion4.dstype, 2}, {ts::promotion4.setamo, 100}}, 6);
    // The cake puts 100 into the order, which reaches setamo, so the juice costs 40 instead of 50.
    EXPECT_EQ(touch(3), "");
    EXPECT_EQ(touch(6), "");
    EXPECT_EQ(host.theSale.lines[1].saleprice, 40);
    host.theSale = {};
    // One short of the threshold: 99 does not reach 100, though 99 and the juice's own 50 together
    // would.
    entry(1, 7, "小點", {{ts::tsmmg.listprice, 99}});
    touch(7);
    touch(6);
    EXPECT_EQ(host.theSale.lines[1].saleprice, 50);
}

TEST_F(PromotionTest, ACombinationOffersItsPartnersAtTheirPromotionPrices)
{
    settings.set(option::promotionCombination, true);
    promotion(ts::promotion5, {{ts::promotion5.promno, "P1"},
                               {ts::promotion5.line_no, 1},
                               {ts::promotion5.tradeqty, 1},
                               {ts::promotion5.tradeqty2, 2},
                               {ts::promotion5.tsmno2, "M1"},
                               {ts::promotion5.gpkno2, 5},
                               {ts::promotion5.promdis, 50}});
    promotion(ts::promotion5, {{ts::promotion5.promno, "P1"},
                               {ts::promotion5.line_no, 2},
                               {ts::promotion5.tradeqty, 1},
                               {ts::promotion5.tradeqty2, 1},
                               {ts::promotion5.tsmno2, "M1"},
                               {ts::promotion5.gpkno2, 6},
                               {ts::promotion5.promprice, 20},
                               {ts::promotion5.begdate, Date(2020, 1, 1)},
                               {ts::promotion5.enddate, Date(2020, 1, 1)}});
    std::vector<CombinationChoice> offered;
    host.combination = [&](std::vector<CombinationChoice>& choices) {
        // Copied before the choice is made, so the later checks see the rows as they were offered.
        offered = choices;
        choices[1].chosen = true;
    };
    EXPECT_EQ(touch(), "");
    ASSERT_EQ(offered.size(), 2u); // every row of the combination, whatever its dates
    // The percentage row is offered as a finished price, 60 × 50% = 30, while the second row
    // brings its fixed 20.
    EXPECT_EQ(offered[0].promprice, 30);
    EXPECT_EQ(offered[0].selqty, 2);
    ASSERT_EQ(host.theSale.lines.size(), 2u);
    EXPECT_EQ(host.theSale.lines[1].goodname2, "果汁");
    EXPECT_EQ(host.theSale.lines[1].saleprice, 20);
    // The partner's line carries no used-up mark, unlike goods counted for a quantity promotion.
    EXPECT_TRUE(host.theSale.lines[1].gnote15.isEmpty());
}

} // namespace
} // namespace workshop::touch
