// The loan tiles, on a screen made for the purpose.
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "support/database_server.h"
#include "support/screens/screen_test.h"
#include "touch/rules/tile_tables.h"
#include "touch/rules/touch_tables.h"
#include "touch/screens/loan_tile.h"

namespace workshop {
namespace {

using testing::ElementsAre;

struct LoanTiles : ScreenTest {
    /// A free item, and the two windows, which finish when the test says so.
    template <class Tile>
    void showLoanTile()
    {
        // Both windows are plain screens showing their own name. They do nothing by themselves, so
        // the test decides what each one returns.
        for (const char* name : {"borrowadd", "retboradd"})
            registry.add(name, [](const Opening& opening) {
                auto screen = std::make_unique<Screen>(opening, "借還");
                screen->setForm(note(opening.name));
                return screen;
            });
        registry.add("trial", [this](const Opening& opening) {
            auto screen = std::make_unique<Screen>(opening, "試", Mode::Edit);
            // The tile belongs to the screen, so this pointer is good only after showLoanTile()
            // and while the "trial" screen stays open.
            tile = &screen->make<Tile>();
            // The apostrophe would break a query that pasted the number in unescaped.
            tile->pgoodno = "J'1";
            tile->pgstatus = true;
            screen->setForm(Element(*tile));
            return screen;
        });
        person.open("trial");
    }
    // Closes the top window as accepted. The key value has to be set before accept(), since it is
    // the window's answer to the tile.
    void finishWith(const QString& value)
    {
        person.act([&] {
            person.screen().pKeyvalue = value;
            person.screen().accept();
        });
    }
    QString face() const { return static_cast<QLabel*>(tile->widget())->text(); }

    gobj* tile = nullptr;
};

TEST_F(LoanTiles, ALoanTileLendsAndTakesBack)
{
    add(st::goods, {{st::goods.goodno, "J'1"}, {st::goods.goodname, "千斤頂"}});
    add(st::ctm, {{st::ctm.ctmno, "C1"}, {st::ctm.ctmname, "王先生"}});
    showLoanTile<gobj>();
    // Leaving the window with Escape gives no answer, so the item must still be free and the next
    // touch must lend again.
    person.keys("\n").key(Qt::Key_Escape);
    EXPECT_TRUE(tile->pgstatus);

    EXPECT_EQ(person.keys("\n").top(), "borrowadd");
    // The answer is customer, loan number and due day, separated by tabs. The tile looks up the
    // customer's name itself and shows the day in the Taiwanese calendar: 2024 - 1911 = 113.
    finishWith("C1\tB7\t2024-05-09");
    EXPECT_EQ(face(), "貨號: J'1\n貨名: 千斤頂\n會員: C1/王先生\n有效止日: 113.05.09");
    // The item is now out, so the touch hands the window the holder and loan number as well, for
    // taking it back.
    EXPECT_EQ(person.keys("\n").screen().opening().value, "J'1\tC1\tB7");
    // An empty answer to a return ends the loan, and the customer and due day leave the face.
    finishWith({});
    EXPECT_EQ(face(), "貨號: J'1\n貨名: 千斤頂");
}

TEST_F(LoanTiles, TheServersLoanTileReadsTheLoanFromTheServer)
{
    DatabaseServer postgres;
    showLoanTile<gobjs>();
    person.keys("\n");
    // No server is connected yet, so reading the loan fails with a message and the face cannot be
    // filled in.
    finishWith({});
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("無法建立通道,請重新進入系統"));

    // The names here exist only on the server, so seeing Jack and Wang on the face proves that
    // they were not read from the local store.
    postgres.connect(
        installation,
        {"CREATE TABLE st_goods AS SELECT 'J''1' goodno, 'Jack' goodname, 'C1' ctmno, 'B7' btradeno, "
         "date '2024-05-09' bedate",
         "CREATE TABLE me_meb AS SELECT 'C1' ctmno, 'Wang' ctmname"});
    // The failed attempt has already used a touch, so the tile is set free again to make the next
    // one lend.
    tile->pgstatus = true;
    person.keys("\n");
    finishWith({});
    // The server's answer may come after the window has closed, so the test waits for the name
    // before it compares the whole face.
    person.waitUntil([&] { return face().contains("Wang"); });
    EXPECT_EQ(face(), "貨號: J'1\n貨名: Jack\n會員: C1/Wang\n有效止日: 113.05.09");
}

TEST_F(LoanTiles, TheOwnLoanTileReadsTheLoanFromTheItemsRow)
{
    // The table of ts::goodsadd must exist before a row can be added to it.
    ensureTouchTables(store);
    add(st::goods, {{st::goods.goodno, "J'1"}, {st::goods.goodname, "千斤頂"}});
    add(ts::goodsadd, {{ts::goodsadd.goodno, "J'1"},
                       {ts::goodsadd.ctmno, "C1"},
                       {ts::goodsadd.btradeno, "B7"},
                       {ts::goodsadd.bedate, Date(2024, 5, 9)}});
    add(st::ctm, {{st::ctm.ctmno, "C1"}, {st::ctm.ctmname, "王先生"}});
    showLoanTile<mgobj>();
    EXPECT_EQ(person.keys("\n").screen().opening().value, "J'1\t");
    // This tile ignores the window's answer and takes holder, loan number and due day from the
    // goodsadd row stored above.
    finishWith("whatever the window says");
    EXPECT_EQ(face(), "貨號: J'1\n貨名: 千斤頂\n會員: C1/王先生\n預計歸還: 113.05.09");

    // A return left without one keeps the loan; a return clears the holder but not the due day.
    EXPECT_EQ(person.keys("\n").screen().opening().value, "J'1\tC1\tB7");
    person.key(Qt::Key_Escape);
    EXPECT_FALSE(tile->pgstatus);
    person.keys("\n");
    finishWith({});
    EXPECT_EQ(face(), "貨號: J'1\n貨名: 千斤頂");
    EXPECT_TRUE(tile->pctmno.isEmpty() && tile->ptradeno.isEmpty());
    EXPECT_EQ(tile->pbedate, Date(2024, 5, 9));

    // An item missing from the parts keeps the tile's holder and name, without a due day.
    tile->pgoodno = "J'2";
    tile->pctmno = "C1";
    person.keys("\n");
    finishWith({});
    EXPECT_FALSE(tile->pgstatus);
    // The name comes from the customer table by way of pctmno, which needs no row for the item.
    EXPECT_EQ(tile->pctmname, "王先生");
    EXPECT_TRUE(tile->pbedate.isEmpty());
}

} // namespace
} // namespace workshop
