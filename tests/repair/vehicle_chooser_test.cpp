/*
 * Drives the vehicle search screen as a user would, by typing into boxes and pressing keys, and
 * checks which plate comes back. The fixture's vehicles overlap in tax id, telephone and name, so
 * a search can find none, one or several. The search is opened both by itself, where its result is
 * read directly, and from a report, where the chosen plate must land in the report's own box.
 */
#include "schema/repair/vehicles.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using rv::ctmr;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// AB-1 and AA-9 share a tax id; AA-9 has AB-1's telephone only as its mobile, and CD-2 has it in the middle.
struct VehicleChooser : ScreenTest {
    VehicleChooser()
    {
        vehicle("AB-1", "12345678", "02-1234", "王小明", "台北市中山路一段");
        vehicle("AA-9", "12345678", "03-5555", "李大華", "台中市中山路二段", "02-1234");
        vehicle("CD-2", "", "04-02-1234", "王大明", "高雄市");
        vehicle("EF-3", "", "05-1", "Wang Co", "");
    }
    void vehicle(const QString& carno, const QString& idno, const QString& tel, const QString& name,
                 const QString& address, const QString& mobile = {})
    {
        add(ctmr, {{ctmr.carno, carno},
                   {ctmr.idno, idno},
                   {ctmr.tel1, tel},
                   {ctmr.mobtel, mobile},
                   {ctmr.ctmname, name},
                   {ctmr.addresss, address}});
    }
};

TEST_F(VehicleChooser, TheFirstFilledBoxDecidesAndOneMatchNeedsNoList)
{
    // A tax id has to match whole, while a name or address may use % for a run of characters and _
    // for a single one. Case counts: "wang" misses Wang Co and "W_ng" finds it. With no box filled
    // there is no result.
    const std::vector<std::pair<Driver::Cells, std::optional<QString>>> cases = {
        {{{"車牌號碼", "AB-1"}, {"車主名稱", "李"}}, "AB-1"},
        {{{"統一編號", "12345678"}, {"車主名稱", "李"}}, "AA-9"},
        {{{"統一編號", "1234567"}}, std::nullopt},
        // The first telephone's beginning only: not a mobile, not the middle.
        {{{"電        話", "02-1"}}, "AB-1"},
        {{{"車主名稱", "李"}}, "AA-9"},
        {{{"車主名稱", "wang"}}, std::nullopt},
        {{{"車主名稱", "W_ng"}}, "EF-3"},
        {{{"車主地址", "台中%二段"}}, "AA-9"},
        {{}, std::nullopt},
    };
    for (int number = 0; const auto& [boxes, expected] : cases) {
        SCOPED_TRACE(number++);
        // Reopening the screen clears the boxes, so text from one case cannot decide the next.
        person.closeAll().open("carnosfmt");
        for (const auto& [box, text] : boxes)
            person.type(box, text);
        person.key(Qt::Key_F3);
        EXPECT_EQ(person.result, expected);
    }
    EXPECT_THAT(prompter.takeMessages(), testing::IsEmpty());
}

TEST_F(VehicleChooser, SeveralMatchesAreListedAndThePickGoesIntoTheReportsPlateBox)
{
    person.open("pdayrvp").type("車牌號碼", "CD-2").press(".....").type("車主名稱", "王%明").key(Qt::Key_F3);
    EXPECT_THAT(person.column("車牌號碼"), UnorderedElementsAre("AB-1", "CD-2"));
    // The order of the list is not assumed, so the expected plate is read from the row about to be
    // picked.
    const QString first = person.cell(0, "車牌號碼");
    person.doubleClickCell(0, "車牌號碼");
    EXPECT_EQ(person.top(), "pdayrvp");
    EXPECT_EQ(person.text("車牌號碼"), first);
    EXPECT_EQ(person.focused(), "車牌號碼");

    // Quitting, or finding nothing, leaves the box as it was.
    person.press(".....").type("車主名稱", "無此人").key(Qt::Key_F3);
    EXPECT_EQ(person.text("車牌號碼"), first);
    person.press(".....").type("統一編號", "12345678").key(Qt::Key_Escape);
    EXPECT_EQ(person.text("車牌號碼"), first);

    // The order number's search and the picture button of the gross-profit lines.
    EXPECT_TRUE(person.closeAll().open("prvprofit").isShown("carnosfmt"));
    EXPECT_TRUE(person.isShown("outrvsfmt"));
    EXPECT_FALSE(person.closeAll().open("pdayrvc").isShown("carnosfmt"));
}

TEST_F(VehicleChooser, TheBoxWithItsButtonStandsInTheColumnOfTheOtherBoxes)
{
    // Positions are measured from the window because a box with a button may sit in a nested
    // widget, where its own x would not be comparable. A part that is not an Entry makes the cast
    // throw.
    const auto left = [this](const QString& box) {
        QWidget* widget = dynamic_cast<Entry&>(*person.screen().part(box)).editor().widget();
        return widget->mapTo(person.window(), QPoint()).x();
    };
    person.open("pdayrvp");
    EXPECT_EQ(left("車牌號碼"), left("進廠期間 從"));
    person.closeAll().open("prvprofit");
    EXPECT_EQ(left("進廠單號"), left("進廠期間 從"));
    EXPECT_EQ(left("車牌號碼"), left("進廠期間 從"));
}

} // namespace
} // namespace workshop
