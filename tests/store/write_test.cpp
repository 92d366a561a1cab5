/*
 * Checks what the store promises about writing, on a sample table: what a value becomes, when a
 * write conflicts, in which order a set is written and how transactions nest. The store's cases
 * save rows, change what they read back, write again and compare what is then stored. The last
 * case works on rows alone.
 */
#include "store/sample_store.h"

namespace workshop {
namespace {

using Writing = SampleStore;

TEST_F(Writing, EveryTypeComesBackAsItsFieldKeepsIt)
{
    // The number loses its trailing blanks but keeps the leading one. The stock is rounded to two
    // decimals, halves away from zero: -1.005 becomes -1.01.
    Row row = partRow(" A  ", -1.005_d);
    row.set(part.name, "a機油濾芯").set(part.minimum, -7).set(part.bought, {2024, 2, 29});
    row.set(part.stopped, true).set(part.note, QString(999, u'堃') + "\n😀");
    save({row});
    EXPECT_TRUE(row.isNew());

    const Row back = stored(" A");
    EXPECT_EQ(back[part.name], "a機油濾");
    EXPECT_EQ(back[part.stock], -1.01_d);
    // The row in memory must already equal the stored one, so cutting and rounding happen in the
    // row, not first in the database.
    for (const Column& column : part.columns())
        EXPECT_TRUE(back.value(column) == row.value(column)) << column.name();
}

TEST_F(Writing, OnlyTheSameColumnConflictsAndOnlyUnforced)
{
    save({partRow("A")});
    Row first = stored("A"), second = first, third = first;
    save({first.set(part.name, "one")}, Write::Checked);
    save({second.set(part.no, "B")}, Write::Checked);
    EXPECT_EQ(stored("B")[part.name], "one");

    // The name has become "one" since this copy was read, so the whole write fails and the stock
    // of 3 is not stored either. The forced write still finds the row, now numbered B, though this
    // copy says A.
    third.set(part.name, "three").set(part.stock, 3);
    EXPECT_THAT([&] { save({third}, Write::Checked); }, failsWith(StoreError::Conflict, "修改"));
    EXPECT_EQ(stored("B")[part.stock], 0);
    save({third}, Write::Forced);
    EXPECT_EQ(stored("B")[part.name], "three");
}

TEST_F(Writing, AStaleRowNeverHitsANewerOne)
{
    save({partRow("A")});
    for (const bool rebuild : {false, true}) {
        Row stale = stored("A");
        Transaction tx(store);
        if (rebuild)
            tx.create(part);
        else
            tx.remove(stale);
        tx.insert(partRow("A"));
        // Even a row without changes must fail: the new row has the same number but is not the
        // same row.
        EXPECT_THAT([&] { tx.write(stale); }, failsWith(StoreError::Conflict, "刪除"));
        EXPECT_THAT([&] { tx.write(stale.set(part.stock, 1)); }, failsWith(StoreError::Conflict));
        EXPECT_FALSE(tx.remove(stale));
        RowSet taken(part, {stale});
        taken.remove(0);
        EXPECT_THAT([&] { tx.write(taken); }, failsWith(StoreError::Conflict, "刪除"));
        tx.commit();
    }
}

TEST_F(Writing, ASetFreesItsKeysBeforeItReusesThem)
{
    save({partRow("A"), partRow("B"), partRow("C")});
    RowSet rows = store.rows(from(part));
    // A B C becomes C A B, then C B, then C A with the old B renamed, and at last a new B, C, A.
    // The old A must be deleted before its number is reused, and B renamed before the new B goes
    // in.
    const Row moved = rows[2];
    rows.remove(2);
    rows.insert(0, moved);
    rows.remove(1);
    rows[1].set(part.no, "A");
    rows.insert(0, partRow("B"));

    Transaction tx(store);
    tx.write(rows);
    tx.commit();
    EXPECT_EQ(numbers(), "A C B");
    // Writing does not make the set forget its changes, so revert returns to what was read, not to
    // what is now stored.
    EXPECT_TRUE(rows.isChanged());
    rows.revert();
    EXPECT_EQ(numbersIn(rows), "A B C");
    EXPECT_FALSE(rows.isChanged());
}

TEST_F(Writing, ANumberThatIsTooWideIsRefusedHoweverItArrives)
{
    // Stock holds -999.99 to 9999.99. Raising all by 0.02 fails at B, lowering all by 0.01 fails
    // at C.
    save({partRow("A", 1), partRow("B", 9999.98_d), partRow("C", -999.99_d)});
    Transaction tx(store);
    const auto isRefused = failsWith(StoreError::TooWide, "part.stock");
    EXPECT_THAT([&] { tx.insert(partRow("D", 9999.995_d)); }, isRefused);
    EXPECT_THAT([&] { tx.write(stored("A").set(part.stock, -1000)); }, isRefused);
    EXPECT_THAT([&] { tx.update({{part.stock, 10000}}, {}); }, isRefused);
    EXPECT_THAT([&] { tx.increase(part.stock, 0.02_d, {}); }, isRefused);
    EXPECT_THAT([&] { tx.increase(part.stock, -0.01_d, {}); }, isRefused);
    EXPECT_THAT([&] { tx.increase(part.stock, 99999999999999999999_d, {}); }, isRefused);
    EXPECT_EQ(tx.increase(part.stock, 0.005_d, {}), 3);
    EXPECT_EQ(stored("A")[part.stock], 1.01_d);
}

TEST_F(Writing, AnInnerTransactionFailsAloneAndFallsWithTheOuter)
{
    // The first round must lose C too, though its own save succeeded; otherwise inserting A again
    // would be a duplicate.
    for (const bool commitOuter : {false, true}) {
        Transaction outer(store);
        outer.insert(partRow("A"));
        EXPECT_THAT([&] { save({partRow("B"), partRow("A")}); }, failsWith(StoreError::Duplicate, "part.no"));
        save({partRow("C")});
        EXPECT_EQ(numbers(), "A C");
        if (commitOuter) {
            outer.commit();
            EXPECT_THROW(outer.insert(partRow("D")), Error);
        }
    }
    EXPECT_EQ(numbers(), "A C");
    EXPECT_FALSE(store.inTransaction());
}

TEST(Rows, CopiesAreIndependentAndFieldsAreCopiedByNameAndType)
{
    const Row source = partRow("A", 2.5_d).set(part.name, "機油濾芯").set(part.bought, {2024, 5, 1});
    Row copy = source;
    copy.set(part.no, "B");
    EXPECT_EQ(source[part.no], "A");
    EXPECT_FALSE(Row(part).isChanged());

    const Row target = Row(kinds).set(kinds.kind, "K").set(kinds.bought, "kept").copyFrom(source);
    // The source's empty kind overwrites "K", while its date cannot replace a text of the same
    // name.
    EXPECT_EQ(target[kinds.kind], "");
    EXPECT_EQ(target[kinds.name], "機油");
    EXPECT_EQ(target[kinds.stock], 3);
    EXPECT_EQ(target[kinds.bought], "kept");
    EXPECT_THROW(target[part.name], Error);
    EXPECT_THROW(copy.setValue(part.stock, "12"), Error);
}

} // namespace
} // namespace workshop
