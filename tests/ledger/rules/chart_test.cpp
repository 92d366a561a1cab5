/*
 * Checks the chart of accounts at the level of its rules, with no screen: a range is loaded as a
 * grid, changed and saved, and the stored accounts are compared. The first test carries one grid
 * through several refusals, so its steps depend on their order and each bad row is taken out
 * before the next is tried.
 */
#include "ledger/rules/chart.h"

#include "ledger_fixture.h"

namespace workshop {
namespace {

using namespace ledger;
using ga::items;

struct Chart : LedgerFixture {
    QString chart() const
    {
        return fieldsOf(store.rows(from(items).orderBy({items.itemno})),
                        {items.itemno, items.remaina, items.remainb})
            .replace(" | ", ", ");
    }
};

TEST_F(Chart, ARangeIsSavedInPlaceAndRefusesTwiceACodeOrUnbalancedOpenings)
{
    RowSet grid = chartRange(store, {"2101-000", "3219-000"});
    EXPECT_EQ(fieldsOf(grid, {items.itemno}), "2101-000 | 3101-000 | 3219-000");
    // An empty end is not an open one: nothing lies at or below an empty upper code, while an
    // empty lower code lets the range start at the first account.
    EXPECT_TRUE(chartRange(store, {"1101-000", ""}).isEmpty());
    EXPECT_EQ(chartRange(store, {"", "1201-000"}).size(), 2);

    // A code that an account outside the range holds, and one twice in the grid.
    grid.append().set(items.itemno, "1101-000");
    EXPECT_EQ(refusalOf([&] { saveChartRange(store, grid); }), "S科目代號[1101-000]重覆,請修正!!");
    grid.remove(3);
    // The copy counts as a new row, so the code clashes within the grid itself and not with the
    // store.
    grid.append(grid[0].asNew());
    EXPECT_EQ(refusalOf([&] { saveChartRange(store, grid); }), "S科目代號[2101-000]重覆,請修正!!");
    grid.remove(3);

    grid[0].set(items.remainb, 31000_d);
    EXPECT_EQ(refusalOf([&] { saveChartRange(store, grid); }), "W期初餘額借貸不平衡,無法存檔,請修正!!");

    // Meanwhile another workstation adds an account in the range; the save keeps it.
    add(items, {{items.itemno, "2201-000"}, {items.itemname, "長期借款"}});
    grid[0].set(items.remainb, 30000_d);
    // Balance is reckoned over the whole chart: 100,000 + 50,000 of debit lie outside the range,
    // met by 30,000 + 119,000 + 1,000 of credit.
    grid[1].set(items.remainb, 119000_d);
    grid.append().set(items.itemno, "2102-000").set(items.remainb, 1000_d);
    grid.append(); // blank rows are dropped
    // Row 2 is 3219-000, and the save deletes it from the store. 2201-000 is not in the grid
    // either, but it was not there at loading and so is kept.
    grid.remove(2);
    saveChartRange(store, grid);
    EXPECT_EQ(chart(),
              "1101-000 100000 0, 1201-000 50000 0, 2101-000 0 30000, 2102-000 0 1000, 2201-000 0 0, "
              "3101-000 0 119000, 4101-000 0 0, 5101-000 0 0, 6101-000 0 0, 6101-001 0 0");
}

TEST_F(Chart, AnAccountIsAddedAloneAndThePrintTakesThoseWithABalance)
{
    EXPECT_EQ(refusalOf([&] { addAccount(store, "1101-000", "現金", "+", "11"); }),
              "S此科目代號已存在無法新增,請修正!");
    // A mask with nothing but its hyphen counts as a blank code.
    EXPECT_EQ(refusalOf([&] { addAccount(store, "    -   ", "", "", ""); }), "S科目代號不可空白,請修正!");
    addAccount(store, "1102-000", "銀行存款", "+", "11");
    EXPECT_EQ(stored(items.itemname, items.itemno == "1102-000"), std::vector<QString>{"銀行存款"});

    const Listed balances = chartList(store, {.codes = {"1101-000", "3101-000"}});
    EXPECT_EQ(fieldsOf(balances.rows, {items.itemno, ga::kind.kindname}),
              "1101-000 流動資產 | 1201-000 存貨 | 2101-000 流動負債 | 3101-000 資本");
    // The fifth account is 1102-000, added above without a balance and so left out of the first
    // list.
    EXPECT_EQ(chartList(store, {.codes = {"1101-000", "3101-000"}, .rows = ChartRows::All}).rows.size(), 5);
}

} // namespace
} // namespace workshop
