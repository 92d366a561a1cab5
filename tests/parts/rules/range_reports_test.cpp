/*
 * Checks the stock list and the movement card directly through their rule functions, without a
 * screen. The fixture fills the store with three parts and can book purchases and sales; tables of
 * cases then pass criteria to stockList or movementCard and compare the rows, flattened to one
 * string, with the expected text. The list shows the quantity kept on the part, while the card
 * adds up document lines, so the two need not agree on the data used here.
 */
#include "parts/rules/movement_reports.h"
#include "parts/rules/stock_lists.h"
#include "schema/repair/orders.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/purchases.h"
#include "schema/trade/sales.h"
#include "schema/trade/suppliers.h"
#include "support/installation_test.h"

namespace workshop {
namespace {

using namespace testing;
using st::goods;

struct PartReports : InstallationTest {
    PartReports()
    {
        add(goods, {{goods.goodno, "F1"},
                    {goods.goodname, "機油"},
                    {goods.quantity, 30},
                    {goods.unit, "瓶"},
                    {goods.punit1, "箱"},
                    {goods.pquan1, 12},
                    {goods.cost, 110},
                    {goods.listprice, 150},
                    {goods.kindno, "油品"}});
        // F10 is negative and stopped, and F2 below has no quantity, so in base units the zero
        // switch and the stopped switch drop different parts.
        add(goods, {{goods.goodno, "F10"}, {goods.quantity, -2}, {goods.cost, 50}, {goods.stopmark, 1}});
        add(goods, {{goods.goodno, "F2"}, {goods.cost, 7}});
    }

    void trade(const TradeHeader& header, const TradeLine& line, const Date& date, int quantity)
    {
        // Header and line share this number, which is how a line gets its warehouse: W1 stands on
        // the header alone.
        const QString number = "N" + QString::number(++m_documents);
        add(header, {{header.tradeno, number}, {header.stno, "W1"}});
        add(line, {{line.tradeno, number},
                   {line.tradedate, date},
                   {line.goodno, "F1"},
                   {line.tradeqty, quantity},
                   {line.saleprice, 77},
                   {line.partner(), "P1"}});
    }

private:
    int m_documents = 0;
};

TEST_F(PartReports, TheStockListCountsInPacksAndTotalsWhatItLeavesOut)
{
    // Part numbers compare as text, so F1 to F2 takes in F10, and the reversed range further down
    // finds nothing.
    const Range<QString> all{"F1", "F2"};
    struct Case {
        StockListCriteria criteria;
        const char* rows;
        // Parts that match range and kind, counted before zero or stopped ones are left out, so it
        // can exceed the number of rows.
        int found;
    };
    // In large packs F1 gives 30 / 12 = 2.5 and F10, which has no pack size, gives 0. The zero
    // switch tests the converted figure, so it then drops F10 as well as F2.
    const Case cases[] = {
        {{.parts = all}, "F1 30 瓶 | F10 -2 | F2 0", 3},
        {{.parts = all, .printsZero = YesOrNo::No}, "F1 30 瓶 | F10 -2", 3},
        {{.parts = all, .printsStopped = YesOrNo::No}, "F1 30 瓶 | F2 0", 3},
        {{.parts = all, .level = UnitLevel::LargePack}, "F1 2.5 箱 | F10 0 | F2 0", 3},
        {{.parts = all, .level = UnitLevel::LargePack, .printsZero = YesOrNo::No}, "F1 2.5 箱", 3},
        {{.parts = all, .kindno = "油品"}, "F1 30 瓶", 1},
        {{.parts = {"F10", "F2"}}, "F10 -2 | F2 0", 2},
        {{.parts = all, .kindno = "輪胎"}, "", 0},
        {{.parts = {"F2", "F1"}}, "", 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.rows);
        const Listed listed = stockList(store, test.criteria);
        EXPECT_EQ(fieldsOf(listed.rows, {goods.goodno, goods.quantity, goods.gwunit}), test.rows);
        EXPECT_EQ(listed.found, test.found);
    }
    // The rows would hold F1 alone, yet the totals include the omitted parts: 110 + 50 + 7 = 167.
    // Unit costs are added without multiplying by quantity.
    const Listed listed =
        stockList(store, {.parts = all, .printsZero = YesOrNo::No, .printsStopped = YesOrNo::No});
    EXPECT_EQ(listed.variables.at("nTotcost"), Value(167_d));
    EXPECT_EQ(listed.variables.at("nTotprice"), Value(150_d));

    const auto variables =
        variablesOf(StockListCriteria::variables(),
                    {.parts = {"A", "B"}, .kindno = "油品", .level = UnitLevel::MiddlePack});
    EXPECT_EQ(variables, (std::map<QString, Value>{
                             {"cUnit", "中單位"}, {"cKindno", "油品"}, {"xBeginno", "A"}, {"xEndno", "B"}}));
}

TEST_F(PartReports, TheMovementCardRunsFromItsOpeningBalanceInEachWarehouseOrInAll)
{
    add(st::ctm, {{st::ctm.ctmno, "P1"}, {st::ctm.ctmname, "王小明"}});
    add(st::sup, {{st::sup.supno, "P1"}, {st::sup.supname, "全順"}});
    const Date day{2024, 5, 10};
    trade(st::inp, st::ipitem, day.addDays(-9), 100);
    trade(st::inp, st::ipitem, day, 40);
    trade(st::outp, st::opitem, day, 1);
    trade(st::outp, st::opitem, day.addDays(1), 5);
    add(rv::orvitem, {{rv::orvitem.tradedate, day},
                      {rv::orvitem.goodno, "F1"},
                      {rv::orvitem.tradeqty, 4},
                      {rv::orvitem.stno, "W2"}});

    struct Case {
        MovementCardCriteria criteria;
        const char* rows;
    };
    // The opening balance on the 11th is 100 + 40 - 1 - 4 = 135. Where nothing moved before the
    // period, as in W2, the opening row is absent rather than 0.
    const Case cases[] = {
        {{.goodno = "F1", .period = {day, day}}, "上期庫存 100 | 進貨 40 全順 | 進廠 -4 | 銷貨 -1 王小明"},
        {{.goodno = "F1", .period = {day, day}, .stno = "W2"}, "進廠 -4"},
        {{.goodno = "F1", .period = {day.addDays(-30), day.addDays(-1)}}, "進貨 100 全順"},
        {{.goodno = "F1", .period = {day.addDays(1), day.addDays(1)}}, "上期庫存 135 | 銷貨 -5 王小明"},
        {{.goodno = "F1", .period = {day, day.addDays(-1)}}, ""},
        {{.goodno = "", .period = {day, day}}, ""},
        {{.goodno = "F2", .period = {day, day}}, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.rows);
        const Listed listed = movementCard(store, test.criteria);
        EXPECT_EQ(fieldsOf(listed.rows, {cardLine.goodno, cardLine.tradeqty, cardLine.remark}), test.rows);
    }
    EXPECT_EQ(movementCard(store, {.goodno = "F1"}).variables.at("lcGoodname"), Value("機油"));

    // The period ends on the 10th although a sale follows on the 11th, and it starts one calendar
    // month earlier.
    const MovementCardCriteria sample = sampleCard(store, {.showsPrice = true});
    EXPECT_EQ(sample.goodno, "F1");
    EXPECT_EQ(sample.period.xbeginno, day.addMonths(-1));
    EXPECT_EQ(sample.period.xendno, day);
    EXPECT_TRUE(sample.showsPrice);
}

} // namespace
} // namespace workshop
