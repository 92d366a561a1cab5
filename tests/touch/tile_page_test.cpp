/*
 * Tests the basic product tiles in two ways: by clicking them on a running order screen, and by
 * calling the rules of a tile's face directly. The page test reads the goods from the store in the
 * order of their numbers and expects the tiles to follow it, twelve to a page. The face test needs
 * no window: look, product, switches, the former face and a check for pictures go in, and the
 * parts to show come out.
 */
#include "common/options/general.h"
#include "schema/trade/parts.h"
#include "touch/screens/order_screen.h"
#include "touch/screens/product_tile.h"
#include "touch_screen_test.h"

namespace workshop::touch {
namespace {

struct TilePageTest : TouchScreenTest {
    TilePageTest()
    {
        settings.set(option::quantityDecimals, 0);
        settings.set(option::priceDecimals, 0);
        settings.set(option::amountDecimals, 0);
        // Thirteen goods are one more than a page holds, so there is a second page whatever the
        // sample brings. The numbers are padded to two digits, T01 to T13, so that they sort as
        // text in the order of i.
        for (int i = 1; i <= 13; ++i)
            add(st::goods, {{st::goods.goodno, QString("T%1").arg(i, 2, 10, QChar('0'))},
                            {st::goods.goodname, QString("貨品%1").arg(i)},
                            {st::goods.listprice, 10 * i}});
    }
    // The number is a place on the page in front, 1 to 12, and must belong to a tile that exists
    // there.
    ProductTile& tile(int number)
    {
        return *person.window()->findChild<ProductTile*>(QString("thobj%1").arg(number));
    }
    void touchTile(int number)
    {
        ProductTile& touched = tile(number);
        person.clickAt(&touched, touched.rect().center());
    }
    // The number is trimmed because codes may be padded with blanks, and the expected texts are
    // trimmed as well.
    QStringList lines()
    {
        QStringList texts;
        for (const SaleLine& line : dynamic_cast<tsorder&>(person.screen()).sale().lines)
            texts << line.goodno.trimmed() + " " + line.tradeqty.toString() + "x" + line.saleprice.toString();
        return texts;
    }
};

TEST_F(TilePageTest, EachClassSellsTheTouchedTilesGoodsOnTheOrderingScreen)
{
    // The expected goods come from the store and not from the T numbers, since the sample's own
    // goods may sort in front of them.
    const RowSet goods = store.rows(from(st::goods).orderBy({Order(st::goods.goodno)}).limit(13));
    // Index 12 is read below, so the test stops here if there are fewer rows.
    ASSERT_GE(goods.size(), 13);
    for (const QString name : {"tsorder_thobj", "tsorder_thobjs"}) {
        person.open(name);
        EXPECT_EQ(tile(1).product.pgoodno, goods[0][st::goods.goodno].trimmed());
        EXPECT_TRUE(tile(1).face().label);
        EXPECT_TRUE(tile(1).face().price);
        touchTile(2);
        touchTile(2);
        touch("tiledown");
        // One page down, tile 1 shows the thirteenth goods, at index 12.
        EXPECT_EQ(tile(1).product.pgoodno, goods[12][st::goods.goodno].trimmed());
        touchTile(1);
        // Rounded to whole numbers, because the page runs with no price decimals.
        const QString second = goods[1][st::goods.goodno].trimmed() + " 1x" +
                               goods[1][st::goods.listprice].rounded(0).toString();
        const QString thirteenth = goods[12][st::goods.goodno].trimmed() + " 1x" +
                                   goods[12][st::goods.listprice].rounded(0).toString();
        // Two touches on the same tile give two lines of 1 and not one line of 2. Turning the page
        // keeps what was already sold.
        EXPECT_EQ(lines(), (QStringList{second, second, thirteenth})) << name.toStdString();
        EXPECT_EQ(shown("stextbox8"), "3");
        person.closeAll();
    }
}

TEST(TileFace, ABlankTileShowsNothingButItsClassesWithTheBlankTestFirstShowTheirBackdrops)
{
    const auto exists = [](const QString& path) { return path == "there.png"; };
    const TileProduct blank;
    const TileProduct pictured{"A1", "咖啡", "there.png", 0};
    const TileProduct missing{"A1", "咖啡", "gone.png", 50};
    struct Case {
        TileLook look;
        TileProduct product;
        TileSwitches switches;
        QString face; // image label priceBackdrop price nameBackdrop nameBox
    };
    // Each digit stands for one part, in the order given above. A plain tile whose picture is
    // missing reads 001111 with both switches on: the image is left out and the label does not
    // replace it. With both switches off only the label remains, 010000. A blank tile of the other
    // look keeps two parts, and the switches decide which.
    const Case cases[] = {
        {TileLook::Plain, blank, {true, true}, "000000"},
        {TileLook::Plain, blank, {false, true}, "000000"},
        {TileLook::BlankFirst, blank, {false, true}, "011000"},
        {TileLook::BlankFirst, blank, {true, false}, "000011"},
        {TileLook::Plain, pictured, {true, true}, "101111"},
        {TileLook::Plain, missing, {true, true}, "001111"},
        {TileLook::Plain, missing, {false, false}, "010000"},
    };
    for (const Case& c : cases) {
        const TileFace face = refreshFace(c.look, c.product, c.switches, {}, exists);
        QString shown;
        for (bool part :
             {face.image, face.label, face.priceBackdrop, face.price, face.nameBackdrop, face.nameBox})
            shown += part ? '1' : '0';
        EXPECT_EQ(shown, c.face) << c.product.pgoodno.toStdString() << " " << c.switches.pshowpic;
    }
    // With prices shown, a price of 0 leaves the plain tile's price box as it was.
    TileFace hidden;
    // This is the face before the refresh. The pictured product costs 0, so its price part is
    // carried over from it: shown with the default face in the cases above, hidden here.
    hidden.price = false;
    EXPECT_FALSE(refreshFace(TileLook::Plain, pictured, {true, true}, hidden, exists).price);
    // The mask stays 14 characters long. With 2 decimals the point and two digits take the place
    // of three leading nines.
    EXPECT_EQ(priceMask(0), "99999999999999");
    EXPECT_EQ(priceMask(2), "99999999999.99");
}

} // namespace
} // namespace workshop::touch
