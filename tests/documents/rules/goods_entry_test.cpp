#include "documents/rules/goods_batch.h"

#include "common/options/repair.h"
#include "schema/trade/parts.h"
#include "schema/trade/purchases.h"
#include "support/installation_test.h"

namespace workshop {
namespace {

using st::poitem;
using st::prepo;

// Purchase request lines have no number, no cost and no share of the tax: what entry does without them.
struct ShapeWithoutNumbers : InstallationTest {
    const GoodsEntryKind kind{.header = prepo, .line = poitem, .priceSource = option::estimatePriceSource};
    Record request{Row(prepo), {RowSet(poitem)}};

    Row& line(const QString& goodno, const Decimal& quantity, const Decimal& price)
    {
        return request.lines()
            .append()
            .set(poitem.goodno, goodno)
            .set(poitem.tradeqty, quantity)
            .set(poitem.saleprice, price);
    }
};

TEST_F(ShapeWithoutNumbers, CompletingKeepsEveryLineWithACodeInItsOrder)
{
    request.header.set(prepo.taxmark, 1);
    line("PAD", 2, 100);
    line("", 1, 50);
    line("OIL", 1, 300);
    GoodsEntry(installation, kind, request).complete();
    EXPECT_EQ(fieldsOf(request.lines(), {poitem.goodno, poitem.tradeqty}), "PAD 2 | OIL 1");
    EXPECT_EQ(fieldsOf(request.header, {prepo.amount, prepo.tax, prepo.tamount}), "500 25 525");
}

TEST_F(ShapeWithoutNumbers, AScanAppendsOneAtTheListPriceAndTheSumHasNoLabour)
{
    add(st::goods, {{st::goods.goodno, "OIL"}, {st::goods.listprice, 300}, {st::goods.cost, 180}});
    line("PAD", 0, 100);
    line("", 1, 50);
    GoodsBatch(installation, kind, request).scan("OIL");
    EXPECT_EQ(fieldsOf(request.lines(), {poitem.goodno, poitem.tradeqty, poitem.saleprice}),
              "PAD 0 100 | OIL 1 300");
    EXPECT_EQ(request.header[prepo.amount], 300);
}

} // namespace
} // namespace workshop
