// The tax, process, rental and points tiles: tables of touches and what each leaves in the sale, the
// boxes and the customer display.
#include "schema/trade/sales.h"
#include "touch/rules/tile_assembly.h"
#include "touch/rules/tile_points.h"
#include "touch/rules/tile_process.h"
#include "touch/rules/tile_tables.h"
#include "touch/rules/tile_tax.h"
#include "touch_test.h"

#include <map>

namespace workshop::touch {
namespace {

using testing::ElementsAre;

// Stands in for the installation's settings, which the tiles read as characters at fixed places in
// long strings. Each string starts out absent, so a switch that a test does not set reads as
// blank.
class Parameters : public TileParameters {
public:
    std::map<Sysmark, QString> strings;
    // Positions count from 1, so the text lands at index position - 1. The string is first padded
    // with blanks, because QString::replace does nothing when its start lies past the end. Setting
    // "1" at 340 in an empty string pads it to 341 characters and overwrites index 339. What other
    // calls wrote to the same string stays, so switches add up through a test until they are set
    // again.
    void set(Sysmark string, int position, const QString& text)
    {
        QString& value = strings[string];
        if (value.size() < position + text.size())
            value = value.leftJustified(position + text.size());
        value.replace(position - 1, text.size(), text);
    }
    // Reads back with the same 1-based offset that set uses. A string never set gives an empty
    // value, and so does a place beyond the end of a shorter one, because mid returns nothing
    // there.
    QString at(const Place& place) const override
    {
        const auto found = strings.find(place.string);
        return found == strings.end() ? QString() : found->second.mid(place.position - 1, place.length);
    }
};

/// The screen's side of the tiles: the process window answers as the test says.
class Host : public TileHost {
public:
    bool server = false;
    int closingHooks = 0;
    std::function<bool(ProcessSelection&)> process;
    std::vector<ProcessSelection> offered;
    QString foreign;

    void closingHook() override { ++closingHooks; }
    bool serverMode() const override { return server; }
    // With no process function set the window counts as cancelled. The selection is recorded after
    // the function ran, so offered holds the test's changes as well, and it is recorded on a
    // cancel too, which lets a test check how the window was opened.
    bool chooseProcessSteps(ProcessSelection& selection) override
    {
        const bool confirmed = process && process(selection);
        offered.push_back(selection);
        return confirmed;
    }
    void showForeignTotal(const Decimal&, const QString& text) override { foreign = text; }

    std::function<bool(AssemblyRequest&)> assembly;
    std::deque<int> people;
    int peopleAsked = 0;
    bool chooseAssembly(AssemblyRequest& request) override { return assembly && assembly(request); }
    // Hands out the queued counts in order, then 0 once they run out. The call is counted either
    // way, so peopleAsked shows whether the tile asked at all.
    int countPeople() override
    {
        ++peopleAsked;
        const int next = people.empty() ? 0 : people.front();
        if (!people.empty())
            people.pop_front();
        return next;
    }
};

// Gives one line of text per sale line: number, goods, quantity x price, k for the line's own key
// and g for the key of its group. A line without a goods number, such as a process step, shows its
// goodname2 instead. Mark and remark come last and are often empty, so the blanks they leave at
// the end are trimmed and an ordinary line ends at its group, as in "1 A1 1x100.00 k1 g0".
QStringList linesOf(const Sale& sale)
{
    QStringList lines;
    for (const SaleLine& line : sale.lines)
        lines << QString("%1 %2 %3x%4 k%5 g%6 %7 %8")
                     .arg(line.line_no.toString(), line.goodno.isEmpty() ? line.goodname2 : line.goodno,
                          line.tradeqty.toString(), line.saleprice.toString(2))
                     .arg(line.pkno)
                     .arg(line.bpkno)
                     .arg(line.okind, line.rem)
                     .trimmed();
    return lines;
}

// Ties the test's parameters, host and request source into one TileContext and keeps two goods in
// stock. A1 has a standard cost of 30 and a cost of 35, so a test can tell from the line which of
// them a tile took.
struct TileClassTest : TouchTest {
    TileClassTest()
    {
        product("A1", "咖啡", 100,
                {{st::goods.gbarcode, "471000"}, {st::goods.scost, 30}, {st::goods.cost, 35}});
        product("B2", "紅茶", 40);
        // The rate belongs to the sale's header, so a test that assigns an empty sale loses it and
        // must set it again if the tile's tax depends on it.
        host.theSale.header.taxrate = 10;
    }
    // Writes a row in goods and one in goodsadd for the same number, the second even when there is
    // nothing to add to it. The marks that steer a tile, such as zmark, prmark or bommark, go into
    // added.
    void product(const QString& goodno, const QString& name, int price,
                 const std::vector<Assignment>& more = {}, const std::vector<Assignment>& added = {})
    {
        std::vector<Assignment> values{
            {st::goods.goodno, goodno}, {st::goods.goodname, name}, {st::goods.listprice, price}};
        values.insert(values.end(), more.begin(), more.end());
        add(st::goods, values);
        std::vector<Assignment> extra{{ts::goodsadd.goodno, goodno}};
        extra.insert(extra.end(), added.begin(), added.end());
        add(ts::goodsadd, extra);
    }
    // The profile is dereferenced unchecked, so className must be one that tileProfile knows. The
    // result does not say whether a line was added: an unknown code gives true, while a suspended
    // item, a failed server or a cancelled process window gives false.
    bool touch(const QString& className, const QString& code)
    {
        return touchTile(tiles, *tileProfile(className), code);
    }
    // Taking the messages also empties the prompter, so each check sees just what came up since
    // the one before. Several messages are joined with "|".
    QString messages() { return prompter.takeMessages().join("|"); }
    QByteArray lastPole() const { return pole.written.isEmpty() ? QByteArray() : pole.written.back(); }
    QByteArray lastPrice() const
    {
        return priceDisplay.written.isEmpty() ? QByteArray() : priceDisplay.written.back();
    }

    Parameters parameters;
    Host tileHost;
    // Members are set up in the order of their declaration, so the context has to stay below
    // parameters and tileHost, from which it is built.
    TileContext tiles{context, parameters, tileHost, &source};
};

TEST_F(TileClassTest, TheTaxTileSellsOneUnitInBothCurrenciesAndTaxesByTaxKindAndReceiptType)
{
    product("Z3", "免稅品", 60, {}, {{ts::goodsadd.zmark, 1}});
    parameters.set(Sysmark::Two, 340, "1"); // currency mode
    parameters.set(Sysmark::Two, 344, "1"); // converted at the rate
    parameters.set(Sysmark::Main, 341, "1");
    parameters.set(Sysmark::Main, 344, "2");
    parameters.set(Sysmark::Main, 345, "1");
    host.theSale.header.curtype = "USD";
    host.theSale.header.exrate = 30;
    // The boxes are filled in the order customer, invoice kind, typed tax. The 3 must not show up
    // here, since for the taxable kind the tax is worked out from the goods.
    host.theBoxes = {{}, taxableKind, 3};
    ASSERT_TRUE(touch("thobjtax", "A1"));
    ASSERT_TRUE(touch("thobjtax", "471000")); // a barcode: a second line, never added to the first
    ASSERT_TRUE(touch("thobjtax", "B2"));
    EXPECT_THAT(linesOf(host.theSale),
                ElementsAre("1 A1 1x100.00 k1 g0", "2 A1 1x100.00 k2 g0", "3 B2 1x40.00 k3 g0"));
    const SaleLine& first = host.theSale.lines[0];
    // 100 at a rate of 30 is 3.33 to two places. The foreign total adds up the rounded line
    // amounts, which gives 7.99 and not the 8.00 that 240 / 30 would.
    EXPECT_EQ(first.oprice, Decimal::leading(u"3.33"));
    EXPECT_EQ(first.oamount, Decimal::leading(u"3.33"));
    EXPECT_TRUE(first.saleprice2.isZero() && first.cost.isZero());
    EXPECT_EQ(tileHost.foreign, "USD$ 7.99"); // 3.33 + 3.33 + 1.33
    EXPECT_EQ(host.shown.amount, 240);
    EXPECT_EQ(host.shown.tax, 24);
    // The price display gets the total with tax, 240 + 24 = 264.
    EXPECT_EQ(lastPrice(), QByteArray("\x1bQA264\r\x1bs2"));

    // Without conversion the foreign price is the home price; a blank currency is NTD, a rate of 0 is 1.
    struct Case {
        QString kind;
        int recptype;
        QString byGoods;
        QString code;
        int tax;
    };
    // With a rate of 10 %, B2 at 40 bears 4 for the taxable kind, but nothing with receipt type 2.
    // The kind "三聯" takes the typed 3 from the boxes instead. Z3 carries the zmark: it is taxed
    // like any goods, 60 x 10 % = 6, until position 339 is "!" and the goods' own marks decide.
    const Case cases[] = {
        {taxableKind, 1, "0", "B2", 4}, {taxableKind, 2, "0", "B2", 0}, {"三聯", 1, "0", "B2", 3},
        {taxableKind, 1, "0", "Z3", 6}, {taxableKind, 1, "!", "Z3", 0},
    };
    parameters.set(Sysmark::Two, 344, "0");
    for (const Case& c : cases) {
        // An empty sale also drops the USD currency and the rate of 30 set above, which the checks
        // after the loop rely on.
        host.theSale = {};
        host.theSale.header.taxrate = 10;
        host.theSale.header.recptype = c.recptype;
        host.theBoxes = {{}, c.kind, 3};
        parameters.set(Sysmark::Two, 339, c.byGoods);
        ASSERT_TRUE(touch("thobjtax", c.code));
        EXPECT_EQ(host.shown.tax, c.tax) << c.kind.toStdString() << c.recptype << c.code.toStdString();
    }
    EXPECT_EQ(host.theSale.lines[0].oprice, 60);
    EXPECT_EQ(tileHost.foreign, "NTD$ 60.00");
    // The sale is still that of the last case. The 60 of Z3 count both in the taxed amount and in
    // its zero-rated part, so nothing is left to tax.
    EXPECT_EQ(host.theSale.header.taxamount, 60);
    EXPECT_EQ(host.theSale.header.taxamount0, 60);

    // An unknown code adds nothing and keeps the line key.
    EXPECT_TRUE(touch("thobjtax", "ZZ"));
    EXPECT_EQ(messages(), "無此貨品,請重新輸入");
    EXPECT_EQ(host.theSale.header.imaxno, 1);
}

// A touch changes the sale in several steps with server requests in between. When one of them
// fails, the lines and the line key must both go back, or the next touch would leave a gap in the
// keys.
TEST_F(TileClassTest, AServerThatFailsHalfWayLeavesTheSaleAsItWas)
{
    tileHost.server = true;
    parameters.set(Sysmark::Two, 339, "!");
    parameters.set(Sysmark::Six, 351, "1");
    for (const QString tile : {"thobjtax", "thobjpr", "thobjmp"}) {
        host.theSale = {};
        // The first touch has to succeed, so that there is a line and a used key to keep. Setting
        // requests back to 0 below makes failAt count from the start of the second touch.
        source.failAt = -1;
        ASSERT_TRUE(touch(tile, "A1"));
        const Sale before = host.theSale;
        source.requests = 0;
        source.failAt = 3; // after the goods were read, while the lines' tax marks are read
        EXPECT_FALSE(touch(tile, "B2")) << tile.toStdString();
        EXPECT_EQ(linesOf(host.theSale), linesOf(before)) << tile.toStdString();
        EXPECT_EQ(host.theSale.header.imaxno, before.header.imaxno);
        EXPECT_EQ(messages(), "無法建立通道,請重新進入系統") << tile.toStdString();
    }
}

// Redeemed points count against the customer and collected ones in favour. Type 3 goes onto the
// line as negative, type 2 as positive, and type 1 carries no points even though the goods have a
// pointqty.
TEST_F(TileClassTest, ThePointsTileCarriesSignedPointsAndShowsTheNetPoints)
{
    product("P3", "兌換品", 10, {}, {{ts::goodsadd.pointtype, 3}, {ts::goodsadd.pointqty, 50}});
    product("P2", "集點品", 20, {{st::goods.gbarcode, "4710"}},
            {{ts::goodsadd.pointtype, 2}, {ts::goodsadd.pointqty, 20}, {ts::goodsadd.pgoodno, "A1"}});
    product("P1", "一般品", 30, {{st::goods.scost, 7}, {st::goods.cost, 9}},
            {{ts::goodsadd.pointtype, 1}, {ts::goodsadd.pointqty, 30}});
    product("S1", "停用品", 30, {{st::goods.stopmark, 1}});
    parameters.set(Sysmark::Two, 267, "1"); // the standard cost
    parameters.set(Sysmark::Four, 67, "1");
    parameters.set(Sysmark::Four, 70, "2");
    parameters.set(Sysmark::Four, 322, "0");
    host.theSale.header.taxrate = 5;
    host.theBoxes = {{}, "三聯", {}};
    for (const char* code : {"P3", "P3", "P2"})
        ASSERT_TRUE(touch("thobjmp", code));
    // Two P3 at -50 and one P2 at +20 give -80, which the quantity box shows in place of the units
    // sold. The amount is 10 + 10 + 20 = 40, and 5 % of it is 2.
    EXPECT_EQ(host.shown.quantity, -80);
    EXPECT_EQ(host.shown.amount, 40);
    EXPECT_EQ(host.shown.tax, 2);
    EXPECT_EQ(host.theSale.lines[0].pointqty, -50);
    EXPECT_EQ(host.theSale.lines[2].goodno2, "A1");
    EXPECT_EQ(lastPrice(), QByteArray("\x1bQA20\r\x1bs1")); // the line amount with the unit-price lamp
    EXPECT_TRUE(host.theSale.header.taxamount.isZero());

    ASSERT_TRUE(touch("thobjmp", "P1"));
    EXPECT_TRUE(host.theSale.lines[3].pointqty.isZero());
    // P1 has both costs, and with position 267 on the line takes the standard cost of 7 and not
    // the 9.
    EXPECT_EQ(host.theSale.lines[3].cost, 7);

    // A suspended item is refused; a barcode is no goods number here.
    EXPECT_FALSE(touch("thobjmp", "S1"));
    EXPECT_EQ(messages(), "此品項目前停用狀態,請選擇其它品項");
    EXPECT_TRUE(touch("thobjmp", "4710"));
    EXPECT_EQ(messages(), "無此貨品,請重新輸入");
    // Four lines are the two P3, the P2 and the P1. The same goods touched twice stay on two
    // lines, and neither the suspended item nor the barcode left one.
    EXPECT_EQ(host.theSale.lines.size(), 4u);
}

// The notice needs the goods' repeat mark and an earlier sale row with the same goods, customer
// and day.
TEST_F(TileClassTest, ThePointsTileAnnouncesAnItemTheCustomerBoughtOnTheSaleDay)
{
    product("R1", "每日一份", 30, {}, {{ts::goodsadd.repeat, 1}});
    const Date day(2024, 5, 1);
    add(st::opitem, {{st::opitem.goodno, "R1"}, {st::opitem.ctmno, "C100"}, {st::opitem.tradedate, day}});
    host.theSale.header.tradedate = day;
    struct Case {
        QString customer;
        bool server;
        QString message;
    };
    const Case cases[] = {
        {"C100", false, "此商品今日已購入過!"},
        {"C1", false, ""},  // the whole number, not its start
        {"", false, ""},    // nobody to have bought it
        {"C100", true, ""}, // the server knows no once-a-day mark
    };
    for (const Case& c : cases) {
        // Clears just the lines, because the sale's trade date is what the earlier purchase is
        // compared with and must last through all cases.
        host.theSale.lines.clear();
        host.theBoxes.customer = c.customer;
        tileHost.server = c.server;
        ASSERT_TRUE(touch("thobjmp", "R1"));
        EXPECT_EQ(messages(), c.message) << c.customer.toStdString();
        EXPECT_EQ(host.theSale.lines.size(), 1u); // the line stays either way
    }
}

// The customer's outside number picks the list price of that level, provided position 336 is on.
// R2 costs 500, or 400 at level 1 and 0 at level 2.
TEST_F(TileClassTest, TheRentalTileRentsOneAtTheCustomersLevelAndCountsTheRentedQuantity)
{
    product("R2", "帳篷", 500, {{st::goods.listprice2, 0}, {st::goods.listprice1, 400}},
            {{ts::goodsadd.unitp, "日"}});
    add(st::ctm, {{st::ctm.ctmno, "L1"}, {st::ctm.outside, 1}});
    add(st::ctm, {{st::ctm.ctmno, "L2"}, {st::ctm.outside, 2}});
    add(st::ctm, {{st::ctm.ctmno, "L7"}, {st::ctm.outside, 7}});
    struct Case {
        QString standard, customer;
        int price;
    };
    // A level price of 0 is a real price and is used, so L2 rents for nothing. Level 7 has no
    // price of its own and falls back to 500, as does a sale without a customer. With the switch
    // at "0" even L1 pays 500.
    const Case cases[] = {
        {"0", "L1", 500}, {"1", "L1", 400}, {"1", "L2", 0}, {"1", "L7", 500}, {"1", "", 500}};
    for (const Case& c : cases) {
        host.theSale = {};
        host.theBoxes.customer = c.customer;
        parameters.set(Sysmark::Main, 336, c.standard);
        ASSERT_TRUE(touch("thobjr", "R2"));
        EXPECT_EQ(host.theSale.lines[0].saleprice, c.price)
            << c.standard.toStdString() << c.customer.toStdString();
    }

    // The price switch is still "1" from the last case, which is why L1 rents at 400 from here on.
    host.theSale = {};
    host.theBoxes = {"L1", "三聯", 9};
    parameters.set(Sysmark::Six, 80, "1");
    parameters.set(Sysmark::Six, 83, "1");
    ASSERT_TRUE(touch("thobjr", "R2"));
    host.theSale.lines[0].rentqty = 2; // the screen rents two
    ASSERT_TRUE(touch("thobjr", "R2"));
    EXPECT_THAT(linesOf(host.theSale), ElementsAre("1 R2 1x400.00 k1 g0", "2 R2 1x400.00 k2 g0"));
    EXPECT_EQ(host.theSale.lines[1].rentqty, 1);
    EXPECT_EQ(host.theSale.lines[1].unitp, "日");
    EXPECT_EQ(host.shown.lines, 2);
    // The count and the amounts go by rentqty, not by tradeqty, which stays 1: 2 + 1 = 3 units and
    // 800 + 400 = 1200. The typed tax of 9 in the boxes is not used.
    EXPECT_EQ(host.shown.quantity, 3);
    EXPECT_EQ(host.shown.amount, 1200);
    EXPECT_EQ(host.shown.tax, 60); // 5 %, whatever the sale's rate
    EXPECT_EQ(host.theSale.header.taxamount, 1200);
    // Each half of the pole is 20 characters wide, with the label on the left and the number set
    // to the right. The price is the last line's amount and the total includes tax, 1200 + 60.
    EXPECT_EQ(lastPole(), QByteArray("\x0c"
                                     "PRICE:           400TOTAL:          1260"));

    // An unknown code shows the last line as it stands.
    host.theSale.lines[1].rentqty = 4;
    EXPECT_TRUE(touch("thobjr", "ZZ"));
    // The last line is now 4 x 400 = 1600. The totals are worked out afresh although nothing was
    // added: 800 + 1600 = 2400, and 5 % more makes 2520.
    EXPECT_EQ(lastPole(), QByteArray("\x0c"
                                     "PRICE:          1600TOTAL:          2520"));
}

// A product with the prmark opens the process window instead of being sold at once. The product
// and its chosen steps then become lines that share one group key.
TEST_F(TileClassTest, AProcessProductAddsItselfAndTheChosenStepsInOneGroup)
{
    product("M1", "訂製桌", 3000, {}, {{ts::goodsadd.prmark, 1}});
    add(ts::makei, {{ts::makei.mkno, "CUT"}, {ts::makei.mkname, "裁切"}});
    add(ts::makei, {{ts::makei.mkno, "PAINT"}, {ts::makei.mkname, "上漆"}});
    // No makei row exists for GONE, so its step is offered with an empty name and, if chosen,
    // still gets a line.
    for (const auto& [pkno, mkno] : {std::pair{3, "CUT"}, {7, "PAINT"}, {12, "GONE"}})
        add(ts::prbitem, {{ts::prbitem.goodno, "M1"},
                          {ts::prbitem.pkno, pkno},
                          {ts::prbitem.mkno, mkno},
                          {ts::prbitem.mkspec, "stored"}});
    parameters.set(Sysmark::Six, 333, "1"); // accumulation
    parameters.set(Sysmark::Six, 377, "1"); // closing hook
    parameters.set(Sysmark::Six, 64, "1");
    parameters.set(Sysmark::Six, 67, "5"); // any layout but 0 is the price-and-total one
    host.theBoxes.invoiceKind = "三聯";
    ASSERT_TRUE(touch("thobjpr", "A1"));
    ASSERT_TRUE(touch("thobjpr", "A1"));
    EXPECT_EQ(tileHost.closingHooks, 2);

    // Plays the person at the window. The stored mkspec must not be offered, and what is typed
    // instead is trimmed before it becomes the line's remark. Steps 0 and 2 are chosen, whose pkno
    // values 3 and 12 make up the list "3,12," on the product and on its step lines.
    tileHost.process = [](ProcessSelection& selection) {
        EXPECT_EQ(selection.steps.size(), 3u);
        EXPECT_EQ(selection.steps[1].mkname, "上漆");
        EXPECT_TRUE(selection.steps[2].mkname.isEmpty());
        EXPECT_TRUE(selection.steps[0].mkspec.isEmpty());
        selection.steps[0].chosen = selection.steps[2].chosen = true;
        selection.steps[0].mkspec = " 120 cm ";
        selection.quantity = 2;
        selection.price = 3500;
        selection.pklist2 = "x";
        return true;
    };
    ASSERT_TRUE(touch("thobjpr", "M1"));
    EXPECT_THAT(linesOf(host.theSale), ElementsAre("1 A1 2x100.00 k1 g1", "2 M1 2x3500.00 k2 g2",
                                                   "3 -裁切 2x0.00 k3 g2 附 120 cm", "4 - 2x0.00 k4 g2 附"));
    EXPECT_EQ(host.theSale.lines[1].pklist1, "3,12,");
    EXPECT_EQ(host.theSale.lines[3].pklist1, "3,12,");
    EXPECT_EQ(host.theSale.lines[1].pklist2, "x");
    EXPECT_EQ(host.theSale.header.imaxno, 4);
    EXPECT_EQ(host.theSale.header.bmaxno, 2);
    // 2 A1 + 2 M1 make 4, and 200 + 7000 = 7200. With 10 % tax the pole's total is 7920, while its
    // price is the whole line of M1, 2 x 3500.
    EXPECT_EQ(host.shown.quantity, 4); // the step lines are not counted
    EXPECT_EQ(host.shown.amount, 7200);
    EXPECT_EQ(host.shown.tax, 720); // at the sale's rate
    EXPECT_EQ(lastPole(), QByteArray("\x0c"
                                     "PRICE:          7000TOTAL:          7920"));
    // Still the two calls from A1: the process product does not run the closing hook.
    EXPECT_EQ(tileHost.closingHooks, 2);
    EXPECT_FALSE(tileHost.offered.back().keyed);

    // A cancelled window adds nothing and leaves the boxes as they were.
    tileHost.process = nullptr;
    // The boxes are emptied first, so that a 0 afterwards proves the cancelled touch did not fill
    // them.
    host.shown = {};
    parameters.set(Sysmark::Seven, 26, "1");
    EXPECT_FALSE(touch("thobjpr", "M1"));
    EXPECT_TRUE(tileHost.offered.back().keyed);
    EXPECT_EQ(host.theSale.lines.size(), 4u);
    EXPECT_EQ(host.shown.lines, 0);
    EXPECT_EQ(host.theSale.header.imaxno, 4);
}

TEST_F(TileClassTest, TheProcessTilesOrdinaryProductsPriceByTheirRuleAtTheStandardCost)
{
    add(st::ctm, {{st::ctm.ctmno, "C1"}, {st::ctm.outside, 1}, {st::ctm.discrate, 80}});
    add(st::ctm, {{st::ctm.ctmno, "C7"}, {st::ctm.outside, 7}});
    {
        Transaction tx(store);
        tx.update({{st::goods.listprice1, 90}}, st::goods.goodno == "A1");
        tx.commit();
    }
    struct Case {
        QString rule, customer;
        int price;
    };
    // Rule 1 takes the price of the customer's level, 90 for C1. Rule 3 takes the discount off
    // that price and not off the list price: 90 x 80 % = 72. C7 has no price at level 7 and pays
    // the list price.
    const Case cases[] = {
        {"0", "C1", 100}, {"1", "C1", 90}, {"3", "C1", 72}, {"4", "C1", 100}, {"1", "C7", 100}};
    for (const Case& c : cases) {
        host.theSale = {};
        host.theBoxes.customer = c.customer;
        parameters.set(Sysmark::Six, 352, c.rule);
        ASSERT_TRUE(touch("thobjpr", "A1"));
        EXPECT_EQ(host.theSale.lines[0].saleprice, c.price)
            << c.rule.toStdString() << c.customer.toStdString();
    }
    // The cost is the standard one, 30, until position 328 is set, after which the next line takes
    // 35.
    EXPECT_EQ(host.theSale.lines[0].cost, 30);
    parameters.set(Sysmark::Main, 328, "1");
    ASSERT_TRUE(touch("thobjpr", "A1"));
    EXPECT_EQ(host.theSale.lines[1].cost, 35);

    // Under the English switch it says so in English; the rental tile does not know the switch.
    settings.set(option::english, true);
    EXPECT_TRUE(touch("thobjpr", "ZZ"));
    EXPECT_TRUE(touch("thobjr", "ZZ"));
    EXPECT_EQ(messages(), "The absence of such goods, please re-enter|無此貨品,請重新輸入");
}

// Goods with the bommark open the contents window, which is handed the line key already reserved
// for the product. Its parts are written below it and carry that key as their group.
TEST_F(TileClassTest, TheContentsWindowWritesAnAssembledProductAndItsPartsUnderTheKeyItWasGiven)
{
    product("K1", "禮盒", 300, {}, {{ts::goodsadd.bommark, 1}});
    product("P1", "零件", 10, {{st::goods.cost, 4}});
    product("P2", "配件", 10);
    add(ts::bitem,
        {{ts::bitem.prodno, "K1"}, {ts::bitem.line_no, 1}, {ts::bitem.goodno, "P1"}, {ts::bitem.bomqty, 2}});
    add(ts::bitem,
        {{ts::bitem.prodno, "K1"}, {ts::bitem.line_no, 2}, {ts::bitem.goodno, "P2"}, {ts::bitem.bomqty, 1}});
    parameters.set(Sysmark::Main, 399, "!");
    ASSERT_TRUE(touch("thobjps", "B2"));
    tileHost.assembly = [](AssemblyRequest& request) {
        EXPECT_EQ(request.key, 2);
        EXPECT_EQ(request.lineNumber, 2);
        EXPECT_EQ(request.linePrice, 300);
        EXPECT_EQ(request.parts.size(), 2u);
        EXPECT_EQ(request.parts[0].quantity, 2);
        // A part whose quantity is 0 gets no line, so just P1 follows the product, at price 0 but
        // with its cost of 4.
        request.parts[1].quantity = 0; // the person leaves the second part out
        return true;
    };
    ASSERT_TRUE(touch("thobjps", "K1"));
    EXPECT_THAT(linesOf(host.theSale),
                ElementsAre("1 B2 1x40.00 k1 g0", "2 K1 1x300.00 k2 g2", "3 P1 2x0.00 k3 g2 附"));
    EXPECT_EQ(host.theSale.lines[2].cost, 4);
    EXPECT_EQ(host.theSale.lines[1].gamount, 300);
    EXPECT_EQ(host.shown.amount, 340);
    // The current line is the product at index 1, not its part below it.
    EXPECT_EQ(host.theSale.current, 1);

    // A cancelled window still uses up its key; the last line is shown.
    tileHost.assembly = nullptr;
    ASSERT_TRUE(touch("thobjps", "K1"));
    EXPECT_EQ(host.theSale.lines.size(), 3u);
    // The first three lines hold keys 1 to 3 and the cancelled touch took 4. Unlike the process
    // tile, this one returns true on a cancel.
    EXPECT_EQ(host.theSale.header.imaxno, 4);
    EXPECT_EQ(host.theSale.current, 2);

    // On the server's tables the goods carry no such mark.
    tileHost.server = true;
    ASSERT_TRUE(touch("thobjps", "K1"));
    EXPECT_EQ(host.theSale.lines.back().goodno, "K1");
}

// Goods with the peoplemk make the tile ask how many people eat. The answer belongs to the line
// the touch changed, which with accumulation need not be the last one.
TEST_F(TileClassTest, ThePeopleCountGoesOntoTheTouchedLineOnTheServersTablesOnly)
{
    product("D1", "自助餐", 300, {}, {{ts::goodsadd.peoplemk, 1}});
    parameters.set(Sysmark::Five, 123, "1");
    parameters.set(Sysmark::Six, 34, "1"); // accumulation
    ASSERT_TRUE(touch("thobjps", "D1"));
    EXPECT_EQ(tileHost.peopleAsked, 0);

    tileHost.server = true;
    // The second count would show up if the tile asked once too often.
    tileHost.people = {3, 5};
    ASSERT_TRUE(touch("thobjps", "B2"));
    EXPECT_EQ(tileHost.peopleAsked, 0);  // its goods need no count
    ASSERT_TRUE(touch("thobjps", "D1")); // adds to the first line, not the last
    EXPECT_EQ(tileHost.peopleAsked, 1);
    EXPECT_EQ(host.theSale.lines[0].peopleqty, 3);
    EXPECT_EQ(host.theSale.lines[1].peopleqty, 0);
}

} // namespace
} // namespace workshop::touch
