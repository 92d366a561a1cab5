/*
 * Drives the sales slip screens by keys and buttons as a user would, then compares what the screen
 * shows with what reached the store. The tests start from the fixture's customer and parts, enter
 * or open a slip, and follow its effect on stock, customer credit and receipts. Answers for the
 * prompter are queued before the key that raises the question, and its messages collect until
 * takeMessages empties them. A second workstation on the same data, calling the rules directly,
 * plays the competing user.
 */
#include "common/numbering.h"
#include "common/options/general.h"
#include "common/options/masters.h"
#include "common/options/sales_slips.h"
#include "sales/rules/counter_checkout.h"
#include "sales/rules/sales_slip.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/quotations.h"
#include "schema/trade/sales.h"
#include "schema/trade/settlements.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using st::cashin;
using st::ctm;
using st::dgoods;
using st::goods;
using st::opitem;
using st::outp;
using testing::ElementsAre;
using testing::HasSubstr;

class SalesSlipScreen : public ScreenTest {
public:
    SalesSlipScreen()
    {
        settings.set(option::salesLetter, "S");
        settings.set(option::receiptLetter, "R");
        settings.set(option::sixteenths, true);
        settings.set(option::sixteenthsUnit, "打");
        settings.save();
        add(ctm, {{ctm.ctmno, "C1"}, {ctm.ctmname, "王小明"}, {ctm.paytype, 1}, {ctm.payday, 7}});
        add(st::stock, {{st::stock.stno, "A"}, {st::stock.stname, "本倉"}});
        // With a stock of 1, selling two cans goes below zero, which a sale is allowed to do. The
        // two costs differ, so the stored line shows which one it keeps: scost, 150.
        add(goods, {{goods.goodno, "OIL"},
                    {goods.goodname, "機油"},
                    {goods.unit, "罐"},
                    {goods.listprice, 300},
                    {goods.quantity, 1},
                    {goods.scost, 150},
                    {goods.cost, 200}});
        add(goods, {{goods.goodno, "PAD"},
                    {goods.goodname, "煞車片"},
                    {goods.gbarcode, "4710001"},
                    {goods.unit, "片"},
                    {goods.listprice, 1200}});
        add(goods, {{goods.goodno, "BOLT"},
                    {goods.goodname, "螺絲"},
                    {goods.unit, "支"},
                    {goods.punit1, "盒"},
                    {goods.pquan1, 12},
                    {goods.listprice, 10}});
        for (const char* unit : {"支", "盒", "打"})
            add(st::gunit, {{st::gunit.unit, unit}});
        add(st::unitchg, {{st::unitchg.unit, "支"},
                          {st::unitchg.punit1, "打"},
                          {st::unitchg.pquan1, 16},
                          {st::unitchg.pquan2, 1}});
    }

    Decimal stockOf(const QString& goodno) const
    {
        return store.lookUp(goods.quantity, goods.goodno, goodno);
    }
    Decimal creditOf(const QString& ctmno) const { return store.lookUp(ctm.usecredit, ctm.ctmno, ctmno); }
    // Total, paid, open and closed mark, in that order. The mark is blank until a first payment,
    // so a new slip reads "630 0 630". After that it is Y when nothing is open and N otherwise,
    // also when the customer has paid too much.
    QString slipBalance() const
    {
        return fieldsOf(store.rows(from(outp)), {outp.tamount, outp.moneypay, outp.unpay, outp.clsmark});
    }
    // Saves a new slip and declines to go on, so the saved slip stays on the screen for the checks
    // that follow. The answer is queued before F3 because the question comes up while the key is
    // being handled. Tests that save an edit press F3 themselves, without this answer.
    Driver& save()
    {
        prompter.answer("是否繼續", Answer::No);
        return person.key(Qt::Key_F3);
    }
};

TEST_F(SalesSlipScreen, ATypedAndAScannedLineAreSavedAndCheckedOutAtTheCounter)
{
    person.open("output").press("新增").enter("客戶代號", "C1");
    EXPECT_EQ(person.text("付款方式"), "貨到  7 天內期票");
    EXPECT_EQ(person.text("客戶名稱"), "王小明");
    EXPECT_EQ(person.key(Qt::Key_V, Qt::AltModifier).focused(), "帳款月份");
    person.key(Qt::Key_F6).keys("OIL\n2").key(Qt::Key_Down);
    // During entry Alt+B opens the barcode box. The first Enter adds the scanned part as a line
    // with quantity 1; the second, on an empty box, closes it.
    person.key(Qt::Key_B, Qt::AltModifier).keys("4710001\n\n");
    EXPECT_EQ(person.focused(), "客戶代號");
    EXPECT_EQ(person.cell(1, "貨品代號"), "PAD");
    // 2 × 300 + 1 × 1200 = 1800, and 5% tax makes it 1890.
    EXPECT_EQ(person.text("金額小計"), "1,800");
    EXPECT_EQ(person.text("銷貨總計"), "1,890");
    save();
    EXPECT_EQ(person.text("銷貨單號"), "S00001");
    EXPECT_EQ(fieldsOf(store.rows(from(opitem).orderBy({opitem.line_no})),
                       {opitem.line_no, opitem.goodno, opitem.tradeqty, opitem.saleprice, opitem.cost}),
              "1 OIL 2 300 150 | 2 PAD 1 1200 0");
    EXPECT_EQ(stockOf("OIL"), -1);
    EXPECT_EQ(creditOf("C1"), 1890);

    // At the counter: part of it, then the rest with change.
    person.press("結帳").type("收現", "1000").press("確定");
    EXPECT_EQ(slipBalance(), "1890 1000 890 N");
    EXPECT_EQ(creditOf("C1"), 890);
    person.press("結帳");
    EXPECT_EQ(person.text("未收"), "890");
    // Tab leaves the field so that the change is worked out: 1000 − 890 = 110. The receipt is made
    // out for the 890 that settles the slip, not for the cash handed over, and the change is noted
    // in the slip's remark.
    person.type("收現", "1000").key(Qt::Key_Tab);
    EXPECT_EQ(person.text("找零金額"), "110");
    person.press("確定");
    EXPECT_EQ(slipBalance(), "1890 1890 0 Y");
    EXPECT_EQ(creditOf("C1"), 0);
    EXPECT_THAT(stored(outp.remark), ElementsAre(" 找零:110"));
    EXPECT_EQ(fieldsOf(store.rows(from(cashin)), {cashin.cashino, cashin.totpay}),
              "R00001 1000 | R00002 890");
    // Taking the messages also empties the list, so the next check sees only the message of its
    // own checkout.
    const QStringList messages = prompter.takeMessages();
    EXPECT_EQ(messages.filter("此筆應收帳未沖完").size(), 1);
    EXPECT_EQ(messages.filter("此筆收帳沖完").size(), 1);
    person.press("結帳");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("此筆應收帳款已沖完!!"));

    // Edited after it was paid: what is open follows the new total.
    person.press("修改").enterCell(0, "銷貨數量", "1").key(Qt::Key_F3);
    EXPECT_EQ(slipBalance(), "1575 1890 -315 N");
    EXPECT_EQ(stockOf("OIL"), 0);
    EXPECT_EQ(creditOf("C1"), -315);

    // While its receipts hold it, the slip stays.
    prompter.answer("確定刪除", Answer::Yes);
    person.press("刪除");
    EXPECT_THAT(prompter.takeMessages().join("").toStdString(), HasSubstr("收款沖帳"));
    EXPECT_EQ(store.count(from(outp)), 1);
}

TEST_F(SalesSlipScreen, TheLastUnitSoldOnTwoWorkstationsAndAStaleEditRefusedKeepingTheEntry)
{
    // This workstation types a sale of the last can while another stores one.
    person.open("output")
        .press("新增")
        .enter("客戶代號", "C1")
        .key(Qt::Key_F6)
        .keys("OIL\n1")
        .key(Qt::Key_Down);
    Workstation other = anotherWorkstation();
    // This slip is stored between the typing and the saving of the one on the screen. Both sell a
    // can, so stock has to end at 1 − 1 − 1 = −1 and credit at 2 × 315 = 630. A save that wrote
    // back figures read earlier would lose one of the two sales.
    Record theirs = newDocument(salesSlips);
    theirs.header.set(outp.ctmno, "C1").set(outp.stno, "A").set(outp.taxmark, 1);
    theirs.lines()
        .append()
        .set(opitem.line_no, 1)
        .set(opitem.goodno, "OIL")
        .set(opitem.tradeqty, 1)
        .set(opitem.saleprice, 300);
    const QString their = saveSlip(other.installation, theirs);
    save();
    EXPECT_EQ(stockOf("OIL"), -1);
    EXPECT_EQ(creditOf("C1"), 630);

    // The other workstation changes this slip while it is being edited here.
    const QString mine = person.text("銷貨單號");
    EXPECT_NE(mine, their);
    person.press("修改").enterCell(0, "銷貨數量", "3");
    // Read and saved after the edit here began, so the copy on this screen is out of date by the
    // time F3 is pressed.
    Record changed = readDocument(other.installation.store, salesSlips, mine).value();
    changed.lines()[0].set(opitem.tradeqty, 2);
    saveSlip(other.installation, changed);
    person.key(Qt::Key_F3);
    EXPECT_THAT(prompter.takeMessages().join("").toStdString(), HasSubstr("已被其他工作站修改"));
    // The refusal leaves the typed 3 in place and the entry open for another try. The store holds
    // only the other workstation's change: stock 1 − 1 − 2 = −2, credit 315 + 630 = 945.
    EXPECT_EQ(person.cell(0, "銷貨數量"), "3");
    EXPECT_TRUE(person.isEnabled("存檔"));
    EXPECT_EQ(stockOf("OIL"), -2);
    EXPECT_EQ(creditOf("C1"), 945);
}

TEST_F(SalesSlipScreen, APaymentTakenElsewhereDuringAnEditAndTwoCheckoutsOfOneSlipPayItOnce)
{
    person.open("output")
        .press("新增")
        .enter("客戶代號", "C1")
        .key(Qt::Key_F6)
        .keys("OIL\n2")
        .key(Qt::Key_Down);
    save();
    const QString tradeno = person.text("銷貨單號");
    EXPECT_EQ(slipBalance(), "630 0 630");
    Workstation other = anotherWorkstation();

    // The other workstation takes the 630 while this one adds a can: 945 owed, 630 of it paid.
    person.press("修改").enterCell(0, "銷貨數量", "3");
    // Unlike a changed line, a payment taken meanwhile does not make the edit stale. The save has
    // to count the payment now in the store: 3 × 300 with 5% tax is 945, less 630 leaves 315.
    // Keeping the payment as it stood when the edit began would show the whole 945 as owed.
    EXPECT_EQ(checkOutSlip(other.installation, tradeno, 630).open, 0);
    EXPECT_EQ(creditOf("C1"), 0);
    person.key(Qt::Key_F3);
    EXPECT_EQ(slipBalance(), "945 630 315 N");
    EXPECT_EQ(creditOf("C1"), 315);
    EXPECT_EQ(stockOf("OIL"), -2);

    // Both are shown 315 open; the other takes 200 first, so this one pays the 115 left and gives change.
    person.press("結帳");
    EXPECT_EQ(person.text("未收"), "315");
    EXPECT_EQ(checkOutSlip(other.installation, tradeno, 200).open, 115);
    // What is open has to be taken from the store when the payment is confirmed, not from the 315
    // on display. So 115 is kept and 200 goes back as change, and the receipts add up to 630 + 200
    // + 115 = 945, the slip's total.
    person.type("收現", "315").press("確定");
    EXPECT_EQ(slipBalance(), "945 945 0 Y");
    EXPECT_EQ(creditOf("C1"), 0);
    EXPECT_EQ(fieldsOf(store.rows(from(cashin).orderBy({cashin.cashino})), {cashin.cashino, cashin.totpay}),
              "R00001 630 | R00002 200 | R00003 115");
    EXPECT_THAT(stored(outp.remark), ElementsAre(" 找零:200"));
    EXPECT_EQ(refusalOf([&] { checkOutSlip(other.installation, tradeno, 1); }), "S 此筆應收帳款已沖完!!");
    prompter.takeMessages();
}

TEST_F(SalesSlipScreen, AQuotationIsCopiedOnlyAfterTheQuestionAndBringsItsCurrency)
{
    settings.set(option::foreignCurrencies, true);
    for (const auto& [curtype, exrate] : {std::pair{"NTD", 1}, {"USD", 30}})
        add(st::currency, {{st::currency.curtype, curtype}, {st::currency.exrate, exrate}});
    add(st::quot,
        {{st::quot.quotno, "Q1"}, {st::quot.ctmno, "C1"}, {st::quot.curtype, "USD"}, {st::quot.exrate, 30}});
    add(st::qitem, {{st::qitem.quotno, "Q1"},
                    {st::qitem.line_no, 1},
                    {st::qitem.goodno, "PAD"},
                    {st::qitem.tradeqty, 2},
                    {st::qitem.saleprice, 40}});
    // A line is typed first because the question is asked about lines that are already there.
    person.open("output")
        .press("新增")
        .enter("客戶代號", "C1")
        .key(Qt::Key_F6)
        .keys("OIL\n1")
        .key(Qt::Key_Down);
    // The answers are used in turn. No leaves the OIL line and its NTD alone; Yes replaces both
    // with those of the quotation.
    prompter.answer("目前銷貨明細中有資料", Answer::No).answer("目前銷貨明細中有資料", Answer::Yes);
    person.press("代報價").keys("\n");
    EXPECT_EQ(person.cell(0, "貨品代號"), "OIL");
    EXPECT_EQ(person.text("幣        別"), "NTD");
    person.press("代報價").keys("\n");
    EXPECT_EQ(person.cell(0, "貨品代號"), "PAD");
    EXPECT_EQ(person.text("金額小計"), "80");
    save();
    // Amounts stay in the slip's own currency: 2 × 40 = 80 plus 4 tax. The rate of 30 is stored
    // beside them and not multiplied in.
    EXPECT_EQ(fieldsOf(store.rows(from(outp)), {outp.curtype, outp.exrate, outp.amount, outp.tamount}),
              "USD 30 80 84");
    EXPECT_EQ(fieldsOf(store.rows(from(opitem)), {opitem.goodno, opitem.tradeqty, opitem.curtype}),
              "PAD 2 USD");
}

TEST_F(SalesSlipScreen, APriceCheckShowsEachScannedPartUntilTheBoxIsLeftEmpty)
{
    Record slip = newDocument(salesSlips);
    slip.header.set(outp.ctmno, "C1");
    saveSlip(installation, slip);
    // Outside entry, Alt+B looks prices up instead of adding lines. The box stays open after a
    // part is found and after an unknown barcode, and Enter on the empty box closes it.
    person.open("output").key(Qt::Key_B, Qt::AltModifier).keys("4710001\n");
    EXPECT_EQ(person.text("貨品"), "PAD#煞車片");
    EXPECT_EQ(person.text("標準售價"), "1,200");
    person.keys("NONE\n");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("無此貨品條碼"));
    EXPECT_EQ(person.focused(), "條碼編號");
    person.keys("\n");
    EXPECT_EQ(person.top(), "output");
    // Nothing is open on a slip without lines.
    person.press("結帳");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("此筆應收帳款已沖完!!"));
}

TEST_F(SalesSlipScreen, AnEmptyDateIsAskedAboutAndCancelGoesOnWithIt)
{
    // Monthly numbers depend on the date, so an empty one has to be filled before the number is
    // given. S13050001 is the letter, then 1305 for May of year 113, which is 2024 in Taiwan's
    // calendar, then the first serial.
    settings.set(option::salesNumbering, NumberingMode::ByMonth);
    person.open("output1").press("新增");
    EXPECT_EQ(person.focused(), "銷貨日期");
    // Ok goes back to the empty date and Cancel accepts it, so the order of these two answers
    // matters.
    prompter.answer("銷貨日期未輸入", Answer::Ok).answer("銷貨日期未輸入", Answer::Cancel);
    person.enter("銷貨日期", "");
    EXPECT_EQ(person.focused(), "銷貨日期");
    person.enter("銷貨日期", "");
    EXPECT_NE(person.focused(), "銷貨日期");
    EXPECT_EQ(person.text("銷貨日期"), "");
    // On this screen the sales unit follows the quantity, hence the extra Enter after the 1.
    person.enter("客戶代號", "C1").key(Qt::Key_F6).keys("OIL\n1\n").key(Qt::Key_Down);
    save();
    // The save dates it, and numbers it by that date.
    EXPECT_EQ(fieldsOf(store.rows(from(outp)), {outp.tradeno, outp.tradedate}), "S13050001 2024/05/01");
}

TEST_F(SalesSlipScreen, SalesUnitsAndSixteenthsAreTypedAndStoredInStockUnits)
{
    // A count of sixteenths such as 3.05 takes two decimals to type.
    settings.set(option::quantityDecimals, 2);
    person.open("output1");
    // Prices are given by the line; the footer text is always chosen here.
    EXPECT_EQ(person.screen().part("整批折數"), nullptr);
    EXPECT_TRUE(person.isShown("單        尾"));
    person.press("新增").enter("客戶代號", "C1").key(Qt::Key_F6);
    // A box of 12 at a box price of 100: the part's own pack is its sales unit unless another is typed.
    person.keys("BOLT\n1\n").key(Qt::Key_Down);
    EXPECT_EQ(person.cell(0, "銷貨單位"), "盒");
    EXPECT_EQ(person.cell(0, "單     價"), "10");
    // 3.05 dozens of 16 is 3 and 5/16.
    person.keys("BOLT\n3.05\n打\n").key(Qt::Key_Down);
    // The prices typed here are for one sales unit, and 100 as the discount figure leaves them
    // unchanged. The line totals become 1 × 120 = 120 and 3.3125 × 160 = 530.
    person.rightClickCell(0, "單     價")
        .type("售        價", "120")
        .type("折        數", "100")
        .press("確定");
    person.rightClickCell(1, "單     價")
        .type("售        價", "160")
        .type("折        數", "100")
        .press("確定");
    EXPECT_EQ(person.cell(0, "總     價"), "120");
    EXPECT_EQ(person.cell(1, "總     價"), "530");
    EXPECT_EQ(person.text("金額小計"), "650");
    save();
    // Each line is stored in both units: 1 盒 is 12 支 at 120 / 12 = 10, and 3.05 打 is 53 支 at 160 /
    // 16 = 10. Together they take 65 from stock. The 5% tax on 650 is 32.5, rounded up to 33.
    EXPECT_EQ(fieldsOf(store.rows(from(opitem).orderBy({opitem.line_no})),
                       {opitem.punit1, opitem.pqty1, opitem.saleprice2, opitem.tradeqty, opitem.saleprice}),
              "盒 1 120 12 10 | 打 3.05 160 53 10");
    EXPECT_EQ(stockOf("BOLT"), -65);
    EXPECT_EQ(fieldsOf(store.rows(from(outp)), {outp.amount, outp.tax, outp.tamount}), "650 33 683");
    EXPECT_EQ(creditOf("C1"), 683);
    EXPECT_EQ(prompter.takeMessages().filter("安全庫存").size(), 2);
}

} // namespace
} // namespace workshop
