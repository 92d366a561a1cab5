// The windows and buttons around the order and estimate screens.
#include "common/files.h"
#include "repair_desk_test.h"

namespace workshop {
namespace {

using rv::outrv;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Plays a person at the order and estimate screens, from keys and buttons to the messages, files
// and stored rows that result. A test puts settings and rows in place, drives `person`, whose
// calls chain, and then reads back through the store, the prompter or the file. Messages wait in
// the prompter until takeMessages, so an exact list needs the earlier ones taken or skipped first.
// Orders come from typing and saving, which gives them lines and totals, or from addOrder, which
// writes a bare header row.
class OrderWindows : public RepairDeskTest {
public:
    // Without a last argument the leaving date stays empty, which the search counts as not yet
    // left.
    void addOrder(const QString& number, const Date& date, const QString& plate, const Date& left = {})
    {
        add(outrv,
            {{outrv.tradeno, number}, {outrv.tradedate, date}, {outrv.carno, plate}, {outrv.foutdate, left}});
    }
};

TEST_F(OrderWindows, TheInvoiceFileIsOneLineInBig5)
{
    change({{st::ctm.ctmname, "大\"功\"行"}, {st::ctm.idno, "12345675"}});
    typeDocument(person.open("outrv"), {"OIL\n4"});
    saveNew().press("發票");
    settings.set(option::invoicePart, "OIL");
    person.press("發票");
    settings.set(option::invoiceFolder, "einv\\");
    person.press("發票");
    // Three presses give three messages, one for each thing that is lacking in turn; mid(1) skips
    // the one that was waiting before them.
    EXPECT_THAT(prompter.takeMessages().mid(1),
                ElementsAre("總目貨號參數未設定,請先設定", "匯出目錄參數未設定,請先設定",
                            testing::Truly([](const QString& text) { return text.startsWith("無法送至"); })));

    // The export went nowhere until this file existed. Its old text must be gone afterwards, as
    // the export replaces the content and does not append.
    const QString path = writeFile("einv/outpimport.csv", "an earlier order");
    person.press("發票");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("已將本筆單據送至電子發票列印系統，請等待發票列印"));
    // The order is for 4 bottles at 300, but the file sums it up as one line of the part in
    // option::invoicePart: quantity 1.00, price 1200.00, tax 60.00, total 1260.00.
    const QByteArray file = readFile(path);
    const qsizetype secondLine = file.indexOf("\r\n") + 2;
    EXPECT_EQ(
        file.left(secondLine),
        big5::encode(
            u"單據號碼,銷貨日期,客戶代號,買受人,統編,項次,貨品代號,貨品名稱,數量,單價,發票種類,銷售金額,"
            u"營業稅,總計金額,地址,幣別,匯率,外幣單價,外幣金額,備註1,備註2,備註3,備註4,備註5,email,"
            u"發票號碼,發票時間,稅別,對象類別,載具顯碼,愛心碼,A,S,D,F,列表機名稱\r\n"));
    // The second byte of 功 is a backslash.
    EXPECT_EQ(file.mid(secondLine),
              "\"A00001\",20240501,\"C1\",\"\xa4\x6a\"\"\xa5\x5c\"\"\xa6\xe6\",\"12345675\",\"1\",\"OIL\","
              "\"\xa5\xfe\xa6\x58\xa6\xa8\xbe\xf7\xaa\x6f\",1.00,1200.00,\"\xa5\x7e\xa5\x5b\",1200.00,60.00,"
              "1260.00," +
                  QByteArray("\"\",").repeated(13) + "\"1\",\"1\"" + QByteArray(",\"\"").repeated(7) +
                  "\r\n");
}

TEST_F(OrderWindows, TheInvoiceIsOfTheOrderAsItIsStoredNow)
{
    settings.set(option::invoicePart, "OIL");
    settings.set(option::invoiceFolder, "einv\\");
    const QString path = writeFile("einv/outpimport.csv");
    addOrder("A1", installation.today, "AB-1234");
    person.open("outrv");
    // The screen already shows A1 when its stored total changes, so 777 can only come from reading
    // the order again at the press.
    change({{outrv.tamount, 777}});
    EXPECT_EQ(person.press("發票").text("應收總計"), "777");
    EXPECT_TRUE(readFile(path).contains(",777.00,"));

    // A2 remains when A1 is gone, so an export that slipped to another order would show up in the
    // emptied file.
    addOrder("A2", installation.today, "AB-1234");
    Transaction tx(store);
    tx.removeWhere(outrv, outrv.tradeno == "A1");
    tx.commit();
    writeFile("einv/outpimport.csv");
    person.press("發票");
    EXPECT_EQ(prompter.takeMessages().last(), "此筆資料已被其他使用者刪除");
    EXPECT_EQ(readFile(path), "");
}

TEST_F(OrderWindows, TheSearchCombinesItsBoxes)
{
    addOrder("A1", {2024, 4, 2}, "AB-1234", {2024, 4, 3});
    addOrder("A2", {2024, 4, 1}, "AB-1234");
    addOrder("A3", {2024, 4, 1}, "XY-1230");
    addOrder("A4", {2024, 5, 2}, "AB-1234");
    // Runs the search and then reopens the window, so that the next search does not inherit the
    // boxes of this one.
    const auto found = [this] {
        const QStringList numbers = person.press("確定").column("進廠單號");
        person.closeAll().open("outrvsfmt");
        return numbers.join(' ');
    };
    person.open("outrvsfmt");
    // Sorted by date, then by number. A4 is missing because 2 May lies after the test's today, 1
    // May 2024.
    EXPECT_EQ(found(), "A2 A3 A1");
    person.enter("車主名稱", "小明").click("未出廠明細");
    // Part of the name is enough. A1 has left, and the plate of A3 has no vehicle with this owner,
    // which leaves A2.
    EXPECT_EQ(found(), "A2");
    // A plate must match whole, although AB-1234 contains 123; with 模糊查詢 ticked, 230 finds
    // XY-1230.
    person.enter("車牌號碼", "123");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("此資料不在檔內"));
    person.type("車牌號碼", "").click("模糊查詢").enter("車牌號碼", "230");
    EXPECT_EQ(found(), "A3");

    // A number names one order by itself, so the window fills in its owner and locks the plate.
    person.enter("進廠單號", "A1");
    EXPECT_EQ(person.text("車主名稱"), "王小明");
    EXPECT_FALSE(person.isEnabled("車牌號碼"));
    EXPECT_EQ(person.press("確定").result, "A1");
}

TEST_F(OrderWindows, TheBrowseListSortsByTheCalendarAndReopensAtTheLastChoice)
{
    // Month first, the dates would sort wrongly as text: 01/05/2024 comes before 12/05/2023,
    // though it is the later day.
    settings.set(option::dateFormat, DateFormat::MonthDayYear);
    addOrder("A1", {2024, 1, 5}, "AB-1234");
    addOrder("A2", {2023, 12, 5}, "AB-1234");
    person.open("outrv").press("瀏灠").enter("排序欄位", "進廠日期");
    EXPECT_THAT(person.column("進廠單號"), ElementsAre("A2", "A1"));
    EXPECT_EQ(person.press("確定").text("進廠單號"), "A2");
    // The list opens at the order chosen last, A2, even after 首筆 has moved the screen. Cancelling
    // drops that choice, and the next list gives A1.
    EXPECT_EQ(person.press("首筆").press("瀏灠").press("確定").text("進廠單號"), "A2");
    person.press("瀏灠").press("取消");
    EXPECT_EQ(person.press("瀏灠").press("確定").text("進廠單號"), "A1");
}

TEST_F(OrderWindows, CheckItemsStartFromTheLastVisitAndAreStoredWithTheAdvice)
{
    settings.set(option::showLastCheckItems, true);
    add(outrv, {{outrv.tradeno, "LAST"}, {outrv.carno, "AB-1234"}, {outrv.rvchk, ",喇叭"}});
    // The script renames a check point, and the clicks below find it under its new caption.
    writeFile("prg/Scr_outrvchk.prg", "ooKey.item26.caption = '電瓶';");
    person.open("outrv").press("新增").enter("車牌號碼", "AB-1234");
    ASSERT_EQ(person.top(), "outrvchk");
    // Clicked in the order CO值, 電瓶, 前燈, but written in the window's own order. 附加取回 adds them
    // behind the ,喇叭 of the last visit, while 清除取回 further down replaces the whole text, so 喇叭 is
    // not in the stored order.
    person.click("CO值").keys("\n1.5").click("電瓶").click("前燈").press("附加取回");
    EXPECT_EQ(person.text("檢查項目"), ",喇叭,前   燈,電瓶,CO值1.5");
    person.click("前燈").press("清除取回").press("瀏覽");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("附件不存在,無法開啟"));

    EXPECT_EQ(person.press("項目調整").top(), "scripteditor");
    person.key(Qt::Key_Escape);
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("請按確定鈕開始編譯程式!"));

    // The blank and the semicolon in the name must reach the opened file and the stored field
    // unchanged.
    const QString photo = writeFile("a b;c.jpg");
    prompter.answerFile(photo);
    person.press("選取").press("瀏覽").press("結束離開");
    EXPECT_THAT(platform.openedFiles, ElementsAre(photo));
    // Passing through the same plate again does not bring the last visit's items back.
    ASSERT_EQ(person.click("車牌號碼").keys("\n").top(), "outrv");
    // Escape closes the advice window but keeps its text, which is stored with the order.
    person.press("維修建議").keys("下次換胎").key(Qt::Key_Escape);
    saveNew();
    EXPECT_EQ(fieldsOf(*store.find(outrv.tradeno, "A00001"), {outrv.rvchk, outrv.rvsug, outrv.file1}),
              ",電瓶,CO值1.5 下次換胎 " + photo);
    EXPECT_FALSE(person.press("維修建議").isEnabled("rvsug"));
}

TEST_F(OrderWindows, TheCheckPointsAreRenamedOnlyWithTheOrdersAdjustRight)
{
    settings.set(option::showLastCheckItems, true);
    add(outrv, {{outrv.tradeno, "LAST"}, {outrv.carno, "AB-1234"}, {outrv.rvchk, ",喇叭"}});
    // The seventh digit is off. The window still opens by itself on the plate; just the button for
    // renaming is gone.
    grant({3, 1}, "1111110111");
    ASSERT_EQ(person.open("outrv").press("新增").enter("車牌號碼", "AB-1234").top(), "outrvchk");
    EXPECT_FALSE(person.isShown("項目調整"));
}

TEST_F(OrderWindows, OtherScreensOpenOnlyWithTheirOwnRight)
{
    typeDocument(person.open("outrv"), {"OIL\n1"});
    saveNew();
    // Takes the messages of saving, so that the exact list in the first round holds the refusal
    // alone.
    prompter.takeMessages();
    for (const auto& [name, key] : {std::pair("車籍", RightsKey{2, 1}), {"車主", {2, 4}}, {"結帳", {3, 2}}}) {
        EXPECT_NE(person.press(name).top(), "outrv");
        person.key(Qt::Key_Escape);
        // The right is withdrawn while the order screen stays open, so it has to be checked at the
        // press and not when the screen opens.
        grant(key, "0000000000");
        EXPECT_EQ(person.press(name).top(), "outrv");
        EXPECT_THAT(prompter.takeMessages(), ElementsAre("使用權限不足,不可使用此功能"));
    }
}

TEST_F(OrderWindows, HistoryIsCopiedWhileEditingAndVisitedOtherwise)
{
    typeDocument(person.open("outrv"), {"OIL\n4", "PAD\n1"});
    // The copied lines replace the typed PAD of 9. Two orders with one PAD each leave the stock at
    // -2; a surviving 9 would take it lower.
    typeDocument(saveNew(), {"PAD\n9"}).press("歷史").key(Qt::Key_F3);
    EXPECT_THAT(person.column("零件編號"), ElementsAre("OIL", "PAD"));
    EXPECT_EQ(saveNew().text("進廠單號"), "A00002");
    EXPECT_EQ(stockOf("PAD"), -2);

    // With nothing being edited, the same key moves the screen to the chosen order instead of
    // copying it.
    person.press("歷史");
    const int first = person.column("進廠單號").indexOf("A00001");
    EXPECT_EQ(person.clickCell(first, "進廠單號").key(Qt::Key_F3).text("進廠單號"), "A00001");
}

TEST_F(OrderWindows, TickedPartsBecomeLines)
{
    typeDocument(person.open("quotrv"), {"OIL\n1"}).press("整批代入").press("資料代入");
    // Row 1 is PAD. The total is 300 + 2 × 1200 = 2700, and 2835 with 5% tax.
    person.clickCell(1, "選擇").enterCell(1, "本次出貨數", "2").press("確定");
    EXPECT_THAT(person.column("零件編號"), ElementsAre("OIL", "PAD"));
    EXPECT_EQ(person.text("應收總計"), "2,835");
}

TEST_F(OrderWindows, ATaxRateCountsOnlyWhenItIsConfirmed)
{
    settings.set(option::ownTaxRate, true);
    typeDocument(person.open("outrv"), {"OIL\n10"});
    // The 8% is typed but cancelled, so 3000 keeps its 5% and stays at 3150. Alt+0 opens the same
    // box, where 10% is confirmed and gives 3300.
    person.press("setTaxRate").keys("8\n").press("取消");
    EXPECT_EQ(person.text("應收總計"), "3,150");
    person.key(Qt::Key_0, Qt::AltModifier).keys("10").key(Qt::Key_F3);
    EXPECT_EQ(person.text("應收總計"), "3,300");
    saveNew();
    EXPECT_THAT(stored(outrv.tamount), ElementsAre(3300));
}

TEST_F(OrderWindows, TheWindowsOfALineChangeOnlyTheirOwnField)
{
    typeDocument(person.open("outrv"), {"OIL\n1\n280"});
    // The price is passed over and stays at the list price of 300, until the double click fetches
    // the 280 of the first order.
    typeDocument(saveNew(), {"OIL\n2\n\n10"});
    person.doubleClickCell(0, "單價").press("確定");
    person.rightClickCell(0, "零件名稱").keys("自備").press("離開");
    // 折數 50 works on the cost, 180 × 50% = 90, and leaves the discount at 10. The line total is 2
    // × 280 less 10%, which is 504.
    person.rightClickCell(0, "折扣%").type("折數", "50").key(Qt::Key_F3);
    saveNew();
    const auto& line = rv::orvitem;
    EXPECT_EQ(fieldsOf(*store.find(line.tradeno, "A00002"),
                       {line.saleprice, line.discrate, line.cost, line.rem, line.gamount}),
              "280 10 90 自備 504");
}

} // namespace
} // namespace workshop
