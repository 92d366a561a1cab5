/*
 * Exercises receipts that settle repair orders, checking the balance of each order and the used
 * credit of the customer. The fixture stores three orders; each test builds a receipt in memory,
 * loads or types its lines, saves it and compares the stored figures. Order balances follow the
 * lines, whereas credit follows the total on the header, so the two can move by different amounts.
 * Refused saves are checked against the same figures to show that nothing moved.
 */
#include "accounts/rules/repair_receipt.h"

#include "support/repair_rules_test.h"

namespace workshop {
namespace {

using rv::cashinrv;
using rv::cashvtra;
using rv::outrv;

struct RepairReceipt : RepairRulesTest {
    // tpay includes tdis and stands before it in the braces: {"A00002", 0, 30} is a discount of 30
    // with nothing in tpay.
    struct Allocation {
        QString tradeno;
        Decimal tpay, tdis;
    };

    // The orders become A00001 to A00003 in this sequence and belong to C1, whose used credit is
    // then 600 + 300 + 400 = 1300.
    RepairReceipt()
    {
        for (const int total : {600, 300, 400})
            storeOrder(total);
    }
    Record receiptOf(const Decimal& cash, const Decimal& discount,
                     const std::vector<Allocation>& lines = {}) const
    {
        Record receipt = newDocument(repairReceipts);
        receipt.header.set(cashinrv.ctmno, "C1").set(cashinrv.cashpay, cash).set(cashinrv.dispay, discount);
        for (const Allocation& line : lines)
            receipt.lines()
                .append()
                .set(cashvtra.tradeno, line.tradeno)
                .set(cashvtra.tpay, line.tpay)
                .set(cashvtra.tdis, line.tdis);
        return receipt;
    }
    Record saved(const Record& receipt)
    {
        return readDocument(store, repairReceipts,
                            saveSettlement(repairReceiptSettlement, installation, receipt))
            .value();
    }
    // The last field is blank until a settlement touches the order; after that it is Y when
    // nothing is open and N while something is.
    QString balances() const
    {
        return fieldsOf(store.rows(from(outrv)),
                        {outrv.moneypay, outrv.discount, outrv.unpay, outrv.clsmark});
    }
};

TEST_F(RepairReceipt, SettlesSeveralOrdersIsEditedAndIsDeleted)
{
    // The 1000 shares out as 600, 300 and 100. The discount sits inside the first 600, which
    // leaves 550 paid there.
    Record receipt = receiptOf(950, 50);
    loadOpenOrders(store, receipt);
    allocateSettlement(repairReceiptSettlement, store, receipt);
    EXPECT_TRUE(isFullyAllocated(repairReceiptSettlement, settings, receipt));
    receipt = saved(receipt);
    EXPECT_EQ(balances(), "550 50 0 Y | 300 0 0 Y | 100 0 300 N");
    EXPECT_EQ(creditOf("C1"), 300);

    // Another customer, a cheque from its own window, and two lines for one order.
    receipt.header.set(cashinrv.ctmno, "C2").set(cashinrv.checkpay, 200);
    receipt.lines()[1].set(cashvtra.tradeno, "A00003");
    const Row shownBeforeTheEdit = receipt.header;
    saved(receipt);
    EXPECT_EQ(balances(), "550 50 0 Y | 0 0 300 N | 400 0 0 Y");
    EXPECT_EQ(stored(st::ctm.usecredit), (std::vector<Decimal>{1300, -1200}));

    EXPECT_TRUE(deleteSettlement(repairReceiptSettlement, installation, shownBeforeTheEdit));
    EXPECT_FALSE(deleteSettlement(repairReceiptSettlement, installation, shownBeforeTheEdit));
    EXPECT_EQ(balances(), "0 0 600 N | 0 0 300 N | 0 0 400 N");
    EXPECT_EQ(stored(st::ctm.usecredit), (std::vector<Decimal>{1300, 0}));
}

TEST_F(RepairReceipt, MoneyIsSharedOutDiscountFirst)
{
    // Paying 350 on an order of 300 leaves -50 open on A00002, so allocation meets a negative
    // balance in the middle of the list.
    saved(receiptOf(350, 0, {{"A00002", 350}}));
    // Groups are tdis, then tpay. With 700 cash, A00001 takes 600 and 100 is left; A00002 takes
    // -50 in both fields, which raises the rest to 150 with 50 of it as discount, and A00003 gets
    // that. With 500 the money ends at the first line and later lines keep their typed 1. The line
    // without an order number is dropped, and money beyond the open orders stays unallocated, as
    // with 5000.
    const struct {
        Decimal cash, discount;
        const char* lines;
    } cases[] = {{500, 0, "0 500 | 0 1 | 0 1"},
                 {550, 50, "50 600 | 0 1 | 0 1"},
                 {700, 0, "0 600 | -50 -50 | 50 150"},
                 {0, 700, "600 600 | -50 -50 | 150 150"},
                 {5000, 0, "0 600 | -50 -50 | 50 400"}};
    for (const auto& c : cases) {
        Record receipt =
            receiptOf(c.cash, c.discount, {{"", 9}, {"A00001", 1}, {"A00002", 1}, {"A00003", 1}});
        allocateSettlement(repairReceiptSettlement, store, receipt);
        EXPECT_EQ(fieldsOf(receipt.lines(), {cashvtra.tdis, cashvtra.tpay}), c.lines);
    }
}

TEST_F(RepairReceipt, LoadsTheOwnersOpenOrdersUpToItsMonth)
{
    // An order of 0 has nothing open, so A00004 is in no expected list, although each receipt
    // starts with a line for it.
    storeOrder(0);
    change({{outrv.monthsec, "1305"}}, outrv.tradeno == "A00001");
    change({{outrv.monthsec, "1306"}}, outrv.tradeno == "A00002");
    // The month is an upper bound, compared on as many characters as it has: 1305 leaves out
    // A00002 of 1306, while 13 lets it in. The owner must match whole, so C does not find C1.
    const struct {
        const char *owner, *month, *orders;
    } cases[] = {{"C1", "", "A00001 | A00002 | A00003"},
                 {"C1", "1305", "A00001 | A00003"},
                 {"C1", "13", "A00001 | A00002 | A00003"},
                 {"C", "", ""}};
    for (const auto& c : cases) {
        Record receipt = receiptOf(0, 0, {{"A00004", 5}});
        receipt.header.set(cashinrv.ctmno, c.owner).set(cashinrv.monthsec, c.month);
        loadOpenOrders(store, receipt);
        EXPECT_EQ(fieldsOf(receipt.lines(), {cashvtra.tradeno}), c.orders);
    }
}

TEST_F(RepairReceipt, OnlyLinesThatAreStoredCountAndCreditMovesByTheTotal)
{
    // If the line without a number counted, 400 + 100 would equal the 500 received and the check
    // would pass. The A00002 line has nothing in tpay and is not stored either. Credit falls by
    // the full 500, although 100 reaches an order.
    const Record receipt = receiptOf(500, 0, {{"", 400}, {"A00002", 0, 30}, {"A00001", 100}});
    EXPECT_FALSE(isFullyAllocated(repairReceiptSettlement, settings, receipt));
    EXPECT_EQ(saved(receipt).lines().size(), 1);
    EXPECT_EQ(balances(), "100 0 500 N | 0 0 300 | 0 0 400");
    EXPECT_EQ(creditOf("C1"), 800);
}

TEST_F(RepairReceipt, NoMoneyGoesToAnOrderThatWasDeletedMeanwhile)
{
    const Record entered = receiptOf(900, 0, {{"A00001", 600}, {"A00002", 300}});
    // Deleting the order takes its 300 off the used credit, hence 1000 after the refusal.
    deleteOrder(installation, order("A00002").header);
    EXPECT_EQ(refusalOf([&] { saveSettlement(repairReceiptSettlement, installation, entered); }),
              "W維修單 A00002 不在檔內,故不可存檔");
    EXPECT_EQ(balances(), "0 0 600 | 0 0 400");
    EXPECT_EQ(creditOf("C1"), 1000);

    // A stored receipt can still be corrected after its order has been cleared out of the file.
    Record stored = saved(receiptOf(600, 0, {{"A00001", 600}}));
    // Removing the row directly leaves the credit alone, unlike deleteOrder. The edit then gives
    // back 600 and takes 500: 400 + 600 - 500 = 500.
    Transaction tx(store);
    tx.removeWhere(outrv, outrv.tradeno == "A00001");
    tx.commit();
    stored.header.set(cashinrv.cashpay, 500);
    stored.lines()[0].set(cashvtra.tpay, 500);
    saved(stored);
    EXPECT_EQ(creditOf("C1"), 500);
}

TEST_F(RepairReceipt, ARefusedSaveReversesNothing)
{
    Record receipt = receiptOf(600, 0, {{"A00001", 600}});
    // The receipt is captured by reference, so the number typed later is seen. It does not take
    // over the number stored by the first save, hence each call enters a new receipt and is no
    // edit.
    const auto refusal = [&] {
        return refusalOf([&] { saveSettlement(repairReceiptSettlement, installation, receipt); });
    };
    saved(receipt);
    settings.set(option::repairReceiptNumbering, NumberingMode::ByDay);
    EXPECT_EQ(refusal(), "W日期未輸入");
    settings.set(option::repairReceiptNumbering, NumberingMode::Typed);
    EXPECT_EQ(refusal(), "S 沖帳單號無法為空白,故不可存檔");
    receipt.header.set(cashinrv.cashino, "R00001");
    EXPECT_EQ(refusal(), "W此編號已存在檔內");
    EXPECT_EQ(balanceOf("A00001"), "600 0 0 Y");
    EXPECT_EQ(creditOf("C1"), 700);
}

} // namespace
} // namespace workshop
