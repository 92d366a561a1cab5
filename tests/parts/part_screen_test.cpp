// The parts master with its searches and windows, used by key and mouse.
#include "common/files.h"
#include "common/options/parts.h"
#include "common/options/screens.h"
#include "schema/trade/counters.h"
#include "schema/trade/parts.h"
#include "schema/trade/suppliers.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using st::goods;
using namespace testing;

// F1 has a supplier, two different costs and stock, so that a cost showing up in a list or print
// can be recognised by its figure. The second part's code begins with F1 and its name ends in a
// percent sign, which catches searches that match too much.
struct PartsMaster : ScreenTest {
    PartsMaster()
    {
        settings.set(option::noQuestionAfterSave, true);
        add(st::sup, {{st::sup.supno, "S1"}, {st::sup.supname, "永順材料"}});
        add(goods, {{goods.goodno, "F1"},
                    {goods.goodname, "機油芯"},
                    {goods.supno, "S1"},
                    {goods.cost, 80},
                    {goods.scost, 85},
                    {goods.quantity, 7}});
        add(goods, {{goods.goodno, "F10"}, {goods.goodname, "機油 100%"}});
    }
};

TEST_F(PartsMaster, TakesItsNumberAtTheSaveAndNotBefore)
{
    person.open("goods").press("新增");
    EXPECT_EQ(person.text("零件代號"), "000001");
    EXPECT_EQ(person.focused(), "零件名稱");
    // Undoing and starting anew must not use up a number: the stored counter has not reached
    // 000001.
    person.press("還原").press("新增").keys("雨刷\n");
    EXPECT_THAT(stored(st::stseqno.goodseqno), Not(Contains("000001")));

    // Another save takes the shown number while the form is open, so the form has to move on to
    // the next one when it is saved.
    add(goods, {{goods.goodno, "000001"}});
    person.key(Qt::Key_F3);
    EXPECT_EQ(person.text("零件代號"), "000002");
    EXPECT_THAT(stored(goods.goodname, goods.goodno == "000002"), ElementsAre("雨刷"));
}

TEST_F(PartsMaster, ATypedCodeMustBeFilledAndNew)
{
    settings.set(option::partNumbering, NumberingMode::Typed);
    // Copying and saving are both refused while the code is empty, and the typed F1 is refused as
    // soon as it is left.
    person.open("goods").press("新增").press("複製").press("存檔").keys("F1\n");
    EXPECT_THAT(prompter.takeMessages(),
                ElementsAre("請先輸入零件代號", "零件代號無法為空白,故不可存檔", "此編號已存在檔內"));
    person.enter("零件代號", "F2").enter("主供應商", "NOBODY").key(Qt::Key_F3);
    // An unknown supplier is only a warning; the part is stored with it all the same.
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("廠商資料未建檔"));
    EXPECT_THAT(stored(goods.supno, goods.goodno == "F2"), ElementsAre("NOBODY"));
}

TEST_F(PartsMaster, AnEditLeavesStockThatMovedMeanwhile)
{
    person.open("goods").press("修改").enter("標準售價", "150");
    // The stock drops from 7 to 5 behind the open form. Had the save written the whole record
    // back, the 7 would return.
    change({{goods.quantity, 5}}, goods.goodno == "F1");
    person.key(Qt::Key_F3);
    EXPECT_EQ(fieldsOf(*store.find(goods.goodno, "F1"), {goods.listprice, goods.quantity}), "150 5");
}

TEST_F(PartsMaster, CopiesHiddenCostsButNotStock)
{
    denyCosts();
    person.open("goods").press("新增").press("複製").keys("F1\n\n");
    EXPECT_EQ(person.text("廠商名稱"), "永順材料");
    // The field is missing from the form altogether, not just hidden or disabled.
    EXPECT_EQ(person.screen().part("平均成本"), nullptr);
    person.key(Qt::Key_F3);
    // The cost of 80 comes along although the user cannot see it, while the 85 and the stock of 7
    // start again from 0.
    EXPECT_EQ(fieldsOf(*store.find(goods.goodno, "000001"),
                       {goods.goodname, goods.cost, goods.scost, goods.quantity}),
              "機油芯 80 0 0");
    person.press("瀏灠");
    EXPECT_FALSE(person.isShown("平均成本"));
    EXPECT_FALSE(person.isShown("標準成本"));
}

TEST_F(PartsMaster, NoOtherWindowOrExportShowsCostsWithoutTheRight)
{
    denyCosts();
    EXPECT_FALSE(person.open("goodsn", "F1").isShown("廠商進價"));
    person.closeAll().open("newgoods");
    EXPECT_FALSE(person.isShown("平均成本") || person.isShown("標準成本"));
    prompter.answer("以原始資料匯出", Answer::Yes);
    person.closeAll().open("pgoods").press("資料匯出");
    // The export is split into cells, so that only a whole cell of 80 or 85 counts as a cost and
    // not the same digits within another value. The stock of 7 shows that the rest is still
    // exported.
    EXPECT_THAT(QString(readFile(platform.openedFiles.at(0))).split(','),
                AllOf(Contains("\"機油芯\""), Contains("7"), Not(Contains("80")), Not(Contains("85"))));
}

TEST_F(PartsMaster, TheQuickAddCopiesPacksAndNeedsACode)
{
    change({{goods.pquan1, 12}, {goods.pquan2, 6}}, goods.goodno == "F1");
    // The first F3 meets an empty code and is refused; the window stays open for the rest.
    person.open("newgoods").key(Qt::Key_F3).keys("F2").press("複製").keys("F1\n\n").key(Qt::Key_F3);
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("零件代號無法為空白,故不可存檔"));
    // Of the pack sizes pquan1 is copied, but pquan2 with its 6 is not, nor is the stock.
    EXPECT_EQ(fieldsOf(store.find(goods.goodno, "F2").value(),
                       {goods.goodname, goods.pquan1, goods.pquan2, goods.quantity}),
              "機油芯 12 0 0");
}

TEST_F(PartsMaster, TheQuickAddNeedsTheRightToAddParts)
{
    // The second right is the one to add parts. The window still opens, and the refusal comes at
    // the save.
    grant({2, 2}, "1011111111");
    person.open("newgoods").enter("貨品代號", "F2").key(Qt::Key_F3);
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("使用權限不足,不可使用此功能"));
    EXPECT_FALSE(store.find(goods.goodno, "F2"));
}

TEST_F(PartsMaster, ItsCodeListsDropHalfRowsAndRefuseOnlyARepeatedWarehouse)
{
    // Copies the current line, saves and closes. What the copy leads to is then told by the
    // messages.
    const auto copyAndSave = [this] {
        person.key(Qt::Key_K, Qt::ControlModifier).key(Qt::Key_F3).closeAll();
        return prompter.takeMessages().join("");
    };
    person.open("stock").press("修改").keys("01");
    EXPECT_EQ(copyAndSave(), "此編號已存在檔內");
    // The repeated code stops the whole save, so not even the first line is stored.
    EXPECT_THAT(stored(st::stock.stno), IsEmpty());

    person.open("unitchg").press("修改").addLine({{"銷貨單位", "打"}}).addLine({{"銷貨單位", "箱"}});
    // Only this second line gets a stock unit, and clicking another cell finishes the entry before
    // the line is copied.
    person.enterCell(1, "庫存單位", "瓶").clickCell(1, "銷貨值");
    EXPECT_EQ(copyAndSave(), "存檔完畢!");
    // The half-filled line is dropped without a message, while the complete one and its copy are
    // both stored: here a repeated unit is allowed.
    EXPECT_THAT(stored(st::unitchg.punit1), ElementsAre("箱", "箱"));
}

TEST_F(PartsMaster, ShowsPriceLevelsAndOwnFieldsAsSetAndStillFits)
{
    settings.set(option::priceLevelsOn, true);
    settings.set(option::priceLevelNames[1], "乙");
    for (const auto& own : option::ownPartFields)
        settings.set(own.shown, true);
    settings.set(option::ownPartFields[0].caption, "產地");
    person.open("goods")
        .press("修改")
        .enter("2 乙", "90")
        .enter("產地", "日本")
        .enter("自定(C2)", "盒裝")
        .key(Qt::Key_F3);
    EXPECT_EQ(fieldsOf(*store.find(goods.goodno, "F1"), {goods.listprice2, goods.udcname1, goods.udcname2}),
              "90 日本 盒裝");
    // With every own field shown the form must still be able to shrink to this size.
    EXPECT_LE(person.window()->minimumSizeHint().width(), 1350);
    EXPECT_LE(person.window()->minimumSizeHint().height(), 690);
}

TEST_F(PartsMaster, SearchesAndBrowses)
{
    // The percent sign is searched for as itself. As a wildcard it would match every name and stop
    // at F1.
    person.open("goods").press("查詢").type("貨品名稱", "%");
    EXPECT_FALSE(person.isEnabled("條碼編號"));
    person.key(Qt::Key_F3);
    EXPECT_EQ(person.text("零件代號"), "F10");

    person.press("查詢").type("貨品名稱", "輪胎").key(Qt::Key_F3);
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("查無此資料"));
    // A search without a hit goes to the first part, not back to F10, which was shown before.
    EXPECT_EQ(person.text("零件代號"), "F1");

    person.press("瀏灠");
    // A part without a supplier keeps its row, with the name left blank.
    EXPECT_THAT(person.column("廠商名稱"), ElementsAre("永順材料", ""));
    person.key(Qt::Key_Down).keys("\n").press("首筆").press("瀏灠").keys("\n");
    EXPECT_EQ(person.text("零件代號"), "F10") << "the list starts at the part chosen last";
}

TEST_F(PartsMaster, ListsTheStockOfThatPartAlone)
{
    // Stored in the order B, A, so the list below has to sort by warehouse.
    add(st::dgoods, {{st::dgoods.stno, "B"}, {st::dgoods.goodno, "F10"}, {st::dgoods.quantity, 4}});
    add(st::dgoods, {{st::dgoods.stno, "A"}, {st::dgoods.goodno, "F10"}, {st::dgoods.quantity, 3}});
    person.open("goods").press("分倉庫存");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("無分倉庫存"));
    person.press("下筆").press("分倉庫存");
    EXPECT_THAT(person.column("庫別代號"), ElementsAre("A", "B"));
}

TEST_F(PartsMaster, ItsWindowsWorkOnTheShownPartInItsMode)
{
    // The part is only being viewed, so the window opened over it is closed to changes as well.
    person.open("goods").open("goodsn");
    EXPECT_FALSE(person.isEnabled("包裝方式"));
    // The click on the empty date fills in today's, which the save further down stores.
    person.press("離開").press("修改").open("goodsn").click("建檔日期").press("詳細規格");
    EXPECT_EQ(person.window()->windowTitle(), "F1 貨品規格說明");
    // The specification is taken over by F3 and the packing even by Escape, yet both reach the
    // file only when the parts form is saved.
    person.keys("M20").key(Qt::Key_F3).type("包裝方式", "紙盒").key(Qt::Key_Escape);

    prompter.answerFile("/photos/f1.jpg");
    person.press("放大檢視").key(Qt::Key_F2, Qt::ShiftModifier).press("離開").key(Qt::Key_F3);
    EXPECT_EQ(fieldsOf(*store.find(goods.goodno, "F1"), {goods.desc11, goods.packing, goods.photopath}),
              "M20 紙盒 /photos/f1.jpg");
    EXPECT_THAT(stored(goods.datadate, goods.goodno == "F1"), ElementsAre(installation.today));
    EXPECT_THAT(prompter.takeMessages(), IsEmpty());
}

TEST_F(PartsMaster, TheNewCodePromptWantsAFreeCodeEvenIfStoredMeanwhile)
{
    person.open("goodadd").key(Qt::Key_F3);
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("請先輸入貨品代號"));
    person.type("貨品代號", "F2");
    // The code was still free when it was typed, so the check has to be made again at F3.
    add(goods, {{goods.goodno, "F2"}});
    person.key(Qt::Key_F3);
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("此編號已存在檔內"));
    person.type("貨品代號", "F3").key(Qt::Key_F3);
    EXPECT_EQ(person.result, "F3");
}

TEST_F(PartsMaster, PrintsOneKindAndWithholdsCosts)
{
    change({{goods.kindno, "濾清器"}}, goods.goodno == "F1");
    // The kind must match as a whole: 濾清 is only the beginning of 濾清器 and finds nothing.
    person.open("goods").press("列印").enter("貨品類別", "濾清").enter("報表類型", "成本表");
    EXPECT_EQ(printed(), "");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("無此資料"));
    person.enter("貨品類別", "濾清器");
    // 560 is the stock value, 7 pieces at 80. The percent sign would betray the other part, which
    // is of no kind.
    EXPECT_THAT(printed(), AllOf(HasSubstr("貨品成本表"), HasSubstr("85 80 560"), Not(HasSubstr("100%"))));

    // The right is withdrawn while the print window is open, so the cost lists can still be chosen
    // and the printing itself must leave the figures out.
    denyCosts();
    for (const char* type : {"成本表", "圖片表(含成本)"}) {
        person.enter("報表類型", type);
        EXPECT_THAT(printed(), AllOf(HasSubstr("機油芯"), Not(HasSubstr("80")), Not(HasSubstr("85")),
                                     Not(HasSubstr("560"))));
    }
}

TEST_F(PartsMaster, OffersTheListsOfCostsOnlyToThoseWhoMaySeeCosts)
{
    denyCosts();
    person.open("goods").press("列印");
    for (const char* type : {"成本表", "圖片表(含成本)"})
        EXPECT_THROW(person.enter("報表類型", type), Error) << type;
    person.enter("報表類型", "單價表");
    EXPECT_THAT(printed(), HasSubstr("貨品單價表"));
}

TEST_F(PartsMaster, ShowsCarModelsWithoutTheCommaThatEndsTheStoredList)
{
    change({{goods.carrem, "晴空 1.8,阿提斯,"}, {goods.carbrand, "日產"}}, goods.goodno == "F1");
    person.open("lookgood");
    // Only the comma at the end goes; the one between two models stays, and an empty list stays
    // empty.
    EXPECT_THAT(person.column("適用車型"), ElementsAre("晴空 1.8,阿提斯", ""));
    for (const char* type : {"規格表", "圖片表"}) {
        person.closeAll().open("goods").press("列印").enter("報表類型", type);
        EXPECT_THAT(printed(), AllOf(HasSubstr("晴空 1.8,阿提斯"), Not(HasSubstr("阿提斯,"))));
    }
    // The comma is left out for display only; the stored list keeps it.
    EXPECT_THAT(stored(goods.carrem, goods.goodno == "F1"), ElementsAre("晴空 1.8,阿提斯,"));
}

} // namespace
} // namespace workshop
