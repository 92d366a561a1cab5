/*
 * Checks how repair orders are saved, edited, deleted, checked out and paid, together with the
 * stock and customer credit they move. A case builds a draft, passes it to saveOrder and reads the
 * stored rows back as text, with spaces between fields and bars between rows. Payment takes two
 * steps: startPayment prepares a receipt and payOrder writes it. Some cases add a second
 * workstation on the same data, whose saves fall between the first one's reading and writing.
 */
#include "repair/rules/order.h"

#include "repair/rules/checkout.h"
#include "repair/rules/payment.h"
#include "support/repair_rules_test.h"

namespace workshop {
namespace {

using rv::cashinrv;
using rv::ctmr;
using rv::orvitem;
using rv::orvitems;
using rv::outrv;
using st::dgoods;
using st::goods;

struct OrderRules : RepairRulesTest {
    // A blank field leaves no gap in this text, so stock without a warehouse reads "GONE -1". A
    // row whose quantity is back at zero is still listed.
    QString warehouses() const
    {
        return fieldsOf(store.rows(from(dgoods)), {dgoods.stno, dgoods.goodno, dgoods.quantity});
    }
    std::string refusalOfSaving(const Record& record)
    {
        return refusalOf([&] { saveOrder(installation, record); }).toStdString();
    }
    // Runs both payment steps at once; cases where something happens between the steps call them
    // separately.
    static QString pay(Installation& at, const QString& number, const Decimal& cash,
                       const Decimal& discount = 0)
    {
        return payOrder(at, number,
                        startPayment(at, number).set(cashinrv.cashpay, cash).set(cashinrv.dispay, discount));
    }
};

using testing::HasSubstr;
using testing::StartsWith;

TEST_F(OrderRules, SavingCompletesTheOrderAndAppliesIt)
{
    // Two of these five lines are not stored: the one with a blank part number and the fourth,
    // whose line number is set to 0 below. OIL2 has quantity 0 and is kept.
    Record record =
        draft({{"OIL", 2, 100, 100}, {"", 1, 5}, {"GONE", 1, 50, 0, 0, ""}, {"OIL", 9, 9}, {"OIL2", 0, 0}});
    record.header.set(outrv.taxmark, 1).set(outrv.chk5k, 1).set(outrv.imaxno, 4).set(outrv.moneypay, 77);
    record.lines()[0].set(orvitem.cost, 60.25_d).set(orvitem.pkno, 3);
    // Repeats the key 3 of the first line. That line keeps it, this one gets 5, the next after
    // imaxno 4, and the OIL2 line gets 6, the new imaxno.
    record.lines()[2].set(orvitem.pkno, 3);
    record.lines()[3].set(orvitem.line_no, 0);
    record.items[orderSteps].append().set(orvitems.line_no, 1);
    record.items[orderSteps].append().set(orvitems.line_no, 2).set(orvitems.sopiname, "更換");

    const Record saved = order(saveOrder(installation, record));
    // Parts are 2 x 100 + 50 = 250 and work is 100. Five percent of 350 is 17.5, rounded to 18,
    // which gives 368. The cost, 2 x 60.25 = 120.5, rounds to 121.
    EXPECT_EQ(fieldsOf(saved.header, {outrv.tradeno, outrv.psamount, outrv.pwamount, outrv.amount, outrv.tax,
                                      outrv.tamount, outrv.amtcost, outrv.imaxno, outrv.smaxno}),
              "A00001 250 100 350 18 368 121 6 1");
    EXPECT_EQ(balanceOf("A00001"), "0 0 368");
    EXPECT_EQ(fieldsOf(saved.lines(), {orvitem.line_no, orvitem.pkno, orvitem.taxamt}),
              "1 3 15 | 3 5 3 | 5 6 0");
    EXPECT_EQ(fieldsOf(saved.lines()[1],
                       {orvitem.tradedate, orvitem.ctmno, orvitem.carno, orvitem.curtype, orvitem.exrate}),
              "2024/05/01 C1 AB-1234 NTD 1");
    EXPECT_EQ(fieldsOf(saved.items[orderSteps],
                       {orvitems.pkno, orvitems.tradedate, orvitems.ctmno, orvitems.carno}),
              "1 2024/05/01 C1 AB-1234");
    EXPECT_EQ(stockOf("OIL"), -2);
    EXPECT_EQ(stockOf("OIL2"), 0);
    EXPECT_EQ(warehouses(), "W1 OIL -2 | GONE -1 | W1 OIL2 0");
    EXPECT_EQ(creditOf("C1"), 368);
}

TEST_F(OrderRules, VisitDatesOnlyMoveForward)
{
    // The maintenance visit of 5 May is earlier than the stored 10 May, so it fills only the empty
    // rvlastin. The plain visit of 20 May moves lastin and the part's lastout but not rvlastin.
    const struct {
        int day, maintenance;
        const char* vehicle;
        int lastOut;
    } visits[] = {
        {10, 0, "2024/05/10", 10}, {5, 1, "2024/05/10 2024/05/05", 10}, {20, 0, "2024/05/20 2024/05/05", 20}};
    for (const auto& visit : visits) {
        Record record = draft({{"OIL", 1, 1}});
        record.header.set(outrv.tradedate, {2024, 5, visit.day}).set(outrv.chk5k, visit.maintenance);
        // Deleting the order does not take the dates back, so each round starts from those left by
        // the round before.
        deleteOrder(installation, order(saveOrder(installation, record)).header);
        EXPECT_EQ(fieldsOf(store.rows(from(ctmr)), {ctmr.lastin, ctmr.rvlastin}), visit.vehicle);
        EXPECT_EQ(store.lookUp(goods.lastout, goods.goodno, "OIL"), Date(2024, 5, visit.lastOut));
    }
}

TEST_F(OrderRules, AnEditAndADeleteReverseWhatIsStored)
{
    // With two decimals the edited order comes to 3 x 500.25 = 1500.75, while the credit holds
    // 1501. Reversing must still end at exactly 0, with no remainder from rounding.
    settings.set(option::amountDecimals, 2);
    Record record = order(saveOrder(installation, draft({{"OIL", 2, 500.25_d}, {"OIL2", 1, 0}})));
    // This header still names C1. The delete below has to reverse the stored order, by then C2's
    // and taken from W2; going by this row would leave C2 with 1501.
    const Row shownBeforeTheEdit = record.header;
    record.header.set(outrv.ctmno, "C2");
    record.lines()[0].set(orvitem.stno, "W2").set(orvitem.tradeqty, 3);
    record.lines().remove(1);
    record.items[orderSteps].append().set(orvitems.line_no, 1).set(orvitems.sopino, "機油");
    saveOrder(installation, record);
    EXPECT_EQ(warehouses(), "W1 OIL 0 | W1 OIL2 0 | W2 OIL -3");
    EXPECT_EQ(stored(st::ctm.usecredit), (std::vector<Decimal>{0, 1501}));

    EXPECT_TRUE(deleteOrder(installation, shownBeforeTheEdit));
    EXPECT_FALSE(deleteOrder(installation, shownBeforeTheEdit));
    EXPECT_EQ(warehouses(), "W1 OIL 0 | W1 OIL2 0 | W2 OIL 0");
    EXPECT_EQ(stockOf("OIL"), 0);
    EXPECT_EQ(stored(st::ctm.usecredit), (std::vector<Decimal>{0, 0}));
    EXPECT_EQ(store.count(from(orvitem)) + store.count(from(orvitems)), 0);
}

TEST_F(OrderRules, NumbersFollowTheModeAndTheDateAtTheSave)
{
    Record record = draft({});
    // Numbers follow the order's date: 0113031501 is year 113 of the Republic calendar (2024 -
    // 1911), month 03, day 15 and count 01.
    record.header.set(outrv.tradedate, {2024, 3, 15});
    settings.set(option::orderNumbering, NumberingMode::ByDay);
    EXPECT_EQ(saveOrder(installation, record), "0113031501");
    settings.set(option::orderNumbering, NumberingMode::ByMonth);
    EXPECT_EQ(saveOrder(installation, record), "A13030001");

    // A stored order already has its number, so its date may be cleared. A new one without a date
    // is refused here, yet accepted below once its number is typed.
    Record edited = order("A13030001");
    edited.header.set(outrv.tradedate, {});
    EXPECT_EQ(saveOrder(installation, edited), "A13030001");
    record.header.set(outrv.tradedate, {});
    EXPECT_EQ(refusalOfSaving(record), "W日期未輸入");

    settings.set(option::orderNumbering, NumberingMode::Typed);
    EXPECT_EQ(refusalOfSaving(record), "S 銷貨單號無法為空白,故不可存檔");
    record.header.set(outrv.tradeno, "A1303");
    EXPECT_EQ(saveOrder(installation, record), "A1303");
    EXPECT_EQ(refusalOfSaving(record), "W此編號已存在檔內");
}

TEST_F(OrderRules, AnAmountThatDoesNotFitLeavesNothingBehind)
{
    EXPECT_EQ(refusalOfSaving(draft({{"OIL", 99'999'999, 99'999'999}})),
              "W數字 9,999,999,800,000,001 太大,超過欄位的位數,故不可存檔");
    EXPECT_EQ(refusalOfSaving(draft({{"OIL", 1, 5}, {"PAD", 1'000'000'000, 0}})),
              "W第 2 項的數字 1,000,000,000 太大,超過欄位的位數,故不可存檔");

    // Only the credit in use overflows, after the order itself has been written.
    change({{st::ctm.usecredit, 9'999'999'999}});
    EXPECT_THAT(refusalOfSaving(draft({{"OIL", 1, 5}})), StartsWith("S存檔不成功,請重存!\n"));
    EXPECT_EQ(store.count(from(outrv)) + store.count(from(orvitem)) + store.count(from(dgoods)), 0);

    change({{st::ctm.usecredit, 0}});
    // Three saves were refused, yet the next number is A00002: one attempt used up A00001, and
    // undoing the save did not give it back.
    EXPECT_EQ(storeOrder(5), "A00002");
}

TEST_F(OrderRules, TwoWorkstationsThatPreviewOneNumberSaveUnderTwo)
{
    auto other = anotherWorkstation();
    Record mine = draft({{"OIL", 1, 100}}), theirs = draft({{"OIL", 2, 100}});
    // A preview reserves nothing. Whoever saves first gets A00001, and the other draft moves on to
    // A00002 although it shows the same number.
    previewNumber(installation, repairOrders.document, mine.header);
    previewNumber(other.installation, repairOrders.document, theirs.header);
    EXPECT_EQ(mine.header[outrv.tradeno], "A00001");
    EXPECT_EQ(saveOrder(other.installation, theirs), "A00001");
    EXPECT_EQ(saveOrder(installation, mine), "A00002");
    EXPECT_EQ(warehouses(), "W1 OIL -3");
    EXPECT_EQ(creditOf("C1"), 300);
}

TEST_F(OrderRules, OfTwoEditorsTheSecondWritesNothing)
{
    auto other = anotherWorkstation();
    // Moving a line to W2, or removing the second line with its zero price, leaves the order's
    // amounts as they were, so a conflict check on the totals alone would miss it.
    const std::function<void(Record&)> theirChanges[] = {
        [](Record& theirs) { theirs.header.set(outrv.rvdest, "異音"); },
        [](Record& theirs) { theirs.lines()[0].set(orvitem.stno, "W2"); },
        [](Record& theirs) { theirs.lines().remove(1); },
        [](Record& theirs) {
            theirs.items[orderSteps].append().set(orvitems.line_no, 1).set(orvitems.sopino, "1");
        },
    };
    for (const auto& theirChange : theirChanges) {
        const QString number = saveOrder(installation, draft({{"OIL", 1, 100}, {"OIL2", 0, 0}}));
        Record mine = order(number), theirs = order(number);
        theirChange(theirs);
        saveOrder(other.installation, theirs);
        // Had this quantity been written, the delete below would not bring stock and credit back
        // to 0.
        mine.lines()[0].set(orvitem.tradeqty, 5);
        EXPECT_THAT(refusalOfSaving(mine), HasSubstr("已被其他工作站修改"));

        deleteOrder(other.installation, theirs.header);
        EXPECT_THAT(refusalOfSaving(mine), HasSubstr("已被其他工作站刪除"));
        EXPECT_EQ(stockOf("OIL"), 0);
        EXPECT_EQ(creditOf("C1"), 0);
    }
}

TEST_F(OrderRules, APaymentAndACheckoutDuringAnEditAreNoConflict)
{
    auto other = anotherWorkstation();
    Record mine = order(storeOrder(800));
    pay(other.installation, "A00001", 750, 50);
    checkOut(other.installation.store, "A00001", {{2024, 5, 2}, "17:00", {2024, 5, 3}});

    // These outdated payment and checkout values are ignored in favour of the stored ones. The new
    // total of 1000 is set against the 800 already received, leaving 200 and the flag N.
    mine.header.set(outrv.unpay, 1).set(outrv.fouttime, "stale");
    mine.lines()[0].set(orvitem.saleprice, 1000);
    saveOrder(installation, mine);
    EXPECT_EQ(balanceOf("A00001"), "750 50 200 N");
    EXPECT_EQ(creditOf("C1"), 200);
    EXPECT_EQ(fieldsOf(order("A00001").header, {outrv.foutdate, outrv.fouttime, outrv.fdbdate}),
              "2024/05/02 17:00 2024/05/03");

    mine = order("A00001");
    mine.lines()[0].set(orvitem.saleprice, 800);
    saveOrder(installation, mine);
    EXPECT_EQ(balanceOf("A00001"), "750 50 0 Y");
    EXPECT_THAT(refusalOf([&] { deleteOrder(installation, mine.header); }).toStdString(),
                HasSubstr("已有收款"));
}

TEST_F(OrderRules, APaymentSettlesTheOrderAndLowersTheCredit)
{
    // The flag becomes Y only at a balance of exactly 0: paying 1200 on 1000 leaves -200 and N. A
    // discount settles the order just as cash does.
    const struct {
        Decimal cash, discount;
        const char* balance;
        Decimal credit;
    } cases[] = {{1000, 0, "1000 0 0 Y", 0},
                 {400, 0, "400 0 600 N", 600},
                 {1200, 0, "1200 0 -200 N", -200},
                 {0, 1000, "0 1000 0 Y", 0},
                 {0, 0, "0 0 1000 N", 1000}};
    for (const auto& c : cases) {
        // Orders of earlier rounds count towards the same customer, so the credit is reset to show
        // this round alone.
        change({{st::ctm.usecredit, 0}});
        const QString number = storeOrder(1000);
        const Record receipt =
            readDocument(store, repairReceipts, pay(installation, number, c.cash, c.discount)).value();
        EXPECT_EQ(balanceOf(number), c.balance);
        EXPECT_EQ(creditOf("C1"), c.credit);
        EXPECT_EQ(fieldsOf(receipt.header, {cashinrv.datadate, cashinrv.curtype, cashinrv.exrate}),
                  "2024/05/01 NTD 1");
        EXPECT_EQ(receipt.lines()[0][rv::cashvtra.tpay], c.cash + c.discount);
    }
}

TEST_F(OrderRules, APaymentIsMadeToTheOrderAsItIsStoredAtOk)
{
    auto other = anotherWorkstation();
    const QString number = storeOrder(1000);
    // Prepared while the full 1000 is due. The other workstation then stores its receipt under the
    // number shown here, so this one is written as R00002.
    const Row mine = startPayment(installation, number).set(cashinrv.cardpay, 600);
    EXPECT_EQ(pay(other.installation, number, 400), mine[cashinrv.cashino]);
    Record edited = order(number);
    edited.header.set(outrv.ctmno, "C2");
    saveOrder(other.installation, edited);

    EXPECT_EQ(payOrder(installation, number, mine), "R00002");
    EXPECT_EQ(balanceOf(number), "1000 0 0 Y");
    // C1 stood at 1000 - 400 = 600, and moving the order took its full 1000 away, leaving -400. C2
    // received the 1000, less the 600 paid after the move.
    EXPECT_EQ(stored(st::ctm.usecredit), (std::vector<Decimal>{-400, 400}));
}

TEST_F(OrderRules, CheckoutAndPaymentNeedAnOrderThatIsOpen)
{
    const QString paid = storeOrder(10), open = storeOrder(10);
    pay(installation, paid, 10);
    for (const QString& number : {paid, QString("A0000"), QString()})
        EXPECT_EQ(refusalOf([&] { startPayment(installation, number); }), "S 此筆應收帳款已沖完!!");
    EXPECT_EQ(refusalOf([&] { checkOut(store, "A0000", {}); }), "W此資料不在檔內");
    EXPECT_EQ(refusalOf([&] { payOrder(installation, "A0000", Row(cashinrv)); }), "W此資料不在檔內");
    // Changed last because the payment above needs automatic numbers. This order is still open, so
    // the refusal comes from the numbering mode.
    settings.set(option::receiptNumbering, NumberingMode::Typed);
    EXPECT_EQ(refusalOf([&] { startPayment(installation, open); }), "S 此功能收款單單號需選擇自動流水號");
}

TEST_F(OrderRules, ThePaymentTextNamesTheMeansOfTheFirstReceipt)
{
    const QString number = storeOrder(9000);
    EXPECT_EQ(getpayment(installation, number), "");
    Row receipt = startPayment(installation, number);
    // Cash of 1000.5 prints as 1001, and the text runs cash, card, prepaid whatever the order of
    // setting. The second receipt, a discount of 7, adds nothing to it.
    payOrder(installation, number,
             receipt.set(cashinrv.cashpay, 1000.5_d).set(cashinrv.prepay, 20).set(cashinrv.cardpay, 500));
    pay(installation, number, 0, 7);
    for (const auto& [style, text] : {std::pair{PaymentText::Names, "現金,刷卡,預收"},
                                      {PaymentText::DateAndAmounts, "113.05.01,現金1001,刷卡500,預收20"},
                                      {PaymentText(2), "現金1001,刷卡500,預收20"}}) {
        settings.set(option::paymentText, style);
        EXPECT_EQ(getpayment(installation, number), text);
    }
    EXPECT_EQ(getpayment2(installation, number), "現金1001,刷卡500,匯款20");
}

} // namespace
} // namespace workshop
