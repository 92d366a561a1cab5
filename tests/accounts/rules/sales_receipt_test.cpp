/*
 * Exercises receipts that settle sales and offset sales returns, following the balances of both
 * and the credit of two customers. Each test starts from the fixture's documents, fills a receipt
 * by loading open ones or typing lines, saves it and compares the store. Saving an edited receipt
 * replaces the effect of its earlier state, and deleting it takes that effect back, so the figures
 * build on the saves before. Numbering and currency handling come from settings that some tests
 * change midway. The last test covers the list of receipts for a period.
 */
#include "accounts/rules/receivable_reports.h"
#include "accounts/rules/sales_receipt.h"

#include "common/options/masters.h"
#include "support/receivables_test.h"

namespace workshop {
namespace {

using st::cashin;
using st::cashtra;
using st::cashtrb;

struct SalesReceipt : ReceivablesTest {
    SalesReceipt()
    {
        sale({"S00001", "C1", 1000});
        sale({"S00002", "C1", 500, "1304"});
        sale({"S00003", "C2", 300});
        salesReturn({"B00001", "C1", 200});
        salesReturn({"B00002", "C1", 100, "1304"});
    }
    // The date is left empty. The numbering that the tests start with accepts this, while
    // numbering by month refuses it.
    static Record receiptOf(const Decimal& cash, const QString& ctmno = "C1")
    {
        Record receipt = newDocument(salesReceipts);
        receipt.header.set(cashin.ctmno, ctmno).set(cashin.cashpay, cash);
        return receipt;
    }
    // The line is added already marked, so a return can be offset without loading it first, even
    // one that is held elsewhere.
    static void offsetLine(Record& receipt, const QString& tradeno)
    {
        receipt.items[1].append().set(cashtrb.tradeno, tradeno).set(cashtrb.cashmark, true);
    }
    // The record returned carries the stored number, which makes a later save an edit of that
    // receipt. Tests that go on editing therefore assign this result to their own record.
    Record saved(const Record& receipt)
    {
        return readDocument(store, salesReceipts,
                            saveSettlement(salesReceiptSettlement, installation, receipt))
            .value();
    }
};

TEST_F(SalesReceipt, SettlesTwoSalesAndAReturnIsEditedAndDeletedWithEveryBalanceAndCreditBack)
{
    // 1100 cash, 50 discount and 200 from a return make 1350. S00001 takes 1000 with the 50 inside
    // it, and 350 remains for S00002. The 200 counts from the header, before any return is ticked.
    Record receipt = receiptOf(1100);
    receipt.header.set(cashin.dispay, 50).set(cashin.backpay, 200);
    loadOpenSales(installation, receipt);
    EXPECT_EQ(fieldsOf(receipt.lines(), {cashtra.tradeno}), "S00001 | S00002");
    EXPECT_EQ(fieldsOf(receipt.items[1], {cashtrb.tradeno, cashtrb.cashmark}), "B00001 F | B00002 F");
    allocateSettlement(salesReceiptSettlement, store, receipt);
    EXPECT_EQ(fieldsOf(receipt.lines(), {cashtra.tdis, cashtra.tpay}), "50 1000 | 0 350");
    receipt.items[1][0].set(cashtrb.cashmark, true);
    // A face amount changed in the cheque window after the last total still counts.
    receipt.header.set(cashin.checkpay, 150);
    EXPECT_FALSE(isFullyAllocated(salesReceiptSettlement, settings, receipt));
    receipt.lines()[1].set(cashtra.tpay, 500);
    EXPECT_TRUE(isFullyAllocated(salesReceiptSettlement, settings, receipt));
    receipt = saved(receipt);
    EXPECT_EQ(receipt.header[cashin.cashino], "R00001");
    EXPECT_EQ(receipt.header[cashin.totpay], 1500);
    EXPECT_EQ(sales(), "950 50 0 Y | 500 0 0 Y | 0 0 300");
    EXPECT_EQ(returns(), "200 200 0 2 Y | 0 0 100 1");
    // C1 started at 2000 and falls by the receipt total of 1500; C2 stays at 1000.
    EXPECT_EQ(credits(), "500 | 1000");

    // Handed to the other customer, with less on the second sale and the other return in place of the first.
    const Row shownBeforeTheEdit = receipt.header;
    // The total is now 900 + 50 + 200 + 150 = 1300. C1 gets its 1500 back and C2 goes from 1000 to
    // -300, while the lines still settle the sales of C1.
    receipt.header.set(cashin.ctmno, "C2").set(cashin.cashpay, 900);
    receipt.lines()[1].set(cashtra.tpay, 300);
    receipt.items[1][0].set(cashtrb.tradeno, "B00002");
    receipt = saved(receipt);
    EXPECT_EQ(sales(), "950 50 0 Y | 300 0 200 N | 0 0 300");
    EXPECT_EQ(returns(), "0 0 200 1 N | 100 100 0 2 Y");
    EXPECT_EQ(credits(), "2000 | -300");

    // A delete takes back what is stored, not what a screen showed before the edit; a second changes nothing.
    EXPECT_TRUE(deleteSettlement(salesReceiptSettlement, installation, shownBeforeTheEdit));
    EXPECT_FALSE(deleteSettlement(salesReceiptSettlement, installation, receipt.header));
    EXPECT_EQ(sales(), "0 0 1000 N | 0 0 500 N | 0 0 300");
    EXPECT_EQ(returns(), "0 0 200 1 N | 0 0 100 1 N");
    EXPECT_EQ(credits(), "2000 | 1000");
    EXPECT_TRUE(store.rows(from(cashtra)).isEmpty());
    EXPECT_TRUE(store.rows(from(cashtrb)).isEmpty());
}

TEST_F(SalesReceipt, RefusesAHeldReturnATakenNumberAndAnEmptyDateAndKeepsLinesOfOneSaleApart)
{
    Record first = receiptOf(0);
    offsetLine(first, "B00001");
    first = saved(first);

    Record second = receiptOf(0);
    offsetLine(second, "B00001");
    EXPECT_EQ(refusalOf([&] { saveSettlement(salesReceiptSettlement, installation, second); }),
              "W銷貨退回單 B00001 已由其他收款沖帳,故不可存檔");
    // One receipt cannot take the same return twice either, and B00002 keeps its 100 open after
    // the refusal.
    Record twice = receiptOf(0);
    offsetLine(twice, "B00002");
    offsetLine(twice, "B00002");
    EXPECT_EQ(refusalOf([&] { saveSettlement(salesReceiptSettlement, installation, twice); }),
              "W銷貨退回單 B00002 已由其他收款沖帳,故不可存檔");
    EXPECT_EQ(returns(), "200 200 0 2 Y | 0 0 100 1");

    settings.set(option::receiptNumbering, NumberingMode::Typed);
    Record typed = receiptOf(300);
    // The first receipt above was given R00001, so the typed number collides with it.
    typed.header.set(cashin.cashino, "R00001");
    typed.lines().append().set(cashtra.tradeno, "S00003").set(cashtra.tpay, 300);
    EXPECT_EQ(refusalOf([&] { saveSettlement(salesReceiptSettlement, installation, typed); }),
              "W此編號已存在檔內");
    EXPECT_EQ(returns(), "200 200 0 2 Y | 0 0 100 1");

    // Two lines for one sale are two rows, each applied and taken back by itself.
    typed.header.set(cashin.cashino, "T1");
    // The two lines put 400 on a sale of 300: 280 more than the discount of 20 and the first 100
    // would need, giving 380 paid, 20 discount and -100 open. An overpaid sale carries N, not Y.
    typed.lines().append().set(cashtra.tradeno, "S00003").set(cashtra.tpay, 100).set(cashtra.tdis, 20);
    typed.header.set(cashin.cashpay, 400);
    Record stored = saved(typed);
    EXPECT_EQ(stored.lines().size(), 2);
    EXPECT_EQ(sales(), "0 0 1000 | 0 0 500 | 380 20 -100 N");
    // Removing the first line takes back its 300 and leaves 80 paid, 20 discount and 200 open. The
    // header still says 400 against 100 on the lines, and the save accepts that.
    stored.lines().remove(0);
    stored = saved(stored);
    EXPECT_EQ(sales(), "0 0 1000 | 0 0 500 | 80 20 200 N");

    settings.set(option::receiptNumbering, NumberingMode::ByMonth);
    // The receipt has no lines, so the missing date is what stops it: numbering by month needs
    // one.
    Record undated = receiptOf(10);
    EXPECT_EQ(refusalOf([&] { saveSettlement(salesReceiptSettlement, installation, undated); }),
              "X進貨日期未輸入");
}

TEST_F(SalesReceipt, LoadsSalesUpToItsMonthAndReturnsOfItsMonthInItsCurrency)
{
    sale({"S00004", "C1", 700, "1305", Date(2024, 5, 3), 31.5_d, "USD"});
    sale({"S00005", "C1", 600, "1306", Date(2024, 5, 3), 1, "NTD"});
    sale({"S00006", "C1", 40, ""});
    salesReturn({"B00003", "C1", 30, ""});
    // Full payment in moneypay takes S00001 off every list below.
    change({{st::outp.moneypay, 1000}}, st::outp.tradeno == "S00001");
    // For sales the month is an upper bound, while returns must be of that very month: 1305 takes
    // S00002 of 1304 but not B00002 of 1304. A sale with a blank month passes any bound, so S00006
    // is in each NTD list, whereas B00003 with its blank month appears when the receipt names
    // none. With foreign currencies off, the USD sale S00004 is listed under NTD.
    const struct {
        bool currencies;
        const char *currency, *month, *sales, *returns;
    } cases[] = {{false, "NTD", "", "S00002 | S00004 | S00005 | S00006", "B00001 | B00002 | B00003"},
                 {false, "NTD", "1305", "S00002 | S00004 | S00006", "B00001"},
                 {false, "NTD", "1304", "S00002 | S00006", "B00002"},
                 {true, "NTD", "", "S00002 | S00005 | S00006", "B00001 | B00002 | B00003"},
                 {true, "USD", "", "S00004", ""}};
    for (const auto& c : cases) {
        settings.set(option::foreignCurrencies, c.currencies);
        Record receipt = receiptOf(0);
        // S00003 belongs to C2, and loading for C1 must clear this line away.
        receipt.lines().append().set(cashtra.tradeno, "S00003");
        receipt.header.set(cashin.monthsec, c.month).set(cashin.curtype, c.currency);
        loadOpenSales(installation, receipt);
        EXPECT_EQ(fieldsOf(receipt.lines(), {cashtra.tradeno}), c.sales) << c.month << c.currency;
        EXPECT_EQ(fieldsOf(receipt.items[1], {cashtrb.tradeno}), c.returns) << c.month << c.currency;
    }
}

TEST_F(SalesReceipt, TheReceiptsOfAPeriodComeByDateWithTheNameOfACustomerOnFile)
{
    // Numbers follow this sequence, not the dates, so R00003 of the 2nd is listed first and R00004
    // of the 9th falls outside the first period. C9 is not on file, yet its receipt is saved and
    // listed with an empty name.
    for (const auto& [ctmno, day] : {std::pair{"C2", 3}, {"C9", 3}, {"C1", 2}, {"C1", 9}}) {
        Record receipt = receiptOf(10, ctmno);
        receipt.header.set(cashin.datadate, Date(2024, 5, day));
        saveSettlement(salesReceiptSettlement, installation, receipt);
    }
    const auto listed = [&](const Date& last) {
        const ReceiptReportCriteria criteria{.period = {Date(2024, 5, 1), last}, .customers = {"C1", "C9"}};
        return fieldsOf(receiptsOfPeriod(store, criteria).rows, {cashin.cashino, st::ctm.ctmname});
    };
    EXPECT_EQ(listed(Date(2024, 5, 5)), "R00003 順發車行 | R00001 全興貨運 | R00002");
    // A period that ends before it starts lists nothing.
    EXPECT_EQ(listed(Date(2024, 4, 30)), "");
}

} // namespace
} // namespace workshop
