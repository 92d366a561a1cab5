/*
 * Closes the year 2023 of a generated sample and checks it by relations between reports, since
 * most of its amounts are not fixed here. The profit, the cash balance and the number of later
 * vouchers are read before the closing, because it takes the year's vouchers away, and are
 * compared with the openings afterwards. The audit must find nothing before or after.
 */
#include "ledger/rules/closing.h"
#include "ledger/rules/ledger_reports.h"
#include "sample/generator/sample.h"
#include "schema/ledger/accounts.h"
#include "schema/ledger/vouchers.h"
#include "soak/audit/audit.h"
#include "support/installation_test.h"

namespace workshop {
namespace {

using namespace ga;

struct SampleClosing : InstallationTest {
    SampleClosing() { makeSample(installation, 100); }

    // Debit less credit, so a credit balance is negative. An account missing from the chart gives
    // zero, the same as an empty one.
    Decimal opening(const QString& code) const
    {
        const auto account = store.first(from(items).where(items.itemno == code));
        return account ? (*account)[items.remaina] - (*account)[items.remainb] : Decimal();
    }
};

TEST_F(SampleClosing, TheSampleYearClosesIntoBalancedOpenings)
{
    EXPECT_THAT(audit(installation), testing::IsEmpty());
    const Range<Date> year{{2023, 1, 1}, {2023, 12, 31}};
    const Listed trial = ledger::trialBalance(store, {.period = year});
    EXPECT_EQ(trial.variables.at("nTotalpa"), trial.variables.at("nTotalpb"));
    const Decimal profit =
        std::get<Decimal>(ledger::incomeStatement(store, {.period = year}).variables.at("nProfit"));
    EXPECT_GT(profit, 0_d);
    // The first row is the balance brought forward to 1 January 2024, which is the cash at the end
    // of 2023.
    const Decimal cash = std::get<Decimal>(
        ledger::accountLedger(store, {.account = "1101-000", .period = {{2024, 1, 1}, {2024, 1, 1}}})
            .rows[0]
            .value(ledger::ledgerLine.presum));
    const int later = store.count(from(acc).where(acc.accdate > Date(2023, 12, 31)));

    ledger::closeLedger(installation, {2023, 12, 31});
    EXPECT_EQ(store.sum(items.remaina, from(items)), store.sum(items.remainb, from(items)));
    // The year's profit went by the current profit into the prior profit.
    EXPECT_EQ(opening("3218-000"), -160000_d - profit);
    EXPECT_EQ(opening("3219-000"), 0_d);
    EXPECT_EQ(opening("1101-000"), cash);
    EXPECT_EQ(opening("4101-000"), 0_d);
    EXPECT_EQ(store.count(from(acc)), later);
    EXPECT_FALSE(store.exists(from(acitem).where(acitem.accdate <= Date(2023, 12, 31))));
    EXPECT_THAT(audit(installation), testing::IsEmpty());

    EXPECT_THAT(refusalOf([&] {
                    ledger::closeLedger(installation, {2023, 12, 31});
                }).toStdString(),
                testing::StartsWith("S"));
    // The refused second closing must not add the profit again.
    EXPECT_EQ(opening("3218-000"), -160000_d - profit);
}

} // namespace
} // namespace workshop
