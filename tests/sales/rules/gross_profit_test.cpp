#include "sales/rules/gross_profit.h"

#include "common/options/general.h"
#include "common/options/slips.h"
#include "common/options/trade.h"
#include "schema/trade/parts.h"
#include "schema/trade/sales.h"
#include "support/installation_test.h"

namespace workshop {
namespace {

using st::obitem;
using st::opitem;
using st::outback;
using st::outp;

struct Line {
    QString goodno;
    Decimal quantity, price, cost;
};

/// Three sales and three returns of May, worked by hand below; a sale of June lies outside every period.
struct GrossProfit : InstallationTest {
    GrossProfit()
    {
        settings.set(option::amountDecimals, 0);
        settings.set(option::priceDecimals, 0);
        for (const auto& [goodno, cost] : {std::pair{"OIL", 40}, {"AIR", 30}, {"PAD", 12}})
            add(st::goods, {{st::goods.goodno, goodno}, {st::goods.cost, cost}});
        slip(outp, opitem, "S1", "C1", "A1", 1, 0, 2,
             {{"OIL", 2, 100, 60}, {"AIR", 1, 50, 20}, {"PAD", 1, 30, 10}});
        slip(outp, opitem, "S2", "C2", "A10", 2, 0, 3, {{"OIL", 1, 105, 50}});
        slip(outp, opitem, "S3", "C3", "A1", 3, 30, 4, {{"AIR", 1, 2, 1}});
        slip(outp, opitem, "S4", "C1", "A1", 1, 0, 40, {{"OIL", 1, 999, 1}});
        // A return in another currency, without costs of its own: the parts' present costs count as they are.
        slip(outback, obitem, "R1", "C1", "A1", 1, 2, 5, {{"OIL", 1, 50, 0}, {"PAD", 1, 15, 10}});
        slip(outback, obitem, "R2", "C2", "A10", 1, 0, 6, {{"AIR", 10, 5, 25.4_d}});
        // C4 only brings something back, at a loss of 20.
        slip(outback, obitem, "R3", "C4", "A1", 1, 0, 7, {{"OIL", 1, 50, 30}});
    }

    void slip(const CustomerHeader& header, const CustomerLine& table, const QString& tradeno,
              const QString& ctmno, const QString& salesno, int taxmark, Decimal rate, int day,
              const std::vector<Line>& lines)
    {
        const Date date(2024, day > 31 ? 6 : 5, day > 31 ? 1 : day);
        add(header, {{header.tradeno, tradeno},
                     {header.ctmno, ctmno},
                     {header.salesno, salesno},
                     {header.taxmark, taxmark},
                     {header.tradedate, date}});
        for (int number = 1; const Line& line : lines)
            add(table, {{table.tradeno, tradeno},
                        {table.ctmno, ctmno},
                        {table.tradedate, date},
                        {table.line_no, number++},
                        {table.goodno, line.goodno},
                        {table.tradeqty, line.quantity},
                        {table.saleprice, line.price},
                        {table.cost, line.cost},
                        {table.exrate, rate}});
    }

    const Range<Date> may{Date(2024, 5, 1), Date(2024, 5, 31)};

    QString totals(const Listed& listed) const
    {
        return toText(listed.variables.at("nTotamo")) + ' ' + toText(listed.variables.at("nTotcost")) + ' ' +
               toText(listed.variables.at("nTotprof"));
    }
};

TEST_F(GrossProfit, PerPartReturnsCountAgainstAndTheAverageCostFollowsTheNetQuantity)
{
    const Listed listed = partProfit(store, {.parts = {"", "ZZ"}, .period = may, .settings = &settings});
    // AIR: 50/20 + 60/30 - 50/254 over 1 + 1 - 10; OIL: 200/120 + 100/50 - 100/40 - 50/30;
    // PAD sold and taken back alike: its average cost is its cost amount, 10 - 20 (at the return's rate).
    EXPECT_EQ(fieldsOf(listed.rows, {profitRow.goodno, profitRow.tradeqty, profitRow.saleprice,
                                     profitRow.saleprice2, profitRow.cost}),
              "AIR -8 60 -204 26 | OIL 1 150 100 100 | PAD 0 0 -10 -10");
    EXPECT_EQ(partProfit(store, {.parts = {"B", "OIL"}, .period = may, .settings = &settings}).rows.size(),
              1);
}

TEST_F(GrossProfit, PerCustomerTheGroupsAreRankedByProfitOrByMargin)
{
    CustomerProfitCriteria criteria;
    criteria.parties = {"C1", "C9"};
    criteria.period = may;
    criteria.settings = &settings;
    const Columns shown{profitRow.ctmno, profitRow.saleprice, profitRow.saleprice2,
                        profitRow.pqty1, profitRow.pqty2,     profitRow.pqty4};
    // The tax-included slip S2 sells for 100; a return's own cost is rounded to whole units first (25.4 ->
    // 25). The returns-only loss of C4 ranks last, not beside the profits of 20 and more.
    const Listed byProfit = customerProfit(store, criteria);
    EXPECT_EQ(fieldsOf(byProfit.rows, shown),
              "C2 50 -200 500 -227.273 78.125 | C1 150 90 40 -54.545 18.75 | C3 60 30 50 -27.273 9.375 | "
              "C4 -50 -30 -40 -18.182 -6.25");
    EXPECT_EQ(totals(byProfit), "210 -110 320");

    criteria.ranking = ProfitRanking::ByMargin;
    EXPECT_EQ(fieldsOf(customerProfit(store, criteria).rows, {profitRow.ctmno}), "C2 | C3 | C1 | C4");
    criteria.parties = {"C2", "C3"};
    EXPECT_EQ(fieldsOf(customerProfit(store, criteria).rows, {profitRow.ctmno}), "C2 | C3");
}

TEST_F(GrossProfit, PerSalespersonReturnsComeAtPresentCostAndOnlyWhenAskedFor)
{
    SalespersonProfitCriteria criteria;
    criteria.parties = {"A1", "A9"};
    criteria.period = may;
    criteria.settings = &settings;
    const Columns shown{profitRow.salesno, profitRow.saleprice, profitRow.saleprice2};
    // Analyses without tax take the tax out of S2's cost too: 50 / 1.05.
    const Listed sales = salespersonProfit(store, criteria);
    EXPECT_EQ(fieldsOf(sales.rows, shown), "A1 340 180 | A10 100 48");
    EXPECT_EQ(totals(sales), "440 228 212");

    // R1 at OIL's 40 and PAD's 12 in the home currency, whatever its rate; R2 at AIR's 30, not its own 25.4.
    criteria.withReturns = true;
    EXPECT_EQ(fieldsOf(salespersonProfit(store, criteria).rows, shown), "A10 50 -252 | A1 160 88");

    // A code is matched whole: A1 alone leaves A10 out.
    criteria.parties = {"A1", "A1"};
    EXPECT_EQ(fieldsOf(salespersonProfit(store, criteria).rows, {profitRow.salesno}), "A1");

    // With tax, tax on top is added to both amounts and a tax-included slip stands as it is.
    settings.set(option::profitWithTax, true);
    criteria.parties = {"A1", "A9"};
    criteria.withReturns = false;
    EXPECT_EQ(fieldsOf(salespersonProfit(store, criteria).rows, shown), "A1 355 188 | A10 105 50");
}

TEST_F(GrossProfit, OnSlipsInSalesUnitsALineChargesWhatItsSlipCharges)
{
    add(opitem, {{opitem.tradeno, "S9"},
                 {opitem.ctmno, "C9"},
                 {opitem.tradedate, Date(2024, 5, 9)},
                 {opitem.goodno, "GEAR"},
                 {opitem.tradeqty, 12},
                 {opitem.saleprice, 9},
                 {opitem.pqty1, 1},
                 {opitem.saleprice2, 100}});
    const PartProfitCriteria criteria{.parts = {"GEAR", "GEAR"}, .period = may, .settings = &settings};
    EXPECT_EQ(fieldsOf(partProfit(store, criteria).rows, {profitRow.saleprice}), "108");
    settings.set(option::salesSlipForm, SalesSlipForm::SalesUnits);
    EXPECT_EQ(fieldsOf(partProfit(store, criteria).rows, {profitRow.saleprice}), "100");
}

TEST_F(GrossProfit, PercentagesFollowTheSignsOfProfitAndBase)
{
    const std::tuple<Decimal, Decimal, Decimal> cases[] = {{20, 80, 25},    {-20, 80, -25}, {20, -80, -25},
                                                           {-20, -80, -25}, {0, 80, 0},     {20, 0, 0},
                                                           {1, 3, 33.333_d}};
    for (const auto& [profit, base, percent] : cases)
        EXPECT_EQ(profitPercent(profit, base), percent)
            << profit.toString().toStdString() << ' ' << base.toString().toStdString();
}

} // namespace
} // namespace workshop
