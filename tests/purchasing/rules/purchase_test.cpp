/*
 * Tests the rules for storing purchases, returns and requests: what they do to stock, average
 * cost, tax, numbering and currency, and when they refuse. draft() builds an unsaved document, the
 * save functions store it and return its number, and read() fetches it again for an edit or a
 * deletion. Results are read from the tables, with parts() for the totals of each part and stock()
 * for each warehouse. The last but one test books from two processes at once.
 */
#include "purchasing/rules/purchase.h"

#include "documents/rules/goods_batch.h"
#include "purchasing/rules/purchase_entry.h"
#include "schema/trade/codes.h"

#include "common/options/general.h"
#include "common/options/purchasing.h"
#include "schema/trade/parts.h"
#include "schema/trade/settlements.h"
#include "support/installation_test.h"
#include "support/second_process.h"

namespace workshop {
namespace {

using st::dgoods;
using st::goods;
using st::ibitem;
using st::inp;
using st::inpback;
using st::ipitem;

struct Line {
    QString goodno;
    Decimal quantity, price;
    // 0 means not numbered yet; such lines go after the numbered ones when saved.
    Decimal line_no = 0;
};

struct Purchasing : InstallationTest {
    Purchasing()
    {
        settings.set(option::purchaseLetter, "I");
        settings.set(option::purchaseReturnLetter, "R");
        settings.set(option::priceDecimals, 2);
        settings.set(option::defaultTaxType, TaxType::Exempt);
        add(goods, {{goods.goodno, "OIL"}, {goods.quantity, 10}, {goods.cost, 100}});
        add(goods, {{goods.goodno, "PAD"}});
    }

    // The header is started first, so that supplier, warehouse and date override its defaults. The
    // static_casts are unchecked: they hold only for kinds whose header is a TradeHeader and whose
    // lines are SupplierLines. The tests pass purchases and purchaseReturns, and build requests by
    // hand.
    Record draft(const PurchaseKind& kind, const QString& stno, const std::vector<Line>& lines,
                 const Date& date = {2024, 5, 1})
    {
        Record document = newDocument(kind.document);
        startPurchase(installation, kind, document.header);
        const TradeHeader& header = static_cast<const TradeHeader&>(kind.entry.header.sums);
        document.header.set(header.partner(), "S1").set(header.stno, stno).set(header.tradedate, date);
        const SupplierLine& item = static_cast<const SupplierLine&>(kind.entry.line.priced);
        for (const Line& line : lines)
            document.lines()
                .append()
                .set(item.goodno, line.goodno)
                .set(item.tradeqty, line.quantity)
                .set(item.saleprice, line.price)
                .set(item.line_no, line.line_no);
        return document;
    }
    Record read(const PurchaseKind& kind, const QString& number) const
    {
        // Reads the document anew, which a second edit needs because a record from before the last
        // save is refused. value() throws if the number is not stored.
        return readDocument(store, kind.document, number).value();
    }
    QString parts() const
    {
        return fieldsOf(store.rows(from(goods).orderBy({goods.goodno})),
                        {goods.goodno, goods.quantity, goods.cost, goods.lastin, goods.inprice});
    }
    QString stock() const
    {
        return fieldsOf(store.rows(from(dgoods).orderBy({dgoods.stno, dgoods.goodno})),
                        {dgoods.stno, dgoods.goodno, dgoods.quantity});
    }
};

TEST_F(Purchasing, APurchaseBringsStockAndCostAndAReturnTakesStockBack)
{
    const QString number =
        savePurchase(installation, draft(purchases, "A", {{"OIL", 10, 120}, {"PAD", 4, 50}}));
    EXPECT_EQ(number, "I00001");
    // OIL averages to (10 × 100 + 10 × 120) / 20 = 110; PAD had no stock and takes 50.
    EXPECT_EQ(parts(), "OIL 20 110 2024/05/01 120 | PAD 4 50 2024/05/01 50");
    EXPECT_EQ(stock(), "A OIL 10 | A PAD 4");
    EXPECT_EQ(fieldsOf(store.rows(from(inp)), {inp.amount, inp.tamount, inp.unpay}), "1400 1400 1400");

    // An edit moves stock by the difference and to the new warehouse, and leaves the cost alone.
    Record purchase = read(purchases, number);
    purchase.header.set(inp.stno, "B");
    purchase.lines()[0].set(ipitem.tradeqty, 13);
    savePurchase(installation, purchase);
    // Going from 10 to 13 adds 3 to the part's 20. Warehouse A gives back its 10 and 4, and B
    // receives the new 13 and 4. The total is 13 × 120 + 200 = 1760.
    EXPECT_EQ(parts(), "OIL 23 110 2024/05/01 120 | PAD 4 50 2024/05/01 50");
    EXPECT_EQ(stock(), "A OIL 0 | A PAD 0 | B OIL 13 | B PAD 4");
    EXPECT_EQ(fieldsOf(store.rows(from(inp)), {inp.tamount, inp.unpay}), "1760 1760");
    // The record still reflects the state before the save just made, so saving it again counts as
    // a conflict even though it is the same workstation.
    EXPECT_THAT(refusalOf([&] { savePurchase(installation, purchase); }).toStdString(),
                testing::HasSubstr("已被其他工作站修改"));

    const QString back = savePurchaseReturn(installation, draft(purchaseReturns, "B", {{"OIL", 3, 120}}));
    EXPECT_EQ(back, "R00001");
    EXPECT_EQ(parts(), "OIL 20 110 2024/05/01 120 | PAD 4 50 2024/05/01 50");
    EXPECT_EQ(stock(), "A OIL 0 | A PAD 0 | B OIL 10 | B PAD 4");
    EXPECT_EQ(fieldsOf(store.rows(from(inpback)), {inpback.tamount, inpback.unpay, inpback.paymark}),
              "360 360 1");

    // The return goes first and brings OIL back to 23; deleting the purchase then takes away its
    // 13. The cost stays at 110, since deletions do not undo the average.
    EXPECT_TRUE(deletePurchaseReturn(installation, read(purchaseReturns, back).header));
    EXPECT_TRUE(deletePurchase(installation, read(purchases, number).header));
    EXPECT_EQ(parts(), "OIL 10 110 2024/05/01 120 | PAD 0 50 2024/05/01 50");
    EXPECT_EQ(stock(), "A OIL 0 | A PAD 0 | B OIL 0 | B PAD 0");
    // Deleting a purchase that is already gone reports false and does not throw.
    EXPECT_FALSE(deletePurchase(installation, purchase.header));
}

TEST_F(Purchasing, TheMovingAverageTakesOnlyWhatMakesSense)
{
    struct Case {
        Decimal stock, cost, quantity, price, rate, expected;
    };
    // The new cost is (stock × cost + quantity × price × rate) / (stock + quantity), taken only if
    // it makes sense. For -5 it is (-500 + 1200) / 5 = 140. For -10 the divisor would be 0, so the
    // old cost stays. For -20 the value is -2000 + 500 = -1500, and the old cost stays as well. In
    // the last case 10 × 4 × 30 / 10 gives 120.
    for (const Case& c : std::initializer_list<Case>{
             {10, 100, 10, 120, 1, 110},  // the plain average
             {-5, 100, 10, 120, 1, 140},  // over negative stock
             {-10, 100, 10, 120, 1, 100}, // nothing left in stock
             {10, 100, 10, 0, 1, 50},     // given free
             {0, 0, 10, 0, 1, 0},         // a cost of 0 is not taken
             {-20, 100, 10, 50, 1, 100},  // a value below 0
             {0, 0, 10, 4, 30, 120},      // in the home currency
         }) {
        // Each purchase changes the part, so stock and cost are set again before each case.
        change({{goods.quantity, c.stock}, {goods.cost, c.cost}}, goods.goodno == "OIL");
        Record purchase = draft(purchases, "A", {{"OIL", c.quantity, c.price}});
        purchase.header.set(inp.curtype, "USD").set(inp.exrate, c.rate);
        savePurchase(installation, purchase);
        EXPECT_EQ(stored(goods.cost, goods.goodno == "OIL"), std::vector<Decimal>{c.expected})
            << c.stock.toString().toStdString() << " at " << c.cost.toString().toStdString();
    }
    // The price of the purchase stays in its own currency.
    EXPECT_EQ(stored(goods.inprice, goods.goodno == "OIL"), std::vector<Decimal>{120});
}

TEST_F(Purchasing, ASecondLineOfAPartAveragesFromTheFirstAndAnEarlierDateStampsNothing)
{
    savePurchase(installation, draft(purchases, "A", {{"OIL", 10, 120}, {"OIL", 20, 200}}));
    // The first line gives 110 over 20 units, and the second starts from there: (20 × 110 + 20 ×
    // 200) / 40 = 155. The last price is that of the first line, as the second has the same date.
    EXPECT_EQ(parts(), "OIL 40 155 2024/05/01 120 | PAD 0 0  0");
    // An April purchase comes after one of May has been stamped, so neither its date nor its price
    // of 900 is taken as the latest.
    savePurchase(installation, draft(purchases, "A", {{"OIL", 1, 900}}, {2024, 4, 1}));
    EXPECT_EQ(stored(goods.lastin, goods.goodno == "OIL"), std::vector<Date>{Date(2024, 5, 1)});
    EXPECT_EQ(stored(goods.inprice, goods.goodno == "OIL"), std::vector<Decimal>{120});
}

TEST_F(Purchasing, LinesAreDroppedNumberedAndTaxedBeforeTheyAreStored)
{
    // Saving drops the line without a part and the one without a quantity, sorts the rest by
    // number with 0 last, and renumbers them: 1, 2.5, 3 and 0 become 1 to 4.
    Record purchase = draft(purchases, "A",
                            {{"OIL", 1, 300, 1},
                             {"PAD", 1, 300, 3},
                             {"OIL", 1, 300, Decimal::parse(u"2.5").value()},
                             {"", 1, 100, 4},
                             {"PAD", 0, 100, 5},
                             {"PAD", 1, 150, 0}});
    purchase.header.set(inp.taxmark, 2);
    const QString number = savePurchase(installation, purchase);
    const Record stored = read(purchases, number);
    // The prices include 5% tax, so 1050 holds 50 of it. The rounded shares 14, 14, 14 and 7 come
    // to only 49, and the first line takes the missing 1 so that the lines add up to the document.
    EXPECT_EQ(fieldsOf(stored.lines(), {ipitem.line_no, ipitem.goodno, ipitem.taxamt, ipitem.supno}),
              "1 OIL 15 S1 | 2 OIL 14 S1 | 3 PAD 14 S1 | 4 PAD 7 S1");
    // Tax contained in the prices is kept in tax2, while tax stays 0 and the total is not raised.
    EXPECT_EQ(fieldsOf(stored.header, {inp.amount, inp.tax, inp.tamount, inp.tax2}), "1050 0 1050 50");
}

TEST_F(Purchasing, ANewDocumentOfAStoredNumberAndAHeldDocumentAreRefused)
{
    settings.set(option::purchaseNumbering, NumberingMode::Typed);
    Record purchase = draft(purchases, "A", {{"OIL", 1, 100}});
    purchase.header.set(inp.tradeno, "P1");
    savePurchase(installation, purchase);
    // The draft is still a new document, so its number clashes with the one just stored. The
    // quantity of 11 below shows that the refused save moved no stock.
    EXPECT_EQ(refusalOf([&] { savePurchase(installation, purchase); }), "W此編號已存在檔內");
    EXPECT_EQ(stored(goods.quantity, goods.goodno == "OIL"), std::vector<Decimal>{11});

    const QString back = savePurchaseReturn(installation, draft(purchaseReturns, "A", {{"OIL", 1, 100}}));
    // Purchases are held by rows in cashotra and returns by rows in cashotrb, so each needs its
    // own.
    add(st::cashotra, {{st::cashotra.cashino, "Y1"}, {st::cashotra.tradeno, "P1"}});
    add(st::cashotrb, {{st::cashotrb.cashino, "Y1"}, {st::cashotrb.tradeno, back}});
    EXPECT_TRUE(isOffset(store, back));
    EXPECT_THAT(refusalOf([&] { deletePurchase(installation, read(purchases, "P1").header); }).toStdString(),
                testing::HasSubstr("付款沖帳"));
    EXPECT_THAT(refusalOf([&] {
                    deletePurchaseReturn(installation, read(purchaseReturns, back).header);
                }).toStdString(),
                testing::HasSubstr("付款沖帳"));
    // The return had taken 11 down to 10, and neither refused deletion changes that.
    EXPECT_EQ(stored(goods.quantity, goods.goodno == "OIL"), std::vector<Decimal>{10});
}

TEST_F(Purchasing, ANewLineIsPricedAtTheCostInTheDocumentsCurrencyOrAtTheSuppliersLastPrice)
{
    change({{goods.listprice, 300}}, goods.goodno == "OIL");
    // Gives two prices for the same part: the one offered when a line is typed, and the one put on
    // a line that GoodsBatch adds by scanning. They differ when there is no last purchase.
    const auto prices = [this](PurchasePrice rule, const Decimal& exrate) {
        settings.set(option::purchasePriceSource, rule);
        Record purchase = draft(purchases, "A", {});
        purchase.header.set(inp.exrate, exrate);
        GoodsEntry entry(installation, purchases.entry, purchase);
        const Row oil = store.find(goods.goodno, "OIL").value();
        GoodsBatch(installation, purchases.entry, purchase).scan("OIL");
        return entry.defaultPrice(oil).toString() + " " + purchase.lines()[0][ipitem.saleprice].toString();
    };
    // A rate of 0 counts as 1; at a rate of 4 the cost becomes 100 / 4 = 25.
    EXPECT_EQ(prices(PurchasePrice::Cost, 0), "100 100");
    EXPECT_EQ(prices(PurchasePrice::Cost, 4), "25 25");
    // S1 has never supplied OIL, so typing offers 0 while scanning falls back to the list price of
    // 300.
    EXPECT_EQ(prices(PurchasePrice::LastPurchase, 1), "0 300");
    EXPECT_EQ(prices(static_cast<PurchasePrice>(2), 1), "0 300");
    // Once a purchase from S1 is stored, both ways find its 120, which can't be mistaken for the
    // average cost or the list price.
    savePurchase(installation, draft(purchases, "A", {{"OIL", 1, 120}}));
    EXPECT_EQ(prices(PurchasePrice::LastPurchase, 1), "120 120");
}

TEST_F(Purchasing, AnotherCurrencyBringsItsRateUnlessARateWasTyped)
{
    add(st::currency,
        {{st::currency.curtype, "USD"}, {st::currency.exrate, Decimal::parse(u"31.5").value()}});
    add(st::currency,
        {{st::currency.curtype, "JPY"}, {st::currency.exrate, Decimal::parse(u"0.21").value()}});
    Row header = draft(purchases, "A", {}).header;
    const auto choose = [&](const QString& curtype) {
        // The previous currency must be read before the header is overwritten, because
        // currencyChosen() needs it besides the new one.
        const QString previous = header[inp.curtype];
        header.set(inp.curtype, curtype);
        currencyChosen(store, settings, inp, header, previous);
        return header[inp.exrate].toString();
    };
    EXPECT_EQ(choose("USD"), "31.5");
    EXPECT_EQ(choose("JPY"), "0.21");
    // 30 is not the rate of JPY, the currency left behind, so it counts as typed and survives the
    // change to USD.
    header.set(inp.exrate, 30);
    EXPECT_EQ(choose("USD"), "30");
}

TEST_F(Purchasing, AReturnCopiesAPurchaseInItsCurrencyWithTheBlankLinesAfter)
{
    settings.set(option::blankLinesAfterCopy, 2);
    // The purchase below gets PAD for nothing with no stock on hand. That would average to 0,
    // which is not taken, so the cost of 50 remains for the return to use.
    change({{goods.cost, 50}}, goods.goodno == "PAD");
    Record purchase = draft(purchases, "A", {{"OIL", 3, 4}, {"PAD", 1, 0}});
    purchase.header.set(inp.curtype, "USD").set(inp.exrate, 30);
    const QString number = savePurchase(installation, purchase);

    Record back = draft(purchaseReturns, "A", {});
    replaceLines(installation, back, linesOfPurchase(installation, back, number));
    // The header takes over the purchase's number, currency and rate. Its amount is 3 × 4 + 1.67 =
    // 13.67, rounded to 14.
    EXPECT_EQ(fieldsOf(back.header, {inpback.otradeno, inpback.curtype, inpback.exrate, inpback.amount}),
              number + " USD 30 14");
    // The part without a price is offered its cost in dollars.
    EXPECT_EQ(fieldsOf(back.lines(), {ibitem.line_no, ibitem.goodno, ibitem.tradeqty, ibitem.saleprice}),
              "1 OIL 3 4 | 2 PAD 1 1.67 | 3  0 0 | 4  0 0");
}

TEST_F(Purchasing, PricesWithTaxBecomeNetAndTheTaxIsAdded)
{
    Record purchase = draft(purchases, "A", {{"OIL", 1, 105}});
    pricesToNet(installation, purchases, purchase);
    // 105 with 5% inside is 100 net and 5 tax. The mark becomes 1, tax added on top, so the total
    // is still 105.
    EXPECT_EQ(fieldsOf(purchase.header, {inp.amount, inp.tax, inp.tamount, inp.taxmark}), "100 5 105 1");
    EXPECT_EQ(purchase.lines()[0][ipitem.saleprice], 100);
}

TEST_F(Purchasing, EachKindIsNumberedByItsOwnOptions)
{
    settings.set(option::purchaseNumbering, NumberingMode::ByMonth);
    settings.set(option::purchaseReturnNumbering, NumberingMode::ByDay);
    settings.set(option::purchaseRequestNumbering, NumberingMode::ByMonth);
    EXPECT_EQ(savePurchase(installation, draft(purchases, "A", {{"OIL", 1, 100}})), "B13050001");
    EXPECT_EQ(savePurchaseReturn(installation, draft(purchaseReturns, "A", {{"OIL", 1, 100}})), "0113050101");

    Record undated = draft(purchases, "A", {{"OIL", 1, 100}}, Date());
    EXPECT_EQ(refusalOf([&] { savePurchase(installation, undated); }), "W進貨日期未輸入");

    // Requests have no numbers by date: they are typed then.
    Record request = newDocument(purchaseRequests.document);
    startPurchase(installation, purchaseRequests, request.header);
    EXPECT_EQ(refusalOf([&] { saveRequest(installation, request); }), "S 請購單號無法為空白,故不可存檔");
    request.header.set(st::prepo.prepono, "REQ1");
    EXPECT_EQ(saveRequest(installation, request), "REQ1");
}

TEST_F(Purchasing, TwoWorkstationsBookingThePartAtOnceEndWithOneStockRowAndBothQuantities)
{
    // The other workstation works with its own installation, so the options set by the fixture
    // have to be stored for it to find them.
    settings.save();
    // Takes the installation as a parameter so that both processes run the same steps, each
    // through its own.
    const auto book = [this](Installation& at, int quantity) {
        Record purchase = newDocument(purchases.document);
        startPurchase(at, purchases, purchase.header);
        purchase.header.set(inp.stno, "NEW");
        purchase.lines()
            .append()
            .set(ipitem.goodno, "PAD")
            .set(ipitem.tradeqty, quantity)
            .set(ipitem.saleprice, 10);
        return savePurchase(at, purchase);
    };
    // The other process opens its workstation, reports that it is ready and waits. Only then does
    // this one give the signal and start its own loop, so that the two series of bookings overlap
    // and not run one after the other.
    SecondProcess other([&](SecondProcess& line) {
        Workstation second = anotherWorkstation();
        line.tell();
        line.await();
        for (int time = 0; time < 20; ++time)
            book(second.installation, 1);
    });
    ASSERT_TRUE(other.await());
    other.tell();
    for (int time = 0; time < 20; ++time)
        book(installation, 2);
    // The figures below are final only when the other process has finished all its bookings.
    ASSERT_TRUE(other.succeeds());

    EXPECT_EQ(store.count(from(inp)), 40);
    // 20 × 1 + 20 × 2 = 60. Warehouse NEW had no row for PAD, so both processes may try to create
    // it, yet one row must result and no quantity may be lost.
    EXPECT_EQ(stock(), "NEW PAD 60");
    EXPECT_EQ(stored(goods.quantity, goods.goodno == "PAD"), std::vector<Decimal>{60});
}

TEST_F(Purchasing, ARequestMovesNothing)
{
    Record request = newDocument(purchaseRequests.document);
    startPurchase(installation, purchaseRequests, request.header);
    request.header.set(st::prepo.supno, "S1").set(st::prepo.taxmark, 1);
    request.lines()
        .append()
        .set(st::poitem.goodno, "OIL")
        .set(st::poitem.tradeqty, 2)
        .set(st::poitem.saleprice, 50);
    // This line has no quantity and is dropped when the request is saved.
    request.lines().append().set(st::poitem.goodno, "PAD");
    const QString number = saveRequest(installation, request);
    // The supplier is set on the header only; saving copies it to the lines.
    EXPECT_EQ(fieldsOf(read(purchaseRequests, number).lines(), {st::poitem.goodno, st::poitem.supno}),
              "OIL S1");
    // 2 × 50 = 100, and tax mark 1 adds 5% on top.
    EXPECT_EQ(fieldsOf(store.rows(from(st::prepo)), {st::prepo.amount, st::prepo.tax, st::prepo.tamount}),
              "100 5 105");
    EXPECT_EQ(stored(goods.quantity, goods.goodno == "OIL"), std::vector<Decimal>{10});
    EXPECT_EQ(store.count(from(dgoods)), 0);
}

} // namespace
} // namespace workshop
