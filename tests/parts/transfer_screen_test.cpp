/*
 * Drives the transfer screen as a user would, by keys, buttons, cells and scans, and checks both
 * what the screen shows and what reaches the store. The fixture sets up three warehouses and two
 * parts with stock in A, then opens the screen. Most tests end in a save and compare the stored
 * lines or the stock per warehouse; others look up transfers, print them or open the stock lookup.
 */
#include "common/options/documents.h"
#include "schema/trade/parts.h"
#include "schema/trade/transfers.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using namespace testing;
using st::dgoods;
using st::goods;
using st::tritem;

struct TransferScreen : ScreenTest {
    TransferScreen()
    {
        settings.set(option::transferLetter, "T");
        for (const QString stno : {"A", "B", "C"})
            add(st::stock, {{st::stock.stno, stno}, {st::stock.stname, stno + "倉"}});
        add(goods,
            {{goods.goodno, "OIL"}, {goods.goodname, "機油"}, {goods.unit, "瓶"}, {goods.gbarcode, "471"}});
        add(goods, {{goods.goodno, "PAD"}, {goods.goodname, "來令片"}});
        add(dgoods, {{dgoods.stno, "A"}, {dgoods.goodno, "OIL"}, {dgoods.quantity, 10}});
        add(dgoods, {{dgoods.stno, "A"}, {dgoods.goodno, "PAD"}, {dgoods.quantity, -2}});
        person.open("tran");
    }

    // The answer has to be set before the key is pressed, because the question comes up during the
    // save.
    void save()
    {
        prompter.answer("是否繼續", Answer::No);
        person.key(Qt::Key_F3);
    }
    // Moves 3 pieces to warehouse C and saves, leaving the new transfer on the screen.
    void transfer(const QString& date, const QString& from, const QString& goodno, const QString& desc2)
    {
        person.press("新增").enter("調撥日期", date).enter("調出庫別", from).type("備註", "急件");
        person.addLine({{"貨品代號", goodno}, {"數量", "3"}, {"調入庫別", "C"}, {"說明", desc2}});
        save();
    }
    QString storedLines() const
    {
        return fieldsOf(store.rows(from(tritem)),
                        {tritem.pkno, tritem.goodno, tritem.tradeqty, tritem.istno});
    }
};

TEST_F(TransferScreen, IsTypedByKeyboardAndACopiedLineGetsItsOwnKey)
{
    person.press("新增");
    // Dates are shown in Minguo years: 2024 - 1911 = 113.
    EXPECT_EQ(person.text("調撥單號") + " " + person.text("調撥日期"), "T00001 113.05.01");
    // X is not a warehouse, so the message appears and the cursor stays in the cell, where the
    // next keys enter B.
    person.key(Qt::Key_F5).keys("A").key(Qt::Key_F6).keys("OIL\n4\nX\n");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("此資料不在檔內"));
    // Ctrl+K copies the line, and the copy must be stored under pkno 2 instead of the key of its
    // source.
    person.keys("B\n").key(Qt::Key_K, Qt::ControlModifier).enterCell(1, "調入庫別", "C");
    person.rightClickCell(1, "貨品名稱").type("備註", "備品").press("離開");
    save();
    EXPECT_EQ(storedLines(), "1 OIL 4 B | 2 OIL 4 C");
    EXPECT_THAT(stored(tritem.desc2), ElementsAre("", "備品"));
    // Two lines of 4 leave 10 - 8 = 2 in A and put 4 each into B and C.
    EXPECT_THAT(stored(dgoods.quantity, dgoods.goodno == "OIL"), ElementsAre(2, 4, 4));
}

TEST_F(TransferScreen, ListsTheStockOfOneWarehouseOrTellsTheWarehouseOfEachRow)
{
    add(dgoods, {{dgoods.stno, "B"}, {dgoods.goodno, "OIL"}, {dgoods.quantity, 6}});
    person.closeAll().open("lookstrg", "A");
    EXPECT_THAT(person.column("貨品代號"), ElementsAre("OIL", "PAD"));
    EXPECT_FALSE(person.isShown("庫別"));
    person.closeAll().open("lookstrg");
    EXPECT_THAT(person.column("貨品代號"), ElementsAre("OIL", "OIL", "PAD"));
    EXPECT_THAT(person.column("庫別"), ElementsAre("A", "B", "A"));
}

TEST_F(TransferScreen, TakesTheQuantitiesOfTheWarehouseForAllPartsOrForThoseTicked)
{
    prompter.answer("代入空白倉資料", Answer::No);
    person.press("新增").addLine({{"貨品代號", "PAD"}, {"數量", "1"}}).press("代分倉");
    EXPECT_THAT(prompter.takeMessages(), Contains("請輸入調出庫別"));
    person.enter("調出庫別", "A").key(Qt::Key_W, Qt::AltModifier);
    // The stock of A replaces the line typed before, and the negative quantity is taken over too.
    EXPECT_THAT(person.column("數量"), ElementsAre("10", "-2"));

    // The OIL line set to 0 is gone by the end of these steps, and the OIL ticked in the list
    // comes in after PAD.
    person.enterCell(0, "數量", "0")
        .key(Qt::Key_1, Qt::AltModifier)
        .press("資料代入")
        .key(Qt::Key_Space)
        .press("確定");
    EXPECT_THAT(person.column("貨品代號"), ElementsAre("PAD", "OIL"));
    EXPECT_THAT(person.column("項次"), ElementsAre("1", "2"));
    person.enterCell(1, "調入庫別", "B");
    save();
    EXPECT_EQ(storedLines(), "1 OIL 10 B");
}

TEST_F(TransferScreen, AnEditOfATransferChangedMeanwhileIsRefusedAndKeptOnScreen)
{
    transfer("113.05.01", "A", "OIL", "");
    // Clears the messages of the first save, so that the check below sees the refusal alone.
    prompter.takeMessages();
    person.press("修改").enterCell(0, "數量", "5");
    // Changing a text on the stored line is enough to make the edit stale; no quantity has to
    // differ.
    change({{tritem.desc2, "另一工作站"}}, tritem.goodno == "OIL");
    person.key(Qt::Key_F3);
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("本單據已被其他工作站修改,故不可存檔,請還原後重新修改"));
    EXPECT_EQ(person.cell(0, "數量"), "5");
    EXPECT_EQ(storedLines(), "1 OIL 3 C");
    EXPECT_THAT(stored(dgoods.quantity, dgoods.goodno == "OIL"), ElementsAre(7, 3));

    // F4 drops the refused edit and 修改 starts again from the stored state. The old 3 is taken back
    // before 5 is moved, so A and C both end at 5.
    person.key(Qt::Key_F4).press("修改").enterCell(0, "數量", "5").key(Qt::Key_F3);
    EXPECT_THAT(stored(dgoods.quantity, dgoods.goodno == "OIL"), ElementsAre(5, 5));
}

TEST_F(TransferScreen, ScansCountUpAndTheLastOneCanBeCorrected)
{
    // A scan matches the barcode or the part number: 471 and OIL are the same part and count up to
    // 2, PAD gives 1, and 999 is unknown.
    person.press("新增").key(Qt::Key_B, Qt::AltModifier).enter("scanistno", "B").keys("471\nPAD\nOIL\n999\n");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("無此貨品條碼"));
    EXPECT_THAT(person.column("數量"), ElementsAre("2", "1"));
    person.key(Qt::Key_F6);
    // Joining focus and text checks two things at once: the cursor is in the barcode field and
    // that field is empty.
    EXPECT_EQ(person.focused() + person.text("條碼編號"), "條碼編號");
    EXPECT_FALSE(person.isEnabled("Scmdbtn2"));

    // The correction applies to OIL, the last part found. It sets the quantity to 7 and moves the
    // line to C, while PAD keeps B.
    person.enter("scanistno", "C").key(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(person.text("調撥數量"), "2");
    person.keys("7\n");
    EXPECT_EQ(person.focused(), "條碼編號");
    person.key(Qt::Key_H, Qt::AltModifier).enterCell(1, "數量", "5");
    save();
    EXPECT_EQ(storedLines(), "1 OIL 7 C | 2 PAD 5 B");
}

TEST_F(TransferScreen, IsFoundByNumberOrByWarehouseAndDate)
{
    transfer("113.04.30", "A", "OIL", "");
    transfer("113.05.01", "A", "OIL", "");
    transfer("113.05.01", "B", "OIL", "");
    person.press("查詢").enter("調撥單號", "T9");
    EXPECT_THAT(prompter.takeMessages(), Contains("此編號不存在檔內"));
    person.enter("調撥單號", "T00002");
    EXPECT_EQ(person.text("庫別名稱"), "A倉");
    EXPECT_FALSE(person.isEnabled("從:"));
    // Cancelling the query itself leaves the transfer shown before. At the end of this test the
    // query is confirmed first and then cancelled, which lands on T00001.
    person.press("確定").press("查詢").press("取消");
    EXPECT_EQ(person.text("調撥單號"), "T00002");

    person.press("查詢").enter("調撥庫別", "B").press("確定");
    EXPECT_THAT(person.column("調撥單號"), ElementsAre("T00003"));
    person.press("確定");
    EXPECT_EQ(person.text("調撥單號"), "T00003");
    person.press("查詢").press("確定").press("取消");
    EXPECT_EQ(person.text("調撥單號"), "T00001");
}

TEST_F(TransferScreen, PrintsItsSlipAndThePeriodsLines)
{
    transfer("113.04.30", "A", "PAD", "備品");
    transfer("113.05.01", "B", "OIL", "備品甲");
    person.press("列印");
    EXPECT_THAT(printed(), AllOf(HasSubstr("T00002"), HasSubstr("B B倉"),
                                 HasSubstr("OIL 機油 3 瓶 C C倉 備品甲"), HasSubstr("急件")));

    person.closeAll().open("pdstno");
    // The list starts out in part order, OIL before PAD; sorting by date reverses the two.
    EXPECT_THAT(printed(), ContainsRegex("T00002 OIL.*T00001 PAD"));
    person.enter("排序方式", "依日期");
    EXPECT_THAT(printed(), ContainsRegex("T00001 PAD.*T00002 OIL"));
    // The condition must equal the whole text, since 備品甲 also contains 備品 but is left out. It
    // still applies below, where B has no line that meets it.
    person.enter("說明條件", "備品");
    EXPECT_THAT(printed(), AllOf(HasSubstr("T00001"), Not(HasSubstr("T00002"))));
    prompter.takeMessages();
    person.enter("調出庫別從", "B").press("印表列印");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("無此資料"));
}

} // namespace
} // namespace workshop
