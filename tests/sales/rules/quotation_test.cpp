/*
 * Checks what a batch of parts puts into a quotation: the cost and price it carries over, and the
 * blank lines that follow it. Both tests build an unsaved quotation in memory, run GoodsBatch on
 * it with the part the fixture stores, and compare the lines as text.
 */
#include "sales/rules/quotation.h"

#include "common/options/documents.h"
#include "common/options/trade.h"
#include "documents/rules/catalogue.h"
#include "documents/rules/goods_batch.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/quotations.h"
#include "support/installation_test.h"

namespace workshop {
namespace {

using st::goods;
using st::qitem;
using st::quot;

class QuotationRules : public InstallationTest {
public:
    QuotationRules()
    {
        add(st::ctm, {{st::ctm.ctmno, "C1"}});
        add(goods, {{goods.goodno, "OIL"}, {goods.scost, 90}, {goods.cost, 120}, {goods.listprice, 300}});
    }

    /// The cost and price of a batch of one OIL into a quotation at `rate`.
    QString batchAt(const Decimal& rate)
    {
        Record quotation = newDocument(catalogue::quotation);
        quotation.header.set(quot.ctmno, "C1").set(quot.exrate, rate);
        GoodsBatch(installation, quotationEntry, quotation)
            .addParts({{.part = *store.find(goods.goodno, "OIL"), .tradeqty = 2}});
        // The blank lines are dropped so that the result shows the goods line alone.
        quotation.lines().removeIf([](const Row& line) { return isBlank(line[qitem.goodno]); });
        return fieldsOf(quotation.lines(), {qitem.goodno, qitem.tradeqty, qitem.cost, qitem.saleprice});
    }
};

TEST_F(QuotationRules, ABatchTakesTheAverageCostInTheQuotationsCurrency)
{
    for (const CostSource source : {CostSource::Standard, CostSource::MovingAverage}) {
        settings.set(option::costSource, source);
        // Under both rules the cost is 120 / 30 = 4; scost, 90, would give 3. The list price of
        // 300 is taken over without conversion.
        EXPECT_EQ(batchAt(30), "OIL 2 4 300") << static_cast<int>(source);
        EXPECT_EQ(batchAt(1), "OIL 2 120 300");
        // A rate of 0 leaves the cost as it is.
        EXPECT_EQ(batchAt(0), "OIL 2 120 300");
    }
}

TEST_F(QuotationRules, ABatchIsFollowedByTheBlankLinesOfTheSettingAllNumbered)
{
    Record quotation = newDocument(catalogue::quotation);
    quotation.lines().append().set(qitem.goodno, "OIL").set(qitem.tradeqty, 1);
    quotation.lines().append();
    // In the first round a setting of 0 gives 20 blank lines after 2 goods lines, 22 in all. The
    // second round keeps those goods lines and adds a third, so 3 + 2 blank lines make 5.
    for (const auto& [setting, lines] : {std::pair{0, 22}, {2, 5}}) {
        settings.set(option::blankLinesAfterCopy, setting);
        quotation.lines().removeIf([](const Row& line) { return isBlank(line[qitem.goodno]); });
        GoodsBatch(installation, quotationEntry, quotation)
            .addParts({{.part = *store.find(goods.goodno, "OIL"), .tradeqty = 2}});
        EXPECT_EQ(quotation.lines().size(), lines) << setting;
    }
    EXPECT_EQ(fieldsOf(quotation.lines(), {qitem.line_no, qitem.goodno, qitem.tradeqty}),
              "1 OIL 1 | 2 OIL 2 | 3 OIL 2 | 4  0 | 5  0");
}

} // namespace
} // namespace workshop
