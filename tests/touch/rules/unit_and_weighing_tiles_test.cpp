/*
 * Touches tiles of several classes by class name and goods code, then checks the sale, the totals,
 * the messages and the bytes sent to the displays. Each test first sets parameter positions,
 * queues the answers of the unit choice, the pairing or the scale, and then calls touch(), which
 * hands the shared context to touchTile. The fixtures build on TileClasses and add the goods,
 * promotions and switches for one family of tiles. The sale, the parameters and the queues live as
 * long as the test, so the order of touches matters and a part that needs a clean sale assigns an
 * empty one.
 */
#include "touch/rules/tile_compact.h"
#include "touch/rules/tile_tables.h"
#include "touch/rules/tile_timed.h"
#include "touch/rules/tile_touch.h"
#include "touch/rules/tile_units.h"
#include "touch_test.h"

#include <map>

namespace workshop::touch {
namespace {

using testing::ElementsAre;

/// Parameter strings set position by position; everything else is blank.
class Parameters : public TileParameters {
public:
    std::map<Sysmark, QString> strings;
    // Positions count from 1, as in the places the tiles ask for. The string is padded with blanks
    // as far as needed and just the given characters are replaced, so settings at other positions
    // of the same string survive. Setting position 34 of an empty string pads it first and then
    // writes index 33.
    void set(Sysmark string, int position, const QString& text)
    {
        QString& value = strings[string];
        if (value.size() < position + text.size())
            value = value.leftJustified(position + text.size());
        value.replace(position - 1, text.size(), text);
    }
    QString at(const Place& place) const override
    {
        const auto found = strings.find(place.string);
        // A string that was never set, or a place beyond its end, reads as empty rather than as
        // blanks.
        return found == strings.end() ? QString() : found->second.mid(place.position - 1, place.length);
    }
};

/// Answers the unit choice with the units queued, and counts the closing hooks.
class UnitHost : public TileHost {
public:
    bool server = false;
    std::deque<QString> units;
    // Holds the units of each choice that was opened, answered or not, so its size tells how often
    // the tile asked.
    std::vector<std::vector<TileUnit>> offered;
    int closingHooks = 0;
    void closingHook() override { ++closingHooks; }
    bool serverMode() const override { return server; }
    QString chooseUnit(const QString& goodno, const std::vector<TileUnit>& choice) override
    {
        offered.push_back(choice);
        // Without a queued answer the person keeps the goods that was touched.
        if (units.empty())
            return goodno;
        QString next = units.front();
        units.pop_front();
        return next;
    }
};

class QueuedScale : public Scale {
public:
    std::deque<ScaleAnswer> answers;
    ScaleAnswer read(int) override
    {
        // An empty queue reads as zero, which for weighed goods means that nothing is sold.
        if (answers.empty())
            return Decimal();
        ScaleAnswer next = answers.front();
        answers.pop_front();
        return next;
    }
};

// Takes text so that a value such as 79.5 is parsed as a decimal and never passes through a binary
// double. The text must be a valid number.
Decimal dec(const char* text)
{
    return Decimal::parse(QString::fromLatin1(text)).value();
}

/// line_no goodno quantity x price = amount, key, kind and remark; then base goods and base quantity.
QStringList linesOf(const Sale& sale)
{
    QStringList lines;
    for (const SaleLine& line : sale.lines) {
        // Kind and remark are often empty; simplified() removes the blanks they would leave, so a
        // plain line reads \"1 B2 1x40=40 k1\".
        QString text = QString("%1 %2 %3x%4=%5 k%6 %7 %8")
                           .arg(line.line_no.toString(), line.goodno, line.tradeqty.toString(),
                                line.saleprice.toString(), line.gamount.toString())
                           .arg(line.pkno)
                           .arg(line.okind, line.rem)
                           .simplified();
        // The bracket appears for a base quantity other than zero. Without base goods it would
        // read \"[ 1]\", and the replacement turns that into \"[1]\".
        if (!line.wtradeqty.isZero())
            text += QString(" [%1 %2]").arg(line.goodno2, line.wtradeqty.toString()).replace("[ ", "[");
        lines << text;
    }
    return lines;
}

// Wires the queued scale into the host and the failing source into the tile context, so a test can
// make the scale answer or the server fail without building anything itself.
struct TileClasses : TouchTest {
    TileClasses() { host.theScale = &scale; }
    void product(const QString& goodno, const QString& name, int price,
                 const std::vector<Assignment>& more = {}, const std::vector<Assignment>& added = {})
    {
        std::vector<Assignment> values{
            {st::goods.goodno, goodno}, {st::goods.goodname, name}, {st::goods.listprice, price}};
        values.insert(values.end(), more.begin(), more.end());
        add(st::goods, values);
        // Goods without added columns get no `goodsadd` row at all. A test that needs one later,
        // as for the commission shares, can then add it itself.
        if (!added.empty()) {
            std::vector<Assignment> extra{{ts::goodsadd.goodno, goodno}};
            extra.insert(extra.end(), added.begin(), added.end());
            add(ts::goodsadd, extra);
        }
    }
    // The class name must be one that tileProfile knows, since the result is dereferenced
    // unchecked. True does not mean that something was sold: unknown goods and a zero weight also
    // return true and leave a message. A stopped goods in the timed tile and a failed server
    // return false.
    bool touch(const QString& className, const QString& code)
    {
        return touchTile(tiles, *tileProfile(className), code);
    }
    // Taking the messages empties the prompter, so each call gives what was said since the last
    // one, several joined by a bar. An empty text means that nothing was said.
    QString messages() { return prompter.takeMessages().join("|"); }

    Parameters parameters;
    UnitHost tileHost;
    QueuedScale scale;
    TileContext tiles{context, parameters, tileHost, &source};
};

// Three units of one drink: U1 is the base, and U12 and U6 point to it with 12 and 6 of it. B2
// stands alone, for the case where there is nothing to choose.
struct UnitTiles : TileClasses {
    UnitTiles()
    {
        product("U1", "可樂", 20, {{st::goods.unit, "罐"}});
        product("U12", "可樂箱", 200, {{st::goods.unit, "箱"}},
                {{ts::goodsadd.pgoodno, "U1"}, {ts::goodsadd.pqty, 12}});
        product("U6", "可樂六入", 110, {{st::goods.unit, "組"}},
                {{ts::goodsadd.pgoodno, "U1"}, {ts::goodsadd.pqty, 6}});
        product("B2", "紅茶", 40);
        parameters.set(Sysmark::Seven, 66, "1"); // the unit choice
        parameters.set(Sysmark::Six, 34, "1");   // accumulation
        host.theBoxes.invoiceKind = "三聯";
    }
};

TEST_F(UnitTiles, TheUnitChosenIsSoldAndItsLineKeepsItsBaseGoodsAndBaseQuantity)
{
    parameters.set(Sysmark::Main, 300, "1"); // the price display
    parameters.set(Sysmark::Main, 387, "2");
    // All three touches are on U1's tile; the answers decide what is sold. The third finds the
    // first line again although U1 was sold in between, giving 2 boxes at 200 and a base quantity
    // of 2 x 12 = 24.
    tileHost.units = {"U12", "U1", "U12"};
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(touch("thobjp", "U1"));
    ASSERT_EQ(tileHost.offered.size(), 3u);
    QStringList offered;
    for (const TileUnit& unit : tileHost.offered[0])
        offered << unit.goodno + "/" + unit.pqty.toString() + "/" + unit.ounit;
    // The base goods is offered too, with quantity 1 although it has no `pqty` of its own.
    EXPECT_EQ(offered, QStringList({"U1/1/罐", "U12/12/罐", "U6/6/罐"}));
    // The base goods itself has no base: its line carries no base goods.
    EXPECT_THAT(linesOf(host.theSale), ElementsAre("1 U12 2x200=400 k1 [U1 24]", "2 U1 1x20=20 k2 [1]"));
    // 400 + 20 = 420, and 5 percent of that is the tax of 21. Three touches still count as two
    // lines because one was added to an earlier line.
    EXPECT_EQ(host.shown.amount, 420);
    EXPECT_EQ(host.shown.tax, 21);
    EXPECT_EQ(host.shown.lines, 2);
    // After adding to the first line the screen shows the last one.
    EXPECT_EQ(host.touchedName, "可樂");
    // `current` counts from 0, so 1 is the second line. The price display likewise shows that
    // line's unit price, 20.00, and not the total.
    EXPECT_EQ(host.theSale.current, 1);
    EXPECT_EQ(priceDisplay.written.last(), QByteArray("\x1bQA20.00\r\x1bs1"));

    // Goods without other units open no choice; a choice of no goods sells nothing. Commission shares
    // come onto a new line under their two switches.
    add(ts::goodsadd, {{ts::goodsadd.goodno, "B2"}, {ts::goodsadd.gdrate1, 30}, {ts::goodsadd.gdrate5, 70}});
    parameters.set(Sysmark::Five, 293, "1");
    parameters.set(Sysmark::Five, 400, "1");
    ASSERT_TRUE(touch("thobjp", "B2"));
    EXPECT_EQ(tileHost.offered.size(), 3u);
    // The first and fifth shares land in the first and last places; the shares that were not given
    // stay zero.
    EXPECT_EQ(host.theSale.lines[2].rates, (std::array<Decimal, 5>{30, 0, 0, 0, 70}));
    // An answer that matches no goods is refused with a message and leaves the three lines as they
    // were, while the touch still returns true.
    tileHost.units = {"NONE"};
    ASSERT_TRUE(touch("thobjpst", "U1"));
    EXPECT_EQ(messages(), "無此貨品,請重新輸入");
    EXPECT_EQ(host.theSale.lines.size(), 3u);
}

TEST_F(UnitTiles, TheGoodsPromotionPriceHoldsInItsPeriodUnderEveryRule)
{
    add(st::ctm, {{st::ctm.ctmno, "C1"}, {st::ctm.outside, 1}, {st::ctm.discrate, 50}});
    // The two periods meet so that the day decides: P1 runs through May 1 and P2 ended on April
    // 30. Both expected prices hold on May 1 alone, which shows that the last day still belongs to
    // the period.
    product("P1", "促銷品", 100, {{st::goods.listprice1, 90}},
            {{ts::goodsadd.bpdate, Date(2024, 4, 30)},
             {ts::goodsadd.epdate, Date(2024, 5, 1)},
             {ts::goodsadd.promprice, dec("79.5")}});
    product("P2", "過期品", 100, {{st::goods.listprice1, 90}},
            {{ts::goodsadd.bpdate, Date(2024, 4, 1)},
             {ts::goodsadd.epdate, Date(2024, 4, 30)},
             {ts::goodsadd.promprice, 70}});
    host.theBoxes.customer = "C1";
    // Accumulation is off so that each of the six touches leaves its own line and price to
    // compare.
    parameters.set(Sysmark::Six, 34, "0");
    for (const char* rule : {"0", "1", "3"}) {
        parameters.set(Sysmark::Six, 32, rule);
        ASSERT_TRUE(touch("thobjp", "P1"));
        ASSERT_TRUE(touch("thobjp", "P2"));
    }
    QStringList prices;
    for (const SaleLine& line : host.theSale.lines)
        prices << line.saleprice.toString();
    // P1 stays at 79.5 under each rule. P2 shows what the rule itself gives: 100 is the list
    // price, 90 the `listprice1` for this customer, and 45 that price at the customer's 50
    // percent.
    EXPECT_EQ(prices, QStringList({"79.5", "100", "79.5", "90", "79.5", "45"}));

    // On the server the goods' promotion does not count.
    host.theSale = {};
    tileHost.server = true;
    parameters.set(Sysmark::Six, 32, "0");
    ASSERT_TRUE(touch("thobjp", "P1"));
    EXPECT_EQ(host.theSale.lines[0].saleprice, 100);
}

TEST_F(UnitTiles, TheScalesTextGivesTheWeightOnlyUnderItsSwitchAndOnlyOneClosingHookCounts)
{
    product("W1", "蝦", 300, {{st::goods.gw, dec("0.1")}}, {{ts::goodsadd.weightmk, 1}});
    settings.set(option::quantityDecimals, 1);
    parameters.set(Sysmark::Zero, 172, "1");
    parameters.set(Sysmark::Zero, 181, "1");
    parameters.set(Sysmark::Six, 34, "0");
    // One answer is used for each touch. The first two are the same text, read before and after
    // position 184 is switched on; the last two are equal to the tare of 0.1 and below it.
    scale.answers = {QString("1.1,1.9.6"), QString("1.1,1.9.6"), QString("0.1,0.1.6"), QString("0.05,0.0.8")};
    ASSERT_TRUE(touch("thobjp", "W1"));
    parameters.set(Sysmark::Zero, 184, "1");
    ASSERT_TRUE(touch("thobjp", "W1"));
    // At or below the tare nothing is sold.
    ASSERT_TRUE(touch("thobjp", "W1"));
    ASSERT_TRUE(touch("thobjp", "W1"));
    EXPECT_EQ(messages(), "讀取重量為0,請重試!|讀取重量為0,請重試!");
    // Both lines sell 1, but just the second carries the weight text, 1斤9兩6 from the 1.9.6 after
    // the comma. With accumulation off they stay two lines.
    EXPECT_THAT(linesOf(host.theSale), ElementsAre("1 W1 1x300=300 k1 [1]", "2 W1 1x300=300 k2 1斤9兩6 [1]"));
    EXPECT_EQ(tileHost.closingHooks, 0);
    // Position 33 is what makes the closing hook run: the touches before it left the count at 0,
    // and this one raises it to 1.
    parameters.set(Sysmark::Six, 33, "1");
    ASSERT_TRUE(touch("thobjp", "B2"));
    EXPECT_EQ(tileHost.closingHooks, 1);
}

TEST_F(UnitTiles, AServerThatFailsInTheUnitChoiceLeavesTheSale)
{
    tileHost.server = true;
    parameters.set(Sysmark::Six, 348, "1");
    // One answer for two touches: the first sells the box, and the second falls back to the
    // touched goods, U1.
    tileHost.units = {"U12"};
    ASSERT_TRUE(touch("thobjp", "U1"));
    ASSERT_TRUE(touch("thobjp", "U1"));
    EXPECT_THAT(linesOf(host.theSale), ElementsAre("1 U12 1x200=200 k1 [U1 12]", "2 U1 1x20=20 k2 [1]"));
    // A copy, because the host's sale is changed in place and the comparison below needs its state
    // before the failing touch.
    const Sale before = host.theSale;
    source.requests = 0;
    source.failAt = 1; // the goods number is found, the units are not
    EXPECT_FALSE(touch("thobjp", "U1"));
    EXPECT_EQ(messages(), "無法建立通道,請重新進入系統002");
    EXPECT_EQ(linesOf(host.theSale), linesOf(before));
}

// M1 has 10 in stock and a safety stock of 9, so one may be sold quietly and the second brings a
// warning. P1 gives the paired C1 a special price of 25; P2 sells it at its own price and takes 5
// off on a separate line of DISC. The sale's time is the very end of the window, 12:00, which
// still counts.
struct PromotionTiles : TileClasses {
    PromotionTiles()
    {
        product("M1", "牛奶", 50, {{st::goods.quantity, 10}, {st::goods.safeqty, 9}, {st::goods.unit, "瓶"}});
        product("M6", "牛奶六入", 280, {}, {{ts::goodsadd.pgoodno, "M1"}, {ts::goodsadd.pqty, 6}});
        product("C1", "餅乾", 30, {{st::goods.cost, 12}});
        product("DISC", "單品折讓", 0);
        pairing("P1", "M1", 1, 25, 0);
        pairing("P2", "M1", 0, 0, 5);
        host.theSale.header.tradedate = Date(2024, 5, 1);
        host.theSale.header.tradetime = "12:00";
        parameters.set(Sysmark::Six, 34, "1");    // accumulation
        parameters.set(Sysmark::Seven, 310, "1"); // the stock warning
        parameters.set(Sysmark::Nine, 130, "1");  // the pairing promotion
        // Names the goods that the discount line of a pairing is booked under; it has to exist, as
        // DISC does above.
        parameters.set(Sysmark::Six, 12, "DISC");
    }
    // `promt2` decides which of the two values matters: with 1 the paired goods costs `mprice`,
    // with 0 `mdis` is taken off. Both kinds share one day and the window from 08:00 to 12:00.
    void pairing(const QString& promono, const QString& goodno, int promt2, int mprice, int mdis)
    {
        add(ts::promo, {{ts::promo.promono, promono},
                        {ts::promo.goodno, goodno},
                        {ts::promo.goodno2, "C1"},
                        {ts::promo.promtype, 2},
                        {ts::promo.pbdate, Date(2024, 5, 1)},
                        {ts::promo.pedate, Date(2024, 5, 1)},
                        {ts::promo.pbtime, "08:00"},
                        {ts::promo.petime, "12:00"},
                        {ts::promo.promt2, promt2},
                        {ts::promo.mprice, mprice},
                        {ts::promo.mdis, mdis}});
    }
};

TEST_F(PromotionTiles, AChosenPairingAddsThePairedGoodsAndNoLaterTouchAddsToIt)
{
    host.theBoxes.invoiceKind = "三聯";
    parameters.set(Sysmark::Main, 300, "1"); // the pole display, full width
    host.pairing = "P1";
    ASSERT_TRUE(touch("thobjpst", "M1")); // a special price
    // Stock falls from 10 to 9, which equals the safety stock, so there is no warning yet.
    EXPECT_EQ(messages(), "");
    ASSERT_EQ(pole.written.size(), 1);
    // The total includes the paired line and the tax: 50 + 25 = 75, tax 3.75 rounded to 4,
    // together 79.
    EXPECT_EQ(pole.written[0],
              poleBytes(PoleLayout::FullWidth, 30, {"牛奶", 1, 50, 79}, decimalsOf(installation)));
    host.pairing = "P2";
    ASSERT_TRUE(touch("thobjpst", "M1")); // a single-item discount, after the line grew
    EXPECT_EQ(messages(), "注意!銷售後庫存量: 8 將小於安全庫存");
    host.pairing.clear();
    ASSERT_TRUE(touch("thobjpst", "C1")); // not onto the paired lines
    EXPECT_THAT(linesOf(host.theSale),
                ElementsAre("1 M1 2x50=100 k1 [2]", "2 C1 1x25=25 k2", "3 C1 1x30=30 k3",
                            "3.1 DISC 1x-5=-5 k4 折 搭配促銷單品折讓(5.00元)", "4 C1 1x30=30 k5 [1]"));
    EXPECT_EQ(host.theSale.lines[2].cost, 12);
    // The discount has no cost of its own; the cost of 12 stays on the paired goods above it.
    EXPECT_EQ(host.theSale.lines[3].cost, 0);
    EXPECT_EQ(host.theSale.header.imaxno, 5);
    // 100 + 25 + 30 - 5 + 30 = 180, with a tax of 9. The quantity of 6 counts the discount line as
    // 1 as well.
    EXPECT_EQ(host.shown.amount, 180);
    EXPECT_EQ(host.shown.quantity, 6);
    EXPECT_EQ(host.shown.tax, 9);
    // The line display shows the touched line, not the paired ones.
    EXPECT_EQ(host.touchedName, "餅乾");
    EXPECT_EQ(host.theSale.current, 4);

    // A sale after the window, a blank choice or a number that no candidate has add nothing.
    for (const auto& [time, chosen] : {std::pair{"12:01", "P1"}, {"10:00", ""}, {"10:00", "P9"}}) {
        // Cuts the sale back to the milk line, which then grows with each touch. The number of
        // lines can rise above 1 just when a pairing was added.
        host.theSale.lines.resize(1);
        host.theSale.header.tradetime = time;
        host.pairing = chosen;
        ASSERT_TRUE(touch("thobjpst", "M1"));
        EXPECT_EQ(host.theSale.lines.size(), 1u) << time << chosen;
    }
    // The growing milk line brings stock warnings, which this test does not check here.
    prompter.takeMessages();
}

TEST_F(PromotionTiles, ThePairingFollowsTheTilesCodeAndTheTouchsOneReading)
{
    // A unit chosen is sold, and the promotions of the tile's own code are offered.
    parameters.set(Sysmark::Seven, 66, "1");
    parameters.set(Sysmark::Seven, 310, "0");
    // M6 has no promotion of its own. The pairing still comes, because P1 is looked up by M1, the
    // code on the tile.
    tileHost.units = {"M6"};
    host.pairing = "P1";
    ASSERT_TRUE(touch("thobjpst", "M1"));
    EXPECT_THAT(linesOf(host.theSale), ElementsAre("1 M6 1x280=280 k1 [M1 6]", "2 C1 1x25=25 k2"));

    // Weighed goods: the paired line takes the one reading; a zero reading sells and offers nothing.
    host.theSale = {};
    // The empty sale also lost its date and time, and without them the promotion window could not
    // match.
    host.theSale.header.tradedate = Date(2024, 5, 1);
    host.theSale.header.tradetime = "12:00";
    product("W1", "乳酪", 200, {{st::goods.gw, dec("0.1")}}, {{ts::goodsadd.weightmk, 1}});
    pairing("P3", "W1", 1, 20, 0);
    settings.set(option::quantityDecimals, 1);
    parameters.set(Sysmark::Zero, 172, "1");
    parameters.set(Sysmark::Zero, 183, "1"); // not read by this tile
    host.pairing = "P3";
    // Less the tare of 0.1 these give 1.5, 0.7 and 0. The 9 is left over for the server touch at
    // the end.
    scale.answers = {dec("1.6"), dec("0.8"), dec("0.1"), dec("9")};
    ASSERT_TRUE(touch("thobjpst", "W1"));
    ASSERT_TRUE(touch("thobjpst", "W1"));
    ASSERT_TRUE(touch("thobjpst", "W1"));
    EXPECT_EQ(messages(), "讀取重量為0,請重試!");
    // The weighed line grows, 1.5 + 0.7 = 2.2, while each paired line keeps the weight of its own
    // touch: 1.5 x 20 = 30 and 0.7 x 20 = 14.
    EXPECT_THAT(linesOf(host.theSale),
                ElementsAre("1 W1 2.2x200=440 k1 [2.2]", "2 C1 1.5x20=30 k2", "3 C1 0.7x20=14 k3"));
    EXPECT_EQ(scale.answers.size(), 1u); // read once a touch

    // On the server no pairing is offered, and the full-width lines go to the price display's port.
    parameters.set(Sysmark::Main, 300, "1");
    tileHost.server = true;
    ASSERT_TRUE(touch("thobjpst", "W1"));
    EXPECT_EQ(host.theSale.lines.size(), 3u);
    EXPECT_TRUE(pole.written.isEmpty());
    // The remaining reading of 9 adds 8.9, so the line stands at 11.1 x 200 = 2220. With the
    // paired 30 and 14 the total is 2264; this sale has no invoice kind and so no tax.
    EXPECT_EQ(
        priceDisplay.written.join(),
        poleBytes(PoleLayout::FullWidth, 30, {"乳酪", dec("11.1"), 2220, 2264}, decimalsOf(installation)));
}

// `tunitqty` holds the minutes of one unit, 90 and 45. The standard cost of S90 differs from its
// plain cost so that a test can see which one was taken.
struct TimedTiles : TileClasses {
    TimedTiles()
    {
        product("S90", "洗車", 300,
                {{st::goods.gbarcode, "4711"}, {st::goods.scost, 120}, {st::goods.cost, 100}},
                {{ts::goodsadd.tunitqty, 90}});
        product("S45", "打蠟", 200, {}, {{ts::goodsadd.tunitqty, 45}});
        product("B2", "紅茶", 40);
        product("STOP", "停用", 10, {{st::goods.stopmark, 1}});
    }
};

TEST_F(TimedTiles, EachTouchIsALineOfOneUnitAndTheSaleCountsItsMinutes)
{
    host.theBoxes.invoiceKind = "三聯";
    host.theSale.header.taxrate = 10;
    // With this switch the line takes 120 from `scost` instead of 100 from `cost`.
    parameters.set(Sysmark::Two, 267, "1"); // the standard cost
    ASSERT_TRUE(touch("thobj", "B2"));      // another class's line adds no time
    for (const char* code : {"S90", "S90", "S45"})
        ASSERT_TRUE(touch("thobjmt", code));
    EXPECT_THAT(linesOf(host.theSale), ElementsAre("1 B2 1x40=40 k1", "2 S90 1x300=300 k2",
                                                   "3 S90 1x300=300 k3", "4 S45 1x200=200 k4"));
    EXPECT_EQ(host.theSale.lines[1].cost, 120);
    // The minutes are optional and are checked before they are read. 90 + 90 + 45 = 225 minutes,
    // shown as 3.75 hours; the B2 line contributes nothing.
    ASSERT_TRUE(host.shown.minutes);
    EXPECT_EQ(*host.shown.minutes, 225);
    EXPECT_EQ(hoursText(*host.shown.minutes), "(3.75)");
    EXPECT_EQ(host.shown.lines, 4);
    EXPECT_EQ(host.shown.amount, 840);
    // 10 percent of 40 + 300 + 300 + 200 = 840. Here the sale carries its own rate, so the 5
    // percent seen in the other tests does not apply.
    EXPECT_EQ(host.shown.tax, 84);                // at the sale's rate
    EXPECT_EQ(host.theSale.header.taxamount, 40); // as the plain tile left it

    // Another invoice keeps the typed tax; a barcode is no goods number; a stopped goods changes nothing.
    host.theBoxes.invoiceKind = "二聯";
    host.theBoxes.typedTax = 7;
    EXPECT_TRUE(touch("thobjmt", "4711"));
    EXPECT_EQ(messages(), "無此貨品,請重新輸入");
    EXPECT_EQ(host.shown.tax, 7);
    source.requests = 0;
    // The source counts requests just while `failAt` is not negative, so a limit that is never
    // reached turns the counting on without any failure.
    source.failAt = 100; // counts the requests
    EXPECT_FALSE(touch("thobjmt", "STOP"));
    EXPECT_EQ(messages(), "此品項目前停用狀態,請選擇其它品項");
    EXPECT_EQ(source.requests, 1); // refused before the customer or the lines are looked at
    EXPECT_EQ(host.theSale.lines.size(), 4u);
}

TEST_F(TimedTiles, ThePriceFollowsTheCustomersTermsAndTheDisplayItsSwitch)
{
    add(st::ctm, {{st::ctm.ctmno, "C1"}, {st::ctm.discrate, 80}});
    host.theBoxes.customer = "C1";
    struct Case {
        const char* rule;
        int price;
    };
    // Rule 3 applies the customer's 80 percent, 300 x 0.8 = 240. The other three leave the list
    // price.
    for (const Case& c : {Case{"0", 300}, {"1", 300}, {"3", 240}, {"5", 300}}) {
        parameters.set(Sysmark::Four, 385, c.rule);
        ASSERT_TRUE(touch("thobjmt", "S90"));
        EXPECT_EQ(host.theSale.lines.back().saleprice, c.price) << c.rule;
    }
    host.theSale = {};
    parameters.set(Sysmark::Four, 385, "0");
    parameters.set(Sysmark::Four, 67, "1");
    // Position 70 picks the device: with 2 the unit price goes to the price display, with 1 price
    // and total go to the pole.
    parameters.set(Sysmark::Four, 70, "2");
    ASSERT_TRUE(touch("thobjmt", "S45"));
    EXPECT_EQ(priceDisplay.written.join(), QByteArray("\x1bQA200.00\r\x1bs1"));
    parameters.set(Sysmark::Four, 70, "1");
    ASSERT_TRUE(touch("thobjmt", "S45"));
    ASSERT_EQ(pole.written.size(), 1);
    // The total of 400 covers both lines of 200, since the sale was not emptied between the two
    // touches.
    EXPECT_EQ(pole.written[0], poleBytes(PoleLayout::PriceAndTotal, 20, {"打蠟", 1, 200, 400},
                                         decimalsOf(installation), PriceTotalForm::AsBuilt));

    // The second screen counts the lines.
    parameters.set(Sysmark::Five, 178, "1");
    ASSERT_TRUE(touch("thobjmt", "S90"));
    const dbf::Table summary = dbf::Table::read(display.secondScreen().summaryPath());
    ASSERT_EQ(summary.count(), 1);
    EXPECT_EQ(summary.text(0, "scr_line1"), "洗車");
    // The text follows the decimals of the settings: none for the quantity, two for the price,
    // none for the amount. The totals below cover all three lines, 200 + 200 + 300 = 700.
    EXPECT_EQ(summary.text(0, "scr_line2"), "1 X 300.00=300");
    EXPECT_EQ(summary.number(0, "ItemCount"), 3);
    EXPECT_EQ(summary.number(0, "Tamount"), 700);
    EXPECT_EQ(dbf::Table::read(display.secondScreen().itemsPath()).count(), 3);
}

// V1 is weighed without a tare, V2 with one of half a catty, and N1 is not weighed. Four quantity
// decimals keep a weight in catties from being rounded too early.
struct CompactTiles : TileClasses {
    CompactTiles()
    {
        product("V1", "青菜", 100, {}, {{ts::goodsadd.weightmk, 1}});
        product("V2", "魚", 100, {{st::goods.gw, dec("0.5")}}, {{ts::goodsadd.weightmk, 1}});
        product("N1", "蛋", 35, {{st::goods.cost, 20}});
        product("N12", "蛋一打", 400, {}, {{ts::goodsadd.pgoodno, "N1"}, {ts::goodsadd.pqty, 12}});
        settings.set(option::quantityDecimals, 4);
        parameters.set(Sysmark::Zero, 172, "1");
        parameters.set(Sysmark::Zero, 184, "1"); // grams
    }
};

TEST_F(CompactTiles, GramsBecomeCattiesAndTaelsInEachFormOfTheScalesAnswer)
{
    struct Case {
        const char* goods;
        ScaleAnswer answer;
        QString line; // "" for nothing sold
    };
    // A catty is 600 grams or 16 taels of 37.5 grams. 1409 / 600 gives 2.3483 catties; 1409 / 37.5
    // gives 37.57 taels, that is 2 catties and 5.57 taels, cut to 5兩5. For V2 the tare of 300
    // grams comes off first: 1109 / 600 = 1.8483. The text form carries its own catties and taels
    // after the comma.
    const Case cases[] = {
        {"V1", dec("1409"), "1 V1 2.3483x100=235 k1 2斤5兩5 [2.3483]"},
        {"V1", Grams{565}, "1 V1 0.9417x100=94 k1 15兩0 [0.9417]"},
        {"V1", QString("1650,2.12.0"), "1 V1 2.75x100=275 k1 2斤12兩0 [2.75]"},
        {"V2", dec("1409"), "1 V2 1.8483x100=185 k1 1斤13兩5 [1.8483]"}, // less half a catty
        {"V2", dec("300"), ""},                                          // the tare itself
        {"V2", Grams{250}, ""},                                          // below the tare
    };
    for (const Case& c : cases) {
        host.theSale = {};
        scale.answers = {c.answer};
        ASSERT_TRUE(touch("mnobjps", c.goods));
        EXPECT_EQ(linesOf(host.theSale).join("|"), c.line);
        // A case without a line must bring the zero-weight message, and a case with one must stay
        // silent.
        EXPECT_EQ(messages(), c.line.isEmpty() ? "讀取重量為0,請重試!" : "");
    }
    // The second screen counts the quantity.
    parameters.set(Sysmark::Five, 2, "1");
    host.theSale = {};
    scale.answers = {dec("1650")};
    ASSERT_TRUE(touch("mnobjps", "V1"));
    const dbf::Table summary = dbf::Table::read(display.secondScreen().summaryPath());
    // The quantity is written with all four decimals. The item count takes the whole part of 2.75,
    // so it is 2 and not 3.
    EXPECT_EQ(summary.text(0, "scr_line2"), "2.7500 X 100.00=275");
    EXPECT_EQ(summary.number(0, "ItemCount"), 2);
    EXPECT_EQ(dbf::Table::read(display.secondScreen().itemsPath()).text(0, "rem"), "2斤12兩0");

    // A scale in the line's unit: the reading less the tare, and no weight text.
    parameters.set(Sysmark::Zero, 184, "0");
    // 1.75 is already in catties here, so it is not divided by 600: less the tare of 0.5 it leaves
    // 1.25.
    host.theSale = {};
    scale.answers = {dec("1.75")};
    ASSERT_TRUE(touch("mnobjps", "V2"));
    EXPECT_THAT(linesOf(host.theSale), ElementsAre("1 V2 1.25x100=125 k1 [1.25]"));
}

TEST_F(CompactTiles, TheTaxFollowsTheSalesMarkAndTheDisplayShowsPriceTotalQuantityOrWeight)
{
    parameters.set(Sysmark::Five, 1, "1");
    parameters.set(Sysmark::Five, 60, "1");
    parameters.set(Sysmark::Zero, 176, "1");
    host.theBoxes.invoiceKind = "三聯"; // not this tile's concern
    host.theBoxes.typedTax = 7;
    struct Case {
        const char* goods;
        ScaleAnswer answer;
        const char* value; // position 171
        QByteArray bytes;
    };
    // The value at position 171 selects what is shown: 0 the price, 1 the total, 2 the weight, and
    // 9 nothing at all. The total of 42 is 35 plus the typed tax of 7. Goods without a weight
    // still send the weight command, with an empty field. 12375 grams are 20.625 catties, and
    // 0.625 x 16 gives the 10 taels.
    const Case cases[] = {
        {"V1", dec("1409"), "2", "\x1bQA2   5\r\x1bs2"},
        {"V1", dec("12375"), "2", "\x1bQA20  10\r\x1bs2"}, // 20 catties 10 taels
        {"N1", Decimal(), "2", "\x1bQA\r\x1bs2"},          // no weight to show
        {"N1", Decimal(), "0", "\x1bQA35.00\r\x1bs1"},
        {"N1", Decimal(), "1", "\x1bQA42\r\x1bs2"},
        {"N1", Decimal(), "9", ""},
    };
    for (const Case& c : cases) {
        host.theSale = {};
        // The port keeps what earlier cases wrote, so it is emptied to compare the bytes of one
        // touch.
        priceDisplay.written.clear();
        scale.answers = {c.answer};
        parameters.set(Sysmark::Zero, 171, c.value);
        ASSERT_TRUE(touch("mnobjps", c.goods));
        EXPECT_EQ(priceDisplay.written.join(), c.bytes) << c.goods << " " << c.value;
    }
    EXPECT_EQ(host.shown.amount, 35);
    EXPECT_EQ(host.shown.tax, 7); // the tax box stands without the tax mark
    EXPECT_EQ(host.theSale.header.taxamount, 35);

    // With the mark set the tax is computed and the typed 7 no longer counts: 5 percent of 435 is
    // 21.75, rounded to 22.
    host.theSale.header.taxmark = 1;
    ASSERT_TRUE(touch("mnobjps", "N12"));
    EXPECT_THAT(linesOf(host.theSale), ElementsAre("1 N1 1x35=35 k1 [1]", "2 N12 1x400=400 k2 [N1 12]"));
    EXPECT_EQ(host.shown.amount, 435);
    EXPECT_EQ(host.shown.tax, 22);
    EXPECT_EQ(host.theSale.lines[0].cost, 20);

    // The compact tile reads only the local tables: on the server nothing is found.
    tileHost.server = true;
    // The touch still returns true; the message and the unchanged two lines show that nothing was
    // sold.
    ASSERT_TRUE(touch("mnobjps", "N1"));
    EXPECT_EQ(messages(), "無此貨品,請重新輸入");
    settings.set(option::english, true);
    ASSERT_TRUE(touch("mnobjps", "N1"));
    EXPECT_EQ(messages(), "The absence of such goods, please re-enter");
    EXPECT_EQ(host.theSale.lines.size(), 2u);
}

TEST(CompactWeight, TheDisplaysWeightFieldHasFourPlacesOfCattiesAndFourOfTaels)
{
    // The argument is in taels, 16 to the catty: 37.5733 less 32 leaves 5.57, and the digit after
    // the taels is cut, not rounded. Below 16 the catty part is left out altogether.
    EXPECT_EQ(cattyText(dec("37.5733")), "2斤5兩5");
    EXPECT_EQ(cattyText(dec("15.0667")), "15兩0");
    // The catties are padded to four places and the digit after 兩 is dropped. Without catties the
    // taels move to the front, and blank text gives an empty field.
    EXPECT_EQ(weightField("2斤5兩5"), "2   5");
    EXPECT_EQ(weightField("20斤10兩0"), "20  10");
    EXPECT_EQ(weightField("15兩0"), "15");
    EXPECT_EQ(weightField("   "), "");
}

} // namespace
} // namespace workshop::touch
