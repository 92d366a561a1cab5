#include "documents/rules/totals.h"

#include "common/options/general.h"
#include "schema/trade/purchases.h"
#include "support/installation_test.h"

namespace workshop {
namespace {

using st::ipitem;

TEST(TaxShares, AddUpToTheTaxWithTheRemainderOnTheFirstLineThatHasAValue)
{
    const struct {
        int taxmark, decimals;
        std::vector<Decimal> prices;
        Decimal tax;
        const char* shares;
    } cases[] = {
        {taxAdded, 0, {200, 50}, 18, "15 | 3"},
        {taxAdded, 0, {0, 10, 10}, 1, "0 | 0 | 1"},
        {taxAdded, 2, {10.1_d, -30.3_d}, -1, "0.52 | -1.52"},
        {taxAdded, 0, {0, 0}, 15, "0 | 0"},
        {taxIncluded, 0, {115, 115, 820}, 50, "6 | 5 | 39"},
        {0, 0, {200, 50}, 18, "0 | 0"},
    };
    for (const auto& c : cases) {
        Settings settings;
        settings.set(option::amountDecimals, c.decimals);
        RowSet lines(ipitem);
        for (const Decimal& price : c.prices)
            lines.append().set(ipitem.tradeqty, 1).set(ipitem.saleprice, price).set(ipitem.taxamt, 99);
        shareTax(settings, ipitem, lines, c.taxmark, 5, c.tax);
        EXPECT_EQ(fieldsOf(lines, {ipitem.taxamt}), c.shares);
        EXPECT_EQ(lines[1][ipitem.taxrate], 5);
    }
}

} // namespace
} // namespace workshop
