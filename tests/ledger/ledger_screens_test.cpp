/*
 * Works the ledger's screens as a person does, through boxes, grids, buttons and function keys,
 * and then compares both what the screen shows and what the store holds. The fixture supplies a
 * cash and a revenue account, enough for a voucher with one debit and one credit. An answer to a
 * question is laid ready before the key or button that raises it, while messages are collected
 * afterwards and are gone once taken. Options are set before the screen that depends on them is
 * opened.
 */
#include "common/options/ledger.h"
#include "schema/ledger/accounts.h"
#include "schema/ledger/vouchers.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using namespace ga;
using testing::HasSubstr;

// The two accounts have no opening balance, so whatever amount a test finds on them was put there
// by that test.
struct LedgerScreens : ScreenTest {
    LedgerScreens()
    {
        add(items, {{items.itemno, "1101-000"}, {items.itemname, "現金"}, {items.kindno, "11"}});
        add(items, {{items.itemno, "4101-000"},
                    {items.itemname, "維修收入"},
                    {items.kindno, "41"},
                    {items.short_, "-"}});
    }
};

TEST_F(LedgerScreens, AVoucherIsTypedNumberedAndPrintedInTheJournal)
{
    person.open("acc").press("新增");
    // The number is made of the year's last two digits, the month and a count of four digits: May
    // of 113 gives 1305 and 0001.
    EXPECT_EQ(person.text("傳票編號"), "A13050001");
    // Codes are typed through their mask: the hyphen comes by itself.
    person.addLine({{"科目代號", "1101000"}, {"摘     要     說     明", "收現"}, {"借 方 金 額", "1200"}});
    // The credit is 200 short of the debit, so the save must be refused and leave no header
    // behind.
    person.addLine({{"科目代號", "4101-000"}, {"摘     要     說     明", "維修"}, {"貸 方 金 額", "1000"}});
    prompter.answer("是否繼續", Answer::No);
    person.key(Qt::Key_F3);
    EXPECT_THAT(prompter.takeMessages().join("|").toStdString(), HasSubstr("借貸金額不平衡"));
    EXPECT_TRUE(stored(acc.accno).empty());

    // Rows are counted from 0, so this corrects the second line, and the voucher balances at
    // 1,200.
    person.enterCell(1, "貸 方 金 額", "1200");
    person.key(Qt::Key_F3);
    EXPECT_EQ(stored(acc.accno), std::vector<QString>{"A13050001"});
    // The code typed without a hyphen is stored with one, and the side left blank is stored as 0.
    EXPECT_EQ(fieldsOf(store.rows(from(acitem).orderBy({acitem.line_no})),
                       {acitem.itemno, acitem.pricea, acitem.priceb}),
              "1101-000 1200 0 | 4101-000 0 1200");

    person.press("列印");
    // The button does not print at once but opens the voucher's own print screen, from which the
    // text is then taken.
    EXPECT_EQ(person.top(), "paccfmt");
    const std::string voucher = printed();
    EXPECT_THAT(voucher, HasSubstr("1 1101-000 現金 收現 1,200"));
    EXPECT_THAT(voucher, HasSubstr("以下空白"));

    // No dates are typed here: the range the journal opens with has to take in the voucher just
    // saved.
    person.closeAll().open("pacc");
    EXPECT_THAT(printed(), HasSubstr("1101-000 現金 收現 1,200"));

    // A delete takes the lines with it; the number stays used.
    prompter.answer("是否確定刪除", Answer::Yes);
    person.closeAll().open("acc").press("刪除");
    EXPECT_TRUE(stored(acitem.accno).empty());
    // The counter holds the number without its letter and is not set back, so the next voucher of
    // May would be 0002.
    EXPECT_EQ(stored(seqno.seqno), std::vector<QString>{"13050001"});
}

TEST_F(LedgerScreens, TheNumberFollowsTheDateAndAMainAccountIsTypedByItsDigits)
{
    person.open("acc").press("新增").enter("傳票日期", "113.06.02");
    // A date in another month gives a number from that month's own count, here the first of June.
    EXPECT_EQ(person.text("傳票編號"), "A13060001");
    prompter.answer("傳票日期未輸入", Answer::Ok);
    // An emptied date is met with a message, and the cursor is kept in the box until a date is
    // there.
    person.enter("傳票日期", "");
    EXPECT_EQ(person.focused(), "傳票日期");
    person.enter("傳票日期", "113.06.02");
    // The four digits of a main account are filled up with 000 on leaving the cell, with or
    // without the hyphen: both 1101 and 4101- are stored in full.
    person.addLine({{"科目代號", "1101"}, {"借 方 金 額", "80"}});
    person.addLine({{"科目代號", "4101-"}, {"貸 方 金 額", "80"}});
    prompter.answer("是否繼續", Answer::No);
    person.key(Qt::Key_F3);
    EXPECT_EQ(fieldsOf(store.rows(from(acitem).orderBy({acitem.line_no})), {acitem.accno, acitem.itemno}),
              "A13060001 1101-000 | A13060001 4101-000");

    // A copied line is whole and numbered after the last; the cursor goes with it unless told to stay.
    person.press("修改").clickCell(0, "摘     要     說     明").press("覆製一行");
    // The copy of row 0 goes to the end and not below its original, so it becomes row 2 with
    // number 3.
    EXPECT_EQ(person.column("科目代號"), (QStringList{"1101-000", "4101-000", "1101-000"}));
    EXPECT_EQ(person.cell(2, "借 方 金 額"), "80");
    EXPECT_EQ(person.cell(2, "項次"), "3");
    EXPECT_EQ(person.grid("項次").currentRow(), 2);
    // Restoring drops the copied line; the screen is then closed so that the next one opens under
    // the changed option.
    person.press("還原").closeAll();
    installation.settings.set(option::copyKeepsCursor, true);
    person.open("acc").press("修改").clickCell(0, "摘     要     說     明").press("覆製一行");
    EXPECT_EQ(person.grid("項次").currentRow(), 0);
    EXPECT_EQ(person.focused(), "項次");
    person.press("還原");

    // An edited voucher is saved without the question of going on.
    person.press("修改").enterCell(0, "摘     要     說     明", "收現").key(Qt::Key_F3);
    // Two memos and no third show that both copied lines were undone before this save.
    EXPECT_EQ(stored(acitem.memo), (std::vector<QString>{"收現", ""}));
}

TEST_F(LedgerScreens, TheMainMemoIsWrittenBesideTheFirstLine)
{
    // Under this option a blank main memo takes the memo of the first line when the box is
    // entered.
    installation.settings.set(option::mainMemo, MainMemo::FirstLineWhenBlank);
    person.open("acc").press("新增");
    person.addLine({{"科目代號", "1101-000"}, {"摘     要     說     明", "收現"}, {"借 方 金 額", "50"}});
    person.addLine({{"科目代號", "4101-000"}, {"摘     要     說     明", "維修"}, {"貸 方 金 額", "50"}});
    person.click("主要摘要");
    // The cursor was on the second line after typing; entering the memo moves it to the first,
    // whose text is taken.
    EXPECT_EQ(person.grid("項次").currentRow(), 0);
    EXPECT_EQ(person.text("主要摘要"), "收現");
    // A memo typed stays.
    person.enter("主要摘要", "三月維修").click("借方總計").click("主要摘要");
    EXPECT_EQ(person.text("主要摘要"), "三月維修");
    prompter.answer("是否繼續", Answer::No);
    person.key(Qt::Key_F3);
    EXPECT_EQ(stored(acc.memo), std::vector<QString>{"三月維修"});
}

TEST_F(LedgerScreens, TheContinuousLedgerSaysWhichAccountItIsAtAndTheSummaryLevelPicksSummaryAccounts)
{
    // The third account lies between the other two by code, so the range below holds three, and it
    // is a detail account under 1101.
    add(items, {{items.itemno, "1101-001"}, {items.itemname, "零用金"}, {items.kindno, "11"}});
    person.open("pditem1").enter("科目代號 從", "1101-000").enter("科目代號 從至", "4101-000");
    printed();
    // One message comes for each account, with the place and the total set to a width of five.
    EXPECT_THAT(prompter.takeMessages().join("|").toStdString(),
                HasSubstr("目前正在整理第    1筆／共    3筆|目前正在整理第    2筆／共    3筆|"
                          "目前正在整理第    3筆／共    3筆"));
    // Each level has its own range; the summary one lists summary accounts only.
    person.closeAll().open("pditem1").enter("科目型態", "總科目").key(Qt::Key_F2);
    EXPECT_EQ(person.top(), "seekitem1");
    person.key(Qt::Key_Escape).closeAll().open("pditem").enter("科目型態", "總科目");
    // The two returns lead from the level to the code box that belongs to it, where F2 opens the
    // list for that level.
    person.key(Qt::Key_Return).key(Qt::Key_Return).key(Qt::Key_F2);
    EXPECT_EQ(person.top(), "seekitem1");
    // 1101-001 is missing from the list, being a detail account; the two codes ending in 000
    // remain.
    EXPECT_EQ(person.column("科目代號"), (QStringList{"1101-000", "4101-000"}));
}

TEST_F(LedgerScreens, TheChartIsEditedARangeAtATimeAndMustBalance)
{
    person.open("items");
    EXPECT_EQ(person.cell(1, "   科     目     名     稱"), "維修收入");
    // Confirming the range loads the grid anew, so row 0 is now the revenue account that was row 1
    // before.
    person.press("修改").enter("科目代號 從", "4101-000").enter("科目代號 從至", "4101-000").press("確定");
    EXPECT_EQ(person.cell(0, "科目代號"), "4101-000");
    // A credit opening of 500 with no debit against it must be refused; the grid keeps it, and the
    // bank account added below brings the 500 of debit that balances it.
    person.enterCell(0, "貸方期初餘額", "500");
    person.key(Qt::Key_F3);
    EXPECT_THAT(prompter.takeMessages().join("|").toStdString(), HasSubstr("期初餘額借貸不平衡"));
    person.addLine(
        {{"科目代號", "1102000"}, {"   科     目     名     稱", "銀行存款"}, {"借方期初餘額", "500"}});
    person.key(Qt::Key_F3);
    // The new account's kind, 11, was never typed. The cash account was outside the range and is
    // still there after the save.
    EXPECT_EQ(fieldsOf(store.rows(from(items).orderBy({items.itemno})),
                       {items.itemno, items.kindno, items.remaina}),
              "1101-000 11 0 | 1102-000 11 500 | 4101-000 41 0");
}

TEST_F(LedgerScreens, AnAccountIsAddedAloneThroughTheMaskWithAKindFromTheList)
{
    add(kind, {{kind.kindno, "11"}, {kind.kindname, "流動資產"}});
    person.open("items").press("新增");
    EXPECT_EQ(person.top(), "additems");
    person.enter("科目代號", "1a03000");
    // The letter is dropped and the digits after it move up: 1, 0, 3, 0, 0, 0 fill the mask as
    // 1030-00, one digit short.
    EXPECT_EQ(person.text("科目代號"), "1030-00"); // a letter is no digit
    person.enter("科目代號", "1103000").enter("科目名稱", "零用金").enter("類別代號", "11");
    EXPECT_EQ(person.text("類別名稱"), "流動資產");
    prompter.answer("是否繼續新增", Answer::Yes);
    // The Yes laid ready above keeps the screen open for another account, with the boxes emptied
    // after the save.
    person.press("確定");
    EXPECT_EQ(
        fieldsOf(store.rows(from(items).where(items.itemno == "1103-000")), {items.itemname, items.kindno}),
        "零用金 11");
    // The next account is typed from its code on.
    EXPECT_EQ(person.focused(), "科目代號");
    EXPECT_EQ(person.text("科目代號"), "");
}

TEST_F(LedgerScreens, TheParametersKeepYesAsTheReadersTakeItAndAnEmptyScratchFolderKeepsTheOneInForce)
{
    // Kept from before the screen is used, to compare with what is in force once the box has been
    // left empty.
    const QString folder = installation.settings._xTemppath;
    person.open("setgamark")
        .enter("[08]試算表增加商品存貨科目", "是")
        .enter("[10]損益表出現結轉後", "是")
        .type("[03]暫存目錄", "");
    person.press("確定");
    EXPECT_THAT(prompter.takeMessages(), testing::ElementsAre("系統參數更新完成"));
    // A second workstation reads the settings from where they were saved, so values changed merely
    // in this one's memory would not pass.
    const Settings restarted = anotherWorkstation().installation.settings;
    EXPECT_TRUE(restarted[option::trialInventoryAdjustment]);
    EXPECT_TRUE(restarted[option::incomeKeepsClosingVouchers]);
    EXPECT_EQ(restarted._xTemppath, folder);
}

TEST_F(LedgerScreens, AnInventoryValueIsTypedOnceADay)
{
    add(totst, {{totst.datadate, Date(2024, 1, 31)}, {totst.stvalue, 4500_d}});
    person.open("totst").press("修改");
    person.addLine({{"庫存日期", "113.02.29"}, {"庫 存 總 值", "0"}});
    // 113.01.31 is the day already stored above, so typing it again is refused and the cursor
    // stays on the date.
    prompter.answer("此日期已建立存貨", Answer::Ok);
    person.addLine({{"庫存日期", "113.01.31"}});
    EXPECT_EQ(person.focused(), "庫存日期");
    // Row 2 is the refused one, after January and February; emptying its date lets the save go
    // through.
    person.enterCell(2, "庫存日期", "").key(Qt::Key_F3);
    EXPECT_THAT(prompter.takeMessages().join("|").toStdString(), HasSubstr("存檔完畢"));
    // A value of nothing is a value; a row without a day is dropped.
    EXPECT_EQ(fieldsOf(store.rows(from(totst).orderBy({totst.datadate})), {totst.datadate, totst.stvalue}),
              "2024/01/31 4500 | 2024/02/29 0");
}

TEST_F(LedgerScreens, TheClosingRunsFromItsScreenAndTheImportRefusesAnEmptyFolder)
{
    add(acc, {{acc.accno, "A13010001"},
              {acc.accdate, Date(2024, 1, 5)},
              {acc.tpricea, 300_d},
              {acc.tpriceb, 300_d}});
    add(acitem, {{acitem.accno, "A13010001"},
                 {acitem.accdate, Date(2024, 1, 5)},
                 {acitem.itemno, "1101-000"},
                 {acitem.pricea, 300_d}});
    add(acitem, {{acitem.accno, "A13010001"},
                 {acitem.accdate, Date(2024, 1, 5)},
                 {acitem.itemno, "4101-000"},
                 {acitem.priceb, 300_d}});
    person.open("trans");
    // The closing date offered is that of the voucher in the books, 5 January.
    EXPECT_EQ(person.text("至"), "113.01.05");
    person.press("確定");
    EXPECT_THAT(prompter.takeMessages().join("|").toStdString(), HasSubstr("結轉開帳作業完成"));
    // Closing removes the vouchers and carries their sums into the openings: 300 of cash as a
    // debit, and the 300 of revenue as a credit on 3218-000.
    EXPECT_TRUE(stored(acc.accno).empty());
    EXPECT_EQ(stored(items.remaina, items.itemno == "1101-000"), std::vector<Decimal>{300_d});
    EXPECT_EQ(stored(items.remainb, items.itemno == "3218-000"), std::vector<Decimal>{300_d});

    // Under the periodic method the screen shows the values that the closing will take, where they are typed.
    installation.settings.set(option::periodicInventory, true);
    // A line without header or amounts is enough to give the next closing its date, 5 February.
    add(acitem,
        {{acitem.accno, "A13020001"}, {acitem.accdate, Date(2024, 2, 5)}, {acitem.itemno, "1101-000"}});
    // A value of the day before serves as the opening stock. None exists for the closing day
    // itself, so its box stays hidden and the closing is refused.
    add(totst, {{totst.datadate, Date(2024, 2, 4)}, {totst.stvalue, 4500_d}});
    person.closeAll().open("trans");
    EXPECT_EQ(person.text("期初存貨"), "4,500");
    EXPECT_FALSE(person.isShown("期末存貨"));
    person.press("確定");
    EXPECT_THAT(prompter.takeMessages().join("|").toStdString(),
                HasSubstr("113.02.05未建立存貨總值,無法進行結轉開帳"));
    add(totst, {{totst.datadate, Date(2024, 2, 5)}, {totst.stvalue, 4700_d}});
    // The screen is opened again to pick up the value added meanwhile.
    person.closeAll().open("trans");
    EXPECT_EQ(person.text("期末存貨"), "4,700");

    person.closeAll().open("accin");
    EXPECT_EQ(person.text("匯入檔案路徑"), "c:\\vxsys\\duzir_ga\\data\\");
    person.press("匯入");
    // A folder that does not exist and a path left blank are refused with different messages, and
    // the screen stays open after both.
    EXPECT_THAT(prompter.takeMessages().join("|").toStdString(), HasSubstr("找不到匯入檔案路徑"));
    person.type("匯入檔案路徑", "").press("匯入");
    EXPECT_THAT(prompter.takeMessages().join("|").toStdString(), HasSubstr("請輸入匯入檔案路徑"));
    EXPECT_EQ(person.top(), "accin");
}

} // namespace
} // namespace workshop
