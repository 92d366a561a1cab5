/*
 * Runs single touches on the plain, server and local-or-server tiles and checks the lines, totals,
 * messages and display bytes they leave. TileTest stocks the goods, and a test turns switches on
 * by writing characters into TestParameters. Its touch then passes a tile profile and a code to
 * touchTile, which works on the sale, boxes and devices behind one TileContext. Sale, switches and
 * queued scale answers last for a whole test, so tests that try several cases empty the sale in
 * between. The weighed-item entry, the promotion window and the quantity bands are called
 * directly, without a tile.
 */
#include "schema/trade/sales.h"
#include "touch/rules/tile_tables.h"
#include "touch/rules/tile_touch.h"
#include "touch/rules/weighed_item.h"
#include "touch_test.h"

#include <map>

namespace workshop::touch {
namespace {

using testing::ElementsAre;

/// Parameter strings that a test sets position by position; everything else is blank.
class TestParameters : public TileParameters {
public:
    std::map<Sysmark, QString> strings;
    // Counts positions from 1 and can write several characters at once: "02" at 177 fills indexes
    // 176 and 177. The padding has to come first, since QString::replace ignores a start beyond
    // the end of the string.
    void set(Sysmark string, int position, const QString& text)
    {
        QString& value = strings[string];
        if (value.size() < position + text.size())
            value = value.leftJustified(position + text.size());
        value.replace(position - 1, text.size(), text);
    }
    // Takes as many characters as the place asks for, from the same 1-based position. A string
    // never set, or one that ends earlier, gives an empty value.
    QString at(const Place& place) const override
    {
        const auto found = strings.find(place.string);
        return found == strings.end() ? QString() : found->second.mid(place.position - 1, place.length);
    }
};

// Overrides just the two hooks and counts their calls. Whatever else a tile asks its host gets the
// answer TileHost gives by itself.
class RecordingTileHost : public TileHost {
public:
    int lineHooks = 0, closingHooks = 0;
    void lineHook() override { ++lineHooks; }
    void closingHook() override { ++closingHooks; }
};

/// A scale that gives the answers queued, then 0.
class QueuedScale : public Scale {
public:
    std::deque<ScaleAnswer> answers;
    // An answer is either a number or the scale's own text. Once the queue is empty the number 0
    // comes back, which a tile takes as no reading yet, so running out ends in the zero-weight
    // message and not in a wait.
    ScaleAnswer read(int) override
    {
        if (answers.empty())
            return Decimal();
        ScaleAnswer next = answers.front();
        answers.pop_front();
        return next;
    }
};

// Gives one line of text per sale line, with the line's amount after "=" and its key after k. An
// empty mark still leaves its blank, so a remark without a mark stands two blanks after the key,
// and three if the remark itself begins with one.
QStringList linesOf(const Sale& sale)
{
    QStringList lines;
    for (const SaleLine& line : sale.lines)
        lines << QString("%1 %2 %3x%4=%5 k%6 %7 %8")
                     .arg(line.line_no.toString(), line.goodno, line.tradeqty.toString(),
                          line.saleprice.toString(2), line.gamount.toString())
                     .arg(line.pkno)
                     .arg(line.okind, line.rem)
                     .trimmed();
    return lines;
}

// Connects the parameters, host, queued scale and request source to one TileContext. The context
// is declared after the parameters and the host, because members are set up in that order and it
// is built from them.
struct TileTest : TouchTest {
    TileTest()
    {
        product("A1", "咖啡", 100, {{st::goods.gbarcode, "471000"}, {st::goods.listprice1, 90}});
        product("B2", "紅茶", 40);
        host.theScale = &scale;
    }
    void product(const QString& goodno, const QString& name, int price,
                 const std::vector<Assignment>& more = {}, const std::vector<Assignment>& added = {})
    {
        std::vector<Assignment> values{
            {st::goods.goodno, goodno}, {st::goods.goodname, name}, {st::goods.listprice, price}};
        values.insert(values.end(), more.begin(), more.end());
        add(st::goods, values);
        // Goods without extra values get no goodsadd row at all. A1 and B2 are such goods, so most
        // tests also show that a tile sells goods whose row is missing there.
        if (!added.empty()) {
            std::vector<Assignment> extra{{ts::goodsadd.goodno, goodno}};
            extra.insert(extra.end(), added.begin(), added.end());
            add(ts::goodsadd, extra);
        }
    }
    // The class name must be one that tileProfile knows, as its result is dereferenced unchecked.
    // True does not mean that a line was added: an unknown code, a zero weight and a refused
    // promotion give it too.
    bool touch(const QString& className, const QString& code)
    {
        return touchTile(tiles, *tileProfile(className), code);
    }
    QString messages() { return prompter.takeMessages().join("|"); }

    TestParameters parameters;
    RecordingTileHost tileHost;
    QueuedScale scale;
    TileContext tiles{context, parameters, tileHost, &source};
};

TEST_F(TileTest, ThePlainTileSellsByCodeOrBarcodeAddsToItsLineAndTotalsWithTax)
{
    parameters.set(Sysmark::Nine, 393, "1"); // accumulation
    host.theBoxes.invoiceKind = "三聯";
    ASSERT_TRUE(touch("thobj", "A1"));
    ASSERT_TRUE(touch("thobj", "B2"));
    ASSERT_TRUE(touch("thobj", "471000")); // the barcode of A1
    EXPECT_THAT(linesOf(host.theSale), ElementsAre("1 A1 2x100.00=200 k1", "2 B2 1x40.00=40 k2"));
    EXPECT_EQ(host.shown.lines, 2);
    EXPECT_EQ(host.shown.quantity, 3);
    EXPECT_EQ(host.shown.amount, 240);
    EXPECT_EQ(host.shown.tax, 12);
    EXPECT_EQ(host.touchedName, "咖啡");
    EXPECT_EQ(host.theSale.current, 0);

    // An unknown code adds nothing and says so; a blank tile does nothing at all.
    EXPECT_TRUE(touch("thobj", "ZZ"));
    EXPECT_EQ(messages(), "無此貨品,請重新輸入");
    // A code of blanks gives false, where an unknown code gives true.
    EXPECT_FALSE(touch("thobj", "  "));
    EXPECT_EQ(host.theSale.lines.size(), 2u);
}

// Accumulation is on, yet a line that was cancelled, is a discount or came in as an add-on must
// keep its quantity, so the second touch opens a new one.
TEST_F(TileTest, NoTouchAddsToACancelledDiscountOrAddOnLine)
{
    parameters.set(Sysmark::Nine, 393, "1");
    // The promotion kind alone does not close a line, since a percentage promotion goes on taking
    // units under the same mark. The "Y" in gnote15 is what sets the add-on apart.
    for (const auto& [okind, note] :
         {std::pair{kind::cancelled, ""}, {kind::discount, ""}, {kind::promotion, "Y"}}) {
        host.theSale = {};
        ASSERT_TRUE(touch("thobj", "A1"));
        host.theSale.lines[0].okind = okind;
        host.theSale.lines[0].gnote15 = note;
        ASSERT_TRUE(touch("thobj", "A1"));
        EXPECT_EQ(host.theSale.lines.size(), 2u) << okind.toStdString();
        EXPECT_EQ(host.theSale.lines[0].tradeqty, 1);
    }
}

// Gives each rule a price of its own, so that the line shows which source was used: 100 from the
// list, 90 from level 1, 70 from the customer's price row, and 60 and 65 from earlier sales.
TEST_F(TileTest, PriceRulesFollowTheCustomersTerms)
{
    add(st::ctm, {{st::ctm.ctmno, "C1"}, {st::ctm.outside, 1}, {st::ctm.discrate, 80}});
    add(st::ctm, {{st::ctm.ctmno, "C7"}, {st::ctm.outside, 7}});
    add(ts::cgitem, {{ts::cgitem.goodno, "A1"}, {ts::cgitem.ctmno, "C1"}, {ts::cgitem.saleprice, 70}});
    add(st::opitem, {{st::opitem.goodno, "A1"},
                     {st::opitem.ctmno, "C1"},
                     {st::opitem.saleprice, 60},
                     {st::opitem.tradedate, Date(2024, 4, 2)}});
    add(st::opitem, {{st::opitem.goodno, "A1"},
                     {st::opitem.ctmno, "C1"},
                     {st::opitem.saleprice, 65},
                     {st::opitem.tradedate, Date(2024, 4, 20)}});
    parameters.set(Sysmark::Main, 274, "1");
    struct Case {
        QString tile, rule, customer;
        int price;
    };
    // Rule 3 takes C1's 80 % off the level price, 90 x 0.8 = 72. Rule 5 takes the price of the
    // latest sale, 65 from 20 April and not 60 from 2 April. Where a rule finds nothing for the
    // customer, as for C7 with rule 4, the list price of 100 stands.
    const Case cases[] = {
        {"thobj", "0", "C1", 100}, {"thobj", "1", "C1", 90},   {"thobj", "3", "C1", 72},
        {"thobj", "4", "C1", 70},  {"thobj", "5", "C1", 65},   {"thobj", "1", "C7", 100}, // no listprice7
        {"thobj", "4", "C7", 100}, {"thobjs", "1", "C7", 100}, {"thobjs", "3", "C1", 72},
    };
    for (const Case& c : cases) {
        host.theSale = {};
        host.theBoxes.customer = c.customer;
        // The plain tile and the server tile keep their rule in different places. Writing it to
        // both lets one table serve the two.
        parameters.set(Sysmark::Three, 133, c.rule);
        parameters.set(Sysmark::Four, 79, c.rule);
        ASSERT_TRUE(touch(c.tile, "A1"));
        EXPECT_EQ(host.theSale.lines[0].saleprice, c.price)
            << c.tile.toStdString() << " rule " << c.rule.toStdString() << " " << c.customer.toStdString();
    }
}

TEST_F(TileTest, AStopSaleHoldsForTheResolvedGoodsToo)
{
    // The stop runs from yesterday to today, and its last day still counts.
    add(ts::endsales, {{ts::endsales.goodno, "A1"},
                       {ts::endsales.besdate, installation.today.addDays(-1)},
                       {ts::endsales.eesdate, installation.today}});
    EXPECT_FALSE(touch("thobj", "A1"));
    // The touched barcode is not the number in the stop, so the check has to be made once more
    // after the goods are found.
    EXPECT_FALSE(touch("thobj", "471000"));
    EXPECT_TRUE(messages().startsWith("此商品目前於"));
    EXPECT_TRUE(host.theSale.lines.empty());
}

// Goods with the cobmk bring a line for each component, at price 0 and with the mark "附". The
// component's quantity is the product's times bomqty.
TEST_F(TileTest, AnAssemblyBringsItsComponentsAndTheyFollowTheQuantity)
{
    product("K1", "套組", 300, {}, {{ts::goodsadd.cobmk, 1}});
    product("P1", "零件", 10, {{st::goods.scost, 4}});
    add(ts::bom, {{ts::bom.prodno, "K1"}});
    add(ts::bitem,
        {{ts::bitem.prodno, "K1"}, {ts::bitem.line_no, 1}, {ts::bitem.goodno, "P1"}, {ts::bitem.bomqty, 2}});
    tiles.values.softverno = "001";
    parameters.set(Sysmark::Seven, 84, "1");
    parameters.set(Sysmark::Nine, 393, "1");
    ASSERT_TRUE(touch("thobj", "K1"));
    ASSERT_TRUE(touch("thobj", "K1"));
    // The second touch adds to K1 and has to raise the component along with it: 2 x 2 = 4. Both
    // keep the keys 1 and 2 they got at the first touch.
    EXPECT_THAT(linesOf(host.theSale), ElementsAre("1 K1 2x300.00=600 k1", "2 P1 4x0.00=0 k2 附"));
    EXPECT_EQ(host.theSale.lines[1].cost, 4);

    // The server tile explodes it whatever the switches say, and never adds to a line.
    host.theSale = {};
    // Takes away what the plain tile needed to bring the components. Accumulation is still on, so
    // the two K1 lines below show that the server tile ignores that as well.
    tiles.values.softverno.clear();
    ASSERT_TRUE(touch("thobjs", "K1"));
    ASSERT_TRUE(touch("thobjs", "K1"));
    EXPECT_THAT(linesOf(host.theSale), ElementsAre("1 K1 1x300.00=300 k1", "2 P1 2x0.00=0 k2 附",
                                                   "3 K1 1x300.00=300 k3", "4 P1 2x0.00=0 k4 附"));
}

// The promotion covers a single day from 9:00 to 9:30, so it holds just while the installation's
// clock stands inside that half hour.
TEST_F(TileTest, APercentagePromotionAppliesOnceAndARefusedTouchUndoesOnlyItself)
{
    parameters.set(Sysmark::Nine, 393, "1");
    parameters.set(Sysmark::Nine, 299, "1");
    add(ts::promotion1, {{ts::promotion1.goodno, "A1"},
                         {ts::promotion1.begdate, Date(2024, 5, 1)},
                         {ts::promotion1.enddate, Date(2024, 5, 1)},
                         {ts::promotion1.beghour, 9},
                         {ts::promotion1.endhour, 9},
                         {ts::promotion1.endmin, 30},
                         {ts::promotion1.promdis, 80}});
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(touch("thobj", "A1"));
    // Three units at 80 make 240. The reduction is taken once from the list price of 100; taking
    // it again at each touch would give 64 at the second.
    EXPECT_THAT(linesOf(host.theSale), ElementsAre("1 A1 3x80.00=240 k1 促"));

    // Valid on Mondays only, refused on other days: the touch takes back just its own unit.
    {
        Transaction tx(store);
        // 1 May 2024 is a Wednesday, so a promotion for Mondays that refuses other days now turns
        // the touch away. The line already holds 3 units from before, and these must keep their
        // price and mark.
        tx.update({{ts::promotion1.day1, 1}, {ts::promotion1.day10, 1}}, ts::promotion1.goodno == "A1");
        tx.commit();
    }
    ASSERT_TRUE(touch("thobj", "A1"));
    EXPECT_EQ(messages(), "此商品為限時促銷");
    EXPECT_THAT(linesOf(host.theSale), ElementsAre("1 A1 3x80.00=240 k1 促"));
}

// Two B2 earn one G9 at half price, 50 x 50 % = 25. Without accumulation each B2 has its own line,
// and the tile has to add them up to see whether the offer is due.
TEST_F(TileTest, BuyingEnoughOffersTheAddOnAndItsLinesAreNotCountedAgain)
{
    product("G9", "贈品", 50, {{st::goods.cost, 20}});
    parameters.set(Sysmark::Nine, 300, "1");
    add(ts::promotion2, {{ts::promotion2.goodno, "B2"},
                         {ts::promotion2.goodno2, "G9"},
                         {ts::promotion2.begdate, Date(2024, 5, 1)},
                         {ts::promotion2.enddate, Date(2024, 5, 1)},
                         {ts::promotion2.endhour, 23},
                         {ts::promotion2.tradeqty, 2},
                         {ts::promotion2.tradeqty2, 1},
                         {ts::promotion2.promdis, 50}});
    ASSERT_TRUE(touch("thobj", "B2"));
    EXPECT_TRUE(host.offers.empty()); // one is not enough
    // Queues one answer, which takes one piece. The second offer finds none left and therefore
    // adds no second G9.
    host.addOns.push_back({1, true});
    ASSERT_TRUE(touch("thobj", "B2"));
    ASSERT_TRUE(touch("thobj", "B2"));
    ASSERT_TRUE(touch("thobj", "B2"));
    // The offers come at the second and the fourth B2. At the third just one unused unit counts,
    // because the first two were spent on the add-on.
    ASSERT_EQ(host.offers.size(), 2u);
    EXPECT_EQ(host.offers[0].counted, 2);
    EXPECT_EQ(host.offers[0].maxqty, 1);
    EXPECT_EQ(host.offers[1].counted, 2); // the lines that earned the first add-on no longer count
    EXPECT_THAT(linesOf(host.theSale),
                ElementsAre("1 B2 1x40.00=40 k1", "2 B2 1x40.00=40 k2", "3 G9 1x25.00=25 k3 促",
                            "4 B2 1x40.00=40 k4", "5 B2 1x40.00=40 k5"));
    EXPECT_EQ(host.theSale.lines[2].cost, 20);
}

TEST_F(TileTest, WeighingTakesEachFormOfTheScalesAnswerLessTheTare)
{
    product("W1", "蝦", 200, {},
            {{ts::goodsadd.weightmk, 1}, {ts::goodsadd.wgw, Decimal::parse(u"0.2").value()}});
    parameters.set(Sysmark::Zero, 172, "10");
    settings.set(option::quantityDecimals, 3);
    struct Case {
        ScaleAnswer answer;
        QString line;
    };
    // The scale's text holds the weight before the comma and 斤, 兩 and the rest after it, divided
    // by points. The remark shows that second part as it was read, without taking off the tare,
    // and leaves out a 斤 of 0: "0.11.2" becomes "11兩2".
    const Case cases[] = {
        {Decimal::parse(u"1.5").value(), "1 W1 1.3x200.00=260 k1"},
        {QString("1.5,2.8.0"), "1 W1 1.3x200.00=260 k1   2斤8兩0"},
        {QString("0.7,0.11.2"), "1 W1 0.5x200.00=100 k1   11兩2"},
    };
    for (const Case& c : cases) {
        host.theSale = {};
        // The first answer is 0, so the tile has to read again, for which "02" at position 177
        // leaves room.
        scale.answers = {Decimal(), c.answer};
        parameters.set(Sysmark::Zero, 177, "02");
        ASSERT_TRUE(touch("thobj", "W1"));
        EXPECT_THAT(linesOf(host.theSale), ElementsAre(c.line));
    }
    // A reading at or below the tare sells nothing.
    for (QStringView reading : {u"0.2", u"0.1"}) {
        host.theSale = {};
        scale.answers = {ScaleAnswer(Decimal::parse(reading).value())};
        ASSERT_TRUE(touch("thobj", "W1"));
        EXPECT_EQ(messages(), "讀取重量為0,請重試!");
        EXPECT_TRUE(host.theSale.lines.empty());
    }
}

TEST_F(TileTest, TheServerTileWritesANewLineEachTouchAndAFailedServerLeavesTheSale)
{
    parameters.set(Sysmark::A, 113, "1");
    ASSERT_TRUE(touch("thobjs", "A1"));
    ASSERT_TRUE(touch("thobjs", "A1"));
    EXPECT_THAT(linesOf(host.theSale), ElementsAre("1 A1 1x100.00=100 k1", "2 A1 1x100.00=100 k2"));

    const Sale before = host.theSale;
    // The failure hits the touch at its first request or at a later one, when part of the work is
    // already done. The sale must come out the same each time, so one copy made before the loop
    // serves all three rounds.
    for (int failAt : {1, 3, 4}) {
        source.requests = 0;
        source.failAt = failAt;
        EXPECT_FALSE(touch("thobjs", "B2"));
        EXPECT_EQ(linesOf(host.theSale), linesOf(before)) << failAt;
        EXPECT_EQ(host.theSale.header.imaxno, before.header.imaxno);
        // The constant begins with "S ", which the text shown to the person lacks, so it is put
        // back for the comparison.
        EXPECT_EQ("S " + messages(), noChannel);
    }
}

// Each of the goods counts differently towards the taxed amount: F1 not at all, S1 with its
// special tax taken off, Z1 in full but as zero-rated too, and B2 in full.
TEST_F(TileTest, TaxByGoodsLeavesOutTaxFreeGoodsAndTheSpecialTax)
{
    product("F1", "免稅品", 50, {}, {{ts::goodsadd.notaxmk, 1}});
    product("S1", "特稅品", 100, {}, {{ts::goodsadd.staxmk, 1}, {ts::goodsadd.stax, 10}});
    product("Z1", "零稅品", 30, {}, {{ts::goodsadd.zmark, 1}});
    parameters.set(Sysmark::Five, 394, "!");
    parameters.set(Sysmark::Three, 386, "!");
    host.theBoxes.invoiceKind = "三聯";
    host.theSale.header.taxrate = 10;
    for (const char* code : {"F1", "S1", "Z1", "B2"})
        ASSERT_TRUE(touch("thobj", code));
    EXPECT_EQ(host.theSale.header.taxamount, 160); // 100 - 10 + 30 + 40
    EXPECT_EQ(host.theSale.header.taxamount0, 30);
    EXPECT_EQ(host.shown.tax, 13); // (160 - 30) x 10 %
    EXPECT_EQ(host.shown.amount, 220);

    // Clears the lines and the key but keeps the header, whose rate of 10 the server tile must
    // then ignore: 130 x 5 % = 6.5, shown as 7.
    host.theSale.lines.clear();
    host.theSale.header.imaxno = 0;
    for (const char* code : {"F1", "S1", "Z1", "B2"})
        ASSERT_TRUE(touch("thobjs", code));
    EXPECT_EQ(host.shown.tax, 7); // the server tile's rate is always 5 %

    host.theBoxes.invoiceKind = "二聯";
    // For the kind "二聯" the typed tax is shown as it is, whatever the lines come to.
    host.theBoxes.typedTax = 3;
    ASSERT_TRUE(touch("thobjs", "B2"));
    EXPECT_EQ(host.shown.tax, 3);
}

TEST_F(TileTest, TheCustomerSeesTheLineOnThePoleOrThePriceDisplay)
{
    parameters.set(Sysmark::Three, 91, "1");
    ASSERT_TRUE(touch("thobj", "A1"));
    ASSERT_EQ(pole.written.size(), 1);
    // The fields are name, quantity, line amount and total with tax. No invoice kind is set here,
    // so no tax is added and both amounts are 100.
    const PoleText text{"咖啡", 1, 100, 100};
    EXPECT_EQ(pole.written[0], poleBytes(PoleLayout::TwoLine, 30, text, decimalsOf(installation)));

    parameters.set(Sysmark::Six, 381, "2");
    // Position 381 sends this touch to the price display, which shows the price of B2 alone.
    ASSERT_TRUE(touch("thobj", "B2"));
    EXPECT_EQ(priceDisplay.written.join(), eightDigitBytes("40.00", false));

    // The server tile has a switch of its own.
    pole.written.clear();
    ASSERT_TRUE(touch("thobjs", "A1"));
    EXPECT_TRUE(pole.written.isEmpty());
    parameters.set(Sysmark::Four, 80, "1");
    // This switch is not enough for the closing hook. The count stays 0 until position 81 is set
    // as well, and then goes up by one.
    parameters.set(Sysmark::Six, 377, "1");
    ASSERT_TRUE(touch("thobjs", "A1"));
    EXPECT_EQ(pole.written.size(), 1);

    EXPECT_EQ(tileHost.closingHooks, 0);
    parameters.set(Sysmark::Four, 81, "1");
    ASSERT_TRUE(touch("thobjs", "A1"));
    EXPECT_EQ(tileHost.closingHooks, 1);
}

// W2 has no wgw, so the tare is the gw of 0.1 from the goods themselves. It also carries the cobmk
// and a component, but this tile brings no line for B2 here.
TEST_F(TileTest, TheLocalOrServerTileWeighsLessTheGrossWeightAndAddsToItsLine)
{
    product("W2", "蝦仁", 300, {{st::goods.gw, Decimal::parse(u"0.1").value()}, {st::goods.scost, 120}},
            {{ts::goodsadd.weightmk, 1}, {ts::goodsadd.cobmk, 1}});
    add(ts::bom, {{ts::bom.prodno, "W2"}});
    add(ts::bitem, {{ts::bitem.prodno, "W2"}, {ts::bitem.goodno, "B2"}, {ts::bitem.bomqty, 1}});
    settings.set(option::quantityDecimals, 1);
    parameters.set(Sysmark::Zero, 172, "1");
    parameters.set(Sysmark::Six, 34, "1");   // accumulation
    parameters.set(Sysmark::Six, 40, "1");   // the standard cost
    parameters.set(Sysmark::Zero, 181, "1"); // the closing hook
    parameters.set(Sysmark::Main, 300, "1"); // the pole display, full width
    host.theBoxes.invoiceKind = "三聯";
    scale.answers = {QString("1.1,1.9.6"), QString("0.6,0.9.6"), QString("0.1,0.1.6")};
    ASSERT_TRUE(touch("thobjps", "W2"));
    ASSERT_TRUE(touch("thobjps", "W2"));
    ASSERT_TRUE(touch("thobjps", "W2")); // at the tare: nothing more
    EXPECT_EQ(messages(), "讀取重量為0,請重試!");
    // The first touch gives 1.1 - 0.1 = 1 and the second 0.6 - 0.1 = 0.5, together 1.5 x 300 =
    // 450. The remark stays the one from the first reading.
    EXPECT_THAT(linesOf(host.theSale), ElementsAre("1 W2 1.5x300.00=450 k1  1斤9兩6"));
    EXPECT_EQ(host.theSale.lines[0].cost, 120);
    EXPECT_EQ(host.shown.tax, 23);
    // The third touch sold nothing, yet it too ran the closing hook and wrote to the pole.
    EXPECT_EQ(tileHost.closingHooks, 3);
    ASSERT_EQ(pole.written.size(), 3);
    EXPECT_EQ(pole.written[1],
              poleBytes(PoleLayout::FullWidth, 30, {"蝦仁", Decimal::parse(u"1.5").value(), 450, 473},
                        decimalsOf(installation)));

    // The price display, and goods not found.
    parameters.set(Sysmark::Main, 387, "2");
    ASSERT_TRUE(touch("thobjps", "B2"));
    EXPECT_EQ(priceDisplay.written.join(), eightDigitBytes("40.00", false));
    EXPECT_EQ(host.theSale.lines[1].gamount, 40);
}

TEST_F(TileTest, TheWeighedItemTileFillsTheEntryWithTheGoodsAndTheScalesWeight)
{
    product("E1", "豬肉", 0, {{st::goods.gbarcode, "2001"}, {st::goods.spec, "里肌"}, {st::goods.unit, "塊"}},
            {{ts::goodsadd.wunit, "斤"}, {ts::goodsadd.wgprice, 180}});
    // A blank code and one that no goods have both give no item, so a caller has to test the
    // result before using it.
    EXPECT_FALSE(weighItem(installation, source, parameters, &scale, " "));
    EXPECT_FALSE(weighItem(installation, source, parameters, &scale, "NONE"));
    // Without the scale the weight is 1; with it, up to the readings set.
    std::optional<WeighedItem> item = weighItem(installation, source, parameters, &scale, "2001");
    ASSERT_TRUE(item);
    EXPECT_EQ(QStringList({item->goodno, item->spec, item->unit, item->wunit}),
              QStringList({"E1", "里肌", "塊", "斤"}));
    EXPECT_EQ(item->wgprice, 180);
    EXPECT_EQ(item->weight, 1);
    parameters.set(Sysmark::Two, 1, "1");
    // Allows three readings. The two zeros are passed over and the third gives 2.35, with no tare
    // taken off.
    parameters.set(Sysmark::Zero, 5, "03");
    scale.answers = {Decimal(), Decimal(), Decimal::parse(u"2.35").value()};
    EXPECT_EQ(weighItem(installation, source, parameters, &scale, "E1")->weight,
              Decimal::parse(u"2.35").value());
    // Covers every call so far, so the blank and the unknown code did not bring up a message
    // either.
    EXPECT_EQ(messages(), "");
    parameters.set(Sysmark::Zero, 5, "00");
    // With "00" there is just the first reading. The 1 behind it is never fetched, and the item
    // comes back with weight 0 and the message.
    scale.answers = {Decimal(), Decimal(1)};
    EXPECT_EQ(weighItem(installation, source, parameters, &scale, "E1")->weight, 0);
    EXPECT_EQ(messages(), "讀取重量為0,請重試!");
}

TEST(PromotionWindow, BothEndsHoldAndAWindowWithoutAnEndNeverDoes)
{
    const Date day(2024, 5, 1);
    // The last minute still belongs to the window: 12:00 holds and 12:01 does not. The dates are
    // inclusive as well, so a window of one day holds on that day.
    EXPECT_TRUE(promotionWindowHolds(day, day, "08:00", "12:00", day, "12:00"));
    EXPECT_FALSE(promotionWindowHolds(day, day, "08:00", "12:00", day, "12:01"));
    // The times are compared within one day. A window from 22:00 to 02:00 therefore does not run
    // over midnight and does not hold at 23:00 either.
    EXPECT_FALSE(promotionWindowHolds(day, day, "22:00", "02:00", day, "23:00"));
    EXPECT_FALSE(promotionWindowHolds(day, {}, "00:00", "23:59", day, "10:00", true));
    EXPECT_FALSE(promotionWindowHolds({}, day, "00:00", "23:59", day, "10:00"));
    // The last argument lets a missing first day count as open. It does nothing for a missing last
    // day, as the check with an empty end shows.
    EXPECT_TRUE(promotionWindowHolds({}, day, "00:00", "23:59", day, "10:00", true));
}

TEST(QuantityBands, TheFirstBandThatHoldsGivesThePrice)
{
    // Each pair is an upper quantity and its price, in rising order. 5 falls in the first band and
    // 15 in the second. 25 lies beyond both and keeps the last band's 80, and the given price of
    // 100 is used only when there are no bands.
    const std::vector<std::pair<Decimal, Decimal>> bands{{10, 90}, {20, 80}};
    EXPECT_EQ(bandPrice(bands, 5, 100), 90);
    EXPECT_EQ(bandPrice(bands, 15, 100), 80);
    EXPECT_EQ(bandPrice(bands, 25, 100), 80);
    EXPECT_EQ(bandPrice({}, 25, 100), 100);
}

} // namespace
} // namespace workshop::touch
