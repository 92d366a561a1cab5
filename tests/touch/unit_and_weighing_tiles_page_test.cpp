/*
 * Sells goods through tiles that need more than a touch or show more than a price, and checks the
 * sale's lines and the totals on the order screen. The fixture enters a few linked goods and a
 * promotion. The tests find a tile by its goods number, so they do not depend on its place on the
 * page. The last test opens no window and checks which parts of a tile three of the looks show.
 */
#include "common/options/general.h"
#include "schema/trade/parts.h"
#include "touch/rules/tile_tables.h"
#include "touch/rules/touch_tables.h"
#include "touch/screens/order_screen.h"
#include "touch/screens/product_tile.h"
#include "touch_screen_test.h"

namespace workshop::touch {
namespace {

/// The unit, promotion, timed-service and compact weighing tiles on the ordering screen.
struct UnitAndWeighingTilesPage : TouchScreenTest {
    UnitAndWeighingTilesPage()
    {
        settings.set(option::quantityDecimals, 0);
        settings.set(option::priceDecimals, 0);
        settings.set(option::amountDecimals, 0);
        // The single can, which both the box of twelve and the promotion below refer to.
        goods("00U1", "可樂", 20, {});
        // The box is goods of its own, tied to the can by pgoodno and holding 12 of it. It has its
        // own price of 200, not 12 x 20.
        goods("00U12", "可樂箱", 200, {{ts::goodsadd.pgoodno, "00U1"}, {ts::goodsadd.pqty, 12}});
        goods("00S90", "洗車", 300, {{ts::goodsadd.tunitqty, 90}});
        goods("00C1", "餅乾", 30, {});
        // The can brings the biscuits along for 15 instead of 30. Both dates are the
        // installation's today and the hours span the day, so the promotion applies whenever the
        // test runs.
        add(ts::promo, {{ts::promo.promono, "P1"},
                        {ts::promo.goodno, "00U1"},
                        {ts::promo.goodno2, "00C1"},
                        {ts::promo.promtype, 2},
                        {ts::promo.pbdate, installation.today},
                        {ts::promo.pedate, installation.today},
                        {ts::promo.pbtime, "00:00"},
                        {ts::promo.petime, "23:59"},
                        {ts::promo.promt2, 1},
                        {ts::promo.mprice, 15}});
    }
    // Goods without extra assignments get no goodsadd row. Otherwise the goods number is appended
    // to them, which ties the row to the goods, so callers leave it out.
    void goods(const QString& goodno, const QString& name, int price, std::vector<Assignment> added)
    {
        add(st::goods,
            {{st::goods.goodno, goodno}, {st::goods.goodname, name}, {st::goods.listprice, price}});
        if (!added.empty()) {
            added.push_back({ts::goodsadd.goodno, goodno});
            add(ts::goodsadd, added);
        }
    }
    // The position counts from 1. The string is padded only if it is too short: for position 66
    // and one character it grows to 67, and index 65 is replaced.
    void setAt(Sysmark string, int position, const QString& value)
    {
        QString text = settings.string(string);
        if (text.size() < position + value.size())
            text = text.leftJustified(position + value.size());
        settings.setString(string, text.replace(position - 1, value.size(), value));
    }
    /// Touches the tile of the goods, paging down to it.
    void touchGoods(const QString& goodno)
    {
        // The search starts on the page in front and only pages down, so within one sale goods are
        // to be touched in ascending order. After 50 pages it gives up with an error that names
        // the goods.
        for (int page = 0; page < 50; ++page) {
            for (int number = 1; number <= 12; ++number)
                if (auto* tile = person.window()->findChild<ProductTile*>(QString("thobj%1").arg(number));
                    tile && tile->product.pgoodno == goodno) {
                    person.clickAt(tile, tile->rect().center());
                    return;
                }
            touch("tiledown");
        }
        throw Error("no tile of " + goodno);
    }
    QStringList lines()
    {
        QStringList texts;
        for (const SaleLine& line : dynamic_cast<tsorder&>(person.screen()).sale().lines)
            texts << line.goodno + " " + line.tradeqty.toString() + "x" + line.saleprice.toString();
        return texts;
    }
};

TEST_F(UnitAndWeighingTilesPage, TheUnitAndPromotionTilesAskForTheUnitAndThePairing)
{
    // The marks are set before the page is opened for the first time.
    setAt(Sysmark::Seven, 66, "1");
    setAt(Sysmark::Nine, 130, "1");
    person.open("tsorder_thobjp");
    touchGoods("00U1");
    // The tile touched is the can's, but the unit chosen is the box, so the line carries the box's
    // number and its price of 200.
    touch("unit00U12");
    EXPECT_EQ(lines(), QStringList({"00U12 1x200"}));
    person.closeAll();

    person.open("tsorder_thobjpst");
    touchGoods("00U1");
    // The unit is asked for first and the pairing after it, so the touches must come in this
    // order.
    touch("unit00U1");
    touch("promoP1");
    // The biscuits come as a second line at the promotion's 15 and not their list price of 30.
    // Together with the can at 20 that makes 35.
    EXPECT_EQ(lines(), QStringList({"00U1 1x20", "00C1 1x15"}));
    EXPECT_EQ(shown("getkey6"), "35");
    person.closeAll();
}

TEST_F(UnitAndWeighingTilesPage, TheTimedTileShowsTheSalesMinutesAndTheCompactTileSellsAtTheListPrice)
{
    person.open("tsorder_thobjmt");
    touchGoods("00S90");
    touchGoods("00S90");
    // Two washes of 90 minutes make 180, with the same time in hours beside it.
    EXPECT_EQ(shown("stextbox9"), "180 (3.00)");
    EXPECT_EQ(shown("stextbox8"), "2");
    person.closeAll();

    // The tile class has another prefix, yet the tiles on its page are still named thobj1 and up,
    // which touchGoods relies on.
    person.open("tsorder_mnobjps");
    touchGoods("00C1");
    EXPECT_EQ(lines(), QStringList({"00C1 1x30"}));
    EXPECT_EQ(shown("stextbox3"), "30");
    person.closeAll();
}

} // namespace
} // namespace workshop::touch

namespace workshop::touch {
namespace {

TEST(TileLooks, TheColouredFixedPictureAndFiguresLooksShowTheirOwnParts)
{
    const auto none = [](const QString&) { return false; };
    const TileProduct blank;
    // Costs 300 and has a figure of 90, while the next product has 0 for both.
    const TileProduct priced{"A1", "洗車", {}, 300, 90};
    const TileProduct free{"A1", "洗車", {}, 0, 0};
    struct Case {
        TileLook look;
        TileProduct product;
        TileSwitches switches;
        QString face; // image label priceBackdrop price nameBox figure
    };
    // A coloured tile keeps its price backdrop even when blank, and needs the switches for price
    // and name box. The fixed picture shows its image although each file is reported absent, also
    // for a blank product. The figures look shows price and figure at 0 and with the switches off,
    // and nothing when blank.
    const Case cases[] = {
        {TileLook::Coloured, blank, {false, true}, "001000"},
        {TileLook::Coloured, priced, {false, false}, "011000"},
        {TileLook::Coloured, priced, {true, true}, "011110"},
        {TileLook::FixedPicture, blank, {true, true}, "100000"},
        {TileLook::FixedPicture, priced, {false, true}, "110100"},
        {TileLook::FixedPicture, priced, {false, false}, "110000"},
        {TileLook::Figures, blank, {true, true}, "000000"},
        {TileLook::Figures, free, {false, false}, "011101"},
    };
    for (const Case& c : cases) {
        const TileFace face = refreshFace(c.look, c.product, c.switches, {}, none);
        QString shown;
        for (bool part : {face.image, face.label, face.priceBackdrop, face.price, face.nameBox, face.figure})
            shown += part ? '1' : '0';
        EXPECT_EQ(shown, c.face) << int(c.look) << " " << c.product.pgoodno.toStdString();
    }
    // The whole name decides the look: thobjp is the beginning of thobjpst, yet the two differ.
    EXPECT_EQ(lookOf(u"thobjpst"), TileLook::Coloured);
    EXPECT_EQ(lookOf(u"thobjp"), TileLook::BlankFirst);
}

} // namespace
} // namespace workshop::touch
