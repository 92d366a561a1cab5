/*
 * Checks the operations that touch many lines of an order at once: adding picked or scanned parts,
 * one discount for the lot, and taking over an earlier order or an estimate. RepairBatch and the
 * copy functions work on a Record in memory, and the store changes when saveOrder or saveEstimate
 * is called. The expected figures therefore cover both what the person sees before saving and what
 * is stored, including stock and credit.
 */
#include "repair/rules/batch.h"
#include "repair/rules/copies.h"
#include "repair/rules/estimate.h"
#include "support/repair_rules_test.h"

namespace workshop {
namespace {

using rv::orvitem;
using rv::outrv;
using st::goods;

using ManyLines = RepairRulesTest;

TEST_F(ManyLines, PickedPartsJoinTheLinesThatChargeSomething)
{
    settings.set(option::priceSource, PriceSource::PriceLevel);
    change({{st::ctm.outside, 2}});
    change({{goods.listprice, 100}, {goods.listprice2, 80}, {goods.scost, 60}, {goods.unit, "瓶"}});
    // The line without a part number and the one with quantity 0 charge nothing and give way.
    // LABOUR has quantity 0 too, but its labour of 500 keeps it.
    Record order = draft({{"", 1, 10}, {"IDLE", 0, 10}, {"LABOUR", 0, 0, 500}});

    // The owner is on price level 2, so 3 × 80 = 240 is charged, while saleprice2 keeps the list
    // price of 100.
    RepairBatch(installation, repairOrders, order).addParts({{*store.find(goods.goodno, "OIL"), 3}});
    EXPECT_EQ(fieldsOf(order.lines(), {orvitem.line_no, orvitem.goodno, orvitem.gamount}),
              "1 LABOUR 500 | 2 OIL 240");
    EXPECT_EQ(fieldsOf(order.lines()[1], {orvitem.saleprice2, orvitem.cost, orvitem.unit}), "100 60 瓶");
    EXPECT_EQ(order.header[outrv.tamount], 740);
}

TEST_F(ManyLines, AScanPrefersWholeCodesToBeginnings)
{
    add(goods, {{goods.goodno, "4710"}, {goods.gbarcode, "OIL2"}});
    add(goods, {{goods.goodno, "WIPER"}, {goods.gbarcode, "471"}});
    add(goods, {{goods.goodno, "ZINC"}, {goods.gbarcode, "990"}});
    Record order = draft({{""}});
    RepairBatch batch(installation, repairOrders, order);
    // OIL2 is also a barcode of 4710, but the part number wins. 471 is WIPER's whole barcode and
    // beats the beginning of 4710. OI and 99 match nothing whole, so the beginning of a number or
    // a barcode decides.
    for (const char* code : {"OIL2", "471", "OI", "99"})
        batch.scan(code);
    // A percent sign is an ordinary character here and not a wildcard that finds any part.
    EXPECT_EQ(refusalOf([&] { batch.scan("%"); }), "S 無此貨品條碼");
    EXPECT_EQ(fieldsOf(order.lines(), {orvitem.line_no, orvitem.goodno}),
              "1 OIL2 | 2 WIPER | 3 OIL | 4 ZINC");
}

TEST_F(ManyLines, ADiscountForAllKeepsOnlyATaxThatWasTyped)
{
    settings.set(option::taxMayBeTyped, true);
    Record order = draft({{"OIL", 2, 500, 200, 33}});
    order.header.set(outrv.taxmark, taxAdded);
    RepairBatch batch(installation, repairOrders, order);
    // Puts a calculated tax in the header, which the discount may then replace: 10% of the parts,
    // 1000, is 100, and 5% of the remaining 1100 is 55. Labour of 200 gets no discount, and the
    // line's own 33 is overwritten.
    batch.totalAll();
    batch.discountAll(10);
    EXPECT_EQ(fieldsOf(order.header, {outrv.pdamount, outrv.tax, outrv.tamount}), "100 55 1155");

    // 70 is not what the sums give, so it counts as typed and stays: 1200 - 1000 + 70 = 270.
    order.header.set(outrv.tax, 70);
    batch.discountAll(100);
    EXPECT_EQ(fieldsOf(order.header, {outrv.pdamount, outrv.tax, outrv.tamount}), "1000 70 270");
}

TEST_F(ManyLines, AnEarlierOrderReplacesTheLinesAndIsItselfUntouched)
{
    const QString earlier = saveOrder(installation, draft({{"OIL", 2, 100}, {"OIL2", 1, 50}}));
    Record edited = order(storeOrder(999));
    copyEarlierOrder(installation, earlier, edited);
    // Copying twice must not double the lines, but it does use up keys: 1 was the original line, 2
    // and 3 the first copy, 4 and 5 the second.
    copyEarlierOrder(installation, earlier, edited);
    const QString number = saveOrder(installation, edited);

    EXPECT_EQ(fieldsOf(order(number).lines(), {orvitem.goodno, orvitem.pkno}), "OIL 4 | OIL2 5");
    EXPECT_EQ(order(earlier).lines().size(), 2);
    // Two orders of 2 each. The credit is 2 × 250, with nothing left of the replaced 999.
    EXPECT_EQ(stockOf("OIL"), -4);
    EXPECT_EQ(creditOf("C1"), 500);
}

TEST_F(ManyLines, ACopyBringsOnlyATaxThatWasTyped)
{
    settings.set(option::taxMayBeTyped, true);
    settings.set(option::ownTaxRate, true);
    const auto source = [this](const RepairKind& kind, const Decimal& typedTax) {
        Record record = draft({{"OIL", 1, 1000}}, kind);
        record.header.set(kind.header.taxmark, 1).set(kind.header.taxrate, 10).set(kind.header.tax, typedTax);
        return record;
    };
    // Gives the total right after copying and again after saving, which must agree.
    const auto shownAndStored = [this](auto copy, const QString& number) {
        Record entered = draft({});
        copy(installation, number, entered);
        return entered.header[outrv.tamount].toString() + ' ' +
               order(saveOrder(installation, entered)).header[outrv.tamount].toString();
    };
    // An earlier order brings neither its tax tick nor its rate. An estimate brings the tick, but
    // its 10% does not come along: 1000 becomes 1050, or 1070 with the typed tax of 70.
    EXPECT_EQ(shownAndStored(copyEarlierOrder, saveOrder(installation, source(repairOrders, 0))),
              "1000 1000");
    EXPECT_EQ(shownAndStored(importEstimate, saveEstimate(installation, source(repairEstimates, 0))),
              "1050 1050");
    EXPECT_EQ(shownAndStored(importEstimate, saveEstimate(installation, source(repairEstimates, 70))),
              "1070 1070");
}

TEST_F(ManyLines, AnUnknownEstimateChangesNothing)
{
    Record order = draft({{""}, {"OIL", 1, 100}});
    EXPECT_TRUE(hasFilledLine(order));
    EXPECT_EQ(refusalOf([&] { importEstimate(installation, "Q9", order); }), "W此資料不在檔內");
    // The blank line is still there too, so the estimate is looked up before any line is removed.
    EXPECT_EQ(order.lines().size(), 2);
    EXPECT_EQ(fieldsOf(order.header, {outrv.carno, outrv.qtradeno}).trimmed(), "AB-1234");
}

} // namespace
} // namespace workshop
