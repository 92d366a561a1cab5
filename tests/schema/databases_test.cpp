/*
 * Checks the declared databases in two ways: first the declarations alone, by walking
 * allDatabases() and allTables(), then the views as queries against a real store. The Views
 * fixture opens a store with every database built and one transaction that the tests fill with
 * rows. Rows go in through tx and are read back through the store's views by listed(), which turns
 * a result into one line of text, so a comparison covers both the choice of rows and their order.
 */
#include "schema/builder.h"
#include "schema/ledger/accounts.h"
#include "schema/posting/customer_batches.h"
#include "schema/repair/codes.h"
#include "schema/repair/orders.h"
#include "schema/repair/receipts.h"
#include "schema/service/messages.h"
#include "schema/service/todos.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/sales.h"
#include "schema/trade/users.h"
#include "store/store.h"
#include "support/printing.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

namespace workshop {
namespace {

// Copied before main(), as the declarations of screens do.
const Query earlyQuery = rv::cashinrv_sv.all;

// A static in this file copies a view's query before main(). Were the declarations built later
// than that, the copy would have no table or too few columns.
TEST(Databases, AreWholeBeforeAnyOtherStatic)
{
    EXPECT_EQ(earlyQuery.table, &rv::cashinrv);
    EXPECT_EQ(earlyQuery.columns.size(), 25U);
}

TEST(Databases, HaveAllTheirFields)
{
    // Only the columns of tables are counted, not those of views. Adding or losing a field
    // anywhere changes the total of its database.
    QStringList found;
    for (const Database* database : allDatabases()) {
        size_t fields = 0;
        for (const Table* table : database->tables)
            fields += table->columns().size();
        found << QString("%1 %2").arg(database->name).arg(fields);
    }
    EXPECT_EQ(found.join(", "), "ST 980, SG 297, GA 154, RV 414, CR 129");
}

TEST(Databases, EveryNameFindsItsOwnTableOrView)
{
    for (const Database* database : allDatabases()) {
        for (const Table* table : database->tables)
            EXPECT_EQ(findTable(QString(table->tableName()).toUpper()), table);
        for (const View* view : database->views)
            EXPECT_EQ(findView(QString(view->name)), view);
    }
    // The beginning of a name is not enough: "ct" starts "ctmr" and must still find nothing.
    EXPECT_EQ(findTable(u"ct"), nullptr);
}

TEST(Databases, OnlyTheKnownKeysAreUnique)
{
    // A table is named once for each unique tag it has, in the order of allTables(), so a new
    // unique key or a moved table shows up here.
    QStringList unique;
    for (const Table* table : allTables())
        for (const Tag* tag : table->tags())
            if (tag->kind == Tag::Unique)
                unique << table->tableName();
    EXPECT_EQ(unique.join(' '),
              "outp phmst tran carmitem ctmr cashinrv rvsop outrv orvitem quotrv qrvitem wkmsg");
}

TEST(Databases, LongBillingMonthsAndPathsAreKeptWhole)
{
    for (const Table* table : allTables()) {
        if (const Column* month = table->findColumn(u"monthsec")) {
            EXPECT_EQ(month->width(), 10) << table->tableName();
        }
    }
    // Comes to 3 + 250 + 4 = 257 characters, most of them Chinese, and has to come back from the
    // row uncut.
    const QString path = "D:\\" + QString(250, u'圖') + ".jpg";
    EXPECT_EQ(Row(st::goods).set(st::goods.photopath, path)[st::goods.photopath], path);
    EXPECT_EQ(Row(rv::outrv).set(rv::outrv.file1, path)[rv::outrv.file1], path);
}

class Views : public testing::Test {
protected:
    // The members are initialised before this body runs, so tx is already open when the databases
    // are built.
    Views() { ensureDatabases(store); }

    /// Adds a row for each key, in this order.
    void add(const Column& key, const QStringList& keys)
    {
        for (const QString& each : keys)
            tx.insert(Row(key.table()).setValue(key, each));
    }
    // Works for text columns only, since std::get throws for a value of another type. A row with
    // an empty text still takes its place, so "王" followed by an empty name gives "王 ".
    QString listed(const View& view, const QString& parameter, const Column& column) const
    {
        QStringList texts;
        for (const Row& row : store.rows(view.query(parameter)))
            texts << std::get<QString>(row.value(column));
        return texts.join(' ');
    }

    // The order of these three matters: the store needs the folder and the transaction needs the
    // store, and they are destroyed the other way round.
    QTemporaryDir folder;
    Store store{folder.filePath("workshop.db")};
    Transaction tx{store}; ///< never committed, which spares the disk
};

TEST_F(Views, LinesBelongToTheirHeaderAlone)
{
    int checked = 0;
    for (const Database* database : allDatabases()) {
        for (const View* view : database->views) {
            if (view->match != View::Exactly)
                continue;
            SCOPED_TRACE(view->name);
            // Several views may read the same table, so rows left by an earlier one are removed
            // before the keys are added again.
            tx.removeWhere(view->table(), {});
            // "A10" begins with the parameter "A1" and "A" is the beginning of it, so a match by
            // prefix in either direction would list too much.
            add(*view->key, {"A10", "A1", "A"});
            EXPECT_EQ(listed(*view, "A1", *view->key), "A1");
            EXPECT_EQ(listed(*view, "", *view->key), "");
            ++checked;
        }
    }
    // Without this count the loop would also pass if no view were matched exactly.
    EXPECT_EQ(checked, 34);
}

TEST_F(Views, NoneReadsOrSortsAWholeTableThatGrows)
{
    const std::set<QString> shortLists{"gkind_v", "gunit_sv", "phmst_v", "rvdept_sv"};
    for (const Database* database : allDatabases()) {
        for (const View* view : database->views) {
            if (shortLists.contains(view->name))
                continue;
            // Either an index narrows the rows down, or it delivers them in order, a screenful at a time.
            const QString plan = store.plan(view->query("A1"));
            const bool narrowed = !plan.contains("SCAN") && view->match != View::FromHereOn;
            const bool inOrder = plan.contains("INDEX") && !plan.contains("B-TREE");
            // Reading in index order is only quick while most rows are wanted. A view of
            // everything with a condition could pass over long stretches before a screen is full,
            // so it has to be narrowed instead.
            const bool filtered = view->all.condition.node() && view->match == View::Everything;
            EXPECT_TRUE(narrowed || (inOrder && !filtered && view->match != View::Exactly))
                << view->name << ": " << plan.toStdString();
        }
    }
}

TEST_F(Views, LinesComeInTheOrderOfTheirNumbers)
{
    const auto& line = rv::orvitem;
    // Sorted as numbers they run 2, 2.5, 10, which lists the goods as "3 2 1"; sorted as text, 10
    // would come first and give "1 3 2".
    const Decimal numbers[] = {10_d, 2.5_d, 2_d};
    for (const int key : {1, 2, 3})
        tx.insert(Row(line)
                      .set(line.tradeno, "A1")
                      .set(line.pkno, key)
                      .set(line.line_no, numbers[key - 1])
                      .set(line.goodno, QString::number(key)));
    EXPECT_EQ(listed(rv::orvitem_v, "A1", line.goodno), "3 2 1");
}

TEST_F(Views, AReturnShowsWholeLineNumbersAndWritesOnlyWhatChanged)
{
    const auto& line = st::obitem;
    for (const Decimal& number : {2.5_d, 1_d})
        tx.insert(Row(line).set(line.tradeno, "R1").set(line.line_no, number));
    // The view of returns shows no decimals, so 2.5 reads as 3 below, while opitem_v keeps one
    // decimal.
    EXPECT_EQ(st::obitem_v.all.decimalsOf(line.line_no), 0);
    EXPECT_EQ(st::opitem_v.all.decimalsOf(st::opitem.line_no), 1);

    RowSet lines = tx.rows(st::obitem_v.query("R1"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0][line.line_no], 1);
    EXPECT_EQ(lines[1][line.line_no], 3);
    // The first line gets a new number; the second changes only its goodno, so its rounded 3 must
    // not replace the stored 2.5.
    lines[0].set(line.line_no, 2);
    lines[1].set(line.goodno, "OIL");
    tx.write(lines); // forced, as a document's lines are
    // The first line has no goodno and sorts before "OIL", which fixes the places of the two rows.
    const auto stored = tx.rows(from(line).orderBy({line.goodno}));
    EXPECT_EQ(stored[0][line.line_no], 2);
    EXPECT_EQ(stored[1][line.line_no], 2.5_d); // the number shown was not written
}

TEST_F(Views, ASeekListNamesThePartnerAndKeepsRowsThatHaveNone)
{
    const auto& receipt = rv::cashinrv;
    // Two customers share the code C1, which no unique key forbids. The receipt must still be
    // listed once, with the first name.
    for (const char* name : {"王", "重複"})
        tx.insert(Row(st::ctm).set(st::ctm.ctmno, "C1").set(st::ctm.ctmname, name));
    // No customer has this code, so the receipt must stay in the list with an empty name.
    tx.insert(Row(receipt).set(receipt.cashino, "R2").set(receipt.ctmno, "GONE"));
    tx.insert(Row(receipt).set(receipt.cashino, "R1").set(receipt.ctmno, "C1"));
    add(receipt.cashino, {"Q9"});

    EXPECT_EQ(listed(rv::cashinrv_sv, "R", receipt.cashino), "R1 R2");
    EXPECT_EQ(listed(rv::cashinrv_sv, "R", st::ctm.ctmname), "王 ");
}

TEST_F(Views, SeekListsKeepTheirOwnRules)
{
    const struct {
        const View& view;
        QStringList stored;
        // Each case types a text into a view's search. The first lists from that key on, so A0009
        // is passed over while B stays. The middle three list only keys beginning with the text,
        // and B12 before B11 shows that not all sort upwards. The last goes on from 1101-001 but
        // keeps only keys ending in -000, which leaves 2101-000.
        QString typed, expected;
    } cases[] = {
        {st::ctm_sv, {"B", "A0009", "A0010", "A001"}, "A001", "A001 A0010 B"},
        {st::phrase_sv, {"共用片語", "進廠原因"}, "共用", "共用片語"},
        {rv::carkind_sv, {"2", "11", "1"}, "1", "1 11"},
        {sg::outbacc_sv, {"B12", "B20", "B11"}, "B1", "B12 B11"},
        {ga::items1_sv, {"1101-000", "1101-001", "2000-001", "2101-000"}, "1101-001", "2101-000"},
    };
    for (const auto& each : cases) {
        add(*each.view.key, each.stored);
        EXPECT_EQ(listed(each.view, each.typed, *each.view.key), each.expected) << each.view.name;
    }
}

TEST_F(Views, OpenListsLeaveOutOnlyWhatIsClosed)
{
    for (const int mark : {0, 1, 2}) {
        const QString number = QString::number(mark);
        // The higher the mark, the earlier the day: mark 0 is 9 May and mark 2 is 7 May. The
        // expected "2 0" therefore shows that the oldest comes first and that only mark 1 counts
        // as closed.
        const Date day(2024, 5, 9 - mark);
        tx.insert(Row(cr::wkmsg)
                      .set(cr::wkmsg.tradeno, number)
                      .set(cr::wkmsg.tradedate, day)
                      .set(cr::wkmsg.okmark, mark));
        tx.insert(Row(cr::svevent)
                      .set(cr::svevent.tradeno, number)
                      .set(cr::svevent.tradedate, day)
                      .set(cr::svevent.clsmark, mark));
    }
    EXPECT_EQ(listed(cr::wkmsg_tv, "", cr::wkmsg.tradeno), "2 0");
    EXPECT_EQ(listed(cr::svevent_tv, "", cr::svevent.tradeno), "2 0");
}

TEST_F(Views, TheListOfUsersCarriesNoPasswordHash)
{
    // first() needs a row to return, or there would be nothing to ask for its fields.
    add(st::usermark.logno, {"amy"});
    EXPECT_FALSE(store.first(st::usermark_sv.query())->has(st::usermark.logid));
}

TEST_F(Views, ALineKeyIsUniqueWithinItsOrder)
{
    // None of these rows sets a line key, so they all share the same one. That is allowed in
    // different orders and in the other table; only the second A1 in orvitem collides.
    add(rv::orvitem.tradeno, {"A1", "A2"});
    add(rv::qrvitem.tradeno, {"A1"});
    EXPECT_THROW(add(rv::orvitem.tradeno, {"A1"}), StoreError);
}

} // namespace
} // namespace workshop
