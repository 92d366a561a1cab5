// A day at the counter by the keyboard: a quotation becomes a sale, the sale gains a scanned line and two in
// sales units, the money is taken, part of it comes back; each step edited and undone again.
#include "common/options/general.h"
#include "common/options/sales_slips.h"
#include "common/options/trade.h"
#include "documents/rules/catalogue.h"
#include "documents/rules/document.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/quotations.h"
#include "schema/trade/sales.h"
#include "schema/trade/settlements.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using namespace testing;
using st::cashin;
using st::cashtra;
using st::ctm;
using st::dgoods;
using st::goods;
using st::obitem;
using st::opitem;
using st::outback;
using st::outp;
using st::quot;

// The helpers read the stored rows back as short texts, so one comparison covers stock, slip or
// receipts after a step. The test runs in a single store, so its expected figures carry over from
// one step to the next.
class CounterSale : public ScreenTest {
public:
    CounterSale()
    {
        settings.set(option::salesLetter, "S");
        settings.set(option::receiptLetter, "R");
        settings.set(option::quotationLetter, "Q");
        settings.set(option::salesReturnLetter, "B");
        // In the sixteenths unit the digits after the point count single pieces, not hundredths:
        // 3.05 打 is 3 x 16 + 5 = 53. Two quantity decimals are needed to type the 05.
        settings.set(option::sixteenths, true);
        settings.set(option::sixteenthsUnit, "打");
        settings.set(option::quantityDecimals, 2);
        settings.save();
        // There are two addresses and no third, which is why the address tip expected below ends
        // in an empty #3.
        add(ctm, {{ctm.ctmno, "C1"},
                  {ctm.ctmname, "王小明"},
                  {ctm.paytype, 1},
                  {ctm.payday, 7},
                  {ctm.addresss, "台北市"},
                  {ctm.addresss2, "新北市"}});
        add(st::stock, {{st::stock.stno, "A"}, {st::stock.stname, "本倉"}});
        add(goods, {{goods.goodno, "OIL"},
                    {goods.goodname, "機油"},
                    {goods.unit, "罐"},
                    {goods.listprice, 300},
                    {goods.quantity, 10},
                    {goods.scost, 150},
                    {goods.cost, 200}});
        add(goods, {{goods.goodno, "PAD"},
                    {goods.goodname, "煞車片"},
                    {goods.gbarcode, "4710001"},
                    {goods.unit, "片"},
                    {goods.listprice, 1200},
                    {goods.quantity, 5}});
        // The box of 12 belongs to the part itself; the dozen of 16 comes from the unitchg row
        // below. The two sales units of one part thus take their factors from different tables.
        add(goods, {{goods.goodno, "BOLT"},
                    {goods.goodname, "螺絲"},
                    {goods.unit, "支"},
                    {goods.punit1, "盒"},
                    {goods.pquan1, 12},
                    {goods.listprice, 10},
                    {goods.quantity, 100}});
        // Only OIL gets a warehouse row. PAD and BOLT have stock in goods but none in A, so their
        // first sale has to make the row, starting from zero and going negative.
        add(dgoods, {{dgoods.stno, "A"}, {dgoods.goodno, "OIL"}, {dgoods.quantity, 10}});
        for (const char* unit : {"支", "盒", "打"})
            add(st::gunit, {{st::gunit.unit, unit}});
        add(st::unitchg, {{st::unitchg.unit, "支"},
                          {st::unitchg.punit1, "打"},
                          {st::unitchg.pquan1, 16},
                          {st::unitchg.pquan2, 1}});
    }

    /// "BOLT OIL PAD / warehouse rows", quantities only.
    QString stock() const
    {
        return fieldsOf(store.rows(from(goods).orderBy({goods.goodno})), {goods.quantity}) + " / " +
               fieldsOf(store.rows(from(dgoods).orderBy({dgoods.goodno})), {dgoods.goodno, dgoods.quantity});
    }
    // What C1 still owes. It follows the slip's unpaid amount and falls below zero when the slip
    // is overpaid.
    Decimal credit() const { return store.lookUp(ctm.usecredit, ctm.ctmno, "C1"); }
    /// "total paid open settled"
    QString slip() const
    {
        // A new slip has no settled mark, so its text ends after three figures; later it ends in Y
        // or N.
        return fieldsOf(store.rows(from(outp)), {outp.tamount, outp.moneypay, outp.unpay, outp.clsmark});
    }
    QString receipts() const
    {
        // Receipts come before the slash, and the slips they were offset against after it.
        return fieldsOf(store.rows(from(cashin).orderBy({cashin.cashino})),
                        {cashin.cashino, cashin.ctmno, cashin.cashpay, cashin.totpay}) +
               " / " + fieldsOf(store.rows(from(cashtra)), {cashtra.tradeno, cashtra.tpay});
    }
    // The answer is set up before F3, because the question comes up while the key is being
    // handled. Edits of slips and returns press F3 directly instead.
    void save()
    {
        prompter.answer("是否繼續", Answer::No);
        person.key(Qt::Key_F3);
    }
    /// The text that the slip's print, through `window`, hands the printer.
    std::string print(const QString& screen, const QString& window)
    {
        // All windows are closed at the end, so a caller has to open its screen again before it
        // goes on. The window is checked with EXPECT because ASSERT cannot be used in a function
        // that returns a value.
        person.open(screen).press("列印");
        EXPECT_EQ(person.top(), window);
        std::string text = printed();
        person.closeAll();
        return text;
    }
};

TEST_F(CounterSale, AQuotationBecomesASaleThatIsPaidAtTheCounterAndPartlyReturned)
{
    // A quotation of two cans: 600 and 30 tax.
    person.open("quot").press("新增").enter("客戶代號", "C1").key(Qt::Key_F6).keys("OIL\n2\n");
    save();
    EXPECT_EQ(fieldsOf(store.rows(from(quot)), {quot.quotno, quot.amount, quot.tamount}), "Q00001 600 630");
    person.closeAll();
    EXPECT_THAT(print("quot", "pquot"), AllOf(HasSubstr("Q00001"), HasSubstr("630"), HasSubstr("機油")));
    // A quotation only offers goods, so the two cans are still in stock.
    EXPECT_EQ(stock(), "100 | 10 | 5 / OIL 10");

    // The sale takes the quotation's lines, and a brake pad is scanned: 600 + 1200, 90 tax.
    person.open("output").press("新增").enter("客戶代號", "C1").enter("出貨庫別", "A");
    EXPECT_EQ(person.text("送貨地址"), "台北市");
    EXPECT_EQ(person.screen().part("addresss")->tip, "#1台北市\n#2新北市\n#3");
    // Return takes the quotation from the list; its line fills row 0 and leaves row 1 empty for
    // the scan.
    person.press("代報價").key(Qt::Key_Return);
    EXPECT_EQ(person.cell(0, "貨品代號"), "OIL");
    EXPECT_EQ(person.cell(1, "貨品代號"), "");
    // The scanned digits are PAD's gbarcode, not its part number, so the cell expected next shows
    // that the code was looked up.
    person.press("條碼輸入").keys("4710001\n\n");
    EXPECT_EQ(person.cell(1, "貨品代號"), "PAD");
    EXPECT_EQ(person.text("金額小計"), "1,800");
    save();
    EXPECT_EQ(person.text("銷貨單號"), "S00001");
    EXPECT_EQ(fieldsOf(store.rows(from(opitem).orderBy({opitem.line_no})),
                       {opitem.line_no, opitem.goodno, opitem.tradeqty, opitem.saleprice}),
              "1 OIL 2 300 | 2 PAD 1 1200");
    // OIL goes from 10 to 8 in both tables. PAD goes from 5 to 4 in goods, while its new row in A
    // starts at zero and ends at -1.
    EXPECT_EQ(stock(), "100 | 8 | 4 / OIL 8 | PAD -1");
    EXPECT_EQ(slip(), "1890 0 1890");
    // The unpaid 1890 (1800 + 90) is added to the customer's credit in full.
    EXPECT_EQ(credit(), 1890);
    person.closeAll();

    // In sales units: a box of 12 bolts at 108 the box, and 3.05 dozens of 16 (53 bolts) at 160 the dozen.
    // 1800 + 108 + 530 = 2438, 5 % is 121.9, so 122 tax and 2560 in all.
    person.open("output1").press("修改");
    EXPECT_EQ(person.cell(0, "銷貨數量"), "2.00");
    // Down from the last filled line moves on to a new one, first to row 2 for the box and then to
    // row 3 for the dozens.
    person.clickCell(1, "貨品代號").key(Qt::Key_Down).keys("BOLT\n1\n").key(Qt::Key_Down);
    person.keys("BOLT\n3.05\n打\n");
    EXPECT_EQ(person.cell(2, "銷貨單位"), "盒");
    // Prices are typed per sales unit but stored per piece: 108 / 12 = 9 for the box and 160 / 16
    // = 10 for the dozen. A 折數 of 100 leaves the price as typed.
    person.rightClickCell(2, "單     價")
        .type("售        價", "108")
        .type("折        數", "100")
        .press("確定");
    person.rightClickCell(3, "單     價")
        .type("售        價", "160")
        .type("折        數", "100")
        .press("確定");
    // The total is taken from the pieces, 53 x 10 = 530; multiplying 3.05 by 160 would give 488.
    EXPECT_EQ(person.cell(3, "總     價"), "530");
    person.key(Qt::Key_F3);
    // pqty1 keeps the quantity as it was typed and tradeqty holds the pieces, so 3.05 and 53 stand
    // side by side in one row.
    EXPECT_EQ(fieldsOf(store.rows(from(opitem).orderBy({opitem.line_no})),
                       {opitem.goodno, opitem.punit1, opitem.pqty1, opitem.tradeqty, opitem.saleprice}),
              "OIL  2 2 300 | PAD  1 1 1200 | BOLT 盒 1 12 9 | BOLT 打 3.05 53 10");
    // Both bolt lines draw on the same part: 100 - 12 - 53 = 35, and 0 - 65 in A. The lines
    // already stored are not taken from stock a second time.
    EXPECT_EQ(stock(), "35 | 8 | 4 / BOLT -65 | OIL 8 | PAD -1");
    EXPECT_EQ(slip(), "2560 0 2560");
    EXPECT_EQ(credit(), 2560);
    EXPECT_THAT(print("output1", "poutput1"),
                AllOf(HasSubstr("S00001"), HasSubstr("2,560"), HasSubstr("螺絲")));
    EXPECT_THAT(print("output", "poutput"),
                AllOf(HasSubstr("S00001"), HasSubstr("2,560"), HasSubstr("煞車片")));

    // At the counter 3000 is handed over for 2560.
    person.open("output").press("結帳");
    EXPECT_EQ(person.text("未收"), "2,560");
    person.type("收現", "3000").key(Qt::Key_Tab);
    EXPECT_EQ(person.text("找零金額"), "440");
    person.press("確定");
    // The slip is paid with 2560, not with the 3000 handed over; the 440 of change counts neither
    // here nor in the receipt.
    EXPECT_EQ(slip(), "2560 2560 0 Y");
    EXPECT_EQ(credit(), 0);
    EXPECT_EQ(receipts(), "R00001 C1 2560 2560 / S00001 2560");
    // The change is kept in the slip's remark, and the print below takes it from there.
    EXPECT_THAT(stored(outp.remark), ElementsAre(" 找零:440"));
    // Clears the messages gathered so far, so that the later check on the refused deletion does
    // not find them.
    prompter.takeMessages();
    person.closeAll();
    EXPECT_THAT(print("output", "poutput"), AllOf(HasSubstr("2,560"), HasSubstr("找零:440")));
    person.open("output");

    // One can less after it was paid: 2138 and 107 tax, 2245 owed, 315 paid too much.
    person.press("修改").enterCell(0, "銷貨數量", "1").key(Qt::Key_F3);
    // 300 + 1200 + 108 + 530 = 2138, and 5 % is 106.9, rounded to 107. The 2560 paid stays, so
    // 2245 - 2560 leaves -315 open and the mark turns from Y to N.
    EXPECT_EQ(slip(), "2245 2560 -315 N");
    EXPECT_EQ(credit(), -315);
    EXPECT_EQ(stock(), "35 | 9 | 4 / BOLT -65 | OIL 9 | PAD -1");
    // Editing the slip does not touch its receipt, which still offsets the old total.
    EXPECT_EQ(receipts(), "R00001 C1 2560 2560 / S00001 2560");
    EXPECT_THAT(print("output", "poutput"), HasSubstr("2,245"));
    person.closeAll();

    // The pad and the box come back into A: 1200 + 108 = 1308, 65 tax; credit is left as it is.
    person.open("outpback").press("新增").enter("客戶代號", "C1").enter("出貨庫別", "A").press("Copysale");
    person.key(Qt::Key_Return);
    EXPECT_EQ(person.text("出貨單號"), "S00001");
    // The copied lines come with the quantities sold, so the two that are not returned are set to
    // zero. Such lines are not stored, which leaves PAD and the box.
    person.enterCell(0, "退貨數量 ", "0").enterCell(3, "退貨數量 ", "0");
    save();
    // 5 % of 1308 is 65.4, rounded down to 65.
    EXPECT_EQ(fieldsOf(store.rows(from(outback)),
                       {outback.tradeno, outback.otradeno, outback.amount, outback.tax, outback.tamount}),
              "B00001 S00001 1308 65 1373");
    // The box is returned as 12 pieces, and the new document numbers its own lines, so BOLT is now
    // in row 1.
    EXPECT_EQ(fieldsOf(store.rows(from(obitem).orderBy({obitem.line_no})), {obitem.goodno, obitem.tradeqty}),
              "PAD 1 | BOLT 12");
    EXPECT_EQ(stock(), "47 | 9 | 5 / BOLT -53 | OIL 9 | PAD 0");
    EXPECT_EQ(credit(), -315);
    EXPECT_THAT(print("outpback", "poutpback"), AllOf(HasSubstr("B00001"), HasSubstr("1,373")));

    // Half the box, then none of it.
    person.open("outpback").press("修改").enterCell(1, "退貨數量 ", "6");
    person.key(Qt::Key_F3);
    // The 6 counts bolts, not boxes: 1200 + 6 x 9 = 1254, and the tax of 62.7 becomes 63.
    EXPECT_EQ(fieldsOf(store.rows(from(outback)), {outback.amount, outback.tax, outback.tamount}),
              "1254 63 1317");
    // Only the difference moves: 12 returned before and 6 now take 6 bolts out again, 47 to 41 and
    // -53 to -59.
    EXPECT_EQ(stock(), "41 | 9 | 5 / BOLT -59 | OIL 9 | PAD 0");
    prompter.answer("刪除", Answer::Yes);
    person.press("刪除");
    EXPECT_EQ(store.count(from(outback)), 0);
    // Deleting the return takes back the 6 bolts and the pad, which restores the figures from
    // before it was entered.
    EXPECT_EQ(stock(), "35 | 9 | 4 / BOLT -65 | OIL 9 | PAD -1");
    person.closeAll();

    // The slip stays while its receipt holds it; once the receipt is gone, it goes, with all it took.
    person.open("output");
    // The question is answered with Yes, so what keeps the slip is the receipt and not the answer.
    prompter.answer("確定刪除", Answer::Yes);
    person.press("刪除");
    EXPECT_THAT(prompter.takeMessages().join("").toStdString(), HasSubstr("收款沖帳"));
    EXPECT_EQ(slip(), "2245 2560 -315 N");
    // The receipt is deleted by the document rule, not through a screen. ASSERT stops the test
    // here because everything below depends on it. The 2560 goes back to open: -315 + 2560 = 2245,
    // on the slip and in the credit alike.
    ASSERT_TRUE(deleteDocument(store, catalogue::salesReceipt, *store.find(cashin.cashino, "R00001")));
    EXPECT_EQ(slip(), "2245 0 2245 N");
    EXPECT_EQ(credit(), 2245);
    person.closeAll();
    person.open("output");
    prompter.answer("確定刪除", Answer::Yes);
    person.press("刪除");
    EXPECT_EQ(store.count(from(outp)), 0);
    EXPECT_EQ(credit(), 0);
    // Stock is back where it began, but the warehouse rows that the sale made stay behind at 0.
    EXPECT_EQ(stock(), "100 | 10 | 5 / BOLT 0 | OIL 10 | PAD 0");

    // The quotation never moved stock; edited to three cans and deleted, it still does not.
    person.open("quot").press("修改").enterCell(0, "數      量", "3");
    save();
    EXPECT_EQ(fieldsOf(store.rows(from(quot)), {quot.amount, quot.tamount}), "900 945");
    prompter.answer("刪除", Answer::Yes);
    person.press("刪除");
    EXPECT_EQ(store.count(from(quot)), 0);
    EXPECT_EQ(stock(), "100 | 10 | 5 / BOLT 0 | OIL 10 | PAD 0");
}

} // namespace
} // namespace workshop
