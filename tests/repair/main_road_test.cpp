// A job from end to end, through every screen that it passes, and the same with a second workstation at work.
#include "repair_desk_test.h"
#include "schema/repair/receipts.h"
#include "soak/audit/audit.h"
#include "support/reports/read_back.h"

namespace workshop {
namespace {

using rv::outrv;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// "total paid open" of every order.
QString balances(const Reader& reader)
{
    // Orders are joined by " | ", so two of them read "630 0 630 | 1260 0 1260".
    return fieldsOf(reader.rows(from(outrv)), {outrv.tamount, outrv.moneypay, outrv.unpay});
}

/// By keyboard alone, on an installation that holds nothing.
class MainRoad : public ScreenTest {
public:
    Driver& alt(char letter) { return person.key(Qt::Key(letter), Qt::AltModifier); }
    Driver& tabTo(const QString& field)
    {
        // The limit of 60 stops turns a box that Tab can't reach into a failed expectation instead
        // of an endless loop. A box that already has the focus needs no Tab.
        for (int stops = 0; stops < 60 && person.focused() != field; ++stops)
            person.key(Qt::Key_Tab);
        EXPECT_EQ(person.focused(), field);
        return person;
    }
    void saveAndStop()
    {
        // Queued before F3, because the question comes up during the save. No keeps the screen
        // from starting another record.
        prompter.answer("是否繼續", Answer::No);
        person.key(Qt::Key_F3);
    }
    /// The first text goes into the key.
    void addRecord(const QString& screen, const QString& key, const Driver::Cells& fields)
    {
        // The boxes are reached by Tab alone, in the order in which fields lists them. An empty
        // key leaves the numbering to the program.
        person.open(screen);
        alt('A').keys(key);
        for (const auto& [field, text] : fields)
            tabTo(field).keys(text);
        saveAndStop();
        alt('C');
    }
    std::string print()
    {
        alt('P');
        alt('W');
        alt('H');
        return printer.takeText();
    }

    FakePrinter& printer = FakePrinter::of(installation);
};

TEST_F(MainRoad, FromANewCustomerToAPaidOrder)
{
    settings.set(option::logOn, true);
    settings._xTitle = "順風汽車保養廠";
    // The space ticks the box for tax on top of the price, which is why the order below comes to
    // 5% more than its lines.
    addRecord("ctm", "C1", {{"客戶名稱", "王小明"}, {"電話", "02-2345-6789"}, {"外加稅", " "}});
    addRecord("ctmr", "AB-1234", {{"車主編號", "C1"}, {"車輛廠牌", "飛馬"}});
    // Until the parameters say otherwise, parts are numbered 000001, 000002 and so on.
    addRecord("goods", "", {{"零件名稱", "全合成機油"}, {"標準售價", "300"}});
    addRecord("goods", "", {{"零件名稱", "前煞車片"}, {"標準售價", "1200"}, {"單位工資", "400"}});
    ASSERT_EQ(person.top(), "");

    person.open("outrv");
    alt('A').keys("\n\nAB-1234\n\n52300\n定期保養").key(Qt::Key_F6);
    // Oil is 4 × 300 = 1,200. The brake pads are 1,200 less 10%, plus 400 labour, 1,480. Together
    // 2,680, and with 5% tax 2,814.
    person.keys("000001\n4").key(Qt::Key_Down).keys("000002\n1\n\n10");
    saveAndStop();
    EXPECT_EQ(person.text("應收總計"), "2,814");
    // Nothing was ever received, so the stock goes below zero; the save doesn't refuse that.
    EXPECT_THAT(stored(st::goods.quantity), ElementsAre(-4, -1));
    // The whole total counts against the customer's credit until it is paid; after the payment
    // below it is back at 0.
    EXPECT_THAT(stored(st::ctm.usecredit), ElementsAre(2814));
    EXPECT_THAT(stored(rv::ctmr.lastin), ElementsAre(installation.today));
    EXPECT_EQ(balances(store), "2814 0 2814");
    EXPECT_THAT(print(), AllOf(HasSubstr("順風汽車保養廠"), HasSubstr("維修派工單"),
                               HasSubstr("進廠單號 000001"), HasSubstr("AB-1234"), HasSubstr("王小明"),
                               HasSubstr("52,300"), HasSubstr("000001 全合成機油 4"),
                               HasSubstr("000002 前煞車片 1"), HasSubstr("以下空白")));

    prompter.answer("確定結帳更新", Answer::Yes);
    alt('B');
    // The first F3 confirms the departure, with the date left as proposed and 11:00 as the time.
    // The second stores the payment of the full 2,814.
    tabTo("出廠日期").keys("\n11:00\n").key(Qt::Key_F3).keys("\n2814").key(Qt::Key_F3);
    EXPECT_THAT(print(), AllOf(HasSubstr("順風汽車保養廠"), HasSubstr("AB-1234"), HasSubstr("全合成機油"),
                               HasSubstr("1,480"), HasSubstr("2,814")));
    alt('C');
    // Back on the order screen, which must show the payment made in the other window and not the
    // figures from before.
    EXPECT_EQ(person.text("目前未收") + ' ' + person.text("結帳方式") + ' ' + person.text("出廠日期"),
              "0 現金 113.05.01");

    EXPECT_EQ(balances(store), "2814 2814 0");
    EXPECT_THAT(stored(outrv.clsmark), ElementsAre("Y"));
    EXPECT_THAT(stored(st::ctm.usecredit), ElementsAre(0));
    // The checkout is listed here but the payment isn't, and of the two prints only the first
    // appears under this system name.
    EXPECT_THAT(logOf(installation, "車輛維修管理系統"),
                ElementsAre("新增 000001", "存檔 000001 START", "存檔 000001 COMMIT", "列印 000001",
                            "出廠結帳 000001"));
    EXPECT_THAT(audit(installation), IsEmpty());
}

/// The buttons by their letters, as a person at the counter presses them.
class Jobs : public RepairDeskTest {
public:
    Driver& alt(char letter) { return person.key(Qt::Key(letter), Qt::AltModifier); }
    /// From a new document's first box to its first line.
    Driver& startDocument(const QString& boxes) { return alt('A').keys(boxes).key(Qt::Key_F6); }
};

TEST_F(Jobs, AnEstimateBecomesAnOrderThatIsScannedAndDiscounted)
{
    person.open("quotrv");
    startDocument("\n\nAB-1234\n\n\n\n五萬公里保養").keys("OIL\n4");
    saveNew();
    alt('P');
    alt('W');
    alt('H');
    EXPECT_THAT(FakePrinter::of(installation).takeText(),
                AllOf(HasSubstr("維修估價單"), HasSubstr("Q00001"), HasSubstr("五萬公里保養"),
                      HasSubstr("OIL 全合成機油 4"), HasSubstr("估價總計 1,260")));
    alt('C');

    // Used in turn: No leaves the lines typed by hand in place, Yes lets the estimate replace
    // them. The unknown Q00009 is refused before the question is reached, so it uses up neither
    // answer.
    prompter.answer("明細已經有資料", Answer::No);
    prompter.answer("明細已經有資料", Answer::Yes);
    person.open("outrv");
    startDocument("\n\nAB-1234\n").key(Qt::Key_Down).keys("PAD\n7").key(Qt::Key_Down);
    EXPECT_EQ(alt('Q').keys("Q00009").key(Qt::Key_F3).text("估價單號"), "");
    EXPECT_THAT(prompter.takeMessages().mid(1), ElementsAre("此資料不在檔內"));
    EXPECT_EQ(alt('Q').keys("Q00001").key(Qt::Key_F3).text("估價單號"), "");
    EXPECT_EQ(alt('Q').key(Qt::Key_F3).keys("\n").text("估價單號"), "Q00001");
    EXPECT_EQ(person.text("進廠原因"), "五萬公里保養");

    // Space clears the tax box, so the total stored below is the plain sum of the lines.
    person.key(Qt::Key_F9).key(Qt::Key_Space);
    alt('3').keys("4710001\n");
    // Earlier messages are dropped here, so that the check below sees what the unknown code 999
    // causes and nothing else.
    prompter.takeMessages();
    // The scan box takes a part number as well as a bar code, and Enter on the empty box closes
    // it.
    person.keys("999\nOIL\n\n");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("無此貨品條碼"));
    EXPECT_EQ(person.focused(), "車主代號");
    EXPECT_FALSE(person.isShown("條碼編號"));
    // Ten percent off each line: 1,200 becomes 1,080 for the four oils and for the pad, and 300
    // becomes 270 for the scanned oil. The sum is 2,430.
    alt('2').keys("10").key(Qt::Key_F3);
    saveNew();

    const auto& line = rv::orvitem;
    EXPECT_EQ(fieldsOf(store.rows(from(line)), {line.line_no, line.goodno, line.gamount}),
              "1 OIL 1080 | 2 PAD 1080 | 3 OIL 270");
    EXPECT_EQ(balances(store), "2430 0 2430");
    // Four from the estimate and one scanned.
    EXPECT_EQ(stockOf("OIL"), -5);
    EXPECT_THAT(stored(rv::qrvitem.tradeno), ElementsAre("Q00001"));
    EXPECT_THAT(audit(installation), IsEmpty());
}

TEST_F(Jobs, AReceiptSettlesThreeOrdersIsEditedAndDeleted)
{
    person.open("outrv");
    for (const char* line : {"OIL\n2", "OIL\n4", "PAD\n1"}) {
        typeDocument(person, {line});
        saveNew();
    }
    // With 5% tax: 2 × 300 gives 630, 4 × 300 gives 1,260, and a pad of 1,200 with 400 labour
    // gives 1,680; 3,570 in all.
    const QString unpaid = "630 0 630 | 1260 0 1260 | 1680 0 1680";
    ASSERT_EQ(balances(store), unpaid);

    // The date, the owner, the open orders, the cash, and the cash shared out over them.
    person.closeAll().open("cashinrv");
    alt('A').keys("\nC1\n");
    alt('Q').keys("3570");
    alt('W');
    saveNew();
    EXPECT_EQ(balances(store), "630 630 0 | 1260 1260 0 | 1680 1680 0");
    EXPECT_EQ(creditInUse(), 0);

    // Past the date, the owner and the month to the cash; then to the last order's amount.
    alt('E').keys("\n\n\n3000").key(Qt::Key_F6).key(Qt::Key_Down).key(Qt::Key_Down).keys("\n\n1110");
    person.key(Qt::Key_F3);
    // The 3,000 now covers 630 + 1,260 + 1,110, so 1,680 − 1,110 = 570 stays open and goes back
    // onto the credit in use.
    EXPECT_EQ(balances(store), "630 630 0 | 1260 1260 0 | 1680 1110 570");
    EXPECT_EQ(creditInUse(), 570);

    prompter.answer("確定刪除本筆資料", Answer::Yes);
    alt('D');
    // Deleting the receipt takes back the amounts as last edited, not as first entered, and the
    // three orders are unpaid again.
    EXPECT_EQ(balances(store), unpaid);
    EXPECT_EQ(creditInUse(), 3570);
    EXPECT_THAT(audit(installation), IsEmpty());
}

/// The colleague has a program and a connection of their own, and works while this person's window waits.
class TwoWorkstations : public RepairDeskTest {
public:
    void colleague(const QString& screen, const QString& number, const std::function<void(Driver&)>& work)
    {
        // Built anew for each call and gone when it returns, so the colleague's work is finished
        // before this person's next key.
        Workspace theirs{other.installation, registry};
        Driver driver{theirs};
        work(driver.open(screen, number));
        // One Escape has to close the colleague's screen, so work must not leave an entry or a
        // further window open.
        driver.key(Qt::Key_Escape);
        ASSERT_EQ(driver.top(), "");
    }
    static void pay(Driver& driver, const QString& cash)
    {
        driver.press("付款沖帳").type("本次收現", cash).key(Qt::Key_F3);
    }
    /// A00001, of 1,260, is on this person's screen.
    void storeOrder()
    {
        typeDocument(person.open("outrv"), {"OIL\n4"});
        saveNew();
        // Clears the messages of the save, so that a test sees just those of its own steps.
        prompter.takeMessages();
    }

    Workstation other = anotherWorkstation();

private:
    void TearDown() override
    {
        // Runs after each test of this class, and before the base class takes down the
        // installation that it reads.
        EXPECT_THAT(audit(installation), IsEmpty());
        RepairDeskTest::TearDown();
    }
};

TEST_F(TwoWorkstations, BothStartANewOrder)
{
    // The number on a new order is a proposal until it is saved. The colleague saves first and
    // gets A00001.
    EXPECT_EQ(typeDocument(person.open("outrv"), {"OIL\n4"}).text("進廠單號"), "A00001");
    other.prompter.answer("是否繼續", Answer::No);
    colleague("outrv", "", [](Driver& driver) {
        EXPECT_EQ(typeDocument(driver, {"OIL\n2"}).key(Qt::Key_F3).text("進廠單號"), "A00001");
    });
    EXPECT_EQ(saveNew().text("進廠單號"), "A00002");
    // The log shows the change of number within one save: it starts as A00001 and commits as
    // A00002.
    EXPECT_THAT(logOf(installation, "車輛維修管理系統").mid(5),
                ElementsAre("存檔 A00001 START", "存檔 A00002 COMMIT"));
    EXPECT_EQ(balances(store), "630 0 630 | 1260 0 1260");
    EXPECT_EQ(stockOf("OIL"), -6);
    EXPECT_EQ(creditInUse(), 1890);
}

TEST_F(TwoWorkstations, TheSecondToSaveAnEditIsToldAndKeepsTheEntry)
{
    storeOrder();
    person.press("修改").enterCell(0, "數量", "9");
    colleague("outrv", "A00001",
              [](Driver& driver) { driver.press("修改").enterCell(0, "數量", "2").key(Qt::Key_F3); });
    // The refused save leaves the 9 on the screen, while stock and credit stay at the colleague's
    // quantity of 2.
    EXPECT_EQ(person.key(Qt::Key_F3).cell(0, "數量"), "9");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("本單據已被其他工作站修改,故不可存檔,請還原後重新修改"));
    EXPECT_EQ(logOf(installation, "車輛維修管理系統").last(), "存檔 A00001 REVERT");
    EXPECT_EQ(stockOf("OIL"), -2);
    EXPECT_EQ(creditInUse(), 630);

    // F4 drops the entry and loads the stored order; an edit from there is accepted, 9 × 300 ×
    // 1.05 = 2,835.
    EXPECT_EQ(person.key(Qt::Key_F4).cell(0, "數量"), "2");
    person.press("修改").enterCell(0, "數量", "9").key(Qt::Key_F3);
    EXPECT_EQ(stockOf("OIL"), -9);
    EXPECT_EQ(balances(store), "2835 0 2835");
}

TEST_F(TwoWorkstations, OnePaysWhileTheOtherEdits)
{
    storeOrder();
    person.press("修改").enterCell(0, "數量", "6");
    colleague("outpay", "A00001", [](Driver& driver) { pay(driver, "1260"); });
    // A payment in the meantime doesn't block the save, as another edit would. The new total of 6
    // × 300 × 1.05 = 1,890 is set against the 1,260 just paid, leaving 630.
    EXPECT_EQ(person.key(Qt::Key_F3).text("目前未收"), "630");
    EXPECT_EQ(balances(store), "1890 1260 630");
    EXPECT_THAT(stored(outrv.clsmark), ElementsAre("N"));
    EXPECT_EQ(stockOf("OIL"), -6);
    EXPECT_EQ(creditInUse(), 630);

    prompter.answer("確定刪除本筆資料", Answer::Yes);
    person.press("刪除");
    EXPECT_TRUE(prompter.takeMessages().last().startsWith("此維修單已有收款沖帳資料"));
    EXPECT_EQ(balances(store), "1890 1260 630");
}

TEST_F(TwoWorkstations, BothPay)
{
    storeOrder();
    person.press("結帳").press("付款沖帳").type("本次收現", "260");
    colleague("outpay", "A00001", [](Driver& driver) { pay(driver, "1000"); });
    // The 260 is added to what is stored now, not to the balance seen when the window opened.
    // Receipts are numbered as they are saved, so the colleague's comes first.
    EXPECT_EQ(person.key(Qt::Key_F3).press("離開").text("已收金額"), "1,260");
    EXPECT_EQ(fieldsOf(store.rows(from(rv::cashinrv)), {rv::cashinrv.cashino, rv::cashinrv.totpay}),
              "R00001 1000 | R00002 260");
    EXPECT_EQ(balances(store), "1260 1260 0");
    EXPECT_EQ(creditInUse(), 0);
}

} // namespace
} // namespace workshop
