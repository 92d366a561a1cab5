/*
 * Maintains the small tables behind the vehicle screens: makes with their models, vehicle kinds
 * and oils. The tests type into the list screens and then read the stored rows. Several write to
 * the store while a screen is open, to stand for a second workstation, and expect the save to
 * respect what it finds there.
 */
#include "schema/repair/codes.h"
#include "schema/repair/vehicles.h"
#include "schema/trade/parts.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using namespace testing;
// The table named carmodel holds the makes; their models are in carmitem, tied to the make by
// mtradeno and numbered from its imaxno.
const auto& make = rv::carmodel;
const auto& model = rv::carmitem;
using ReferenceTables = ScreenTest;

TEST_F(ReferenceTables, AMakeNumbersItsFilledModelsAndNeverReusesAKey)
{
    prompter.answer("是否繼續", Answer::Yes).answer("是否繼續", Answer::No);
    add(make, {{make.mtradeno, "M1"}, {make.imaxno, 1}});
    person.open("carmodel").press("修改").enter("廠牌", "禾風");
    person.addLine({{"車型", "晴空"}, {"項次", "0"}})
        .addLine({{"車型", "遠山"}})
        .addLine({{"備註", "只有備註"}});
    change({{make.imaxno, 5}}); // another workstation has drawn keys meanwhile
    person.key(Qt::Key_F3).clickCell(1, "車型").key(Qt::Key_K, Qt::ControlModifier).key(Qt::Key_F3);
    // Keys go on from the stored 5, giving 6 and 7, not from the 1 read when the screen opened.
    // Ctrl+K repeats the second row, and the copy gets its own key 8. The row with only a remark
    // is dropped, and the typed item number 0 gives way to 1.
    EXPECT_EQ(fieldsOf(store.rows(from(model)), {model.line_no, model.carbrand, model.carsize, model.pkno}),
              "1 禾風 晴空 6 | 2 禾風 遠山 7 | 3 禾風 遠山 8");
}

TEST_F(ReferenceTables, EveryModelCarriesItsMakesNamesAfterTwoWorkstationsHaveSaved)
{
    prompter.answer("是否繼續", Answer::No);
    add(make, {{make.mtradeno, "M1"}, {make.carbrand, "禾風"}, {make.ecarbrand, "HF"}});
    person.open("carmodel").press("修改").enter("英文", "Hefeng").addLine({{"車型", "遠山"}});
    // The other workstation renames the make while this screen still shows 禾風. Saving must write
    // only the edited English name, then give both names to all models, including the one added
    // meanwhile.
    change({{make.carbrand, "和風"}, {make.imaxno, 1}});
    add(model, {{model.mtradeno, "M1"}, {model.pkno, 1}, {model.carbrand, "和風"}, {model.ecarbrand, "HF"}});
    person.key(Qt::Key_F3);
    EXPECT_EQ(fieldsOf(store.rows(from(model)), {model.carbrand, model.ecarbrand}),
              "和風 Hefeng | 和風 Hefeng");
}

TEST_F(ReferenceTables, ANewMakeIsDatedTheWorkingDayEvenIfItsDateIsNeverEntered)
{
    prompter.answer("是否繼續", Answer::No);
    add(make, {{make.mtradeno, "M1"}, {make.datadate, Date(2020, 1, 1)}});
    person.open("carmodel").press("新增").type("編號", "M2").key(Qt::Key_F3);
    EXPECT_EQ(store.lookUp(make.datadate, make.mtradeno, QString("M2")), installation.today);
}

TEST_F(ReferenceTables, MakesAreFoundByTheirWholeNameWithinAPeriod)
{
    add(make, {{make.mtradeno, "M1"}, {make.carbrand, "禾風"}, {make.datadate, Date(2020, 1, 1)}});
    add(make, {{make.mtradeno, "M2"}, {make.carbrand, "禾風"}, {make.datadate, installation.today}});
    add(make, {{make.mtradeno, "M3"}, {make.carbrand, "禾風商旅"}, {make.datadate, installation.today}});
    person.open("carmodel").press("查詢").type("廠牌", "禾風").key(Qt::Key_F3);
    // M1 has the right name but lies outside the period the screen starts with, and M3 only begins
    // with the name.
    EXPECT_THAT(person.column("編號"), ElementsAre("M2"));
    person.key(Qt::Key_Return);
    EXPECT_EQ(person.text("編號"), "M2");
}

TEST_F(ReferenceTables, TickedModelsJoinTheListWithTheirCommas)
{
    add(model, {{model.mtradeno, "M1"}, {model.carsize, "晴空"}});
    add(model, {{model.mtradeno, "M10"}, {model.carsize, " 遠山"}});
    // This window wants the whole make number: M finds nothing although M1 and M10 begin with it.
    person.open("lookcarsize", "朝陽").type("車輛廠牌", "M").press("查詢");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("無此期間資料"));
    person.type("車輛廠牌", "M1").press("查詢").key(Qt::Key_Space).press("選入");
    EXPECT_EQ(person.result, "朝陽,晴空,");
    person.open("lookcarsize2").type("車輛廠牌", "M1").press("查詢").press("全選").press("選入");
    // Here M1 brings in M10 as well. The blank before 遠山 is removed, and each name ends with a
    // comma.
    EXPECT_EQ(person.result, "晴空,遠山,");
}

TEST_F(ReferenceTables, AnUnknownInspectionRuleIsStoredAsNone)
{
    // Each row is a name, a skipped box and a rule. The rules typed are 3, 5 and -1, and the last
    // two are stored as 0.
    person.open("carkind").press("修改").keys("A\n\n3\nB\n\n5\nC\n\n-1").key(Qt::Key_F3);
    EXPECT_THAT(stored(rv::carkind.carchktype), ElementsAre(3, 0, 0));
}

TEST_F(ReferenceTables, MarkedOilsBecomePartsAndLeaveTheirStockAlone)
{
    const auto& oil = rv::caroil;
    const auto& part = st::goods;
    add(oil, {{oil.oilno, "O1"}, {oil.oilname, "全合成"}, {oil.unit, "瓶"}});
    add(oil, {{oil.oilno, "O2"}, {oil.oilname, "半合成"}, {oil.unit, "桶"}});
    add(part, {{part.goodno, "O1"}, {part.goodname, "機油"}, {part.quantity, 7}});
    person.open("caroil").press("更新零件").press("修改").press("整批選擇").key(Qt::Key_F3).press("更新零件");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("無實際更新資料!", "存檔完畢!", "更新完成!"));
    // O1 takes its name and unit from the oil but keeps its quantity of 7; O2 is new and starts at
    // 0.
    EXPECT_EQ(fieldsOf(store.rows(from(part)), {part.goodno, part.goodname, part.unit, part.quantity}),
              "O1 全合成 瓶 7 | O2 半合成 桶 0");
}

} // namespace
} // namespace workshop
