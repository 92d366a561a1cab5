/*
 * Tests the stock reports against each other and through their screens. One test runs orders and
 * transfers through save, edit and delete on sample data and then compares the running stock
 * figures with the movement cards, which are summed from document lines. The others book a small
 * known set of parts and movements, call the card or summary directly, and print the matching
 * screens to check units, omissions, valuation and messages.
 */
#include "common/options/documents.h"
#include "parts/rules/movement_reports.h"
#include "parts/rules/stock_lists.h"
#include "parts/rules/transfer.h"
#include "repair/rules/order.h"
#include "sample/generator/sample.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/purchases.h"
#include "schema/trade/sales.h"
#include "schema/trade/suppliers.h"
#include "schema/trade/users.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using namespace testing;
using rv::orvitem;
using st::dgoods;
using st::goods;
using st::tritem;

struct StockReports : ScreenTest {
    void addParts()
    {
        // The two costs differ so that a valuation shows which one it used, and the safety stock
        // of 35 lies 5 above the quantity.
        add(goods, {{goods.goodno, "F1"},
                    {goods.goodname, "機油"},
                    {goods.quantity, 30},
                    {goods.unit, "瓶"},
                    {goods.punit1, "箱"},
                    {goods.pquan1, 12},
                    {goods.gw, 1.5_d},
                    {goods.safeqty, 35},
                    {goods.cost, 110},
                    {goods.scost, 100},
                    {goods.kindno, "油品"}});
        add(goods, {{goods.goodno, "F10"},
                    {goods.goodname, "濾芯"},
                    {goods.quantity, -2},
                    {goods.cost, 50},
                    {goods.stopmark, 1}});
        add(goods, {{goods.goodno, "F2"}, {goods.goodname, "雨刷"}});
        for (const char* stno : {"W1", "W2"})
            add(st::stock, {{st::stock.stno, stno}, {st::stock.stname, "倉庫"}});
    }

    // Books the document in W1 under a fresh number. P1 is both a customer and a supplier, so the
    // same partner number suits sales and purchases.
    void trade(const TradeHeader& header, const TradeLine& line, const Date& date, int quantity,
               const QString& goodno = "F1")
    {
        const QString number = "N" + QString::number(++m_documents);
        add(header, {{header.tradeno, number}, {header.stno, "W1"}});
        add(line, {{line.tradeno, number},
                   {line.tradedate, date},
                   {line.goodno, goodno},
                   {line.tradeqty, quantity},
                   {line.saleprice, 77},
                   {line.partner(), "P1"}});
    }

    /// Every kind of movement on the working day, and two before it.
    void addMovements()
    {
        addParts();
        add(st::ctm, {{st::ctm.ctmno, "P1"}, {st::ctm.ctmname, "王小明"}});
        add(st::sup, {{st::sup.supno, "P1"}, {st::sup.supname, "全順"}});
        const Date today = installation.today;
        // The sale is booked first although the card lists it last, so the card's order cannot
        // come from the order of entry.
        trade(st::outp, st::opitem, today, 1);
        trade(st::inpback, st::ibitem, today, 2);
        trade(st::outback, st::obitem, today, 3);
        trade(st::inp, st::ipitem, today, 40);
        trade(st::inp, st::ipitem, today.addDays(-9), 100);
        trade(st::outp, st::opitem, today.addDays(-1), 10);
        // This falls on 1 June, 31 days after the working day, and so lies outside the May
        // summary.
        trade(st::inp, st::ipitem, today.addDays(31), 999, "F2");
        trade(st::inp, st::ipitem, today, 6, "F10");
        trade(st::outp, st::opitem, today, 6, "F10");
        add(orvitem, {{orvitem.tradedate, today},
                      {orvitem.goodno, "F1"},
                      {orvitem.tradeqty, 4},
                      {orvitem.stno, "W2"},
                      {orvitem.saleprice, 88}});
        add(tritem, {{tritem.tradedate, today},
                     {tritem.goodno, "F1"},
                     {tritem.tradeqty, 5},
                     {tritem.stno, "W1"},
                     {tritem.istno, "W2"}});
    }

    // Returns the messages shown on pressing print and removes them from the prompter, so a later
    // check does not see them again.
    QStringList refusal()
    {
        person.press("印表列印");
        return prompter.takeMessages();
    }

private:
    int m_documents = 0;
};

TEST_F(StockReports, AgreeWithTheDocumentsAfterOrdersTransfersEditsAndDeletes)
{
    makeSample(installation, 60);
    const auto newest = [&](const DocumentKind& kind) {
        return readDocument(store, kind, toText(store.highest(kind.number()))).value();
    };
    Record order = newest(repairOrders.document);
    order.lines()[0].set(orvitem.goodno, "A00001").set(orvitem.tradeqty, 2.5_d).set(orvitem.stno, "03");
    saveOrder(installation, order);
    // Turns the edited order into a new one: header and lines lose their identity and the steps
    // are emptied. It is saved twice before the order with the highest number is deleted.
    order.header = order.header.asNew();
    for (Row& line : order.lines())
        line = line.asNew();
    order.items[orderSteps] = RowSet(rv::orvitems);
    saveOrder(installation, order);
    saveOrder(installation, order);
    ASSERT_TRUE(deleteOrder(installation, newest(repairOrders.document).header));
    Record transfer = newest(stockTransfers);
    transfer.header.set(st::tran.stno, "02");
    transfer.lines().append().set(tritem.goodno, "A00001").set(tritem.tradeqty, 7).set(tritem.istno, "03");
    saveTransfer(installation, transfer);
    ASSERT_TRUE(deleteTransfer(installation, readDocument(store, stockTransfers, "T00001")->header));

    // The lists show the running figures, and the cards are added up from the documents' lines.
    const auto card = [&](const QString& goodno, const Date& first, const QString& stno = {}) {
        // The opening row is part of the sum, so the result is the closing balance whatever the
        // first date is.
        return movementCard(store, goodno, first, installation.today, stno).sum(cardLine.tradeqty);
    };
    const RowSet held = warehouseStockList(store, {}, UnitLevel::BaseUnit);
    // Keeps the loops below from passing on an empty or very short list.
    ASSERT_GT(held.size(), 20);
    std::map<QString, Decimal> totals;
    for (const Row& row : held) {
        totals[row[dgoods.goodno]] += row[dgoods.quantity];
        // A row without a warehouse counts towards the part's total but gets no card of its own,
        // since a blank warehouse asks the card for all warehouses together.
        if (!isBlank(row[dgoods.stno])) {
            EXPECT_EQ(card(row[dgoods.goodno], {}, row[dgoods.stno]), row[dgoods.quantity])
                << fieldsOf(row, {dgoods.goodno, dgoods.stno}).toStdString();
        }
    }
    for (const Row& part : stockList(store, {}, UnitLevel::BaseUnit)) {
        SCOPED_TRACE(part[goods.goodno].toStdString());
        EXPECT_EQ(totals[part[goods.goodno]], part[goods.quantity]);
        // Starting three days back makes the card carry older movements in its opening balance,
        // while the warehouse cards above start from the beginning.
        EXPECT_EQ(card(part[goods.goodno], installation.today.addDays(-3)), part[goods.quantity]);
    }
}

TEST_F(StockReports, TheCardRunsFromTheOpeningBalanceThroughEveryKindInOrder)
{
    addMovements();
    const auto card = [&](const QString& stno) {
        return fieldsOf(
                   movementCard(store, "F1", installation.today, installation.today, stno),
                   {cardLine.goodno, cardLine.tradeqty, cardLine.remark, cardLine.pricea, cardLine.priceb})
            .simplified();
    };
    // The opening balance is 100 - 10 = 90. The transfer shows as 5 in and 5 out and cancels out
    // over all warehouses, but W2 alone sees just the 5 coming in.
    EXPECT_EQ(card(""), "上期庫存 90 0 0 | 進貨 40 全順 0 77 | 銷退 3 王小明 0 0 | 進退 -2 全順 0 0 | 進廠 "
                        "-4 88 0 | 調入 5 0 0 | 調出 -5 0 0 | 銷貨 -1 王小明 0 0");
    EXPECT_EQ(card("W2"), "進廠 -4 88 0 | 調入 5 0 0");

    person.open("pgio");
    EXPECT_THAT(refusal(), ElementsAre("無此資料"));
    person.enter("貨品代號", "F1").click("列印金額");
    // The opening row carries the day before the period. The last column is the running balance:
    // 90 + 40 = 130 after the purchase and 126 after the sale at the end.
    EXPECT_THAT(printed(), AllOf(HasSubstr("113.04.30 上期庫存 90 90\n"), HasSubstr("全順 W1 77 40 130\n"),
                                 HasSubstr("王小明 W1 -1 126\n")));
    // The assignment inside the braces also makes U the current user, so the rights row and the
    // user match. After the grant the price 77 is gone from the print, though 列印金額 was clicked
    // earlier.
    add(st::usermark, {{st::usermark.logno, installation.user.logno = "U"}});
    grant({9, 3}, "1111111111");
    EXPECT_THAT(printed(), HasSubstr("全順 W1 40 130\n"));
}

TEST_F(StockReports, TheSummaryCountsTradeAlone)
{
    addMovements();
    const auto summary = [&](SummaryOmits omits) {
        return fieldsOf(movementSummary(store, {"F1", "F2"}, {2024, 5, 1}, {2024, 5, 31}, omits),
                        summaryLine.columns());
    };
    // For F1, 90 - 1 + 3 + 40 - 2 = 130; the repair order and the transfer are not counted. F10
    // bought and sold 6, so it has movement but closes at 0 and drops out under ClosingZero.
    EXPECT_EQ(summary(SummaryOmits::AllZero), "F1 90 1 3 40 2 130 | F10 0 6 0 6 0 0");
    EXPECT_EQ(summary(SummaryOmits::ClosingZero), "F1 90 1 3 40 2 130");
    person.open("pmonthg");
    EXPECT_THAT(printed(),
                AllOf(HasSubstr("113.05.01 至 113.05.31"), ContainsRegex("F1 機油 瓶 90 40 2 ?1 ?3 130")));
}

TEST_F(StockReports, ListsCountInPacksAndLeaveOutWhatIsAsked)
{
    addParts();
    person.open("pgqty").enter("停產是否列印", "否");
    EXPECT_THAT(printed(), AllOf(HasSubstr("F1 機油 油品 30 瓶\nF2 雨刷"), Not(HasSubstr("濾芯"))));
    person.enter("停產是否列印", "是").enter("單位種類", "大單位").enter("庫存為零是否列印", "否");
    EXPECT_THAT(printed(), HasSubstr("F1 機油 油品 2.500 箱\n合計 共 1 筆"));
    // No part has a middle pack, so all quantities become 0 and are omitted. Parts were still
    // found, hence a page saying 無資料, whereas the unknown kind below is refused with a message.
    person.enter("單位種類", "中單位");
    EXPECT_THAT(printed(), HasSubstr("無資料"));
    person.enter("貨品類別", "輪胎");
    EXPECT_THAT(refusal(), ElementsAre("無此資料"));

    for (const auto& [stno, goodno, quantity] :
         {std::tuple{"W2", "F1", 24}, {"W1", "F1", 0}, {"W1", "F10", 12}, {"W1", "GONE", 11}})
        add(dgoods, {{dgoods.stno, stno}, {dgoods.goodno, goodno}, {dgoods.quantity, quantity}});
    // GONE has stock but no part record. Renaming F2 to Z puts a part after it in text order, so a
    // range reaching the last part includes it.
    change({{goods.goodno, "Z"}}, goods.goodno == "F2");
    person.closeAll().open("pdgqty");
    EXPECT_THAT(printed(),
                AllOf(HasSubstr("W2 倉庫 24 瓶\nGONE W1 倉庫 11\n合計 共 3 筆"), Not(HasSubstr("濾芯"))));
    person.enter("列印方式", "庫存為零不印").enter("單位種類", "大單位").click("列印重量");
    // 24 / 12 = 2 packs; one pack weighs 12 x 1.5 = 18, and both weigh 36. GONE has no pack size,
    // becomes 0 and is left out.
    EXPECT_THAT(printed(), HasSubstr("F1 機油 W2 倉庫 2.000 箱 18.000 36.000\n合計 共 1 筆"));
}

TEST_F(StockReports, ValueFollowsTheCostRuleAndShortagesTheMargin)
{
    addParts();
    person.open("pdgtot").enter("庫存為零列印", "否");
    // The default rule uses scost: 30 x 100 = 3,000, and F10 has none. By last purchase it is 30 x
    // 110 - 2 x 50 = 3,200.
    EXPECT_THAT(printed(), HasSubstr("共 2 筆 3,000\n"));
    settings.set(option::costSource, CostSource::LastPurchase);
    EXPECT_THAT(printed(), HasSubstr("F10 濾芯 -2 50 -100\n合計 共 2 筆 3,200\n"));
    person.enter("貸品代號從", "F2");
    EXPECT_THAT(refusal(), ElementsAre("無資料"));

    person.closeAll().open("pgsaftqty");
    // A part is listed when its safety stock less its quantity is at least the margin. That is 5
    // for F1, 0 - (-2) = 2 for F10 and 0 for F2, so a margin of 6 finds nothing.
    for (const auto& [margin, listed] : {std::pair{"0", "共 3 筆"}, {"2", "共 2 筆"}, {"5", "共 1 筆"}}) {
        person.enter("過慮條件:庫存數小於安全存量數", margin);
        EXPECT_THAT(printed(), HasSubstr(listed));
    }
    person.enter("過慮條件:庫存數小於安全存量數", "6");
    EXPECT_THAT(refusal(), ElementsAre("無此資料"));
}

} // namespace
} // namespace workshop
