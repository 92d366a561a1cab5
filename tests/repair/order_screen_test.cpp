// Entering, saving and deleting orders and estimates at the keyboard.
#include "repair_desk_test.h"
#include "schema/repair/counters.h"
#include "schema/trade/users.h"
#include "support/reports/read_back.h"

namespace workshop {
namespace {

using rv::orvitem;
using rv::outrv;
using testing::ElementsAre;
using testing::IsEmpty;

using OrderScreen = RepairDeskTest;

TEST_F(OrderScreen, NumbersAreShownByTheModeOfTheInstallation)
{
    struct Case {
        NumberingMode mode;
        const char *atFirst, *afterDate;
    };
    // A serial number is known at once; the other two contain the date and stay empty until it is
    // entered. For 113.03.15 the day gives 01130315 and then 01, the month A1303 and then 0001.
    for (const auto& [mode, atFirst, afterDate] :
         {Case{NumberingMode::Serial, "A00001", "A00001"}, Case{NumberingMode::ByDay, "", "0113031501"},
          Case{NumberingMode::ByMonth, "", "A13030001"}}) {
        settings.set(option::orderNumbering, mode);
        EXPECT_EQ(person.open("outrv").press("新增").focused(), "入廠日期");
        EXPECT_EQ(person.text("進廠單號"), atFirst);
        EXPECT_EQ(person.enter("入廠日期", "113.03.15").text("進廠單號"), afterDate);
        EXPECT_EQ(saveNew().text("進廠單號"), afterDate);
        // A number once stored stays with its order, even if the date moves to another month.
        EXPECT_EQ(person.press("修改").enter("入廠日期", "113.04.01").key(Qt::Key_F3).text("進廠單號"),
                  afterDate);
        person.closeAll();
    }
    prompter.takeMessages();

    settings.set(option::orderNumbering, NumberingMode::Typed);
    // F3 on the empty number gives the first message. A00001 gives the second, because the serial
    // case above has stored it.
    person.open("outrv").press("新增").key(Qt::Key_F3).keys("A00001\n");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("銷貨單號無法為空白,故不可存檔", "此編號已存在檔內"));
    // The leading space is dropped before the number is stored.
    person.enter("進廠單號", " MINE");
    EXPECT_EQ(saveNew().text("進廠單號"), "MINE");
}

TEST_F(OrderScreen, AUsedUpDayIsSaidWhenTheDateIsLeft)
{
    settings.set(option::orderNumbering, NumberingMode::ByDay);
    // The last two digits count the orders of a day, so 99 leaves no number for 113.03.15. The
    // next day begins again at 01.
    add(rv::rseqno, {{rv::rseqno.seqno, "0113031599"}});
    person.open("outrv").press("新增").enter("入廠日期", "113.03.15");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("此期間的單號已用完,請更改日期或編號方式"));
    EXPECT_EQ(person.focused(), "入廠日期");
    EXPECT_EQ(person.enter("入廠日期", "113.03.16").text("進廠單號"), "0113031601");
    EXPECT_THAT(prompter.takeMessages(), IsEmpty());
}

TEST_F(OrderScreen, EveryButtonIsLoggedAndADeleteGivesEverythingBack)
{
    // Yes starts the next order right after the save, which is why A00002 is on the screen without
    // a press of 新增.
    prompter.answer("存檔完成,是否繼續", Answer::Yes);
    typeDocument(person.open("outrv"), {"OIL\n4"}).key(Qt::Key_F3);
    EXPECT_EQ(person.text("進廠單號"), "A00002");
    // F4 leaves the unsaved A00002 for the stored A00001, and the log names both numbers as 放棄.
    // Five oils then make 5 × 300 × 1.05 = 1,575.
    person.key(Qt::Key_F4).press("修改").enterCell(0, "數量", "5").key(Qt::Key_F3);
    EXPECT_EQ(stockOf("OIL"), -5);
    EXPECT_EQ(creditInUse(), 1575);

    // The first 刪除 is declined and logged as ABORT, the second goes through as COMMIT.
    prompter.answer("確定刪除本筆資料", Answer::No);
    prompter.answer("確定刪除本筆資料", Answer::Yes);
    person.press("刪除").press("刪除");
    EXPECT_THAT(stored(orvitem.goodno), IsEmpty());
    EXPECT_EQ(stockOf("OIL"), 0);
    EXPECT_EQ(creditInUse(), 0);
    EXPECT_THAT(logOf(installation, "車輛維修管理系統"),
                ElementsAre("新增 A00001", "存檔 A00001 START", "存檔 A00001 COMMIT", "新增 A00002",
                            "放棄 A00002", "放棄 A00001", "修改 A00001", "存檔 A00001 START",
                            "存檔 A00001 COMMIT", "刪除 A00001 START", "刪除 A00001 ABORT",
                            "刪除 A00001 START", "刪除 A00001 COMMIT"));
}

TEST_F(OrderScreen, EnterWalksALineAndEndsWhereItsLastUsualColumnIs)
{
    const auto walk = [this] {
        QStringList stops;
        typeDocument(person.open("outrv"), {}).keys("OIL");
        // Tested after the first Enter, since the walk sets out from a 零件編號 cell itself.
        do
            stops << person.keys("\n").focused();
        while (stops.last() != "零件編號");
        // Row 1 shows that the walk ended on a new line and not back at the start of the first.
        EXPECT_EQ(person.grid("數量").currentRow(), 1);
        person.closeAll();
        return stops.join(' ');
    };
    settings.set(option::showLineCost, false);
    EXPECT_EQ(walk(), "數量 單價 折扣% 折扣額 工資金額 金額合計 庫別代號 維修人員 零件編號");
    settings.set(option::showLineCost, true);
    settings.set(option::showLineReceiptDate, true);
    // With cost and receipt date shown, Enter goes on past 維修人員 to supplier and cost, but makes no
    // stop at the date.
    EXPECT_TRUE(walk().endsWith("維修人員 廠商代號 單位進價成本 零件編號"));
}

TEST_F(OrderScreen, TheTotalFollowsEveryChangeOfTheLines)
{
    // The typed price of 0 makes the oil free, so the pad alone counts: (1,200 + 400) × 1.05 =
    // 1,680.
    typeDocument(person.open("outrv"), {"OIL\n1\n0", "PAD\n1"});
    EXPECT_EQ(person.text("應收總計"), "1,680");
    // Ctrl+K doubles the pad's line and Ctrl+D takes the copy away again. F9 and Space then clear
    // the tax, leaving 1,600.
    EXPECT_EQ(person.clickCell(1, "數量").key(Qt::Key_K, Qt::ControlModifier).text("應收總計"), "3,360");
    EXPECT_EQ(person.key(Qt::Key_D, Qt::ControlModifier).text("應收總計"), "1,680");
    EXPECT_EQ(person.key(Qt::Key_F9).key(Qt::Key_Space).text("應收總計"), "1,600");

    // The oil stays free, although the focus passes through its cell.
    saveNew().press("修改").key(Qt::Key_F6).key(Qt::Key_F3);
    EXPECT_THAT(stored(orvitem.saleprice), ElementsAre(0, 1200));
    EXPECT_THAT(stored(outrv.tamount), ElementsAre(1600));
}

TEST_F(OrderScreen, AClickIntoTheLinesPassesThroughNoOtherCell)
{
    typeDocument(person.open("outrv"), {"OIL\n1"});
    saveNew();
    // Set after the order was saved, so the line still lacks the date. It turns up in the line
    // once the part's cell is entered and left, which tells whether a click passed through there.
    change({{st::goods.lastin, installation.today}});
    person.press("修改").clickCell(0, "工資金額").key(Qt::Key_F3);
    EXPECT_THAT(stored(orvitem.lastin), ElementsAre(Date()));
    person.press("修改").clickCell(0, "零件編號").key(Qt::Key_F3);
    EXPECT_THAT(stored(orvitem.lastin), ElementsAre(installation.today));
}

TEST_F(OrderScreen, BadInputIsNamedAndStays)
{
    typeDocument(person.open("outrv"), {"OIL\n2"});
    struct Case {
        const char *field, *bad, *message, *good;
    };
    // 113.02.29 is accepted because 113 is 2024, a leap year. The "C" shows that the beginning of
    // a code isn't enough.
    for (const auto& [field, bad, message, good] :
         {Case{"入廠日期", "113.02.30", "日期不正確,請照 113.05.31 的格式輸入", "113.02.29"},
          Case{"進廠里程", "12k", "請輸入數字", "12000"},
          Case{"車牌號碼", "ZZ-1", "此資料不在檔內", "AB-1234"},
          Case{"車主代號", "C", "此資料不在檔內", "C1"}}) {
        person.type(field, bad).key(Qt::Key_F3);
        EXPECT_THAT(prompter.takeMessages(), ElementsAre(message));
        EXPECT_EQ(person.focused(), field);
        // The refused text stays as typed, so that it can be corrected and need not be entered
        // again.
        EXPECT_EQ(person.text(field), bad);
        person.enter(field, good);
    }
    person.enterCell(1, "零件編號", "OI");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("資料不存在,請重新輸入"));
    EXPECT_EQ(person.cell(1, "零件編號"), "OI");

    person.enterCell(1, "零件編號", "PAD").keys("99999\n999999999").key(Qt::Key_F3);
    // The figure is the sum before tax: 99,999 × 999,999,999 for the pads, 99,999 × 400 for their
    // labour and 600 for the two oils.
    EXPECT_THAT(prompter.takeMessages(),
                ElementsAre("數字 99,999,039,900,201 太大,超過欄位的位數,故不可存檔"));
    EXPECT_EQ(person.cell(1, "數量"), "99,999");
    EXPECT_THAT(stored(outrv.tradeno), IsEmpty());

    // Two oils at 300 and one pad at 1,000 without labour make 1,600, with tax 1,680.
    person.enterCell(1, "數量", "1").keys("1000\n").enterCell(1, "工資金額", "0");
    saveNew();
    EXPECT_EQ(fieldsOf(store.rows(from(outrv)), {outrv.tradeno, outrv.inmile, outrv.tamount}),
              "A00001 12000 1680");
}

TEST_F(OrderScreen, CostsAreShownOnlyToThoseWhoMaySeeThem)
{
    settings.set(option::showLineCost, true);
    settings.set(option::costAsSymbols, true);
    settings.set(option::costSymbols, "ABCDEFGHIJ.+-");
    EXPECT_EQ(typeDocument(person.open("outrv"), {"OIL\n1"}).cell(0, "單位進價成本"), "BIA");
    EXPECT_EQ(person.key(Qt::Key_Down).cell(1, "單位進價成本"), ""); // a new line, with no part yet

    settings.set(option::rightsOn, true);
    installation.user.id = "AMY";
    // The row gives AMY no mark for costs, so the column is hidden although showLineCost is still
    // on.
    add(st::usermark, {{st::usermark.logno, "AMY"}});
    EXPECT_FALSE(typeDocument(person.closeAll().open("quotrv"), {"OIL\n1"}).isShown("單位進價成本"));
    // A window opened by the right click would be on top instead of the estimate.
    EXPECT_EQ(person.rightClickCell(0, "折扣%").top(), "quotrv");
}

TEST_F(OrderScreen, FitsASmallDisplayWithEightLinesAndTheirTotalsInView)
{
    for (const char* name : {"outrv", "quotrv"}) {
        typeDocument(person.open(name), {"OIL\n1\n\n\n\n\n\n\n\n\n\n"});
        person.act([this] { person.window()->resize(1350, 688); });
        // A window can't be made smaller than its minimum size, so this fails if the layout asks
        // for more room.
        EXPECT_EQ(person.window()->size(), QSize(1350, 688));
        const Grid& grid = person.grid("金額合計");
        const QTableView& view = grid.view();
        const int total = grid.columnOf("金額合計");
        EXPECT_GE(view.viewport()->height(), 8 * view.rowHeight(0));
        // Together with the next check: the first column isn't scrolled away and the right edge of
        // the total is still in view.
        EXPECT_EQ(view.columnViewportPosition(0), 0);
        EXPECT_LE(view.columnViewportPosition(total) + view.columnWidth(total), view.viewport()->width());
        person.closeAll();
    }
}

TEST_F(OrderScreen, AmountsWithCentsFitTheirColumns)
{
    settings.set(option::amountDecimals, 2);
    typeDocument(person.open("outrv"), {"OIL\n1\n256000"});
    const Grid& grid = person.grid("金額合計");
    // The column has to be wider than the formatted amount by more than 14 pixels.
    EXPECT_GT(grid.view().columnWidth(grid.columnOf("金額合計")),
              grid.view().fontMetrics().horizontalAdvance(person.cell(0, "金額合計")) + 14);
}

TEST_F(OrderScreen, AnEstimatesRemarkThatIsTooLongIsRefusedAndNotCut)
{
    const QString fits = QString("長").repeated(25);
    // One character over the limit of 25. As the text isn't cut, a single Backspace makes it fit.
    typeDocument(person.open("quotrv"), {}).type("備註", fits + "了").key(Qt::Key_F3);
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("內容太長,最多 25 個中文字或 50 個英數字"));
    person.key(Qt::Key_Backspace);
    saveNew();
    EXPECT_THAT(stored(rv::quotrv.remark), ElementsAre(fits));
}

TEST_F(OrderScreen, AnEstimatePrintsItsDiscountAsTheScreenShowsIt)
{
    typeDocument(person.open("quotrv"), {"OIL\n4"});
    person.key(Qt::Key_2, Qt::AltModifier).keys("10").key(Qt::Key_F3);
    const QString discount = person.text("折扣");
    // Ten percent of 4 × 300 = 1,200.
    EXPECT_EQ(discount, "120");
    saveNew();
    person.key(Qt::Key_P, Qt::AltModifier);
    person.key(Qt::Key_W, Qt::AltModifier);
    person.key(Qt::Key_H, Qt::AltModifier);
    const std::string slip = FakePrinter::of(installation).takeText();
    EXPECT_THAT(slip, testing::HasSubstr("折扣 " + discount.toStdString()));
    EXPECT_THAT(slip, testing::Not(testing::HasSubstr("-" + discount.toStdString())));
}

TEST_F(OrderScreen, AnEstimateMovesNothingAndAsksAsAMasterFormDoes)
{
    // The 500 stands for the whole line in place of 2 × 400, so the total is (2 × 1,200 + 500) ×
    // 1.05 = 3,045.
    typeDocument(person.open("quotrv"), {"PAD\n2\n\n\n\n500"});
    // Passing through the quantity leaves the labour that was typed.
    person.clickCell(0, "數量").keys("\n");
    // The estimate's questions are worded differently from the order's, so the answers have to be
    // queued under these texts.
    prompter.answer("存檔完畢!是否繼續", Answer::No);
    EXPECT_EQ(person.key(Qt::Key_F3).text("應收總計"), "3,045");
    EXPECT_EQ(stockOf("PAD"), 0);
    EXPECT_EQ(creditInUse(), 0);

    prompter.answer("是否確定刪除?", Answer::Yes);
    person.press("刪除");
    EXPECT_THAT(stored(rv::qrvitem.goodno), IsEmpty());
    EXPECT_THAT(logOf(installation, "車輛估價管理系統"), IsEmpty());
}

} // namespace
} // namespace workshop
