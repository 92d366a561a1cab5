/*
 * Checks how the databases are built, rebuilt and completed in a temporary file. The _index
 * functions make their databases anew, losing the rows, and announce each step through a callback,
 * while ensureDatabases adds what is missing and keeps the rows. A build that fails, here mostly
 * by an exception thrown from that callback, must leave the file as it was. The last tests open a
 * second Store on the same file to see how a start behaves beside a writer.
 */
#include "schema/builder.h"
#include "schema/ledger/vouchers.h"
#include "schema/posting/templates.h"
#include "schema/repair/counters.h"
#include "schema/repair/vehicles.h"
#include "schema/service/counters.h"
#include "schema/trade/counters.h"
#include "schema/trade/customers.h"
#include "store/store.h"
#include "support/printing.h"

#include <QTemporaryDir>
#include <future>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <semaphore>

namespace workshop {
namespace {

class Builder : public testing::Test {
protected:
    void add(const Code& key, const QString& code)
    {
        Transaction tx(store);
        tx.insert(Row(key.table()).set(key, code));
        tx.commit();
    }

    // Declared before the store, which needs its path, and so destroyed after it: the database is
    // closed before the folder is removed.
    QTemporaryDir folder;
    Store store{folder.filePath("workshop.db")};
};

TEST_F(Builder, AnnouncesEachStepInOrder)
{
    // The order of these rows matters: the builders share one store, and _indexrv needs what
    // _indexst has made.
    const struct {
        void (*build)(Store&, const DisplayStatus&);
        int tables, views;
        QString firstTable, lastTable, firstView, lastView;
    } builders[] = {
        {_indexst, 45, 55, "CTM", "TRAN", "ADDR_SV", "TRITEM_V"},
        {_indexsg, 24, 29, "CASHIAC1", "TSEQNO", "CTMITEM_V", "OUTPACC2_V"},
        {_indexga, 10, 8, "ACC", "HTOTST", "ACC_SV", "KIND_SV"},
        {_indexrv, 22, 29, "CARMODEL", "QRSEQNO", "CARMODEL_V", "QUOTRV_SV"},
        {_indexcr, 5, 4, "CRSEQNO", "WKMSG", "SVEVENT_SV", "WKMSG_TV"},
    };
    for (const auto& builder : builders) {
        QStringList texts;
        builder.build(store, [&](const QString& text) { texts << text; });
        // There are two texts more than tables and views, the opening and the closing one. For
        // _indexcr that is 5 + 4 + 2 = 11: tables at 1 to 5, views at 6 to 9 and the end at 10.
        // ASSERT stops the test on a mismatch, because the indexes below rely on this size.
        ASSERT_EQ(texts.size(), builder.tables + builder.views + 2);
        EXPECT_EQ(texts.first(), "Creating database...");
        EXPECT_EQ(texts[1], "Creating table " + builder.firstTable + "...");
        EXPECT_EQ(texts[builder.tables], "Creating table " + builder.lastTable + "...");
        EXPECT_EQ(texts[builder.tables + 1], "Creating view " + builder.firstView + "...");
        EXPECT_EQ(texts[builder.tables + builder.views], "Creating view " + builder.lastView + "...");
        EXPECT_EQ(texts.last(), "Finished.");
    }
}

TEST_F(Builder, EmptiesItsOwnDatabasesAndNoOther)
{
    ensureDatabases(store);
    for (const Code* key : {&st::ctm.ctmno, &rv::ctmr.carno, &ga::acc.accno, &sg::model.modelno})
        add(*key, "1");

    _indexst(store);
    EXPECT_FALSE(store.exists(from(st::ctm)));
    EXPECT_TRUE(store.exists(from(ga::acc)));

    _index(store);
    EXPECT_FALSE(store.exists(from(ga::acc)));
    EXPECT_FALSE(store.exists(from(sg::model)));
    EXPECT_TRUE(store.exists(from(rv::ctmr)));
}

TEST_F(Builder, ABuildThatFailsMidwayKeepsEveryRow)
{
    ensureDatabases(store);
    add(st::ctm.ctmno, "C1");
    // Makes a callback that throws when the given step is announced, so the exception passes
    // through the builder in the middle of its work.
    const auto failAt = [](const QString& step) {
        return [step](const QString& text) {
            if (text == step)
                throw Error("disk full");
        };
    };
    EXPECT_THROW(_indexst(store, failAt("Creating table TRAN...")), Error);
    EXPECT_TRUE(store.has(st::ctm.ctmno, QString("C1")));
    // TSEQNO is a table of _indexsg, yet the customer in the trade database has to survive this
    // failure too.
    EXPECT_THROW(_index(store, failAt("Creating table TSEQNO...")), Error);
    EXPECT_TRUE(store.has(st::ctm.ctmno, QString("C1")));
}

TEST_F(Builder, RepairCannotBeBuiltWithoutTrade)
{
    QString last;
    EXPECT_THROW(_indexrv(store, [&](const QString& text) { last = text; }), Error);
    // The failure comes at a view, when the tables have already been created. That ctmr is absent
    // afterwards shows that they were rolled back.
    EXPECT_EQ(last, "Creating view CASHINRV_SV...");
    EXPECT_FALSE(store.hasTable(rv::ctmr));
}

TEST_F(Builder, AStartAddsOnlyWhatIsMissing)
{
    _indexst(store);
    add(st::ctm.ctmno, "C1");
    // Only the trade tables exist so far, so this start has to add the others without rebuilding
    // the one that holds the customer.
    ensureDatabases(store);
    for (const Table* table : allTables())
        EXPECT_TRUE(store.hasTable(*table)) << table->tableName();
    EXPECT_EQ(store.count(from(st::ctm)), 1);
}

TEST_F(Builder, EverySerialCounterHasItsRowFromTheFirstStartAndAnOlderFileGetsItToo)
{
    const std::vector<const Table*> counters{&st::stseqno, &rv::rvseqno, &cr::crseqno};
    const auto rowsOf = [&] {
        std::vector<int> counts;
        for (const Table* table : counters)
            counts.push_back(store.count(from(*table)));
        return counts;
    };
    ensureDatabases(store);
    EXPECT_THAT(rowsOf(), testing::Each(1));
    {
        Transaction tx(store);
        tx.removeWhere(st::stseqno, {});
        tx.removeWhere(cr::crseqno, {});
        // This counter keeps its row, with a number already reached. The next start must add the
        // missing rows but leave this one, since resetting it would give out the same numbers
        // again.
        tx.update({{rv::rvseqno.outseqno, QString("R00042")}}, {});
        tx.keep(0); // as an older version left the file
        tx.commit();
    }
    ensureDatabases(store);
    EXPECT_THAT(rowsOf(), testing::Each(1));
    EXPECT_EQ(store.first(from(rv::rvseqno)).value()[rv::rvseqno.outseqno], "R00042");

    _indexst(store); // a database built anew starts with its row too
    EXPECT_THAT(rowsOf(), testing::Each(1));
}

/// The customers as an older version kept them: fewer fields, and one tag, on the name itself.
struct OldCustomers : Table {
    using Table::Table;
    Code ctmno{this, "ctmno", 10};
    Text ctmname{this, "ctmname", 50};
    // Has to stay below ctmname: members are initialized in the order they are declared, and the
    // tag is built from that field.
    Tag ctmm{this, "ctmm", {ctmname}};
};

TEST_F(Builder, AStartGivesAnOlderTableWhatItLacksAndKeepsItsRows)
{
    ensureDatabases(store);
    const OldCustomers old{"ctm"};
    Transaction tx(store);
    // Takes the place of the full ctm table made just before. The other tables are current, so ctm
    // alone is reported as outdated.
    tx.create(old);
    tx.insert(Row(old).set(old.ctmno, "C1").set(old.ctmname, "王"));
    tx.commit();
    EXPECT_EQ(store.outdated(allTables()), std::vector<const Table*>{&st::ctm});

    ensureDatabases(store);
    EXPECT_TRUE(store.outdated(allTables()).empty());
    const Row customer = store.find(st::ctm.ctmno, QString("C1")).value();
    EXPECT_EQ(customer[st::ctm.ctmname], "王");
    EXPECT_EQ(customer[st::ctm.credit], 0);
    EXPECT_THAT(store.plan(from(st::ctm).where(st::ctm.ctmno == "C1")).toStdString(),
                testing::HasSubstr("ctm_ctmn"));
    // The name's sort key is filled, and its tag is made anew on it.
    const Query byName = from(st::ctm).where(st::ctm.ctmname >= "王").orderBy({st::ctm.ctmname});
    // The comparison runs on the sort key, so a row whose key had not been filled would be missed.
    // In the plan, B-TREE would mean that SQLite sorts in a separate step; without it, the tag
    // itself supplies the order.
    EXPECT_EQ(store.count(byName), 1);
    EXPECT_THAT(store.plan(byName).toStdString(), testing::AllOf(testing::HasSubstr("ctm_ctmm (_ctmname>?)"),
                                                                 testing::Not(testing::HasSubstr("B-TREE"))));
}

TEST_F(Builder, AStartDoesNotWaitForAWriterWhenAllIsThere)
{
    ensureDatabases(store);
    Store other(store.path());
    // Stays open to the end of the test, while any wait on the first store throws. A start that
    // asked for the write lock only to find nothing to do would therefore fail here.
    Transaction writing(other);
    store.onWait([] { throw Error("waited"); });
    EXPECT_NO_THROW(ensureDatabases(store));
}

TEST_F(Builder, TheSecondOfTwoFirstStartsKeepsWhatTheFirstMade)
{
    Store other(store.path());
    // Counting rather than binary, because the callback may release it more than once while the
    // other start goes on waiting.
    std::counting_semaphore waiting(0);
    other.onWait([&] { waiting.release(); });

    Transaction first(store);
    auto second = std::async(std::launch::async, [&] { ensureDatabases(other); });
    // Makes sure the second start is blocked before the first goes on. The time limit turns a wait
    // that never happens into a failure instead of a hang.
    EXPECT_TRUE(waiting.try_acquire_for(std::chrono::seconds(30)));
    // Runs within the first transaction, as does the one that add() opens, so the other store sees
    // nothing of it until the commit below.
    ensureDatabases(store);
    add(st::ctm.ctmno, "C1");
    first.commit();

    // The commit has to come before this, or the two would wait for each other forever. get() also
    // rethrows an exception from the other thread.
    second.get();
    EXPECT_EQ(store.count(from(st::ctm)), 1);
}

} // namespace
} // namespace workshop
