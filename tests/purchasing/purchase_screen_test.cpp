/*
 * Drives the screens for purchases, purchase returns and purchase requests from typing to saving,
 * and compares the stored results as joined strings. The fixture gives one supplier, two
 * warehouses and two parts; book() types a whole document and save() stores it, after which
 * parts(), stock() and owed() tell what moved. Most checks build on the figures left by the step
 * before, so the order of steps within a test matters. One test also saves through a second
 * workstation while the screen holds an unsaved edit.
 */
#include "common/options/masters.h"
#include "common/options/purchasing.h"
#include "purchasing/rules/purchase.h"
#include "schema/trade/codes.h"
#include "schema/trade/parts.h"
#include "schema/trade/settlements.h"
#include "schema/trade/suppliers.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using namespace testing;
using st::dgoods;
using st::goods;
using st::inp;
using st::inpback;
using st::ipitem;

struct PurchaseScreens : ScreenTest {
    PurchaseScreens()
    {
        // The letters begin the numbers the tests expect: I00001, R00001 and Q00001.
        settings.set(option::purchaseLetter, "I");
        settings.set(option::purchaseReturnLetter, "R");
        settings.set(option::purchaseRequestLetter, "Q");
        settings.set(option::defaultTaxType, TaxType::Exempt);
        for (const QString stno : {"A", "B"})
            add(st::stock, {{st::stock.stno, stno}, {st::stock.stname, stno + "倉"}});
        // Payment type 2 with 30 days is what the screens spell out as 月結 30 天內期票.
        add(st::sup, {{st::sup.supno, "S1"},
                      {st::sup.supname, "大同零件行"},
                      {st::sup.paytype, 2},
                      {st::sup.payday, 30},
                      {st::sup.addresss, "台北市"}});
        // OIL starts with 10 in stock at a cost of 100, the base of the averages below; PAD starts
        // with neither stock nor cost.
        add(goods,
            {{goods.goodno, "OIL"}, {goods.goodname, "機油"}, {goods.quantity, 10}, {goods.cost, 100}});
        add(goods, {{goods.goodno, "PAD"}, {goods.goodname, "來令片"}});
    }

    void save()
    {
        // The answer is queued first because the question comes up while F3 is handled. With No
        // the saved document stays in front, so its number can be read afterwards.
        prompter.answer("是否繼續", Answer::No);
        person.key(Qt::Key_F3);
    }
    /// Types a new document of S1 into the screen in front, and saves it.
    void book(const QString& stno, const std::vector<std::pair<QString, QString>>& lines,
              const QString& warehouse)
    {
        // The warehouse field has a different label on each screen, so the caller passes the
        // label. F6 has to come before the line cells are typed.
        person.press("新增").enter("廠商代號", "S1").enter(warehouse, stno).key(Qt::Key_F6);
        // A newline is the Enter that moves to the next cell: "10\n120" types the quantity 10 and
        // then the price 120. Down finishes the line.
        for (const auto& [goodno, quantityAndPrice] : lines)
            person.keys(goodno + "\n" + quantityAndPrice).key(Qt::Key_Down);
        save();
    }
    QString parts() const
    {
        // Ordered by part so that the joined string is stable. An empty date leaves two blanks in
        // a row, as in "PAD 0 0  0".
        return fieldsOf(store.rows(from(goods).orderBy({goods.goodno})),
                        {goods.goodno, goods.quantity, goods.cost, goods.lastin, goods.inprice});
    }
    QString stock() const
    {
        return fieldsOf(store.rows(from(dgoods).orderBy({dgoods.stno, dgoods.goodno})),
                        {dgoods.stno, dgoods.goodno, dgoods.quantity});
    }
    /// What the supplier is owed: the purchases' open amounts less those of the returns not yet offset.
    Decimal owed() const
    {
        Decimal total;
        for (const Row& row : store.rows(from(inp)))
            total += row[inp.unpay];
        // Only returns with paymark 1 lower the debt.
        for (const Row& row : store.rows(from(inpback).where(inpback.paymark == 1)))
            total -= row[inpback.unpay];
        return total;
    }
};

TEST_F(PurchaseScreens, PurchasesAndAReturnMoveStockCostAndWhatTheSupplierIsOwed)
{
    person.open("input");
    book("A", {{"OIL", "10\n120"}, {"PAD", "4\n50"}}, "進貨庫別");
    EXPECT_EQ(person.text("進貨單號"), "I00001");
    EXPECT_EQ(person.text("付款方式"), "月結 30 天內期票");
    EXPECT_EQ(person.text("交貨地址"), "台北市");
    // OIL averages to (10 × 100 + 10 × 120) / 20 = 110, while PAD, with no stock before, takes the
    // price of 50. The amount owed is 1200 + 200 = 1400.
    EXPECT_EQ(parts(), "OIL 20 110 2024/05/01 120 | PAD 4 50 2024/05/01 50");
    EXPECT_EQ(stock(), "A OIL 10 | A PAD 4");
    EXPECT_EQ(owed(), 1400);

    book("B", {{"OIL", "20\n140"}}, "進貨庫別");
    // The average goes on from 110: (20 × 110 + 20 × 140) / 40 = 125. The last price stays 120,
    // because a purchase of the same day does not replace it.
    EXPECT_EQ(parts(), "OIL 40 125 2024/05/01 120 | PAD 4 50 2024/05/01 50");
    EXPECT_EQ(stock(), "A OIL 10 | A PAD 4 | B OIL 20");
    EXPECT_EQ(owed(), 4200);

    person.closeAll().open("inpback");
    book("B", {{"OIL", "5\n140"}}, "退貨庫別");
    EXPECT_EQ(person.text("退貨單號"), "R00001");
    // A return takes 5 from stock but leaves the average at 125. It lowers the debt by 5 × 140 =
    // 700.
    EXPECT_EQ(parts(), "OIL 35 125 2024/05/01 120 | PAD 4 50 2024/05/01 50");
    EXPECT_EQ(stock(), "A OIL 10 | A PAD 4 | B OIL 15");
    EXPECT_EQ(owed(), 3500);

    // An edit moves stock by the difference and leaves the cost.
    person.press("修改").enterCell(0, "退貨數量", "2").key(Qt::Key_F3);
    // Returning 2 instead of 5 puts 3 back: 15 + 3 = 18. The debt is 4200 - 280 = 3920.
    EXPECT_EQ(stock(), "A OIL 10 | A PAD 4 | B OIL 18");
    EXPECT_EQ(owed(), 3920);
    prompter.answer("確定刪除", Answer::Yes);
    person.press("刪除");
    EXPECT_EQ(stock(), "A OIL 10 | A PAD 4 | B OIL 20");
    EXPECT_EQ(owed(), 4200);

    person.closeAll().open("input", "I00001").press("修改").enterCell(1, "進貨數量", "6").key(Qt::Key_F3);
    // Two more PAD at 50 add 100 to the debt.
    EXPECT_EQ(parts(), "OIL 40 125 2024/05/01 120 | PAD 6 50 2024/05/01 50");
    EXPECT_EQ(owed(), 4300);
    prompter.answer("確定刪除", Answer::Yes);
    person.press("刪除");
    // Deleting takes back the edited quantities, 10 OIL and 6 PAD, without undoing the average.
    // The rows of warehouse A stay at 0, and only the 2800 of the second purchase is still owed.
    EXPECT_EQ(parts(), "OIL 30 125 2024/05/01 120 | PAD 0 50 2024/05/01 50");
    EXPECT_EQ(stock(), "A OIL 0 | A PAD 0 | B OIL 20");
    EXPECT_EQ(owed(), 2800);
}

TEST_F(PurchaseScreens, TheLaterEditOfAChangedPurchaseIsRefusedAndKeepsTheEntry)
{
    person.open("input");
    book("A", {{"OIL", "1\n100"}}, "進貨庫別");
    // The edit is left unsaved, so the screen keeps the purchase as it was read before the other
    // workstation changes it.
    person.press("修改").enterCell(0, "進貨數量", "7");

    // Another workstation books a purchase of the same part, and edits this one, in the meantime.
    Workstation other = anotherWorkstation();
    Record purchase = newDocument(purchases.document);
    startPurchase(other.installation, purchases, purchase.header);
    // No warehouse is set, so these 2 units are held under an empty warehouse code, which sorts
    // before A.
    purchase.lines().append().set(ipitem.goodno, "OIL").set(ipitem.tradeqty, 2).set(ipitem.saleprice, 100);
    savePurchase(other.installation, purchase);
    Record first = readDocument(other.installation.store, purchases.document, "I00001").value();
    first.lines()[0].set(ipitem.tradeqty, 3);
    savePurchase(other.installation, first);

    person.key(Qt::Key_F3);
    EXPECT_THAT(prompter.takeMessages().join('|').toStdString(), HasSubstr("已被其他工作站修改"));
    EXPECT_EQ(person.cell(0, "進貨數量"), "7");
    EXPECT_TRUE(person.isEnabled("存檔"));
    // 10 at the start, 1 booked here, 2 from the other purchase and 2 from its edit of 1 to 3 make
    // 15. The refused 7 moves nothing.
    EXPECT_EQ(stored(goods.quantity, goods.goodno == "OIL"), std::vector<Decimal>{15});
    EXPECT_EQ(stock(), "OIL 2 | A OIL 3");
}

TEST_F(PurchaseScreens, AForeignPurchaseCostsInTheHomeCurrency)
{
    settings.set(option::foreignCurrencies, true);
    add(st::currency,
        {{st::currency.curtype, "USD"}, {st::currency.exrate, Decimal::parse(u"31.5").value()}});
    person.open("input")
        .press("新增")
        .enter("廠商代號", "S1")
        .enter("進貨庫別", "A")
        .enter("幣        別", "USD");
    EXPECT_EQ(person.text("匯率NT$"), "31.5000");
    person.key(Qt::Key_F6).keys("OIL\n10\n4").key(Qt::Key_Down);
    save();
    // The cost is in home currency: 4 × 31.5 = 126, and (10 × 100 + 10 × 126) / 20 = 113. The last
    // price, 4, and the open amount, 40, stay in dollars.
    EXPECT_EQ(parts(), "OIL 20 113 2024/05/01 4 | PAD 0 0  0");
    EXPECT_EQ(fieldsOf(store.rows(from(inp)), {inp.curtype, inp.exrate, inp.tamount, inp.unpay}),
              "USD 31.5 40 40");
    EXPECT_EQ(fieldsOf(store.rows(from(ipitem)), {ipitem.curtype, ipitem.exrate}), "USD 31.5");
}

TEST_F(PurchaseScreens, AReturnTakesThePurchasesLinesOnlyWhenAskedAndItsMarkStaysWithItsPayment)
{
    person.open("input");
    book("A", {{"OIL", "10\n120"}, {"PAD", "4\n50"}}, "進貨庫別");
    // No supplier is entered; the import takes it from the purchase.
    person.closeAll().open("inpback").press("新增").enter("退貨庫別", "A").enter("進貨單號", "I00001");
    person.press("importbtn");
    EXPECT_EQ(person.text("廠商代號"), "S1");
    EXPECT_THAT(person.column("貨 品 代 號"), Contains("PAD"));
    EXPECT_EQ(person.cell(1, "退貨數量"), "4");
    EXPECT_EQ(person.text("退貨小計"), "1,400");

    // With a supplier, its purchases are listed first; No to the question then keeps the lines as they are.
    person.enterCell(0, "退貨數量", "3");
    // The edited 3 shows whether the lines were replaced: a new copy would bring back 10.
    prompter.answer("目前退貨明細中有資料", Answer::No);
    person.press("importbtn");
    EXPECT_THAT(person.column("進貨單號 "), ElementsAre("I00001"));
    person.key(Qt::Key_Return);
    EXPECT_EQ(person.cell(0, "退貨數量"), "3");
    // A line of quantity 0 is dropped on saving, so PAD keeps its 4 while OIL goes from 10 to 7.
    person.enterCell(1, "退貨數量", "0");
    save();
    EXPECT_EQ(stock(), "A OIL 7 | A PAD 4");

    // The row stands for a payment that has offset the return; from then on its mark can't be
    // changed.
    add(st::cashotrb, {{st::cashotrb.cashino, "Y1"}, {st::cashotrb.tradeno, "R00001"}});
    person.closeAll().open("inpback", "R00001").press("修改");
    EXPECT_FALSE(person.isEnabled("沖       帳"));
}

TEST_F(PurchaseScreens, ARequestIsTypedAndSavedWithoutMovingStock)
{
    person.open("prepo").press("新增").enter("廠商代號", "S1");
    EXPECT_EQ(person.text("付款條件"), "月結 30 天內期票");
    // A cancelled search of suppliers leaves the code as it was.
    person.click("廠商代號").key(Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_EQ(person.top(), "supssfmt");
    person.key(Qt::Key_Escape);
    EXPECT_EQ(person.text("廠商代號"), "S1");
    // The doubled newline passes over one cell between the part and the quantity. The chosen tax
    // type adds 5% to the 400, making 420.
    person.enter("稅別", "三聯").key(Qt::Key_F6).keys("OIL\n\n5\n80").key(Qt::Key_Down);
    EXPECT_EQ(person.text("金額小計"), "400");
    EXPECT_EQ(person.text("總計金額"), "420");
    // This screen asks a different question after storing, so save() does not fit here.
    prompter.answer("存檔完畢", Answer::No);
    person.key(Qt::Key_F3);
    EXPECT_EQ(
        fieldsOf(store.rows(from(st::poitem)), {st::poitem.prepono, st::poitem.goodno, st::poitem.supno}),
        "Q00001 OIL S1");
    EXPECT_EQ(stored(goods.quantity, goods.goodno == "OIL"), std::vector<Decimal>{10});
}

TEST_F(PurchaseScreens, TheSearchFindsAPeriodOfOneSupplierOrATypedNumber)
{
    add(st::sup, {{st::sup.supno, "S2"}, {st::sup.supname, "永豐"}});
    person.open("input");
    book("A", {{"OIL", "1\n100"}}, "進貨庫別");
    // Typed by hand because book() is tied to S1. The last line is stored although no Down key
    // finishes it.
    person.press("新增").enter("廠商代號", "S2").enter("進貨庫別", "A").key(Qt::Key_F6).keys("PAD\n1\n5");
    save();
    book("B", {{"PAD", "2\n50"}}, "進貨庫別");

    person.press("查詢").enter("廠商代號", "S1").press("確定");
    EXPECT_THAT(person.column("進貨單號 "), ElementsAre("I00001", "I00003"));
    EXPECT_THAT(person.column("廠商名稱"), Each(Eq("大同零件行")));
    // Down moves to the second row found, so Return opens I00003 and not I00001.
    person.key(Qt::Key_Down).key(Qt::Key_Return);
    EXPECT_EQ(person.text("進貨單號"), "I00003");

    // A typed number fills in the supplier and locks it, so the search goes by the number alone.
    person.press("查詢").enter("進貨單號", "I00002");
    EXPECT_EQ(person.text("廠商代號"), "S2");
    EXPECT_FALSE(person.isEnabled("廠商代號"));
    person.press("確定");
    EXPECT_EQ(person.text("進貨單號"), "I00002");
    EXPECT_EQ(person.text("廠商名稱"), "永豐");
}

TEST_F(PurchaseScreens, TheSlipTellsTheTotalInCapitalNumeralsTenLinesAPage)
{
    person.open("input");
    book("A", {{"OIL", "10\n120"}, {"PAD", "4\n50"}}, "進貨庫別");
    person.press("列印");
    const std::string slip = printed();
    EXPECT_THAT(slip, HasSubstr("進貨單"));
    EXPECT_THAT(slip, HasSubstr("大同零件行"));
    // The total is 10 × 120 + 4 × 50 = 1400.
    EXPECT_THAT(slip, HasSubstr("壹仟肆佰圓整"));
    // Two lines do not fill the page, so the space after them is marked as blank.
    EXPECT_THAT(slip, HasSubstr("以下空白"));
}

} // namespace
} // namespace workshop
