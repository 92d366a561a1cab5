// The tax, process, rental and points tiles on the ordering screen's tile page.
#include "common/options/general.h"
#include "schema/trade/parts.h"
#include "touch/rules/tile_process.h"
#include "touch/rules/tile_tables.h"
#include "touch/screens/order_screen.h"
#include "touch/screens/product_tile.h"
#include "touch_screen_test.h"

#include <QTableWidget>

namespace workshop::touch {
namespace {

struct TileClassPageTest : TouchScreenTest {
    TileClassPageTest()
    {
        // With no decimals the grid and the totals read as whole numbers, such as 400 and 800.
        settings.set(option::quantityDecimals, 0);
        settings.set(option::priceDecimals, 0);
        settings.set(option::amountDecimals, 0);
        // Put the tiles' goods first on the page, in front of the sample's.
        add(st::goods,
            {{st::goods.goodno, "0001"}, {st::goods.goodname, "訂製桌"}, {st::goods.listprice, 3000}});
        add(st::goods,
            {{st::goods.goodno, "0002"}, {st::goods.goodname, "帳篷"}, {st::goods.listprice, 400}});
        // Marks goods 0001 as a process product, which makes its tile ask for the steps.
        add(ts::goodsadd, {{ts::goodsadd.goodno, "0001"}, {ts::goodsadd.prmark, 1}});
        // Each unit of the tent counts 50 points, which the points tile adds up.
        add(ts::goodsadd, {{ts::goodsadd.goodno, "0002"},
                           {ts::goodsadd.unitp, "日"},
                           {ts::goodsadd.pointtype, 3},
                           {ts::goodsadd.pointqty, 50}});
        add(ts::makei, {{ts::makei.mkno, "CUT"}, {ts::makei.mkname, "裁切"}});
        // The one step of goods 0001. Its price of 200 is added to the list price of 3000, and its
        // key 4 is what the sale line remembers.
        add(ts::prbitem, {{ts::prbitem.goodno, "0001"},
                          {ts::prbitem.pkno, 4},
                          {ts::prbitem.mkno, "CUT"},
                          {ts::prbitem.saleprice, 200}});
    }
    // Overwrites text at a position counted from 1 and keeps the rest of the string. The value is
    // first padded to position plus length, so position 340 with one character works on at least
    // 341 characters and replaces index 339. A longer value is not cut.
    void set(Sysmark string, int position, const QString& text)
    {
        QString value = settings.string(string).leftJustified(position + text.size());
        value.replace(position - 1, text.size(), text);
        settings.setString(string, value);
    }
    // The number is the tile's place on the page. Tile 1 holds 0001 and tile 2 holds 0002, unless
    // a test adds goods that sort in front of them.
    void touchTile(int number)
    {
        auto* tile = person.window()->findChild<ProductTile*>(QString("thobj%1").arg(number));
        person.clickAt(tile, tile->rect().center());
    }
    tsorder& screen() { return dynamic_cast<tsorder&>(person.screen()); }
    // Takes name, quantity and price from the first three columns, so a row reads like "訂製桌
    // 2x3200".
    QStringList grid()
    {
        const auto* lines = person.window()->findChild<QTableWidget*>("xbrowse1");
        QStringList rows;
        for (int row = 0; row < lines->rowCount(); ++row)
            rows << lines->item(row, 0)->text() + " " + lines->item(row, 1)->text() + "x" +
                        lines->item(row, 2)->text();
        return rows;
    }
};

TEST_F(TileClassPageTest, EachClassSellsOnTheOrderingScreen)
{
    struct Case {
        QString tile;
        QStringList lines;
        QString quantity, amount;
    };
    // The same two touches are made in each class, and each touch adds a line of its own. Two
    // tents at 400 give 800. Only the points tile differs in stextbox5: it shows 2 x 50 points as
    // -100 where the others show the quantity.
    const Case cases[] = {
        {"thobjtax", {"帳篷 1x400", "帳篷 1x400"}, "2", "800"},
        {"thobjr", {"帳篷 1x400", "帳篷 1x400"}, "2", "800"},
        {"thobjmp", {"帳篷 1x400", "帳篷 1x400"}, "-100", "800"},
    };
    for (const Case& c : cases) {
        person.open("tsorder_" + c.tile);
        touchTile(2);
        touchTile(2);
        EXPECT_EQ(grid(), c.lines) << c.tile.toStdString();
        EXPECT_EQ(shown("stextbox5"), c.quantity) << c.tile.toStdString();
        EXPECT_EQ(shown("getkey6"), c.amount);
        EXPECT_EQ(shown("stextbox8"), "2");
        // Closes the page so that the next class starts with an empty sale.
        person.closeAll();
    }
}

TEST_F(TileClassPageTest, TheTaxTileShowsTheForeignTotalAndTaxesTheTaxableKind)
{
    set(Sysmark::Two, 340, "1");
    set(Sysmark::Two, 344, "0");
    person.open("tsorder_thobjtax");
    auto* kind = person.window()->findChild<QComboBox*>("getkey11");
    // Chosen before the goods are touched. The price of 400 then bears a tax of 20, which is 5
    // percent, and the total becomes 420. The foreign total stays untaxed and keeps its two
    // decimals although amounts are set to none.
    kind->setCurrentText("應稅");
    touchTile(2);
    EXPECT_EQ(shown("stextbox2"), "NTD$ 400.00");
    EXPECT_EQ(shown("tax"), "20");
    EXPECT_EQ(shown("stextbox3"), "420");
}

TEST_F(TileClassPageTest, AProcessProductIsOrderedWithItsStepsThroughItsWindow)
{
    person.open("tsorder_thobjpr");
    // The touch opens the window of the steps. Nothing is sold until ok.
    touchTile(1);
    touch("step1");
    touch("quantitymore");
    touch("ok");
    // The product carries the whole price, 3000 + 200 for the step. The step follows as a line
    // with a dash, the same quantity and a price of 0.
    EXPECT_EQ(grid(), (QStringList{"訂製桌 2x3200", "-裁切 2x0"}));
    // Only the product's 2 count. The step's line does not raise the quantity to 4.
    EXPECT_EQ(shown("stextbox5"), "2");
    // The chosen steps are kept as a list of their keys, each followed by a comma.
    EXPECT_EQ(screen().sale().lines[0].pklist1, "4,");

    // Cancelled, the window adds nothing.
    touchTile(1);
    touch("cancel");
    EXPECT_EQ(screen().sale().lines.size(), 2u);
}

TEST_F(TileClassPageTest, AnAssembledProductIsWrittenThroughItsContentsWindow)
{
    // The number 0000 sorts before 0001, so this set takes tile 1 and moves the others on by one.
    add(st::goods,
        {{st::goods.goodno, "0000"}, {st::goods.goodname, "保養套組"}, {st::goods.listprice, 900}});
    add(ts::goodsadd, {{ts::goodsadd.goodno, "0000"}, {ts::goodsadd.bommark, 1}});
    add(ts::bitem, {{ts::bitem.prodno, "0000"},
                    {ts::bitem.line_no, 1},
                    {ts::bitem.goodno, "0002"},
                    {ts::bitem.bomqty, 1}});
    set(Sysmark::Main, 399, "!");
    person.open("tsorder_thobjps");
    touchTile(1);
    // Raises the tent in the set from 1 to 2. The set's price stays at 900, since the part is
    // written with a price of 0.
    touch("part1more");
    touch("ok");
    EXPECT_EQ(grid(), (QStringList{"保養套組 1x900", "帳篷 2x0"}));
    EXPECT_EQ(shown("getkey6"), "900");
}

TEST(PointsTileFace, ShowsNameNumbersAndPriceOnEveryTileButABlankOne)
{
    // The points tile has the figures look, as the timed service has: its figure is the points.
    ASSERT_EQ(lookOf(u"thobjmp"), TileLook::Figures);
    // Reports each picture as absent, so the outcome does not depend on files on the disk.
    const auto none = [](const QString&) { return false; };
    const TileFace blank = refreshFace(TileLook::Figures, {}, {true, true}, {}, none);
    EXPECT_FALSE(blank.label || blank.figure || blank.priceBackdrop || blank.price || blank.image);
    // A gift with a price of 0 and with prices switched off still gets its label, its figure and
    // the backdrop. Its picture is reported absent, so no image appears.
    const TileFace free =
        refreshFace(TileLook::Figures, {"P1", "贈品", "x.png", 0, 50}, {true, false}, {}, none);
    EXPECT_TRUE(free.label && free.figure && free.priceBackdrop);
    EXPECT_FALSE(free.image || free.nameBox);
}

} // namespace
} // namespace workshop::touch
