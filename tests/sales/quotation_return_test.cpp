/*
 * Drives the quotation and sales return screens by keyboard and compares the stored documents,
 * costs and stock. The tests share a customer, two parts and two warehouses, and each adds the
 * documents it needs. Quotations must leave stock alone, while returns add to it in goods and in
 * the chosen warehouse, and edits and deletions move it by the difference. The last test also
 * calls the search rules directly.
 */
#include "common/options/masters.h"
#include "common/options/trade.h"
#include "sales/rules/quotation.h"
#include "sales/rules/sales_return.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/quotations.h"
#include "schema/trade/sales.h"
#include "schema/trade/settlements.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using namespace testing;
using st::dgoods;
using st::goods;
using st::obitem;
using st::outback;
using st::qitem;
using st::quot;

// OIL has two different costs, 200 and 180, so a result shows which one was used. OIL in A is the
// only warehouse row; anything returned into B has to make its own.
struct QuotationAndReturn : ScreenTest {
    QuotationAndReturn()
    {
        settings.set(option::quotationLetter, "Q");
        settings.set(option::salesReturnLetter, "R");
        // The loop variable is a QString because two plain character pointers could not be joined
        // by the + below.
        for (const QString stno : {"A", "B"})
            add(st::stock, {{st::stock.stno, stno}, {st::stock.stname, stno + "倉"}});
        add(st::ctm,
            {{st::ctm.ctmno, "C1"}, {st::ctm.ctmname, "王小明"}, {st::ctm.paytype, 2}, {st::ctm.payday, 30}});
        add(goods, {{goods.goodno, "OIL"},
                    {goods.goodname, "機油"},
                    {goods.listprice, 300},
                    {goods.cost, 200},
                    {goods.scost, 180},
                    {goods.quantity, 10}});
        add(goods, {{goods.goodno, "PAD"},
                    {goods.goodname, "煞車片"},
                    {goods.listprice, 1200},
                    {goods.cost, 800},
                    {goods.scost, 800},
                    {goods.quantity, 4}});
        add(dgoods, {{dgoods.stno, "A"}, {dgoods.goodno, "OIL"}, {dgoods.quantity, 10}});
    }

    // A new document asks whether to go on, and so does an edited quotation. An edited return does
    // not, and its callers pass false.
    void save(bool asks = true)
    {
        if (asks)
            prompter.answer("是否繼續", Answer::No);
        person.key(Qt::Key_F3);
    }
    QString stock() const
    {
        return fieldsOf(store.rows(from(goods).orderBy({goods.goodno})), {goods.goodno, goods.quantity}) +
               " / " +
               fieldsOf(store.rows(from(dgoods).orderBy({dgoods.stno, dgoods.goodno})),
                        {dgoods.stno, dgoods.goodno, dgoods.quantity});
    }
};

TEST_F(QuotationAndReturn, AQuotationIsPricedCostedAndStoredWithoutTouchingStock)
{
    const QString before = stock();
    person.open("quot").press("新增");
    EXPECT_EQ(person.text("報價單號"), "Q00001");
    person.enter("客戶代號", "C1");
    // The text is put together from the customer's paytype 2 and payday 30.
    EXPECT_EQ(person.text("付款方式"), "月結 30 天內期票");
    // OIL takes its list price of 300, while 1000 is typed over PAD's 1200: 2 x 300 + 1000 = 1600.
    person.key(Qt::Key_F6).keys("OIL\n2\n").key(Qt::Key_Down).keys("PAD\n1\n1000\n");
    EXPECT_EQ(person.cell(0, "單      價"), "300");
    EXPECT_EQ(person.text("報價小計"), "1,600");
    save();
    // The cost is 2 x 180 + 800 = 1160, which leaves a profit of 440, and prate is the fraction
    // 440 / 1600 = 0.275.
    EXPECT_EQ(fieldsOf(store.rows(from(quot)), {quot.quotno, quot.datadate, quot.amount, quot.tax,
                                                quot.tamount, quot.totcost, quot.totprofit, quot.prate}),
              "Q00001 2024/05/01 1600 80 1680 1160 440 0.275");
    // Cost and profit on a line are per piece: 300 - 180 = 120 for OIL, although two are quoted.
    // The document's 440 is 2 x 120 + 200.
    EXPECT_EQ(fieldsOf(store.rows(from(qitem).orderBy({qitem.line_no})),
                       {qitem.line_no, qitem.goodno, qitem.ctmno, qitem.cost, qitem.profit}),
              "1 OIL C1 180 120 | 2 PAD C1 800 200");
    EXPECT_EQ(stock(), before);

    person.press("修改").enterCell(0, "數      量", "4");
    save();
    // Four cans give 4 x 300 + 1000 = 2200 and a profit of 4 x 120 + 200 = 680.
    EXPECT_EQ(fieldsOf(store.rows(from(quot)), {quot.amount, quot.totprofit}), "2200 680");
    prompter.answer("刪除", Answer::Yes);
    person.press("刪除");
    EXPECT_TRUE(store.rows(from(qitem)).isEmpty());
    EXPECT_EQ(stock(), before);
}

TEST_F(QuotationAndReturn, TypedLinesAreCostedInTheDocumentsCurrency)
{
    settings.set(option::foreignCurrencies, true);
    // The rate is NT$ per dollar, so costs kept in NT$ are divided by it: 180 / 20 = 9 on the
    // quotation and 200 / 20 = 10 on the return.
    add(st::currency, {{st::currency.curtype, "USD"}, {st::currency.exrate, 20}});
    // A quotation by the cost rule (the standard cost, 180), a return at the average cost (200).
    person.open("quot").press("新增").enter("客戶代號", "C1").enter("幣別", "USD").enter("匯率NT$", "20");
    person.key(Qt::Key_F6).keys("OIL\n2\n");
    EXPECT_EQ(person.cell(0, "單位成本"), "9");
    save();
    // The list price of 300 is taken as it stands and only the cost is converted, hence 300 - 9 =
    // 291.
    EXPECT_EQ(fieldsOf(store.rows(from(qitem)), {qitem.curtype, qitem.exrate, qitem.cost, qitem.profit}),
              "USD 20 9 291");
    person.closeAll();
    person.open("outpback").press("新增").enter("客戶代號", "C1").enter("幣        別", "USD");
    person.enter("匯率NT$", "20").key(Qt::Key_F6).keys("OIL\n1\n");
    save();
    EXPECT_EQ(fieldsOf(store.rows(from(obitem)), {obitem.exrate, obitem.cost}), "20 10");
}

TEST_F(QuotationAndReturn, AnEarlierQuotationIsCopiedUnderTheNewNumberAndPricesLoseTheirTax)
{
    settings.set(option::taxMayBeTyped, true);
    person.open("quot").press("新增").enter("客戶代號", "C1").key(Qt::Key_F6).keys("OIL\n2\n315\n");
    save();
    // Return takes the earlier quotation from the list. Its customer and lines are copied, but the
    // number already given to the new one stays.
    person.press("新增").press("覆製").key(Qt::Key_Return);
    EXPECT_EQ(person.text("報價單號"), "Q00002");
    EXPECT_EQ(person.text("客戶代號"), "C1");
    EXPECT_EQ(person.cell(0, "貨品代號"), "OIL");
    // Treats the typed prices as including 5 % tax and takes it out: 315 / 1.05 = 300.
    person.press("Taxincluded");
    EXPECT_EQ(person.cell(0, "單      價"), "300");
    EXPECT_EQ(person.text("報價小計") + " " + person.text("稅額") + " " + person.text("合計"), "600 30 630");
    save();
    // The first quotation keeps its untaxed reading of the price, 630 plus 31.5 tax, rounded to
    // 662. Only the copy comes to 630.
    EXPECT_THAT(stored(quot.tamount), ElementsAre(Decimal(662), Decimal(630)));
}

TEST_F(QuotationAndReturn, AReturnOfPartOfASalePutsItBackAndEditsAndDeletesMoveByTheDifference)
{
    // The sale is written straight to the store, so it takes nothing from stock and the counts
    // below start from the fixture's 10 and 4.
    add(st::outp, {{st::outp.tradeno, "S00001"},
                   {st::outp.ctmno, "C1"},
                   {st::outp.stno, "A"},
                   {st::outp.tradedate, Date(2024, 4, 30)},
                   {st::outp.curtype, "NTD"},
                   {st::outp.exrate, 1}});
    add(st::opitem, {{st::opitem.tradeno, "S00001"},
                     {st::opitem.line_no, 1},
                     {st::opitem.goodno, "OIL"},
                     {st::opitem.tradeqty, 5},
                     {st::opitem.saleprice, 300},
                     {st::opitem.ctmno, "C1"}});
    add(st::opitem, {{st::opitem.tradeno, "S00001"},
                     {st::opitem.line_no, 2},
                     {st::opitem.goodno, "PAD"},
                     {st::opitem.tradeqty, 2},
                     {st::opitem.saleprice, 1200},
                     {st::opitem.ctmno, "C1"}});

    person.open("outpback").press("新增");
    EXPECT_EQ(person.text("退貨單號"), "R00001");
    // The sale left from A, but the return goes into B: goods come back to the warehouse named on
    // the return.
    person.enter("客戶代號", "C1").enter("出貨庫別", "B").press("Copysale");
    // The customer's slips are listed; the first is taken.
    person.key(Qt::Key_Return);
    EXPECT_EQ(person.text("出貨單號"), "S00001");
    EXPECT_EQ(person.cell(1, "貨 品 代 號"), "PAD");
    // Two of the five bottles come back, and no brake pads.
    person.enterCell(0, "退貨數量 ", "2").enterCell(1, "退貨數量 ", "0");
    save();
    EXPECT_EQ(fieldsOf(store.rows(from(outback)), {outback.tradeno, outback.otradeno, outback.stno,
                                                   outback.amount, outback.tax, outback.tamount}),
              "R00001 S00001 B 600 30 630");
    // The PAD line was set to zero, so it is not stored.
    EXPECT_EQ(fieldsOf(store.rows(from(obitem)), {obitem.line_no, obitem.goodno, obitem.tradeqty}),
              "1 OIL 2");
    // OIL rises by 2 in goods and B gets a new row for them; A, where the sale was made, does not
    // change.
    EXPECT_EQ(stock(), "OIL 12 | PAD 4 / A OIL 10 | B OIL 2");

    // Edited to three, into warehouse A: B's row is taken back, A's takes all three.
    person.press("修改").enter("出貨庫別", "A").enterCell(0, "退貨數量 ", "3");
    save(false);
    // The old 2 leave B, whose row stays at 0, and the new 3 enter A: 10 + 3 = 13. In goods it is
    // 12 - 2 + 3 = 13.
    EXPECT_EQ(stock(), "OIL 13 | PAD 4 / A OIL 13 | B OIL 0");

    // While a receipt offsets it, it stays.
    add(st::cashtrb, {{st::cashtrb.cashino, "M1"}, {st::cashtrb.tradeno, "R00001"}});
    // Yes is answered here too, so the refusal comes from the cashtrb row alone, and stock must
    // stay as it was.
    prompter.answer("刪除", Answer::Yes);
    person.press("刪除");
    EXPECT_THAT(prompter.takeMessages(), Contains("此銷退單已有收款沖帳資料,請先刪除其沖帳單,才可刪除"));
    EXPECT_EQ(stock(), "OIL 13 | PAD 4 / A OIL 13 | B OIL 0");

    {
        // The block ends the transaction before the screen starts its own work on the same store.
        Transaction tx(store);
        tx.removeWhere(st::cashtrb, st::cashtrb.cashino == "M1");
        tx.commit();
    }
    prompter.answer("刪除", Answer::Yes);
    person.press("刪除");
    EXPECT_TRUE(store.rows(from(outback)).isEmpty());
    // The 3 bottles are taken out of A again, and B's emptied row remains.
    EXPECT_EQ(stock(), "OIL 10 | PAD 4 / A OIL 10 | B OIL 0");
}

TEST_F(QuotationAndReturn, AnEditedReturnWhoseWarehouseRowIsGoneMakesItAgain)
{
    person.open("outpback").press("新增").enter("客戶代號", "C1").enter("出貨庫別", "B");
    person.key(Qt::Key_F6).keys("PAD\n5\n");
    save();
    EXPECT_EQ(stock(), "OIL 10 | PAD 9 / A OIL 10 | B PAD 5");
    Transaction tx(store);
    // Removes B's row while the return is still open on the screen, so the edit has no row to
    // change.
    tx.removeWhere(dgoods, dgoods.stno == "B");
    tx.commit();
    person.press("修改").enterCell(0, "退貨數量 ", "3");
    save(false);
    // The edit moves stock by 3 - 5 = -2. In goods that gives 9 - 2 = 7, but B's row is made again
    // from zero and so ends at -2, not at the 3 now on the return.
    EXPECT_EQ(stock(), "OIL 10 | PAD 7 / A OIL 10 | B PAD -2");
}

TEST_F(QuotationAndReturn, TheDateSearchListsDocumentsWithoutACustomerButNotThoseOfARemovedOne)
{
    // The three cases are no customer at all, a customer on file, and a number that has no
    // customer row.
    for (const auto& [number, ctmno] : {std::pair{"Q1", ""}, {"Q2", "C1"}, {"Q3", "GONE"}}) {
        add(quot, {{quot.quotno, number}, {quot.ctmno, ctmno}, {quot.datadate, Date(2024, 5, 1)}});
        add(outback,
            {{outback.tradeno, number}, {outback.ctmno, ctmno}, {outback.tradedate, Date(2024, 5, 1)}});
    }
    const QuotationSearch quotations{.first = Date(2024, 5, 1), .last = Date(2024, 5, 1)};
    // Q1 is listed with an empty name, while Q3 drops out because its customer cannot be found.
    EXPECT_EQ(fieldsOf(store.rows(quotations.among()), {quot.quotno, st::ctm.ctmname}), "Q1 | Q2 王小明");
    const SalesReturnSearch returns{.first = Date(2024, 5, 1), .last = Date(2024, 5, 1), .ctmno = "C1"};
    // Naming a customer narrows the search further, so Q1 drops out as well.
    EXPECT_EQ(fieldsOf(store.rows(returns.among()), {outback.tradeno}), "Q2");

    // Found by its number, with the date and customer filled in.
    person.open("quot").press("查詢").keys("Q3\n");
    // Looking up by number does not need the customer row, so Q3 is found here although the date
    // search leaves it out.
    EXPECT_EQ(person.text("客戶代號"), "GONE");
    person.press("確定");
    EXPECT_EQ(person.text("報價單號"), "Q3");
}

} // namespace
} // namespace workshop
