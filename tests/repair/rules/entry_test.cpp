/*
 * Checks what happens to an order or an estimate while it is being typed: the defaults of a new
 * one, what plate, owner and part fill in, and how lines add up to the header. RepairEntry works
 * on a Record in memory, and a test calls its methods as the boxes of a screen would, setting the
 * field first and then reporting it as entered. Rounding to whole amounts and the difference
 * between a calculated and a typed tax run through most of the expected figures.
 */
#include "repair/rules/entry.h"

#include "documents/rules/prices.h"
#include "repair/rules/estimate.h"
#include "repair/rules/lookups.h"
#include "support/repair_rules_test.h"

namespace workshop {
namespace {

using rv::ctmr;
using rv::orvitem;
using rv::outrv;
using st::ctm;
using st::goods;

// Every call of entry() makes a new RepairEntry on the same record, so whatever must last from one
// step to the next, such as a typed tax, has to be found in the record itself.
struct OrderEntry : RepairRulesTest {
    Record record = draft({});

    RepairEntry entry() { return {installation, repairOrders, record}; }
    // Gives "amount tax total" of the header, the total including the tax.
    QString sums() const { return fieldsOf(record.header, {outrv.amount, outrv.tax, outrv.tamount}); }
    void typeTax(const Decimal& tax)
    {
        record.header.set(outrv.tax, tax);
        entry().taxEntered();
    }
};

TEST_F(OrderEntry, ANewOrderTakesTheClockAndTheTaxSettings)
{
    const struct {
        bool ownRate;
        Decimal rate;
        TaxType type;
        // The rate of 8 needs the option for an own rate, and a rate of 0 falls back to 5. The
        // tick is set for TaxType::Added alone.
        const char* expected;
    } cases[] = {{true, 8, TaxType::Added, "2024/05/01 09:30:15 8 1"},
                 {true, 0, TaxType::Included, "2024/05/01 09:30:15 5 0"},
                 {false, 8, TaxType::Exempt, "2024/05/01 09:30:15 5 0"}};
    for (const auto& c : cases) {
        settings.set(option::ownTaxRate, c.ownRate);
        settings.set(option::defaultTaxRate, c.rate);
        settings.set(option::defaultTaxType, c.type);
        // A fresh document in each round, so that no value of the round before passes for a
        // default.
        record = newDocument(repairOrders.document);
        entry().startNew();
        EXPECT_EQ(fieldsOf(record.header, {outrv.tradedate, outrv.intime, outrv.taxrate, outrv.taxmark}),
                  c.expected);
    }
}

TEST_F(OrderEntry, PlateAndOwnerFillInAndATickTheyChangeRecalculates)
{
    change({{ctm.debtday, 25}, {ctm.taxmark, 1}, {ctm.salesno, "S1"}}, ctm.ctmno == "C1");
    const auto filled = [&] {
        return fieldsOf(record.header,
                        {outrv.ctmno, outrv.monthsec, outrv.taxmark, outrv.tax, outrv.salesno});
    };
    // 26 May lies past the closing day of 25, so the order is billed in June, 1306.
    record.header.set(outrv.ctmno, "").set(outrv.tradedate, {2024, 5, 26});
    entry().amountEntered(addLine(record, {"OIL", 1, 1000}));
    entry().fillFromVehicle(false);
    // The plate brings the owner but not his tax tick; that comes with the owner's own box, and
    // the tax of 50 with it.
    EXPECT_EQ(filled(), "C1 1306 0 0");
    entry().fillFromOwner(false);
    EXPECT_EQ(filled(), "C1 1306 1 50 S1");

    // The vehicle's own closing day comes first, and a month that is there stays.
    change({{ctmr.debtday, 28}, {ctmr.ctmno, "GONE"}});
    settings.set(option::plateSetsOwnersTax, true);
    entry().fillFromVehicle(true);
    EXPECT_EQ(filled(), "GONE 1306 0 0 S1");
    // With the month emptied it is worked out anew: the 26th is before the vehicle's closing day
    // of 28, hence May, 1305.
    record.header.set(outrv.monthsec, "");
    entry().fillFromVehicle(true);
    EXPECT_EQ(record.header[outrv.monthsec], "1305");
}

TEST_F(OrderEntry, PassingThroughTheBoxesOfAStoredOrderChangesNothing)
{
    // C2 is not the owner of this vehicle, so a refill by mistake would be seen. Passing true does
    // replace it with C1.
    record.header.set(outrv.ctmno, "C2").set(outrv.taxmark, 1);
    record = order(saveOrder(installation, record));
    entry().fillFromVehicle(false);
    entry().fillFromOwner(false);
    EXPECT_FALSE(record.header.isChanged());
    entry().fillFromVehicle(true);
    EXPECT_EQ(record.header[outrv.ctmno], "C1");
}

TEST_F(OrderEntry, ALineTakesItsPriceFromTheChosenSource)
{
    change({{goods.listprice, 100}, {goods.listprice2, 80}});
    change({{ctm.outside, 2}}, ctm.ctmno == "C1");
    change({{ctm.outside, 3}}, ctm.ctmno == "C2");
    saveOrder(installation, draft({{"OIL", 1, 90}}));
    // Saved last but dated a month earlier, so the last price goes by the date of the order and
    // stays 90.
    Record earlier = draft({{"OIL", 1, 70}});
    earlier.header.set(outrv.tradedate, {2024, 4, 1});
    saveOrder(installation, earlier);
    saveOrder(installation, draft({{"OIL2", 1, 60}}));

    const struct {
        PriceSource source;
        // The owner C has no orders, since a code must match whole, and gets the list price. C2 is
        // on level 3, which has no price here, and falls back to it as well. A source that is not
        // known gives 0.
        const char* owner;
        Decimal price;
    } cases[] = {{PriceSource::ListPrice, "C1", 100},
                 {PriceSource::LastPrice, "C1", 90},
                 {PriceSource::LastPrice, "C", 100},
                 {PriceSource::PriceLevel, "C1", 80},
                 {PriceSource::PriceLevel, "C2", 100},
                 {PriceSource::PriceLevel, "GONE", 100},
                 {PriceSource(4), "C1", 0}};
    for (const auto& c : cases) {
        settings.set(option::priceSource, c.source);
        record.header.set(outrv.ctmno, c.owner);
        Row& line = addLine(record, {"OIL"});
        entry().fillFromPart(line);
        EXPECT_EQ(line[orvitem.saleprice], c.price) << int(c.source) << c.owner;
    }
    // Without an owner the history is not narrowed to one, and the newest price comes first.
    EXPECT_EQ(fieldsOf(store.rows(priceHistory(repairOrders, "OIL", "")), {orvitem.saleprice}), "90 | 70");
    EXPECT_EQ(store.count(priceHistory(repairOrders, "OIL", "C")), 0);
}

TEST_F(OrderEntry, ALineTakesCostAndDatesButKeepsWhatWasTyped)
{
    // The standard cost of 10.5 is rounded up to 11. Supply days count from the last purchase: 1
    // January plus 31 days is 1 February.
    change({{goods.scost, 10.5_d},
            {goods.cost, 20},
            {goods.inprice, 30},
            {goods.lastin, {2024, 1, 1}},
            {goods.supdays, 31}});
    for (const auto& [source, cost] : {std::pair{CostSource::Standard, 11},
                                       {CostSource::MovingAverage, 20},
                                       {CostSource::LastPurchase, 30},
                                       {CostSource(7), 0}}) {
        settings.set(option::costSource, source);
        Row& line = addLine(record, {"OIL"});
        entry().fillFromPart(line);
        EXPECT_EQ(line[orvitem.cost], cost);
    }
    Row& typed = addLine(record, {"OIL", 1, 7}).set(orvitem.cost, 3);
    const Columns filled{orvitem.saleprice, orvitem.cost, orvitem.lastin, orvitem.supdate};
    entry().fillFromPart(typed);
    EXPECT_EQ(fieldsOf(typed, filled), "7 3 2024/01/01 2024/02/01");
    // Without a part number the two dates are emptied, but the typed price and cost stay.
    entry().fillFromPart(typed.set(orvitem.goodno, ""));
    EXPECT_EQ(fieldsOf(typed, filled), "7 3");
}

TEST_F(OrderEntry, TheCostIsHiddenPlainOrInSymbols)
{
    EXPECT_EQ(costColumn(installation), CostColumn::Hidden);
    settings.set(option::showLineCost, true);
    EXPECT_EQ(costColumn(installation), CostColumn::Plain);
    settings.set(option::costAsSymbols, true);
    EXPECT_EQ(costColumn(installation), CostColumn::Symbols);

    settings.set(option::priceDecimals, 2);
    // The symbols stand for the digits 0 to 9, then the point, plus and minus. With ABCDEFGHIJ,
    // 305.75 reads DAF.HF; where the list ends after ten, point and sign become blanks.
    for (const auto& [symbols, text] :
         {std::pair{"ABCDEFGHIJ.+-", "-DAF.HF"}, {"ABCDEFGHIJ", " DAF HF"}, {"1234567890.+-", "-416.86"}}) {
        settings.set(option::costSymbols, symbols);
        EXPECT_EQ(sscost(settings, -305.75_d), text);
    }
    EXPECT_EQ(sscost(settings, 0), ""); // not the symbol of 0 on a line that has no cost yet
}

TEST_F(OrderEntry, ACodeIsAWholePartNumberOrFirstABarcode)
{
    // Makes OIL both a part number and the barcode of another part, so that the order of the two
    // lookups shows.
    change({{goods.gbarcode, "OIL"}}, goods.goodno == "OIL2");
    EXPECT_EQ(partNumberFor(installation, "OIL"), "OIL");
    EXPECT_EQ(partNumberFor(installation, "OI"), std::nullopt);
    settings.set(option::partsMatchByBarcode, true);
    EXPECT_EQ(partNumberFor(installation, "OIL"), "OIL2");
    // No barcode reads OIL2, so the part number is tried next.
    EXPECT_EQ(partNumberFor(installation, "OIL2"), "OIL2");
}

TEST_F(OrderEntry, CellsRecalculateTheLineAndTheHeader)
{
    change({{goods.unitpay, 150}});
    record.header.set(outrv.taxmark, 1);
    Row& line = addLine(record, {"OIL", 3, 120.5_d, 0, 99});
    // Fills the labour with 3 × 150 = 450. The parts come to 361.5, rounded to 362, and 10% of
    // that is 36, in place of the 99: 362 + 450 - 36 = 776, with 39 tax.
    entry().quantityEntered(line, true);
    entry().discountRateEntered(line.set(orvitem.discrate, 10));
    EXPECT_EQ(fieldsOf(record.header, {outrv.psamount, outrv.pwamount, outrv.pdamount}), "362 450 36");
    EXPECT_EQ(sums(), "776 39 815");

    // Labour that is already there stays at 450 on an order and does not become 600.
    entry().quantityEntered(line.set(orvitem.tradeqty, 4), true);
    EXPECT_EQ(line[orvitem.wkprice], 450);

    // A typed line total holds only until complete() works the line out again: 4 × 120.5 + 450 -
    // 36 = 896. A typed 0 brings the calculated total back at once.
    entry().lineTotalEntered(line.set(orvitem.gamount, 2000));
    EXPECT_EQ(sums(), "2000 100 2100");
    entry().complete();
    EXPECT_EQ(sums(), "896 45 941");
    entry().lineTotalEntered(record.lines()[0].set(orvitem.gamount, 0));
    EXPECT_EQ(record.lines()[0][orvitem.gamount], 896);
}

TEST_F(OrderEntry, OnlyATypedTaxIsKept)
{
    settings.set(option::taxMayBeTyped, true);
    record.header.set(outrv.taxmark, 1);
    entry().amountEntered(addLine(record, {"OIL", 1, 1000}));
    // totalLine leaves the header alone, so it still has the tax of 50 from the first line. That
    // was calculated, not typed, and KeepTyped lets it become 100.
    entry().totalLine(addLine(record, {"OIL", 1, 1000}));
    entry().recalculate(Tax::KeepTyped);
    EXPECT_EQ(sums(), "2000 100 2100");

    typeTax(70);
    EXPECT_EQ(sums(), "2000 70 2070");
    // The typed 70 outlasts a removed line, saving and reading back, although 5% of 1000 would be
    // 50. The remaining line carries it in taxamt.
    record.lines().remove(1);
    record = order(saveOrder(installation, record));
    EXPECT_EQ(sums(), "1000 70 1070");
    EXPECT_EQ(record.lines()[0][orvitem.taxamt], 70);

    // Entering an amount calculates the tax anew and drops the typed one. A typed 0 does not last
    // either.
    entry().amountEntered(record.lines()[0]);
    EXPECT_EQ(sums(), "1000 50 1050");
    typeTax(0);
    entry().complete();
    EXPECT_EQ(sums(), "1000 50 1050");

    settings.set(option::taxMayBeTyped, false);
    typeTax(70);
    entry().complete();
    EXPECT_EQ(sums(), "1000 50 1050");
}

TEST_F(OrderEntry, AConfirmedRateShowsTheTaxThatIsStored)
{
    const struct {
        bool ownRate;
        int taxmark, rate;
        const char* sums;
    } cases[] = {{true, 1, 10, "2468 247 2715"},
                 {true, 1, 0, "2468 123 2591"},
                 {false, 1, 10, "2468 123 2591"},
                 {true, 0, 10, "2468 0 2468"},
                 {true, 2, 10, "2468 0 2468"}};
    entry().amountEntered(addLine(record, {"OIL", 1, 2468}));
    for (const auto& c : cases) {
        settings.set(option::ownTaxRate, c.ownRate);
        record.header.set(outrv.taxmark, c.taxmark);
        entry().setTaxRate(c.rate);
        EXPECT_EQ(sums(), c.sums);
        // Completing must not move the figures that the person has just confirmed.
        entry().complete();
        EXPECT_EQ(sums(), c.sums);
        EXPECT_EQ(record.lines()[0][orvitem.taxamt], record.header[outrv.tax]);
    }
}

TEST_F(OrderEntry, TheOwnersFieldsComeFromTheVehicleOnlyWithoutAnOwnerCode)
{
    change({{ctm.ctmname, "客戶"}});
    change({{ctmr.ctmname, "車籍"}});
    EXPECT_EQ(getctmname(store, "AB-1234", "C1", ctm.ctmname), "客戶");
    EXPECT_EQ(getctmname(store, "AB-1234", "", ctm.ctmname), "車籍");
    // A code that matches no customer gives nothing; the vehicle is not asked in its place.
    EXPECT_EQ(getctmname(store, "AB-1234", "C", ctm.ctmname), "");
    EXPECT_EQ(getctmname(store, "AB-123", "", ctm.ctmname), "");
}

TEST_F(OrderEntry, CheckItemsComeFromTheLatestVisit)
{
    // Two visits on the same day and an older one stored last. The latest day wins, and within it
    // the higher number, so ,機油 is brought.
    for (const auto& [day, items] : {std::pair{2, ",煞車"}, {2, ",機油"}, {1, ",輪胎"}}) {
        Record visit = draft({});
        visit.header.set(outrv.tradedate, {2024, 4, day}).set(outrv.rvchk, items);
        saveOrder(installation, visit);
    }
    EXPECT_FALSE(bringLastCheckItems(installation, record.header));
    settings.set(option::showLastCheckItems, true);
    EXPECT_TRUE(bringLastCheckItems(installation, record.header));
    EXPECT_EQ(record.header[outrv.rvchk], ",機油");
    // An order that is already stored keeps its own items, even with the option on.
    Row edited = order("A00003").header;
    EXPECT_FALSE(bringLastCheckItems(installation, edited));
}

TEST_F(OrderEntry, AnEstimateIsTotalledAlikeWithoutBillingOrEffects)
{
    using rv::qrvitem;
    using rv::quotrv;
    settings.set(option::estimateLetter, "Q");
    change({{ctm.debtday, 25}, {ctm.salesno, "S1"}});
    change({{goods.unitpay, 150}});
    Record estimate = draft({{"OIL", 2, 500}, {"OIL2", 1, 0, 999}}, repairEstimates);
    RepairEntry entry(installation, repairEstimates, estimate);
    entry.startNew();
    entry.fillFromVehicle(true);
    entry.fillFromOwner(true);
    Row& labour = estimate.lines()[1];
    // With false the typed labour of 999 stays. With true it is replaced, unlike on an order: 2 ×
    // 150 = 300, so the total is 1300 + 65 = 1365.
    entry.quantityEntered(labour, false);
    EXPECT_EQ(labour[qrvitem.wkprice], 999);
    entry.quantityEntered(labour.set(qrvitem.tradeqty, 2), true);

    // Reads the estimate back, so that the checks are on what was stored. The closing day of 25
    // has left no billing month, and neither credit nor stock has moved.
    estimate = readDocument(store, repairEstimates.document, saveEstimate(installation, estimate)).value();
    EXPECT_EQ(fieldsOf(estimate.header,
                       {quotrv.tradeno, quotrv.salesno, quotrv.tamount, quotrv.unpay, quotrv.monthsec}),
              "Q00001 S1 1365 0");
    EXPECT_EQ(fieldsOf(estimate.lines(), {qrvitem.taxamt}), "65 | 0");
    EXPECT_EQ(creditOf("C1"), 0);
    EXPECT_EQ(stockOf("OIL"), 0);
    // Deleting by the header takes the lines along.
    EXPECT_TRUE(deleteEstimate(installation, estimate.header));
    EXPECT_EQ(store.count(from(qrvitem)), 0);
}

} // namespace
} // namespace workshop
