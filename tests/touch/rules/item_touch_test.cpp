/*
 * Exercises touchItem on a small menu. The fixture stores a set meal and a drink; a test adds
 * settings, prices or promotions, touches an item and reads the outcome from the sale in host.
 * Lines are compared as text, so number, name, price, key, group and kind are checked together.
 * The last test runs on the plain TouchTest, because this fixture takes the source off the server.
 */
#include "touch/rules/item_touch.h"
#include "touch/rules/touch_options.h"
#include "touch_test.h"

namespace workshop::touch {
namespace {

using testing::ElementsAre;

class SilentScale : public Scale {
public:
    int readings = 0;
    // The comma counts the call first and then answers with a default Decimal, which the touch
    // reports as a weight of 0.
    ScaleAnswer read(int) override { return ++readings, Decimal(); }
};

struct ItemTouchTest : TouchTest {
    ItemTouchTest()
    {
        source.onServer = false;
        add(ts::tsmenu, {{ts::tsmenu.tsmno, "D"}, {ts::tsmenu.tsmname, "便當"}});
        // Of the two items only this one has tststg rows, tied to it by tsmno and pkno 1. Their
        // saleprice is 10 but their sale lines are expected at 0, so a component charged on top of
        // the meal would show.
        item(1, "雞排飯", 90, {{ts::tsmenui.goodtype, 2}});
        for (const char* part : {"白飯", "青菜", "湯"})
            add(ts::tststg, {{ts::tststg.tsmno, "D"},
                             {ts::tststg.pkno, 1},
                             {ts::tststg.goodname, part},
                             {ts::tststg.saleprice, 10}});
        item(2, "可樂", 25);
    }
    void item(int pkno, const QString& name, int price, const std::vector<Assignment>& more = {})
    {
        std::vector<Assignment> values{{ts::tsmenui.tsmno, "D"},
                                       {ts::tsmenui.pkno, pkno},
                                       {ts::tsmenui.goodname, name},
                                       {ts::tsmenui.saleprice, price}};
        values.insert(values.end(), more.begin(), more.end());
        add(ts::tsmenui, values);
    }
    // Gives one text per sale line. An empty okind leaves two spaces before the menu name, as in
    // "g1  便當".
    QStringList lines() const
    {
        QStringList texts;
        for (const SaleLine& line : host.theSale.lines)
            texts << QString("%1 %2 %3 k%4 g%5 %6 %7")
                         .arg(line.line_no.toString(), line.goodname2, line.saleprice.toString())
                         .arg(line.pkno)
                         .arg(line.bpkno)
                         .arg(line.okind, line.mkdname)
                         .trimmed();
        return texts;
    }
};

TEST_F(ItemTouchTest, ASetMealItemBringsItsFixedComponentsUnderItsGroup)
{
    ASSERT_TRUE(touchItem(context, {"D", 1, "雞排飯", 90}));
    EXPECT_THAT(lines(), ElementsAre("1 雞排飯 90 k1 g1  便當", "2 -白飯 0 k2 g1 附 便當",
                                     "3 -青菜 0 k3 g1 附 便當", "4 -湯 0 k4 g1 附 便當"));
    // Four lines but a single group, and the components do not raise the shown quantity.
    EXPECT_EQ(host.theSale.header.imaxno, 4);
    EXPECT_EQ(host.theSale.header.bmaxno, 1);
    EXPECT_EQ(host.shown.quantity, 1);
}

TEST_F(ItemTouchTest, APairingDiscountFollowsThePairedLineByATenth)
{
    settings.set(option::itemPairing, true);
    settings.set(option::pairingDiscountShowsAmount, true);
    // Date, time and 內用 all fit the promotion below: 1 May lies within its dates, 12:00 between
    // 11:00 and 14:00, and forhere is set.
    host.theSale.header = {0, 0, 5, {}, Date(2024, 5, 1), "12:00", "內用"};
    add(ts::promo, {{ts::promo.promono, "P1"},
                    {ts::promo.tsmno, "D"},
                    {ts::promo.pkno, 2},
                    {ts::promo.promtype, 2},
                    {ts::promo.forhere, 1},
                    {ts::promo.pbdate, Date(2024, 1, 1)},
                    {ts::promo.pedate, Date(2024, 12, 31)},
                    {ts::promo.pbtime, "11:00"},
                    {ts::promo.petime, "14:00"},
                    {ts::promo.mtsmno, "D"},
                    {ts::promo.mpkno, 1},
                    {ts::promo.mdis, 15}});
    host.pairing = "P1";
    ASSERT_TRUE(touchItem(context, {"D", 2, "可樂", 25}));
    // The touched drink comes first and the paired meal gets a group of its own, here without its
    // components. The discount is numbered 2.1, a tenth after the line it belongs to, and shares
    // group 2.
    EXPECT_THAT(lines(), ElementsAre("1 可樂 25 k1 g1  便當", "2 雞排飯 90 k2 g2  便當",
                                     "2.1 搭配促銷單品折讓(15.00元) -15 k3 g2 折 單折"));
    EXPECT_EQ(host.shown.discounts, -15);
    EXPECT_EQ(host.shown.quantity, 2);
    // Take-away sales do not take an eat-in promotion.
    host.theSale = {};
    host.theSale.header = {0, 0, 5, {}, Date(2024, 5, 1), "12:00", "外帶"};
    ASSERT_TRUE(touchItem(context, {"D", 2, "可樂", 25}));
    EXPECT_EQ(lines().size(), 1);
}

TEST_F(ItemTouchTest, AWeighedItemWithoutAWeightAddsNothingAndADatedOfferWins)
{
    item(3, "滷味", 100, {{ts::tsmenui.weightmk, 1}});
    // The offer starts and ends on the same day, so both dates must count as inside it.
    item(4, "特餐", 120,
         {{ts::tsmenui.probdate, Date(2024, 5, 1)},
          {ts::tsmenui.proedate, Date(2024, 5, 1)},
          {ts::tsmenui.proprice, 99}});
    settings.set(option::touchScaleOn, true);
    settings.set(option::touchScaleHere, true);
    settings.set(option::touchScaleTries, 3);
    SilentScale scale;
    host.theScale = &scale;
    // The touch returns true even after three zero readings. The line number it took stays used,
    // so imaxno is 1 although the sale has no line.
    EXPECT_TRUE(touchItem(context, {"D", 3, "滷味", 100}));
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("讀取重量為0,請重試!"));
    EXPECT_EQ(scale.readings, 3);
    EXPECT_TRUE(host.theSale.lines.empty());
    EXPECT_EQ(host.theSale.header.imaxno, 1);
    ASSERT_TRUE(touchItem(context, {"D", 4, "特餐", 120}));
    EXPECT_EQ(host.theSale.lines[0].saleprice, 99);
}

TEST_F(TouchTest, OnTheServerTheMemberPriceHoldsEvenWithoutACustomer)
{
    add(ts::tsmenui, {{ts::tsmenui.tsmno, "D"},
                      {ts::tsmenui.pkno, 2},
                      {ts::tsmenui.goodname, "可樂"},
                      {ts::tsmenui.saleprice, 25},
                      {ts::tsmenui.mebprice, 20}});
    settings.set(option::itemCustomerPrice, option::ItemCustomerPrice::MemberPrice);
    ASSERT_TRUE(touchItem(context, {"D", 2, "可樂", 25}));
    EXPECT_EQ(host.theSale.lines[0].saleprice, 20);
    EXPECT_EQ(itemsOf("D", true, {}).rows.order.size(), 1u); // the server lists items by name alone
    EXPECT_EQ(itemsOf("D", true, indexedMenusProgram).rows.order.size(), 2u);
}

} // namespace
} // namespace workshop::touch
