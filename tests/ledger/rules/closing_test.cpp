/*
 * Exercises the closing of a ledger and the import of a whole one against a store filled by the
 * shared fixture. Each test calls closeLedger or importLedger on the installation and then reads
 * the tables back: the current ones for what the new period starts with and, after a closing, the
 * history ones for what was put away. Refusals are compared as text, and the tests of failed
 * closings compare the openings before and after. The expected sums follow from the openings and
 * vouchers of LedgerFixture, so a change there shifts them here.
 */
#include "ledger/rules/closing.h"

#include "common/dbf.h"
#include "common/options/ledger.h"
#include "ledger/rules/ledger_reports.h"
#include "ledger_fixture.h"

#include <QDir>
#include <sqlite3.h>

namespace workshop {
namespace {

using namespace ga;
using ledger::closeLedger;
using ledger::importLedger;

struct Closing : LedgerFixture {
    // With this voucher the ledger starts from 6 vouchers and 14 lines: the fixture's 5 and 12,
    // and these 1 and 2.
    Closing()
    {
        // Next year's first voucher stays open.
        voucher("A13030001", {2025, 1, 3},
                {{"1101-000", 700_d, {}, "新年度"}, {"4101-000", {}, 700_d, "新年度"}});
    }

    // Lists the account, debit and credit of the openings that are not zero, sorted by account. As
    // zero openings are left out, an exact match also proves that an account missing from the
    // text, such as 4101-000 after a closing, carries nothing.
    QString openings() const
    {
        return fieldsOf(
            store.rows(
                from(items).where(items.remaina != 0_d || items.remainb != 0_d).orderBy({items.itemno})),
            {items.itemno, items.remaina, items.remainb});
    }
};

TEST_F(Closing, AYearsClosingCarriesTheBalancesAndTheProfitAndPutsTheVouchersAway)
{
    const Date end{2024, 12, 31};
    // The fixture's vouchers of 2024 are still open, so an end in 2025 would skip a year.
    EXPECT_EQ(refusalOf([&] {
                  closeLedger(installation, {2025, 1, 3});
              }),
              "S不可跨年度結轉，請先結轉上一年度");
    closeLedger(installation, end);

    // The profit of 6000 less the 500 closed already goes into the prior profit, by way of the current one.
    EXPECT_EQ(openings(), "1101-000 111000 0 | 1201-000 50000 0 | 2101-000 0 35000 | 3101-000 0 120000 | "
                          "3218-000 0 6000");
    // The fixture's chart has no 3218-000, so the closing has to make the account, with its name
    // and kind.
    const auto prior = store.first(from(items).where(items.itemno == "3218-000"));
    EXPECT_EQ(fieldsOf(*prior, {items.itemname, items.kindno}), "上期損益 32");
    EXPECT_EQ(stored(acc.accno), std::vector<QString>{"A13030001"});
    EXPECT_EQ(stored(acitem.accno).size(), 2U);
    EXPECT_EQ(stored(hacc.accno).size(), 5U);
    // The lines of the five vouchers of 2024: 2 + 2 + 4 + 2 + 2, counting the memo line that has
    // neither account nor amount.
    EXPECT_EQ(stored(hacitem.accno).size(), 12U);
    // The year is written in the Roc calendar with four digits: 2024 - 1911 = 113.
    EXPECT_EQ(stored(hitems.itemyear, hitems.itemno == "1101-000"), std::vector<QString>{"0113"});
    // The history holds the opening with which the closed year began, not the 111000 with which it
    // ended.
    EXPECT_EQ(stored(hitems.remaina, hitems.itemno == "1101-000"), std::vector<Decimal>{100000_d});
    EXPECT_TRUE(QFileInfo::exists(QDir(installation.path("bak")).filePath("ledger20241231.db")));

    // The new year opens balanced, and a second closing of the year has nothing to do.
    const auto trial = ledger::trialBalance(store, {.period = {{2025, 1, 1}, {2025, 12, 31}}});
    // These are the totals brought forward, so they check the new openings and not the voucher of
    // 2025, which balances by itself.
    EXPECT_EQ(trial.variables.at("nTotpricea"), trial.variables.at("nTotpriceb"));
    EXPECT_EQ(refusalOf([&] { closeLedger(installation, end); }), "S此年度已結轉開帳,無資料可結轉");
}

TEST_F(Closing, ThePeriodicMethodCarriesTheInventoryValueDatedTheEnd)
{
    settings.set(option::periodicInventory, true);
    const Date end{2024, 2, 29};
    EXPECT_EQ(refusalOf([&] { closeLedger(installation, end); }), "S檔內無存貨總值資料");
    // Nothing in stock when the books were opened.
    add(totst, {{totst.datadate, Date(2024, 1, 9)}, {totst.stvalue, 0_d}});
    // A value of another day does not stand in for the one dated the end, even when it lies within
    // the closed period.
    EXPECT_EQ(refusalOf([&] { closeLedger(installation, end); }),
              "S113.02.29未建立存貨總值,無法進行結轉開帳");
    add(totst, {{totst.datadate, Date(2024, 2, 29)}, {totst.stvalue, 53000_d}});
    EXPECT_EQ(refusalOf([&] { closeLedger(installation, {}); }), "S請輸入結轉截止日期");
    // Without the inventory account in the chart the closing makes it; its 50000 were never in stock.
    {
        Transaction tx(store);
        tx.removeWhere(items, items.itemno == "1201-000");
        tx.removeWhere(items, items.itemno == "3101-000");
        tx.commit();
    }
    // The capital drops from 120000 to 70000 along with the 50000 of stock, so the openings still
    // balance: 100000 = 30000 + 70000.
    add(items, {{items.itemno, "3101-000"}, {items.remainb, 70000_d}});

    closeLedger(installation, end);
    // The stock of 53000 adds to the profit of 5500 and 500 closed already.
    EXPECT_EQ(openings(), "1101-000 111000 0 | 1201-000 53000 0 | 2101-000 0 35000 | 3101-000 0 70000 | "
                          "3218-000 0 59000");
    // The value dated the end stays as the opening stock of the next period, while the history
    // gets both values, the zero of January included.
    EXPECT_EQ(fieldsOf(store.rows(from(totst)), {totst.datadate, totst.stvalue}), "2024/02/29 53000");
    EXPECT_EQ(stored(htotst.stvalue).size(), 2U);
}

TEST_F(Closing, AClosingThatCannotBalanceOrFailsHalfWayChangesNothing)
{
    // A line with an amount and no account is kept by some clean-up rules; it leaves the openings unbalanced.
    voucher("A13020009", {2024, 2, 9}, {{"1101-000", 100_d, {}}, {"", {}, 100_d}});
    const QString before = openings();
    // The voucher balances as a whole, but its credit belongs to no account: cash takes the debit
    // of 100 and the carried openings end 100 apart.
    EXPECT_THAT(refusalOf([&] {
                    closeLedger(installation, {2024, 12, 31});
                }).toStdString(),
                testing::StartsWith("W結轉後期初餘額借貸不平衡"));
    EXPECT_EQ(openings(), before);
    // The fixture's five, the one of 2025 and the one added here.
    EXPECT_EQ(stored(acc.accno).size(), 7U);
    EXPECT_TRUE(stored(hacc.accno).empty());
    EXPECT_TRUE(stored(hitems.itemno).empty());
}

TEST_F(Closing, AClosingStoppedByAFailedWriteLeavesTheLedgerAsItWas)
{
    // The history of the vouchers, written late in the run, refuses the change as a full disk would.
    sqlite3* file = nullptr;
    // A second connection to the same file plants the trigger. SQLite keeps triggers in the
    // database itself, so the store's own connection meets it too.
    ASSERT_EQ(sqlite3_open(store.path().toUtf8().constData(), &file), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(file,
                     "CREATE TRIGGER refuse BEFORE INSERT ON hacitem BEGIN SELECT RAISE(ABORT, 'full'); END",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(file);
    const QString before = openings();
    EXPECT_ANY_THROW(closeLedger(installation, {2024, 12, 31}));
    EXPECT_EQ(openings(), before);
    EXPECT_EQ(stored(acc.accno).size(), 6U);
    EXPECT_EQ(stored(acitem.accno).size(), 14U);
    EXPECT_TRUE(stored(hacc.accno).empty());
    EXPECT_TRUE(stored(hitems.itemno).empty());
    // A closing that succeeds makes this account, so its absence shows that no new row outlives
    // the failure.
    EXPECT_FALSE(store.exists(from(items).where(items.itemno == "3218-000")));
}

// Builds a table from rows of text, matching values to columns by position and converting each by
// the type of its column. A row may be shorter than the columns, which leaves the rest unset, but
// not longer. Numbers must parse and dates must be in ISO form.
dbf::Table dbfOf(std::vector<dbf::Column> columns, const std::vector<std::vector<QString>>& rows)
{
    dbf::Table table(std::move(columns));
    for (const auto& values : rows) {
        const int row = table.append();
        for (size_t place = 0; place < values.size(); ++place) {
            // The columns were moved into the table, so their definitions are read back from
            // there.
            const dbf::Column& column = table.columns()[place];
            if (column.type == dbf::type::number)
                table.setNumber(row, column.name, *Decimal::parse(values[place]));
            else if (column.type == dbf::type::date)
                table.setDate(row, column.name, Date::fromIso(values[place]));
            else
                table.setText(row, column.name, values[place]);
        }
    }
    return table;
}

TEST_F(Closing, AnImportReplacesTheLedgerByTheTableFilesOfAFolder)
{
    const QString source = folder.filePath("older");
    QDir().mkpath(source);
    using dbf::type::date;
    using dbf::type::number;
    using dbf::type::text;
    // This file name is in capitals and the others are in lower case; the import has to find both.
    dbfOf({{"ACCNO", text, 10},
           {"ACCDATE", date, 8},
           {"TPRICEA", number, 14, 2},
           {"TPRICEB", number, 14, 2},
           {"MEMO", text, 50}},
          {{"A12120001", "2023-12-01", "800", "800", "舊帳房租"}})
        .write(source + "/ACC.DBF");
    dbfOf({{"ACCNO", text, 10},
           {"ACCDATE", date, 8},
           {"ITEMNO", text, 8},
           {"PRICEA", number, 14, 2},
           {"PRICEB", number, 14, 2},
           {"LINE_NO", number, 5, 1}},
          {{"A12120001", "2023-12-01", "6201-000", "800", "0", "1"},
           {"A12120001", "2023-12-01", "1101-000", "0", "800", "2"}})
        .write(source + "/acitem.dbf");
    // The rows give six values for seven columns, so UNKNOWN stays unset. The import has to get
    // past a column that the ledger does not use.
    dbfOf({{"ITEMNO", text, 8},
           {"ITEMNAME", text, 40},
           {"SHORT", text, 2},
           {"REMAINA", number, 14, 2},
           {"REMAINB", number, 14, 2},
           {"KINDNO", text, 2},
           {"UNKNOWN", text, 3}},
          {{"1101-000", "現金", "+", "900", "0", "11"},
           {"3101-000", "資本", "-", "0", "900", "31"},
           {"6201-000", "租金支出", "+", "0", "0", "62"}})
        .write(source + "/items.dbf");

    // Refused while a table is missing, for an empty path and for this installation's own data: nothing
    // changes.
    const auto vouchersBefore = stored(acc.accno);
    EXPECT_EQ(refusalOf([&] { importLedger(installation, source); }), "W匯入檔案路徑內找不到 seqno.dbf");
    EXPECT_EQ(refusalOf([&] { importLedger(installation, "  "); }), "W請輸入匯入檔案路徑");
    EXPECT_EQ(refusalOf([&] { importLedger(installation, QFileInfo(store.path()).absolutePath()); }),
              "W不可匯入本系統自己的資料");
    EXPECT_EQ(stored(acc.accno), vouchersBefore);

    dbfOf({{"SEQNO", text, 10}}, {{"12120001"}}).write(source + "/seqno.dbf");
    // A trailing slash on the folder does no harm.
    importLedger(installation, source + "/");
    EXPECT_EQ(fieldsOf(store.rows(from(acc)), {acc.accno, acc.accdate, acc.tpricea, acc.memo}),
              "A12120001 2023/12/01 800 舊帳房租");
    EXPECT_EQ(fieldsOf(store.rows(from(acitem)), {acitem.itemno, acitem.pricea, acitem.priceb}),
              "6201-000 800 0 | 1101-000 0 800");
    // The fixture's nine accounts are replaced, not merged: just the three from the file remain.
    EXPECT_EQ(fieldsOf(store.rows(from(items)), {items.itemno, items.itemname, items.remaina}),
              "1101-000 現金 900 | 3101-000 資本 0 | 6201-000 租金支出 0");
    EXPECT_EQ(stored(seqno.seqno), std::vector<QString>{"12120001"});
    // The kinds stay as they were.
    EXPECT_FALSE(stored(kind.kindno).empty());
}

TEST_F(Closing, AnImportTakesTheLedgerOfAnotherInstallation)
{
    TestFolder otherFolder;
    {
        // The block ends this workstation before the import starts. The transaction is declared
        // after it and so is destroyed first.
        Workstation other(otherFolder.path());
        Transaction tx(other.installation.store);
        tx.insert(Row(items).set(items.itemno, "9999-000").set(items.itemname, "他處"));
        tx.commit();
    }
    // The temporary Workstation is opened to learn the path of its store. It lives until the end
    // of the full expression, so it is still open while the import runs.
    importLedger(installation,
                 QFileInfo(Workstation(otherFolder.path()).installation.store.path()).absolutePath());
    EXPECT_EQ(stored(items.itemno), std::vector<QString>{"9999-000"});
    EXPECT_TRUE(stored(acc.accno).empty());
}

} // namespace
} // namespace workshop
