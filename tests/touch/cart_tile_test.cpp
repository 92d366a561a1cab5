/*
 * Checks how touched goods fill a cart of ten places, first with addToCart() alone and then
 * through a tile on an opened screen. The tile works on the cart its CartHost hands out and calls
 * cartChanged() after a successful addition, which RecordingCart counts. A full cart or a missing
 * right is told to the user through the prompter.
 */
#include "touch/screens/cart_tile.h"
#include "touch_screen_test.h"

namespace workshop::touch {
namespace {

struct RecordingCart : CartHost {
    Cart places;
    int changes = 0;
    Cart& cart() override { return places; }
    void cartChanged() override { ++changes; }
};

// Empty places stay in the result as empty entries, so the text shows positions as well as
// contents: ten places always give nine commas.
QString codesOf(const Cart& cart)
{
    QStringList codes;
    for (const CartPlace& place : cart)
        codes << place.goodno + (place.goodno.isEmpty() ? QString() : ":" + place.quantity.toString());
    return codes.join(',');
}

TEST(Cart, FilledPlacesCloseUpAndTheNewGoodsFollowsThemUntilTheCartIsFull)
{
    Cart cart;
    cart[0].goodno = "A";
    cart[0].quantity = 3; // changed on the screen; carried over
    cart[1].goodno = "B";
    cart[1].quantity = 1;
    // Places 2 and 3 are left empty, so E has to move from index 4 to index 2 and the new goods
    // lands on index 3.
    cart[4].goodno = "E";
    cart[4].quantity = 1;
    ASSERT_TRUE(addToCart(cart, {"N", "新", "", 5}));
    EXPECT_EQ(codesOf(cart), "A:3,B:1,E:1,N:1,,,,,,");
    ASSERT_TRUE(addToCart(cart, {"N"}));
    // The second N took a fifth place instead of raising the first one's quantity; these five fill
    // the cart to ten.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(addToCart(cart, {QString::number(i)}));
    const Cart full = cart;
    EXPECT_FALSE(addToCart(cart, {"X"}));
    EXPECT_EQ(codesOf(cart), codesOf(full));
    // A blank goods takes a place once; the next touch drops it.
    cart = {};
    ASSERT_TRUE(addToCart(cart, {""}));
    ASSERT_TRUE(addToCart(cart, {"A"}));
    EXPECT_EQ(codesOf(cart), "A:1,,,,,,,,,");
}

struct CartTileTest : TouchScreenTest {
    CartTileTest()
    {
        person.open("tsorder");
        tile = std::make_unique<gsobj>(person.screen(), host, 2);
        tile->pgoodno = "A1";
        tile->pprice = Decimal::parse(u"12.5").value();
        tile->refresh();
    }
    RecordingCart host;
    // Declared after host, which the tile is given, so that the tile is destroyed first.
    std::unique_ptr<gsobj> tile;
};

TEST_F(CartTileTest, ATouchFillsTheCartAndAFullCartSaysSo)
{
    EXPECT_EQ(tile->findChild<QLabel*>("slabel3")->text(), "$12.50");
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(tile->touch());
    // The eleventh touch is refused and must not count as a change, hence the 10 below.
    EXPECT_FALSE(tile->touch());
    EXPECT_EQ(prompter.takeMessages().join("|"), "選購暫存已滿");
    EXPECT_EQ(host.changes, 10);
}

TEST_F(CartTileTest, ThePartsMasterNeedsTheTilesRightAndItsOwn)
{
    // Barred from the parts master itself, or from the tile's place in the menu.
    for (const auto& [tileRight, masterRight] : {std::pair{"1111111", "0111111"}, {"0111111", "1111111"}}) {
        // One of the two rights begins with 0 in each round while the other is all ones, so either
        // one alone has to keep the window shut.
        grant({11, 7}, tileRight);
        grant({2, 2}, masterRight);
        tile->openPartsMaster();
        EXPECT_EQ(prompter.takeMessages().join("|"), "使用權限不足,不可使用此功能");
        EXPECT_FALSE(workspace.isOpen("goods"));
    }
}

} // namespace
} // namespace workshop::touch
