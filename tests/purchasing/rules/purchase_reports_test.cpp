/*
 * Checks the purchase reports and the line query directly against the store, without screens. The
 * fixture lays out slips that differ in supplier, currency, tax and number of lines, plus two
 * returns, and every test reads from that same set. Criteria start from all() and are then
 * narrowed or turned round, and the rows are compared in order as joined strings.
 */
#include "purchasing/rules/purchase_line_query.h"
#include "purchasing/rules/purchase_reports.h"

#include "support/payables_test.h"

namespace workshop {
namespace {

using st::ipitem;

struct PurchaseReports : PayablesTest {
    PurchaseReports()
    {
        for (const char* goodno : {"OIL", "PAD", "AIR"})
            add(st::goods,
                {{st::goods.goodno, goodno}, {st::goods.goodname, goodno}, {st::goods.unit, "個"}});
        purchase({"I00001", "S1", 100, "1305", Date(2024, 5, 3)}, "OIL");
        // I00001 ends up with three lines, OIL twice, so a tax placed on the last line can be told
        // from one placed on each line.
        line("I00001", "S1", Date(2024, 5, 3), "PAD", 2, 50);
        line("I00001", "S1", Date(2024, 5, 3), "OIL", 1, 10);
        change({{st::inp.tax, 11}}, st::inp.tradeno == "I00001");
        purchase({"I00002", "S2", 10, "1305", Date(2024, 5, 2), 31.5_d, "USD"}, "PAD");
        // The last value is a rate of 0, which the totals count as 1.
        purchase({"I00003", "S1", 70, "1305", Date(2024, 5, 4), 0}, "OIL");
        change({{st::inp.tax, 4}}, st::inp.tradeno == "I00003");
        purchaseReturn({"B00001", "S1", 30, "1305", Date(2024, 5, 5)}, "AIR");
        purchaseReturn({"B00002", "S1", 20, "1305", Date(2024, 5, 6)}, "OIL");
    }
    void line(const QString& tradeno, const QString& supno, const Date& date, const QString& goodno,
              int quantity, int price)
    {
        // Numbers the line after those already stored for the slip, so lines must be added in the
        // order they should have.
        const int number = static_cast<int>(stored(ipitem.line_no, ipitem.tradeno == tradeno).size()) + 1;
        add(ipitem, {{ipitem.tradeno, tradeno},
                     {ipitem.line_no, number},
                     {ipitem.supno, supno},
                     {ipitem.tradedate, date},
                     {ipitem.goodno, goodno},
                     {ipitem.tradeqty, quantity},
                     {ipitem.saleprice, price},
                     {ipitem.exrate, 1}});
    }
    PurchaseReportCriteria all() const
    {
        // Suppliers and parts are ranges from first to last, wide enough here for all the
        // fixture's rows.
        return {
            .period = {Date(2024, 5, 1), Date(2024, 5, 31)}, .suppliers = {"S1", "S9"}, .parts = {"A", "Z"}};
    }
};

TEST_F(PurchaseReports, ASlipsTaxStandsOnItsLastLineOrOnEveryLineByPart)
{
    const auto& row = purchaseReportLine;
    // Slips run by date, so I00002 comes first. The 11 of I00001 stands on its last line only,
    // which keeps a sum over the lines right.
    EXPECT_EQ(fieldsOf(purchasesBySlip(store, all()).rows, {row.tradeno, row.goodno, row.tax, row.supname}),
              "I00002 PAD 0 永豐汽材 | I00001 OIL 0 大發零件行 | I00001 PAD 0 大發零件行 | "
              "I00001 OIL 11 大發零件行 | I00003 OIL 4 大發零件行");
    PurchaseReportCriteria oil = all();
    oil.parts = {"OIL", "OIL"};
    // By part, both OIL lines of I00001 carry the slip's whole tax of 11, so this column must not
    // be summed.
    EXPECT_EQ(fieldsOf(purchasesByPart(store, oil).rows, {row.tradeno, row.tax}),
              "I00001 11 | I00001 11 | I00003 4");
    EXPECT_EQ(fieldsOf(returnsBySlip(store, all()).rows, {row.tradeno, row.goodno, row.goodname}),
              "B00001 AIR AIR | B00002 OIL OIL");
    PurchaseReportCriteria backwards = all();
    backwards.period = {Date(2024, 5, 31), Date(2024, 5, 1)};
    EXPECT_TRUE(purchasesBySlip(store, backwards).rows.isEmpty());
}

TEST_F(PurchaseReports, TotalsByPartAreInTheHomeCurrencyLessReturnsWhereTheyCount)
{
    const auto& row = purchaseReportLine;
    PurchaseReportCriteria criteria = all();
    // OIL is 100 + 10 + 70 = 180. PAD is 2 × 50 plus 10 dollars at 31.5, which makes 415.
    EXPECT_EQ(
        fieldsOf(purchaseTotals(store, criteria).rows, {row.goodno, row.tradeqty, row.saleprice, row.unit}),
        "OIL 3 180 個 | PAD 3 415 個");
    criteria.withReturns = true;
    // Returns count as negative: OIL becomes 3 - 1 = 2 and 180 - 20 = 160, and AIR, which was only
    // returned, goes below 0.
    EXPECT_EQ(fieldsOf(purchaseTotals(store, criteria).rows, {row.goodno, row.tradeqty, row.saleprice}),
              "AIR -1 -30 | OIL 2 160 | PAD 3 415");
}

TEST_F(PurchaseReports, TheLineQueryFindsBySupplierCodeOrWholeName)
{
    const Condition may = between(ipitem.tradedate, Date(2024, 5, 1), Date(2024, 5, 31));
    const auto numbers = [&](const LineSupplier& query) {
        return fieldsOf(store.rows(purchaseLinesOf(query, may)), {ipitem.tradeno, ipitem.goodno});
    };
    LineSupplier query;
    // With neither code nor name all suppliers match, newest date first and the lines of a slip in
    // their own order.
    EXPECT_EQ(numbers(query), "I00003 OIL | I00001 OIL | I00001 PAD | I00001 OIL | I00002 PAD");
    query.supno = "S2";
    // The name belongs to S1, yet the lines of S2 are found: a code, when given, decides alone.
    query.supname = "大發零件行";
    EXPECT_EQ(numbers(query), "I00002 PAD");
    query.supno = "";
    EXPECT_EQ(numbers(query), "I00003 OIL | I00001 OIL | I00001 PAD | I00001 OIL");
    query.supname = "大發";
    EXPECT_EQ(numbers(query), "");
}

} // namespace
} // namespace workshop
