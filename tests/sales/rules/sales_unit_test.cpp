/*
 * Checks how a sales line entered in a sales unit becomes a quantity and price in stock units, and
 * how a slip of such lines is saved. The fixture stores a customer, a part kept in 支 and its
 * conversions; line() then builds a row holding only what a user enters. unitLineEntered writes
 * the factors, stock quantity and stock price into that row, and unitLineAmount prices it.
 * saveUnitSlip converts the lines itself before stock and credit are changed.
 */
#include "sales/rules/sales_unit.h"

#include "common/options/sales_slips.h"
#include "sales/rules/sales_slip.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/sales.h"
#include "support/installation_test.h"

namespace workshop {
namespace {

using st::goods;
using st::opitem;
using st::outp;
using st::unitchg;

class SalesUnitRules : public InstallationTest {
public:
    SalesUnitRules()
    {
        settings.set(option::salesLetter, "S");
        settings.set(option::sixteenths, true);
        settings.set(option::sixteenthsUnit, "打");
        add(st::ctm, {{st::ctm.ctmno, "C1"}});
        add(goods, {{goods.goodno, "BOLT"},
                    {goods.unit, "支"},
                    {goods.punit1, "盒"},
                    {goods.pquan1, 12},
                    {goods.punit2, "包"},
                    {goods.pquan2, 6}});
        // Here pquan1 and pquan2 are the two sides of one ratio: sales quantity × pquan1 / pquan2
        // gives stock units, so three 箱 make one 支.
        add(unitchg,
            {{unitchg.unit, "支"}, {unitchg.punit1, "箱"}, {unitchg.pquan1, 1}, {unitchg.pquan2, 3}});
        add(unitchg,
            {{unitchg.unit, "支"}, {unitchg.punit1, "打"}, {unitchg.pquan1, 16}, {unitchg.pquan2, 1}});
    }

    Row line(const QString& unit, const Decimal& quantity, const Decimal& price) const
    {
        Row row(opitem);
        row.set(opitem.goodno, "BOLT")
            .set(opitem.punit1, unit)
            .set(opitem.pqty1, quantity)
            .set(opitem.saleprice2, price);
        return row;
    }
};

TEST_F(SalesUnitRules, SixteenthsAreWholeUnitsAndACountOfSixteenths)
{
    // The decimals are read as two digits that count sixteenths: 3.05 is 3 + 5/16 = 3.3125, and
    // 3.5 is 3.50, so 3 + 50/16 = 6.125. A third decimal does not count, and the sign covers both
    // parts. A count of 16 or more is accepted but does not come back as typed.
    const struct {
        Decimal typed, quantity;
        bool writtenBack; // the same W.FF comes back from the quantity
    } cases[] = {{3.05_d, 3.3125_d, true},
                 {3.15_d, 3.9375_d, true},
                 {3.5_d, 6.125_d, false},
                 {3.2_d, 4.25_d, false},
                 {3.005_d, 3, false},
                 {-3.05_d, -3.3125_d, true},
                 {0, 0, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(fromSixteenths(c.typed), c.quantity) << c.typed.toString().toStdString();
        if (c.writtenBack) {
            EXPECT_EQ(toSixteenths(c.quantity), c.typed) << c.typed.toString().toStdString();
        }
    }
}

TEST_F(SalesUnitRules, ALineIsConvertedByTheConversionOfItsUnit)
{
    // The quantity is multiplied by the ratio and the price divided by it: 3.05 打 is 3.3125 × 16 =
    // 53 支 at 320 / 16 = 20. The amount has to match the sales unit: one 箱 at 10 is 10, while
    // 0.333 × 30 would be 9.99.
    const struct {
        const char* unit;
        Decimal quantity, price;
        const char* converted; // pquan1 pquan2 tradeqty saleprice
        Decimal amount;
    } cases[] = {
        {"盒", 2, 600, "12 1 24 50", 1200}, // the part's own pack: its factor to 1
        {"箱", 3, 10, "1 3 1 30", 30},      // a conversion row, ratio rounded to 5 places
        {"箱", 1, 10, "1 3 0.333 30", 10},
        {"打", 3.05_d, 320, "16 1 53 20", 1060}, // sixteenths
        {"打", 3.15_d, 320, "16 1 63 20", 1260},
        {"", 5, 7, "1 1 5 7", 35}, // no unit, or the stock unit, is 1 to 1
        {"支", 5, 7, "1 1 5 7", 35},
    };
    for (const auto& c : cases) {
        Row row = line(c.unit, c.quantity, c.price);
        unitLineEntered(installation, row);
        EXPECT_EQ(fieldsOf(row, {opitem.pquan1, opitem.pquan2, opitem.tradeqty, opitem.saleprice}),
                  c.converted)
            << c.unit;
        EXPECT_EQ(unitLineAmount(settings, row), c.amount) << c.unit;
    }

    // An unknown unit leaves the line's own values, and the save refuses it.
    Row unknown = line("桶", 2, 10);
    // Set beforehand, so that a conversion that cleared or recalculated the line would show.
    unknown.set(opitem.pquan1, 12).set(opitem.pquan2, 6).set(opitem.tradeqty, 9);
    unitLineEntered(installation, unknown);
    EXPECT_EQ(fieldsOf(unknown, {opitem.pquan1, opitem.pquan2, opitem.tradeqty}), "12 6 9");
    Record slip = newDocument(salesSlips);
    slip.header.set(outp.ctmno, "C1");
    slip.lines().append(unknown);
    EXPECT_EQ(refusalOf([&] { saveUnitSlip(installation, slip); }),
              "S 第 1 項的銷貨單位 桶 未建立單位換算值,故不可存檔");
}

TEST_F(SalesUnitRules, WithoutTheSixteenthsReadingTheUnitCountsAsDecimals)
{
    // Now 3.05 is a plain decimal: 3.05 × 16 = 48.8 支, and the amount is 3.05 × 320 = 976. The
    // price per 支 is still 320 / 16 = 20.
    settings.set(option::sixteenths, false);
    Row row = line("打", 3.05_d, 320);
    unitLineEntered(installation, row);
    EXPECT_EQ(fieldsOf(row, {opitem.tradeqty, opitem.saleprice}), "48.8 20");
    EXPECT_EQ(unitLineAmount(settings, row), 976);
}

TEST_F(SalesUnitRules, SavingConvertsEveryLineAndTakesStockInStockUnits)
{
    Record slip = newDocument(salesSlips);
    slip.header.set(outp.ctmno, "C1").set(outp.stno, "A").set(outp.taxmark, 1);
    // These lines have not passed through unitLineEntered, so the save has to convert them. Their
    // numbers run against the order of appending, and the saved lines must follow line_no.
    slip.lines().append(line("盒", 2, 600)).set(opitem.line_no, 2);
    slip.lines().append(line("打", 3.05_d, 320)).set(opitem.line_no, 1);
    // Batch-filled: a quantity in stock units and no sales quantity.
    Row& filled = slip.lines().append(Row(opitem));
    filled.set(opitem.goodno, "BOLT").set(opitem.unit, "支").set(opitem.tradeqty, 4).set(opitem.saleprice, 5);
    slip.lines().append(line("盒", 0, 600)); // no sales quantity: dropped

    const QString number = saveUnitSlip(installation, slip);
    const Record saved = readDocument(store, salesSlips, number).value();
    EXPECT_EQ(fieldsOf(saved.lines(),
                       {opitem.line_no, opitem.punit1, opitem.pqty1, opitem.tradeqty, opitem.saleprice}),
              "1 打 3.05 53 20 | 2 盒 2 24 50 | 3 支 4 4 5");
    // 1060 + 1200 + 20 = 2280, with 5% tax of 114 on top. Stock falls by 53 + 24 + 4 = 81 支, below
    // zero because the part starts without any.
    EXPECT_EQ(fieldsOf(saved.header, {outp.amount, outp.tax, outp.tamount}), "2280 114 2394");
    EXPECT_EQ(store.lookUp(goods.quantity, goods.goodno, "BOLT"), -81);
    EXPECT_EQ(store.lookUp(st::ctm.usecredit, st::ctm.ctmno, "C1"), 2394);
}

TEST_F(SalesUnitRules, ACountInStockUnitsBecomesTheSalesQuantityOfTheLinesUnit)
{
    Row box = line("盒", 0, 600);
    // This must come first: countedInStockUnits is given no store to look conversions up in, so it
    // relies on the factors already in the row. Then 30 / 12 = 2.5 盒.
    unitLineEntered(installation, box);
    countedInStockUnits(settings, box, 30);
    EXPECT_EQ(fieldsOf(box, {opitem.pqty1, opitem.tradeqty}), "2.5 30");

    Row dozen = line("打", 0, 320);
    unitLineEntered(installation, dozen);
    // 53 / 16 = 3.3125, written back as 3 whole units and 5 sixteenths.
    countedInStockUnits(settings, dozen, 53);
    EXPECT_EQ(fieldsOf(dozen, {opitem.pqty1, opitem.tradeqty}), "3.05 53");
}

} // namespace
} // namespace workshop
