/*
 * Drives the vehicle screen, its pickers and searches, the change of a plate and the vehicle
 * print. The fixture has two customers and two vehicles, and the tests depend on how they differ:
 * the vehicle keeps its own copy of the owner's name and phone beside the customer's code. Screens
 * are worked by a simulated person, and results are read from the boxes, the prompts or the store.
 * The plate change is tested for success and for a failure in the middle, since it writes to four
 * tables.
 */
#include "schema/repair/codes.h"
#include "schema/repair/orders.h"
#include "schema/repair/vehicles.h"
#include "schema/trade/customers.h"
#include "support/screens/screen_test.h"

#include <sqlite3.h>

namespace workshop {
namespace {

using namespace testing;
const auto& car = rv::ctmr;
const auto& ctm = st::ctm;

struct Vehicles : ScreenTest {
    Vehicles()
    {
        add(ctm, {{ctm.ctmno, "C1"}, {ctm.ctmname, "王小明"}, {ctm.tel1, "0422"}, {ctm.addressc, "台中市"}});
        add(ctm,
            {{ctm.ctmno, "C2"}, {ctm.ctmname, "大安行"}, {ctm.idno, "12345678"}, {ctm.addressc, "台北市"}});
        // AB-1 belongs to C1 but has a different name and phone and no address, so a test can tell
        // which record a value came from. No vehicle has the former plate GONE.
        add(car, {{car.carno, "AB-1"},
                  {car.ctmno, "C1"},
                  {car.ctmname, "王太太"},
                  {car.tel1, "0499"},
                  {car.carsize, "晴空"},
                  {car.ocarno, "GONE"},
                  {car.rem, "漏油"},
                  {car.startdate, Date(2011, 1, 1)}});
        add(car, {{car.carno, "AB-10"},
                  {car.ctmname, "王先生"},
                  {car.carsize, "遠山"},
                  {car.startdate, Date(2010, 1, 1)}});
    }

    // Joins the four owner boxes with bars, so that one comparison also shows which of them are
    // empty.
    QString owner() const
    {
        return person.text("車主名稱") + '|' + person.text("電話") + '|' + person.text("車主地址") + '|' +
               person.text("公司地址");
    }
};

TEST_F(Vehicles, ATypedOwnerFillsTheBlanksAndOnlyAChosenOneReplacesEverything)
{
    person.open("ctmr").press("修改").key(Qt::Key_F2).key(Qt::Key_Escape).key(Qt::Key_Return);
    // Confirming the code C1 fills only the blank address and keeps 王太太 and 0499.
    EXPECT_EQ(owner(), "王太太|0499|台中市|");
    person.type("車主編號", "C2").key(Qt::Key_F2).key(Qt::Key_Return);
    // Choosing C2 from the list replaces all of them, and the phone is even emptied because C2 has
    // none.
    EXPECT_EQ(owner(), "大安行||台北市|台北市");
    person.enter("車主編號", "C9");
    EXPECT_EQ(person.focused(), "車主編號");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("此資料不在檔內"));
}

TEST_F(Vehicles, ACopyLeavesTheVehiclesOwnFieldsAndAMileageDigitIsSpeltOut)
{
    person.open("ctmr")
        .press("新增")
        .keys("CD-2")
        .press("複製")
        .keys("AB-1")
        .key(Qt::Key_F3)
        .enter("里程單位", "1");
    EXPECT_EQ(person.focused() + person.text("里程單位"), "里程單位km");
    prompter.answer("是否繼續", Answer::No);
    // Here F3 comes while the cursor is still in the box, and the digit must be turned into mi
    // before it is stored.
    person.type("里程單位", "2").key(Qt::Key_F3);
    EXPECT_EQ(fieldsOf(*store.find(car.carno, QString("CD-2")), {car.ctmname, car.wayunit, car.carsize}),
              "王太太 mi 晴空");
    // The joined text is the date alone, so GONE and 漏油 were not copied from AB-1.
    EXPECT_EQ(person.text("原始車牌") + person.text("車況說明") + person.text("建檔日期"), "113.05.01");
}

TEST_F(Vehicles, TheFormerPlatePassesOnlyWhileItIsUnchanged)
{
    // GONE is in no vehicle record, yet it passes because nobody changed it. A new value has to
    // exist.
    person.open("ctmr").press("修改").click("原始車牌").key(Qt::Key_Return);
    EXPECT_THAT(prompter.takeMessages(), IsEmpty());
    person.enter("原始車牌", "OTHER");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("此資料不在檔內"));
}

TEST_F(Vehicles, TheOwnerButtonShowsTheCustomerToThoseWithTheRight)
{
    person.open("ctmr", "AB-1").press("車主資料");
    // This is the name in the customer record; the vehicle itself says 王太太.
    EXPECT_EQ(person.text("客戶名稱"), "王小明");
    grant({2, 4}, "0111111111");
    person.press("離開").press("車主資料");
    EXPECT_EQ(person.top(), "ctmr");
}

TEST_F(Vehicles, ProceduresAndThePlateChangeNeedTheirRights)
{
    grant({10, 20}, "0111111111");
    grant({11, 6}, "0111111111");
    person.open("ctmr").press("維修程序").open("chgcarno");
    EXPECT_EQ(person.top(), "ctmr");
    EXPECT_THAT(prompter.takeMessages(), AllOf(SizeIs(2), Each("使用權限不足,不可使用此功能")));
}

TEST_F(Vehicles, CorrectingALongAddressOfTheOwnerDoesNotCutIt)
{
    const QString address = QString("路").repeated(28);
    change({{ctm.addressc, address}}, ctm.ctmno == "C1");
    prompter.answer("是否繼續", Answer::Yes).answer("是否繼續", Answer::No);
    person.open("ctmr").press("修改").click("車主地址").key(Qt::Key_F3);
    // The first save has already filled the blank address from the customer, with all 28
    // characters. Removing one must leave 27; a box with a shorter limit would cut more.
    EXPECT_THAT(stored(car.addresss), ElementsAre(address, ""));
    person.click("車主地址").key(Qt::Key_End).key(Qt::Key_Backspace).key(Qt::Key_F3);
    EXPECT_THAT(stored(car.addresss), ElementsAre(address.chopped(1), ""));
}

TEST_F(Vehicles, PickersTakeASingleInsurerAtOnceAndSayWhenThereIsNothing)
{
    add(rv::risksup, {{rv::risksup.rsupname, "安心產險"}});
    add(rv::risksup, {{rv::risksup.rsupname, "大同產險"}});
    add(rv::carmodel, {{rv::carmodel.carbrand, "禾風"}, {rv::carmodel.ecarbrand, "HEFENG"}});
    // 心 fits one insurer, which is taken without a list. 產險 fits both, so a list opens, and Escape
    // leaves the typed text as it was.
    person.open("ctmr").press("修改").type("保險公司", "心").press("選取保險公司檔");
    EXPECT_EQ(person.text("保險公司"), "安心產險");
    person.type("保險公司", "產險").press("選取保險公司檔").key(Qt::Key_Escape);
    EXPECT_EQ(person.text("保險公司"), "產險");
    person.press("查詢車輛廠牌").doubleClickCell(0, "廠牌(中文)").press("查詢顏色檔");
    EXPECT_EQ(person.text("車輛廠牌"), "禾風");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("查無資料!"));
}

TEST_F(Vehicles, TheSearchCombinesItsBoxesUnlessAPlateIsTyped)
{
    person.open("ctmrsfmt").type("車主名稱", "王").type("車型", "遠").key(Qt::Key_F3);
    // Both owners contain 王, and only AB-10 has a model with 遠. A single match is returned at
    // once.
    EXPECT_EQ(person.result, "AB-10");

    person.open("ctmrsfmt").click("模糊查詢").type("車牌號碼", "B-10");
    EXPECT_FALSE(person.isEnabled("車型"));
    person.key(Qt::Key_F3);
    EXPECT_THAT(person.column("車牌號碼"), ElementsAre("AB-10"));

    person.closeAll().open("lookctmrbrs").enter("排序欄位", "領牌日");
    // Sorted by date, AB-10 from 2010 comes before AB-1 from 2011, the reverse of their order by
    // plate.
    EXPECT_THAT(person.column("車牌號碼"), ElementsAre("AB-10", "AB-1"));
}

TEST_F(Vehicles, APlateChangeMovesTheVehicleWithAllItsOrdersOrNothing)
{
    // Each of the three order tables gets the plate to be changed, one that begins with it and a
    // blank one, so that a match that is too wide would show.
    for (const QString plate : {"AB-1", "AB-10", ""}) {
        add(rv::outrv, {{rv::outrv.tradeno, "A" + plate}, {rv::outrv.carno, plate}});
        add(rv::orvitem, {{rv::orvitem.tradeno, "A" + plate}, {rv::orvitem.carno, plate}});
        add(rv::orvitems, {{rv::orvitems.carno, plate}});
    }
    // Taking the messages after each attempt keeps the answer of one from running into the next.
    const auto change = [this](const QString& from, const QString& to) {
        person.type("原始車牌", from).type("車牌更新為", to).key(Qt::Key_F3);
        return prompter.takeMessages().join("");
    };
    person.open("chgcarno");
    EXPECT_EQ(change("", "XY-9"), "請先輸入車牌號碼");
    EXPECT_EQ(change("AB-1", " "), "請先輸入車牌號碼");
    EXPECT_EQ(change("AB-1", "AB-10"), "此車號已存在車籍檔中，請重新確認。");
    EXPECT_EQ(change("AB-1", "XY-9"), "更新完成！");
    // The old plate becomes the former plate and replaces GONE.
    EXPECT_EQ(fieldsOf(*store.first(from(car)), {car.carno, car.ocarno}), "XY-9 AB-1");
    // Only the exact plate has moved; AB-10 and the blank plate are untouched.
    for (const Code* carno : {&rv::outrv.carno, &rv::orvitem.carno, &rv::orvitems.carno})
        EXPECT_THAT(stored(*carno), ElementsAre("XY-9", "AB-10", ""));
}

TEST_F(Vehicles, APlateChangeThatCannotBeWrittenLeavesEveryPlateAsItWas)
{
    add(rv::outrv, {{rv::outrv.tradeno, "A1"}, {rv::outrv.carno, "AB-1"}});
    // SQLite runs a trigger once per affected row, so without this row the update would succeed.
    add(rv::orvitems, {{rv::orvitems.carno, "AB-1"}});
    // The last of the four tables refuses the change, as a full disk would.
    sqlite3* file = nullptr;
    // A second connection to the same file is enough, as a trigger is stored in the database and
    // also applies to the connection the store uses.
    ASSERT_EQ(sqlite3_open(store.path().toUtf8().constData(), &file), SQLITE_OK);
    EXPECT_EQ(
        sqlite3_exec(file,
                     "CREATE TRIGGER refuse BEFORE UPDATE ON orvitems BEGIN SELECT RAISE(ABORT, 'full'); END",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(file);

    person.open("chgcarno").type("原始車牌", "AB-1").type("車牌更新為", "XY-9").key(Qt::Key_F3);
    EXPECT_THAT(prompter.takeMessages().join("").toStdString(), StartsWith("車牌更新不成功！"));
    // The vehicle and order rows must be back at their old values although only the update of
    // orvitems failed. That takes one transaction around all four tables.
    EXPECT_THAT(stored(car.carno), ElementsAre("AB-1", "AB-10"));
    EXPECT_EQ(fieldsOf(*store.first(from(car)), {car.carno, car.ocarno}), "AB-1 GONE");
    EXPECT_THAT(stored(rv::outrv.carno), ElementsAre("AB-1"));
    EXPECT_THAT(stored(rv::orvitems.carno), ElementsAre("AB-1"));
}

TEST_F(Vehicles, ThePrintListsTheOwnersChosenOrTheirCards)
{
    person.open("pctmr").type("車主名稱", "太太");
    // The list shows the phone kept with the vehicle, not the customer's 0422, and the filter on
    // 太太 leaves out AB-10.
    EXPECT_THAT(printed(), AllOf(HasSubstr("AB-1 王太太 0499"), Not(HasSubstr("王先生"))));
    person.click("印車藉卡");
    EXPECT_THAT(printed(), AllOf(HasSubstr("車籍卡"), HasSubstr("漏油")));
}

} // namespace
} // namespace workshop
