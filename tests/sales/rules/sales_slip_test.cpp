/*
 * Takes sales slips through their life in the store: a draft is saved, edited, paid at checkout
 * and deleted, with the effects checked in the stock, the customer's credit and the slip's own
 * balance. draft() only builds a slip in memory; saveSlip writes it and returns its number, and
 * slip() reads it back by that number, as the starting point of an edit or a deletion. Other tests
 * work mainly on unsaved drafts or single parts: cost, discount, tax, scanning, copying and the
 * address tip. The fixture's letters head the numbers, so a test's first slip is S00001.
 */
#include "sales/rules/sales_slip.h"

#include "common/options/documents.h"
#include "common/options/general.h"
#include "common/options/sales_slips.h"
#include "documents/rules/catalogue.h"
#include "documents/rules/goods_batch.h"
#include "sales/rules/counter_checkout.h"
#include "sales/rules/sales_slip_copy.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/quotations.h"
#include "schema/trade/sales.h"
#include "schema/trade/settlements.h"
#include "support/installation_test.h"

namespace workshop {
namespace {

using st::cashin;
using st::cashtra;
using st::ctm;
using st::dgoods;
using st::goods;
using st::opitem;
using st::outp;

class SalesSlipRules : public InstallationTest {
public:
    struct Line {
        QString goodno;
        Decimal quantity, price;
        // Any negative value leaves the numbering to draft(), which uses the line's place in the
        // slip; 0 is kept and stands for a line without a number.
        Decimal line_no = -1;
    };

    SalesSlipRules()
    {
        settings.set(option::salesLetter, "S");
        settings.set(option::receiptLetter, "R");
        settings.save();
        for (const char* ctmno : {"C1", "C2"})
            add(ctm, {{ctm.ctmno, ctmno}});
        add(goods, {{goods.goodno, "OIL"}, {goods.scost, 40}, {goods.cost, 60}, {goods.listprice, 100}});
        add(goods, {{goods.goodno, "PAD"}, {goods.listprice, 500}});
    }

    Record draft(const std::vector<Line>& lines, const QString& ctmno = "C1", const QString& stno = "A") const
    {
        Record slip = newDocument(salesSlips);
        slip.header.set(outp.tradedate, installation.today)
            .set(outp.ctmno, ctmno)
            .set(outp.stno, stno)
            .set(outp.taxmark, 1);
        for (const Line& line : lines)
            slip.lines()
                .append()
                .set(opitem.line_no, line.line_no < 0 ? Decimal(slip.lines().size()) : line.line_no)
                .set(opitem.goodno, line.goodno)
                .set(opitem.tradeqty, line.quantity)
                .set(opitem.saleprice, line.price);
        return slip;
    }
    Record slip(const QString& number) const { return readDocument(store, salesSlips, number).value(); }

    Decimal creditOf(const QString& ctmno) const { return store.lookUp(ctm.usecredit, ctm.ctmno, ctmno); }
    // The totals of the parts come before the slash, the quantities per warehouse after it. A part
    // that never moved in a warehouse has no row there, while one that was taken back stays with
    // 0.
    QString stock() const
    {
        return fieldsOf(store.rows(from(goods).orderBy({goods.goodno})), {goods.goodno, goods.quantity}) +
               " / " +
               fieldsOf(store.rows(from(dgoods).orderBy({dgoods.stno, dgoods.goodno})),
                        {dgoods.stno, dgoods.goodno, dgoods.quantity});
    }
    /// "paid allowed open mark"
    QString balanceOf(const QString& number) const
    {
        return fieldsOf(slip(number).header, {outp.moneypay, outp.discount, outp.unpay, outp.clsmark});
    }
};

TEST_F(SalesSlipRules, SavingOrdersTheLinesAndMovesStockAndCredit)
{
    // The line without a part and the one with quantity 0 are dropped. The others come out as 1.5,
    // 2 and the line numbered 0, and are renumbered 1 to 3. They amount to 500 + 200 + 400 = 1100,
    // with 5 per cent tax 1155.
    Record record =
        draft({{"OIL", 2, 100, 2}, {"", 1, 5}, {"PAD", 1, 500, 1.5_d}, {"OIL", 0, 100}, {"PAD", 1, 400, 0}});
    // A slip without a date gets one when it is saved, on its header and on its lines.
    record.header.set(outp.tradedate, Date());
    const QString number = saveSlip(installation, record);
    EXPECT_EQ(number, "S00001");
    const Record saved = slip(number);
    // The unnumbered line keeps its place in the grid: it was the fifth.
    EXPECT_EQ(fieldsOf(saved.lines(), {opitem.line_no, opitem.goodno, opitem.tradeqty, opitem.ctmno,
                                       opitem.tradedate, opitem.curtype}),
              "1 PAD 1 C1 2024/05/01 | 2 OIL 2 C1 2024/05/01 | 3 PAD 1 C1 2024/05/01");
    EXPECT_EQ(fieldsOf(saved.header, {outp.tradedate, outp.amount, outp.tax, outp.tamount, outp.unpay}),
              "2024/05/01 1100 55 1155 1155");
    EXPECT_EQ(stock(), "OIL -2 | PAD -2 / A OIL -2 | A PAD -2");
    EXPECT_EQ(creditOf("C1"), 1155);

    // Another warehouse and another customer: the stored slip is taken back first.
    Record edited = slip(number);
    edited.header.set(outp.stno, "B").set(outp.ctmno, "C2");
    // Index 2 is the PAD at 400, so 500 + 200 = 700 and a tax of 35 make the 735 that C2 now owes.
    edited.lines().remove(2);
    saveSlip(installation, edited);
    EXPECT_EQ(stock(), "OIL -2 | PAD -1 / A OIL 0 | A PAD 0 | B OIL -2 | B PAD -1");
    EXPECT_EQ(creditOf("C1"), 0);
    EXPECT_EQ(creditOf("C2"), 735);

    EXPECT_TRUE(deleteSlip(installation, slip(number).header));
    EXPECT_EQ(stock(), "OIL 0 | PAD 0 / A OIL 0 | A PAD 0 | B OIL 0 | B PAD 0");
    EXPECT_EQ(creditOf("C2"), 0);
}

TEST_F(SalesSlipRules, TakingBackAnEditMakesAMissingWarehouseRow)
{
    const QString number = saveSlip(installation, draft({{"OIL", 3, 10}}));
    {
        Transaction tx(store);
        tx.removeWhere(dgoods, {});
        tx.commit();
    }
    Record edited = slip(number);
    edited.lines()[0].set(opitem.tradeqty, 1);
    saveSlip(installation, edited);
    // Taking back 3 starts a new row at 3 and the edit takes 1 from it, hence 2. The total in
    // goods was not removed, so it goes -3 + 3 - 1 = -1.
    EXPECT_EQ(stock(), "OIL -1 | PAD 0 / A OIL 2");
}

TEST_F(SalesSlipRules, AStaleEditIsRefusedAndChangesNothing)
{
    const QString number = saveSlip(installation, draft({{"OIL", 1, 100}}));
    // Both copies are read before either is saved, so the second save meets a slip that has
    // changed since its copy was read.
    Record mine = slip(number);
    Record theirs = slip(number);
    theirs.lines()[0].set(opitem.tradeqty, 2);
    saveSlip(installation, theirs);
    mine.lines()[0].set(opitem.tradeqty, 5);
    EXPECT_THAT(refusalOf([&] { saveSlip(installation, mine); }).toStdString(),
                testing::HasSubstr("已被其他工作站修改"));
    EXPECT_EQ(stock(), "OIL -2 | PAD 0 / A OIL -2");
    EXPECT_EQ(creditOf("C1"), 210);
}

TEST_F(SalesSlipRules, CheckoutPaysWhatIsOpenGivesChangeAndLowersTheCredit)
{
    const QString number = saveSlip(installation, draft({{"PAD", 2, 500}}));
    EXPECT_EQ(startCheckout(installation, number).open, 1050);

    // The credit holds what the customer still owes: a payment of 400 lowers it from 1050 to 650,
    // and the slip stays open with mark N.
    const CheckedOut part = checkOutSlip(installation, number, 400);
    EXPECT_EQ(fieldsOf(slip(number).header, {outp.moneypay, outp.unpay, outp.clsmark}), "400 650 N");
    EXPECT_EQ(creditOf("C1"), 650);
    EXPECT_EQ(part.open, 650);

    // A paid slip can still be edited: what is open follows the new total.
    Record edited = slip(number);
    edited.lines()[0].set(opitem.tradeqty, 1);
    saveSlip(installation, edited);
    EXPECT_EQ(balanceOf(number), "400 0 125 N");

    // Of the 200 handed over only the open 125 is booked as paid; the other 75 is change and is
    // noted in the remark. The second receipt shows 125 too, so both receipts add up to the slip's
    // 525.
    const CheckedOut rest = checkOutSlip(installation, number, 200);
    EXPECT_EQ(fieldsOf(slip(number).header, {outp.moneypay, outp.unpay, outp.clsmark, outp.remark}),
              "525 0 Y  找零:75");
    EXPECT_EQ(rest.change, 75);
    EXPECT_EQ(fieldsOf(store.rows(from(cashin).orderBy({cashin.cashino})),
                       {cashin.cashino, cashin.ctmno, cashin.cashpay, cashin.totpay}),
              "R00001 C1 400 400 | R00002 C1 125 125");
    EXPECT_EQ(fieldsOf(store.rows(from(cashtra)), {cashtra.tradeno, cashtra.tpay}),
              "S00001 400 | S00001 125");
    EXPECT_EQ(creditOf("C1"), 0);
    EXPECT_EQ(refusalOf([&] { checkOutSlip(installation, number, 1); }), "S 此筆應收帳款已沖完!!");

    // While a receipt holds the slip it cannot be deleted.
    EXPECT_THAT(refusalOf([&] { deleteSlip(installation, slip(number).header); }).toStdString(),
                testing::HasSubstr("收款沖帳"));
    EXPECT_EQ(stock(), "OIL 0 | PAD -1 / A PAD -1");
}

TEST_F(SalesSlipRules, TwoWorkstationsEditAndCheckOutOneSlip)
{
    const QString number = saveSlip(installation, draft({{"PAD", 2, 500}}));
    Workstation other = anotherWorkstation();

    // One edits the slip while the other takes its payment: the edit keeps what was paid.
    Record edited = slip(number);
    // The payment comes after edited was read, yet the save is accepted, unlike one that follows
    // another edit of the lines. The total rises to 1575; less the 1050 already paid, 525 is open
    // and the mark is N.
    checkOutSlip(other.installation, number, 1050);
    edited.lines()[0].set(opitem.tradeqty, 3);
    saveSlip(installation, edited);
    EXPECT_EQ(balanceOf(number), "1050 0 525 N");
    EXPECT_EQ(creditOf("C1"), 525);

    // Both check out what was open when they looked: the second finds nothing left.
    EXPECT_EQ(startCheckout(installation, number).open, 525);
    EXPECT_EQ(startCheckout(other.installation, number).open, 525);
    checkOutSlip(other.installation, number, 525);
    // Checkout goes by what is open now and not by what startCheckout showed, so the second
    // payment is refused and no third receipt is made.
    EXPECT_EQ(refusalOf([&] { checkOutSlip(installation, number, 525); }), "S 此筆應收帳款已沖完!!");
    EXPECT_EQ(balanceOf(number), "1575 0 0 Y");
    EXPECT_EQ(store.count(from(cashin)), 2);
    EXPECT_EQ(creditOf("C1"), 0);
}

TEST_F(SalesSlipRules, CheckoutNeedsSerialReceiptNumbers)
{
    const QString number = saveSlip(installation, draft({{"PAD", 1, 500}}));
    // The refusal comes from startCheckout already, before a payment is booked.
    settings.set(option::receiptNumbering, NumberingMode::Typed);
    EXPECT_EQ(refusalOf([&] { startCheckout(installation, number); }), "S 此功能收款單單號需選擇自動流水號");
}

TEST_F(SalesSlipRules, CostFollowsTheRuleInTheSlipsCurrency)
{
    Record record = draft({});
    record.header.set(outp.exrate, 4);
    const Row part = store.find(goods.goodno, "OIL").value();
    // The standard rule takes scost, 40 / 4 = 10; the other two give 60 / 4 = 15 for this part.
    const struct {
        CostSource rule;
        Decimal cost;
    } cases[] = {{CostSource::Standard, 10}, {CostSource::MovingAverage, 15}, {CostSource::LastPurchase, 15}};
    for (const auto& [rule, cost] : cases) {
        settings.set(option::costSource, rule);
        EXPECT_EQ(salesCost(settings, part, record.header), cost);
    }
}

TEST_F(SalesSlipRules, PricesLoseTheTaxTheyIncludedAndUnpricedLinesTakeTheSlipsDiscount)
{
    Record record = draft({{"OIL", 1, 105}, {"PAD", 2, 0}});
    // With taxmark 2 the prices include tax. A discrate of 80 charges 80 per cent: PAD, without a
    // price, gets 500 x 0.8 = 400, while the 105 already entered stays.
    record.header.set(outp.taxmark, 2).set(outp.discrate, 80);
    discountUnpricedLines(installation, record, opitem.saleprice);
    EXPECT_EQ(fieldsOf(record.lines(), {opitem.saleprice}), "105 | 400");
    // Drops PAD and leaves OIL for includeTax: 105 / 1.05 = 100, with the slip turned to taxmark 1
    // and its total still 105.
    record.lines().remove(1);
    includeTax(installation.settings, st::outp, st::opitem, record);
    EXPECT_EQ(fieldsOf(record.lines(), {opitem.saleprice}), "100");
    EXPECT_EQ(fieldsOf(record.header, {outp.taxmark, outp.amount, outp.tax, outp.tamount}), "1 100 5 105");

    // A batch discount charges so many per cent of each price.
    GoodsBatch(installation, salesSlipEntry, record).discountAll(90);
    EXPECT_EQ(fieldsOf(record.lines(), {opitem.saleprice}), "90");
    EXPECT_EQ(fieldsOf(record.header, {outp.amount, outp.tax, outp.tamount}), "90 5 95");
}

TEST_F(SalesSlipRules, AScanFindsThePartByNumberBeforeBarcodeAndPricesItByTheRule)
{
    // PAD gets the number of OIL as its barcode, so a scan of OIL fits both parts.
    change({{goods.gbarcode, "OIL"}}, goods.goodno == "PAD");
    EXPECT_EQ(scannedPart(store, "OIL").value()[goods.goodno], "OIL");
    EXPECT_EQ(scannedPart(store, "PAD").value()[goods.goodno], "PAD");
    EXPECT_FALSE(scannedPart(store, "NONE"));

    // Under the latest price, a latest price of 0 stands, where a typed line would take the list price.
    settings.set(option::priceSource, PriceSource::LastPrice);
    saveSlip(installation, draft({{"OIL", 1, 0}}));
    Record record = draft({});
    // At this rate the scost of 40 becomes a cost of 20, while the list price of 100 further down
    // is not converted.
    record.header.set(outp.exrate, 2);
    GoodsBatch(installation, salesSlipEntry, record).scan("OIL");
    EXPECT_EQ(fieldsOf(record.lines(), {opitem.goodno, opitem.tradeqty, opitem.saleprice, opitem.cost}),
              "OIL 1 0 20");
    EXPECT_EQ(GoodsEntry(installation, salesSlipEntry, record)
                  .defaultPrice(store.find(goods.goodno, "OIL").value()),
              100);
}

TEST_F(SalesSlipRules, CopyingTakesTheSourcesLinesAndItsCurrencyWhereItDiffers)
{
    add(st::quot, {{st::quot.quotno, "Q1"},
                   {st::quot.ctmno, "C2"},
                   {st::quot.curtype, "USD"},
                   {st::quot.exrate, 30},
                   {st::quot.payment, "月結"}});
    // The lines are stored in reverse, so the order of the copy has to come from line_no.
    for (int line : {2, 1})
        add(st::qitem, {{st::qitem.quotno, "Q1"},
                        {st::qitem.line_no, line},
                        {st::qitem.goodno, line == 1 ? "OIL" : "PAD"},
                        {st::qitem.tradeqty, line},
                        {st::qitem.saleprice, 10.12345_d}});
    EXPECT_EQ(fieldsOf(store.rows(quotationsOf("C2")), {st::quot.quotno, st::quot.ctmno}), "Q1 C2");

    // The copy replaces the line already on the slip. The customer and payment already set stay,
    // while currency and rate are taken from the quotation.
    Record record = draft({{"PAD", 9, 9}});
    record.header.set(outp.curtype, "NTD").set(outp.exrate, 1).set(outp.payment, "現金");
    settings.set(option::blankLinesAfterCopy, 1);
    copyIntoSlip(installation, SlipSource::Quotation, "Q1", record);
    EXPECT_EQ(fieldsOf(record.header, {outp.ctmno, outp.curtype, outp.exrate, outp.payment, outp.amount}),
              "C1 USD 30 現金 30");
    // Prices are rounded to four decimals, and 1 + 2 pieces at 10.1235 make 30.3705, shown above
    // as an amount of 30. The third line is the blank one of the setting.
    EXPECT_EQ(fieldsOf(record.lines(), {opitem.line_no, opitem.goodno, opitem.saleprice}),
              "1 OIL 10.1235 | 2 PAD 10.1235 | 3  0");

    // Into a slip without a customer, an earlier slip brings its header too.
    Record earlier = draft({{"OIL", 1, 100}}, "C2", "B");
    // The date differs from the one draft() sets, so the result shows that the copy brings the
    // earlier slip's own.
    earlier.header.set(outp.recpno, "AB123").set(outp.tradedate, Date(2024, 4, 30));
    const QString number = saveSlip(installation, earlier);
    Record blank = newDocument(salesSlips);
    copyIntoSlip(installation, SlipSource::EarlierSlip, number, blank);
    EXPECT_EQ(fieldsOf(blank.header, {outp.ctmno, outp.stno, outp.recpno, outp.tradedate, outp.amount}),
              "C2 B AB123 2024/04/30 100");
    EXPECT_EQ(refusalOf([&] { copyIntoSlip(installation, SlipSource::Quotation, "NONE", blank); }),
              "S 無資料");
}

TEST_F(SalesSlipRules, TheAddressTipListsTheThreeAddressesCutAt15Characters)
{
    change({{ctm.addresss, "台北市中山區南京東路二段一百二十三號五樓"}, {ctm.addresss3, "高雄市"}},
           ctm.ctmno == "C2");
    // The first address is longer than 15 characters and is cut; the second is empty but keeps its
    // numbered line. An unknown or empty customer code gives no tip at all.
    EXPECT_EQ(addressTip(store, "C2"), "#1台北市中山區南京東路二段一百二\n#2\n#3高雄市");
    EXPECT_EQ(addressTip(store, "C9"), "");
    EXPECT_EQ(addressTip(store, ""), "");
}

} // namespace
} // namespace workshop
