/*
 * Follows a goods touch from the button to the sale: touchGoods() finds the menu entry, asks the
 * host for sizes or meal items where needed, prices the line, adds it to host.theSale and passes
 * the totals to the host and the customer display. The dialogs' answers must be queued in
 * host.sizes and host.meals before the touch that asks for them. The sale carries over from touch
 * to touch within a test, so later totals include the earlier lines.
 */
#include "touch/rules/touch_options.h"
#include "touch_test.h"

namespace workshop::touch {
namespace {

using testing::ElementsAre;

// Puts each sale line into one text: k is its own key and g the key of its group. The last part,
// okind, can be empty, which is why the end is trimmed.
QStringList linesOf(const Sale& sale)
{
    QStringList lines;
    for (const SaleLine& line : sale.lines)
        lines << QString("%1 %2 %3x%4 k%5 g%6 %7")
                     .arg(line.line_no.toString(), line.goodname2, line.tradeqty.toString(),
                          line.saleprice.toString(2))
                     .arg(line.pkno)
                     .arg(line.bpkno)
                     .arg(line.okind)
                     .trimmed();
    return lines;
}

TEST_F(TouchTest, ASetMealAddsItsChosenItemsAfterTheMainLineUnderOneGroup)
{
    setMeal();
    goods("G2", 100);
    host.theSale.header.imaxno = 7; // keys given out earlier are never given again
    // The drink's five quantity characters are blank, which counts as one.
    host.meals.push_back(
        {"," + choiceKey("MAIN", 2) + "    1," + choiceKey("DRINK", 1) + "     ", "排骨(+10),紅茶", 10});

    EXPECT_TRUE(touchGoods(context, button(1, 2)));
    // Keys go on from 7, so the lines get 8, 9 and 10. The pork's surcharge of 10 is charged on
    // the main line, 120 + 10, and both components stand at 0.
    EXPECT_THAT(linesOf(host.theSale),
                ElementsAre("1 套餐A 1x130.00 k8 g1", "2 -排骨 1x0.00 k9 g1 附", "3 -紅茶 1x0.00 k10 g1 附"));
    EXPECT_EQ(host.theSale.lines[0].pgrem, "排骨(+10),紅茶");
    EXPECT_EQ(host.theSale.lines[1].pmemo, choiceKey("MAIN", 2));
    EXPECT_EQ(host.shown.quantity, 1); // components are not counted
    EXPECT_EQ(host.shown.amount, 130);
    // The line count takes in the components, unlike the quantity above.
    EXPECT_EQ(host.shown.lines, 3);

    // An empty choice adds nothing; an empty sale then holds one cancelled blank line.
    host.theSale = {};
    host.meals.push_back({});
    EXPECT_FALSE(touchGoods(context, button(1, 2)));
    EXPECT_THAT(linesOf(host.theSale), ElementsAre("0  0x0.00 k0 g0 刪"));
}

TEST_F(TouchTest, SizeAndFlavoursPriceTheLineAndTheCustomerDiscountChangesOnlyTheChargedPrice)
{
    // The tea has sizes and flavours and so asks for a choice; the cake has neither and is sold
    // without a dialog.
    entry(1, 1, "紅茶", {{ts::tsmmg.sizeqty, 2}, {ts::tsmmg.tstqty, 2}, {ts::tsmmg.cost, 8}});
    entry(1, 3, "蛋糕", {{ts::tsmmg.notdis, 1}});
    goods("G1", 30, 12);
    goods("G3", 100);
    add(st::ctm, {{st::ctm.ctmno, "C1"}, {st::ctm.discrate, 90}});
    settings.set(option::touchCustomerDiscount, true);
    // With this setting an entry's notdis mark is respected; the cake relies on it to keep its
    // full price.
    settings.set(option::touchEntryNoDiscount, true);
    host.theBoxes.customer = "C1";

    host.sizes.push_back({true, 40, 5, 0, "         2", "大杯", ",少冰      ,半糖      ", "少冰,半糖(+5)"});
    ASSERT_TRUE(touchGoods(context, button(1, 1)));
    const SaleLine& tea = host.theSale.lines[0];
    // saleprice2 is the price of the size alone, before flavours and discount. The charged price
    // is (40 + 5) × 90% = 40.50.
    EXPECT_EQ(tea.saleprice2, 40);
    EXPECT_EQ(tea.saleprice, Decimal(45).percent(90).rounded(2));
    EXPECT_EQ(tea.rem, "大杯/少冰,半糖(+5)");
    EXPECT_EQ(tea.cost, 8); // the menu's cost wins over the goods'

    ASSERT_TRUE(touchGoods(context, button(1, 3)));
    EXPECT_EQ(host.theSale.lines[1].saleprice, 100); // no discount on this entry
    EXPECT_EQ(host.theSale.lines[1].line_no, 2);

    // A confirmed dialog with nothing chosen sells at the list price; an unconfirmed one sells nothing.
    host.sizes.push_back({true});
    ASSERT_TRUE(touchGoods(context, button(1, 1)));
    EXPECT_EQ(host.theSale.lines[2].saleprice2, 30);
    // The answer carries a price of 40, but without the confirmation it counts for nothing.
    host.sizes.push_back({false, 40});
    EXPECT_FALSE(touchGoods(context, button(1, 1)));
    EXPECT_EQ(host.theSale.lines.size(), 3u);
}

TEST_F(TouchTest, AStoppedEntryOrABlankButtonAddsNothing)
{
    entry(1, 4, "停售品", {{ts::tsmmg.stopmark, 1}});
    EXPECT_FALSE(touchGoods(context, button(1, 4)));
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("此商品已停售"));
    // A blank button is not a failure: the touch succeeds, with no message and no line.
    EXPECT_TRUE(touchGoods(context, GoodsButton{}));
    EXPECT_TRUE(host.theSale.lines.empty());
}

TEST_F(TouchTest, TaxIsFivePerCentOrTheSalesOwnRateForAThreePartInvoiceAndOtherwiseAsTyped)
{
    entry(1, 3, "蛋糕", {{ts::tsmmg.listprice, 210}});
    host.theSale.header.taxrate = 10;
    host.theBoxes = {{}, "三聯", 7};
    ASSERT_TRUE(touchGoods(context, button(1, 3)));
    // 5% of 210 is used although the header says 10, because the sale's own rate counts only once
    // touchSaleTaxRate is on.
    EXPECT_EQ(host.shown.tax, 11); // 10.5 rounds away from zero
    EXPECT_EQ(host.shown.total(), 221);
    settings.set(option::touchSaleTaxRate, true);
    ASSERT_TRUE(touchGoods(context, button(1, 3)));
    // Two lines now make 420, and 10% of that is 42.
    EXPECT_EQ(host.shown.tax, 42);
    host.theBoxes.invoiceKind = "二聯";
    ASSERT_TRUE(touchGoods(context, button(1, 3)));
    // For a two-part invoice the tax is not worked out; the 7 typed in the box is taken, whatever
    // the lines add up to.
    EXPECT_EQ(host.shown.tax, 7);
}

TEST_F(TouchTest, AServerThatFailsHalfWayLeavesTheSaleAsItWas)
{
    setMeal();
    // Timed promotions cause the extra query that is made to fail further down.
    settings.set(option::promotionTimed, true);
    host.meals.push_back({"," + choiceKey("MAIN", 1) + "    1", "雞腿", 0});
    host.meals.push_back({"," + choiceKey("MAIN", 1) + "    1", "雞腿", 0});
    ASSERT_TRUE(touchGoods(context, button(1, 2)));
    const Sale before = host.theSale;

    // The count starts afresh, so that failAt refers to the second touch alone. The 5 depends on
    // how many queries touchGoods() makes and in what order; if these change, it has to be chosen
    // again.
    source.requests = 0;
    source.failAt = 5; // the promotion's query, after the main line has been added
    EXPECT_FALSE(touchGoods(context, button(1, 2)));
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("無法建立通道,請重新進入系統"));
    EXPECT_EQ(linesOf(host.theSale), linesOf(before));
    // The key counter goes back together with the lines, so the failed touch uses up no keys.
    EXPECT_EQ(host.theSale.header.imaxno, before.header.imaxno);
}

TEST_F(TouchTest, ThePoleDisplayShowsEachLineAndTheSecondScreenKeepsTheItems)
{
    entry(1, 3, "Cake", {{ts::tsmmg.listprice, 50}});
    settings.set(option::touchDisplay, option::TouchDisplay::Pole);
    ASSERT_TRUE(touchGoods(context, button(1, 3)));
    // The literal is split after \x0c because the C and a of "Cake" are hex digits and would be
    // read as part of the escape. The label is then swapped for its Big5 bytes, the encoding the
    // display is sent.
    EXPECT_EQ(pole.written.value(0), QByteArray("\x0c"
                                                "Cake            X    1      50"
                                                "小計:"
                                                "                       50")
                                         .replace("小計:", big5::encode(QString("小計:"))));

    settings.set(option::touchDisplay, option::TouchDisplay::SecondScreen);
    settings.set(option::secondScreenItems, true);
    ASSERT_TRUE(touchGoods(context, button(1, 3)));
    const dbf::Table items = dbf::Table::read(display.secondScreen().itemsPath());
    // The first cake was sold while the pole display was chosen, so the items table holds only the
    // second line, with key 2.
    ASSERT_EQ(items.count(), 1);
    EXPECT_EQ(items.number(0, "pkno"), 2);
    EXPECT_EQ(items.text(0, "goodname2"), "Cake");
    const dbf::Table summary = dbf::Table::read(display.secondScreen().summaryPath());
    EXPECT_EQ(summary.text(0, "scr_line2"), "1 X 50.00=50");
    // The summary covers the whole sale, both cakes at 50, although the items table has just one
    // of them.
    EXPECT_EQ(summary.number(0, "Tamount"), 100);
    EXPECT_EQ(summary.number(0, "ItemCount"), 2);

    // A display that cannot be reached is skipped, and said once.
    settings.set(option::touchDisplay, option::TouchDisplay::Pole);
    pole.fails = true;
    ASSERT_TRUE(touchGoods(context, button(1, 3)));
    ASSERT_TRUE(touchGoods(context, button(1, 3)));
    // Both touches sold their goods, but the message came only once, so a broken display does not
    // hold up the selling.
    EXPECT_THAT(prompter.takeMessages(), ElementsAre(CustomerDisplay::unreachable.mid(1).trimmed()));
    EXPECT_EQ(host.theSale.lines.size(), 4u);
}

} // namespace
} // namespace workshop::touch
