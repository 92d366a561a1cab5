/*
 * Saves, edits and deletes stock transfers and checks what they do to the stock rows per
 * warehouse. A transfer takes its source warehouse from the header and a destination from each
 * line, so a save subtracts from one row and adds to another; an edit first takes back the old
 * lines and then applies the new ones.
 */
#include "parts/rules/transfer.h"

#include "common/options/documents.h"
#include "schema/trade/parts.h"
#include "support/installation_test.h"

namespace workshop {
namespace {

using st::dgoods;
using st::tran;
using st::tritem;

struct StockTransfer : InstallationTest {
    StockTransfer() { settings.set(option::transferLetter, "T"); }

    static Record fromA(const std::vector<std::tuple<QString, Decimal, QString>>& lines)
    {
        Record transfer = newDocument(stockTransfers);
        transfer.header.set(tran.stno, "A").set(tran.tradedate, {2024, 5, 1});
        for (const auto& [goodno, quantity, istno] : lines)
            transfer.lines()
                .append()
                .set(tritem.goodno, goodno)
                .set(tritem.tradeqty, quantity)
                .set(tritem.istno, istno);
        return transfer;
    }
    Record read(const QString& number) const { return readDocument(store, stockTransfers, number).value(); }
    QString stock() const
    {
        return fieldsOf(store.rows(from(dgoods).orderBy({dgoods.stno})), {dgoods.stno, dgoods.quantity});
    }
};

TEST_F(StockTransfer, MovesStockBetweenWarehousesThroughEditAndDelete)
{
    add(st::goods, {{st::goods.goodno, "P"}, {st::goods.quantity, 7}});
    // The lines without a part, a quantity or a destination are dropped and the other two are
    // numbered 1 and 2. Moving 4 from A to A cancels out, which leaves A -5 and B 5.
    EXPECT_EQ(saveTransfer(installation,
                           fromA({{"", 1, "B"}, {"P", 0, "B"}, {"P", 9, ""}, {"P", 5, "B"}, {"P", 4, "A"}})),
              "T00001");
    Record transfer = read("T00001");
    EXPECT_EQ(fieldsOf(transfer.lines(), {tritem.line_no, tritem.pkno, tritem.stno, tritem.tradedate}),
              "1 1 A 2024/05/01 | 2 2 A 2024/05/01");
    EXPECT_EQ(stock(), "A -5 | B 5");

    // Taking back the first version brings A and B to 0; then D gives 7, of which 3 go to C and 4
    // to A.
    transfer.header.set(tran.stno, "D");
    transfer.lines()[0].set(tritem.tradeqty, 3).set(tritem.istno, "C");
    saveTransfer(installation, transfer);
    EXPECT_EQ(stock(), "A 4 | B 0 | C 3 | D -7");
    // The record still holds the state read before the first edit, so saving it again is refused
    // as stale.
    EXPECT_THAT(refusalOf([&] { saveTransfer(installation, transfer); }).toStdString(),
                testing::HasSubstr("已被其他工作站修改"));

    EXPECT_TRUE(deleteTransfer(installation, transfer.header));
    EXPECT_EQ(stock(), "A 0 | B 0 | C 0 | D 0");
    EXPECT_EQ(store.count(from(tritem)), 0);
    // The total on the part stays at 7, because a transfer just shifts stock between warehouses.
    EXPECT_EQ(stored(st::goods.quantity), std::vector<Decimal>{7});
}

TEST_F(StockTransfer, AnEditRecreatesAMissingStockRowAndADeleteDoesNot)
{
    const auto loseRowOfB = [&] {
        Transaction tx(store);
        tx.removeWhere(dgoods, dgoods.stno == "B");
        tx.commit();
    };
    saveTransfer(installation, fromA({{"P", 5, "B"}}));
    saveTransfer(installation, fromA({{"P", 2, "B"}}));
    loseRowOfB();
    Record first = read("T00001");
    first.lines()[0].set(tritem.istno, "C");
    saveTransfer(installation, first);
    // Taking back 5 from the lost row of B starts at 0 and gives -5. The delete below takes back 2
    // from B without making the row again.
    EXPECT_EQ(stock(), "A -7 | B -5 | C 5");

    loseRowOfB();
    deleteTransfer(installation, read("T00002").header);
    EXPECT_EQ(stock(), "A -5 | C 5");
}

} // namespace
} // namespace workshop
