/*
 * Exercises how a payment to a supplier settles purchases and offsets purchase returns, by saving
 * payments in a test store and reading the balances back as text. The fixture enters purchases for
 * two suppliers and returns for one; the tests build a payment, load open documents into it,
 * allocate its money, save it, and edit or delete it. Loading comes before allocation, because
 * allocation shares money over lines already present. A save changes the purchases and returns
 * named on the lines, so later expectations in a test build on earlier saves. The last test checks
 * the order of the period report.
 */
#include "accounts/rules/payment_reports.h"
#include "accounts/rules/payment_settlement.h"
#include "common/options/trade.h"

#include "common/options/masters.h"
#include "support/payables_test.h"

namespace workshop {
namespace {

using st::cashotra;
using st::cashotrb;
using st::cashout;

struct Payment : PayablesTest {
    Payment()
    {
        purchase({"I00001", "S1", 1000});
        purchase({"I00002", "S1", 500, "1306"});
        purchase({"I00003", "S2", 300});
        purchaseReturn({"B00001", "S1", 200});
        purchaseReturn({"B00002", "S1", 100, "1306"});
    }
    // Fills in just the supplier, cash and cheque; lines and a returned amount are for the caller
    // to add. S1 is the default because it has two purchases and both returns.
    static Record paymentOf(const Decimal& cash, const Decimal& cheque = 0, const QString& supno = "S1")
    {
        Record payment = newDocument(payments);
        payment.header.set(cashout.supno, supno).set(cashout.cashpay, cash).set(cashout.checkpay, cheque);
        return payment;
    }
    // Marks each offset line of the given return and leaves the others as loaded. A number that is
    // not on the payment changes nothing, so the returns must be loaded first.
    static void tick(Record& payment, const QString& tradeno)
    {
        for (Row& line : payment.items[1])
            if (line[cashotrb.tradeno] == tradeno)
                line.set(cashotrb.cashmark, true);
    }
    // Adds the line already marked and without loading, so a test can name a return that another
    // payment holds, or name one twice.
    static void offsetLine(Record& payment, const QString& tradeno)
    {
        payment.items[1].append().set(cashotrb.tradeno, tradeno).set(cashotrb.cashmark, true);
    }
    // Reads the document back by what the save returned, so a test goes on with the stored state,
    // including the number given to it. Expected refusals call saveSettlement directly instead.
    Record saved(const Record& payment)
    {
        return readDocument(store, payments, saveSettlement(paymentSettlement, installation, payment))
            .value();
    }
};

TEST_F(Payment, SettlesPurchasesTakesAReturnIsEditedAndIsDeleted)
{
    // With the 200 returned below, the money is 300 + 1000 + 200 = 1500, exactly what is open on
    // the two purchases of S1.
    Record payment = paymentOf(300, 1000);
    payment.header.set(cashout.backpay, 200);
    loadOpenPurchases(installation, payment);
    EXPECT_EQ(fieldsOf(payment.lines(), {cashotra.tradeno}), "I00001 | I00002");
    EXPECT_EQ(fieldsOf(payment.items[1], {cashotrb.tradeno, cashotrb.cashmark}), "B00001 F | B00002 F");
    allocateSettlement(paymentSettlement, store, payment);
    EXPECT_EQ(fieldsOf(payment.lines(), {cashotra.tdis, cashotra.tpay}), "0 1000 | 0 500");
    // 1000 and 300 make 1300 against a total of 1500, so 200 is unallocated; putting 500 back
    // closes the gap.
    payment.lines()[1].set(cashotra.tpay, 300);
    tick(payment, "B00001");
    EXPECT_FALSE(isFullyAllocated(paymentSettlement, settings, payment));
    payment.lines()[1].set(cashotra.tpay, 500);
    EXPECT_TRUE(isFullyAllocated(paymentSettlement, settings, payment));
    payment = saved(payment);
    EXPECT_EQ(payment.header[cashout.cashino], "P00001");
    EXPECT_EQ(payment.header[cashout.totpay], 1500);
    // Each group is one document in number order. I00003 belongs to S2 and was not touched, so its
    // group ends without a mark.
    EXPECT_EQ(purchases(), "1000 0 0 Y | 500 0 0 Y | 0 0 300");
    EXPECT_EQ(returns(), "200 200 0 2 Y | 0 0 100 1");

    // Less on the second purchase with 50 allowed, and the other return in place of the first.
    const Row shownBeforeTheEdit = payment.header;
    // The discount is part of tpay, not added to it: 300 with 50 allowed gives 250 paid, 50
    // discount and 200 open of 500. The lines now total 1300 against 1500 and the save still goes
    // through, so full allocation is no condition for saving.
    payment.lines()[1].set(cashotra.tpay, 300).set(cashotra.tdis, 50);
    payment.items[1][0].set(cashotrb.tradeno, "B00002");
    payment = saved(payment);
    EXPECT_EQ(purchases(), "1000 0 0 Y | 250 50 200 N | 0 0 300");
    EXPECT_EQ(returns(), "0 0 200 1 N | 100 100 0 2 Y");

    // The header is from before the edit, yet the edited amounts are reversed and I00002 is back
    // at 500 open. The second call finds nothing stored and returns false instead of refusing.
    EXPECT_EQ(refusalOf([&] { deleteSettlement(paymentSettlement, installation, shownBeforeTheEdit); }), "");
    EXPECT_FALSE(deleteSettlement(paymentSettlement, installation, shownBeforeTheEdit));
    EXPECT_EQ(purchases(), "0 0 1000 N | 0 0 500 N | 0 0 300");
    EXPECT_EQ(returns(), "0 0 200 1 N | 0 0 100 1 N");
    EXPECT_TRUE(store.rows(from(cashotra)).isEmpty());
    EXPECT_TRUE(store.rows(from(cashotrb)).isEmpty());
}

TEST_F(Payment, AReturnIsHeldByOneOffsetAndTakingItBackPaysNothingOnIt)
{
    Record first = paymentOf(0);
    offsetLine(first, "B00001");
    first = saved(first);

    Record second = paymentOf(0);
    offsetLine(second, "B00001");
    EXPECT_EQ(refusalOf([&] { saveSettlement(paymentSettlement, installation, second); }),
              "W進貨退出單 B00001 已由其他付款沖帳,故不可存檔");
    // A return named twice in one payment gets the same refusal as one held elsewhere, and nothing
    // is left behind: B00002 keeps 100 open.
    Record twice = paymentOf(0);
    offsetLine(twice, "B00002");
    offsetLine(twice, "B00002");
    EXPECT_EQ(refusalOf([&] { saveSettlement(paymentSettlement, installation, twice); }),
              "W進貨退出單 B00002 已由其他付款沖帳,故不可存檔");
    EXPECT_EQ(returns(), "200 200 0 2 Y | 0 0 100 1");

    // A return that was partly paid by other means opens with nothing paid when its offset is taken back.
    change({{st::inpback.moneypay, 250}, {st::inpback.tpay, 250}}, st::inpback.tradeno == "B00001");
    // Plain subtraction would leave 250 - 200 = 50 paid; the expected balance is 0 paid and the
    // full 200 open.
    first.items[1][0].set(cashotrb.cashmark, false);
    saved(first);
    EXPECT_EQ(returns(), "0 0 200 1 N | 0 0 100 1");
}

TEST_F(Payment, LoadsTheSuppliersOpenDocumentsOfItsMonthAndCurrency)
{
    purchase({"I00004", "S1", 700, "1305", Date(2024, 5, 3), 31.5_d, "USD"});
    purchase({"I00005", "S1", 600, "1305", Date(2024, 5, 3), 1, "NTD"});
    // Raising moneypay to the full 1000 is enough to drop I00001 from the open purchases, and
    // paymark 2 drops B00002 from the returns, in every case below.
    change({{st::inp.moneypay, 1000}}, st::inp.tradeno == "I00001");
    change({{st::inpback.paymark, 2}}, st::inpback.tradeno == "B00002");
    // The month matches by its leading characters: 1306 picks I00002 alone, while 13 picks 1305
    // and 1306 alike. Currency counts when foreign currencies are switched on; with the switch
    // off, the USD purchase I00004 is listed under NTD.
    const struct {
        bool currencies;
        const char *currency, *month, *purchases, *returns;
    } cases[] = {{false, "NTD", "", "I00002 | I00004 | I00005", "B00001"},
                 {false, "NTD", "1306", "I00002", ""},
                 {false, "NTD", "13", "I00002 | I00004 | I00005", "B00001"},
                 {true, "NTD", "", "I00002 | I00005", "B00001"},
                 {true, "USD", "", "I00004", ""}};
    for (const auto& c : cases) {
        settings.set(option::foreignCurrencies, c.currencies);
        Record payment = paymentOf(0);
        // This purchase belongs to another supplier. Its absence from the expected lists shows
        // that loading replaces existing lines instead of adding to them.
        payment.lines().append().set(cashotra.tradeno, "I00003");
        payment.header.set(cashout.monthsec, c.month).set(cashout.curtype, c.currency);
        loadOpenPurchases(installation, payment);
        EXPECT_EQ(fieldsOf(payment.lines(), {cashotra.tradeno}), c.purchases) << c.month << c.currency;
        EXPECT_EQ(fieldsOf(payment.items[1], {cashotrb.tradeno}), c.returns) << c.month << c.currency;
    }
}

TEST_F(Payment, TheStoredStateDecidesWhatIsRefusedAndWhatMoves)
{
    // 1000 covers I00001 exactly, so the line for I00002 gets nothing and its balance still has no
    // mark after the save.
    Record payment = paymentOf(1000);
    loadOpenPurchases(installation, payment);
    allocateSettlement(paymentSettlement, store, payment);

    // Another workstation raises the purchase meanwhile: the payment settles what it says, on what is stored.
    change({{st::inp.amount, 1200}, {st::inp.tamount, 1200}}, st::inp.tradeno == "I00001");
    Record stored = saved(payment);
    EXPECT_EQ(purchases(), "1000 0 200 N | 0 0 500 | 0 0 300");

    // A typed number that another payment took meanwhile is refused and takes over nothing.
    settings.set(option::paymentNumbering, NumberingMode::Typed);
    // The line names an open purchase, so the taken number alone causes the first refusal. Then
    // the number is free and the purchase unknown. One comparison of the balances covers both
    // refusals.
    Record typed = paymentOf(500);
    typed.header.set(cashout.cashino, "P00001");
    typed.lines().append().set(cashotra.tradeno, "I00002").set(cashotra.tpay, 500);
    EXPECT_EQ(refusalOf([&] { saveSettlement(paymentSettlement, installation, typed); }),
              "W此編號已存在檔內");
    typed.lines()[0].set(cashotra.tradeno, "I00009");
    typed.header.set(cashout.cashino, "X1");
    EXPECT_EQ(refusalOf([&] { saveSettlement(paymentSettlement, installation, typed); }),
              "W進貨單 I00009 不在檔內,故不可存檔");
    EXPECT_EQ(purchases(), "1000 0 200 N | 0 0 500 | 0 0 300");

    // A stale copy of the payment is refused once it has been changed elsewhere.
    Record stale = stored;
    stored.lines()[0].set(cashotra.tpay, 1200);
    stored.header.set(cashout.cashpay, 1200);
    saved(stored);
    stale.header.set(cashout.cashpay, 1);
    EXPECT_EQ(refusalOf([&] { saveSettlement(paymentSettlement, installation, stale); }),
              "W本單據已被其他工作站修改,故不可存檔,請還原後重新修改");
    EXPECT_EQ(purchases(), "1200 0 0 Y | 0 0 500 | 0 0 300");
}

TEST_F(Payment, ThePaymentsOfAPeriodComeByDateAndBySupplierWhereTheKindGroupsThem)
{
    // The payments get P00001 to P00004 in this sequence, so number, date and supplier order all
    // differ. On the 3rd, ByDay puts P00001 of S2 before P00002 of S1; BySupplier lists both
    // payments of S1 first, each supplier by date.
    for (const auto& [supno, day] : {std::pair{"S2", 3}, {"S1", 3}, {"S1", 2}, {"S2", 9}}) {
        Record payment = paymentOf(10, 0, supno);
        payment.header.set(cashout.datadate, Date(2024, 5, day));
        saveSettlement(paymentSettlement, installation, payment);
    }
    const auto listed = [&](PaymentReportKind kind, const Date& last) {
        const PaymentReportCriteria criteria{
            .period = {Date(2024, 5, 1), last}, .suppliers = {"S1", "S2"}, .kind = kind};
        return fieldsOf(paymentsOfPeriod(store, criteria).rows, {cashout.cashino, st::sup.supname});
    };
    EXPECT_EQ(listed(PaymentReportKind::ByDay, Date(2024, 5, 5)),
              "P00003 大發零件行 | P00001 永豐汽材 | P00002 大發零件行");
    EXPECT_EQ(listed(PaymentReportKind::BySupplier, Date(2024, 5, 31)),
              "P00003 大發零件行 | P00002 大發零件行 | P00001 永豐汽材 | P00004 永豐汽材");
    // The last day lies before the first, and such a period gives an empty list.
    EXPECT_EQ(listed(PaymentReportKind::Cheques, Date(2024, 4, 30)), "");
}

} // namespace
} // namespace workshop
