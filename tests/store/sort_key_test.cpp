// A text that a tag covers is kept also as the bytes of its Big5 order, which an ordinary index serves.
#include "store/row_list.h"
#include "store/sample_store.h"

#include <sqlite3.h>

namespace workshop {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The tag of numbers is not unique, because one test needs two people with the same number. The
// tag of names is the one that covers a text and so brings the sort key.
struct PersonTable : Table {
    using Table::Table;
    Code no{this, "no", 4};
    Text name{this, "name", 8};
    Tag byNo{this, "no", {no}};
    Tag byName{this, "name", {name}};
};

struct VisitTable : Table {
    using Table::Table;
    Code no{this, "no", 6};
    Code person{this, "person", 4};
    Tag byPerson{this, "person", {person}};
};

/// The same table as a version before it had the tag of names.
struct EarlierPersonTable : Table {
    using Table::Table;
    Code no{this, "no", 4};
    Text name{this, "name", 8};
    Tag byNo{this, "no", {no}};
};

const PersonTable people{"people"};
const VisitTable visits{"visits"};
// Has the same name in the file as the table of people, so that what is created with the earlier
// columns and tags can be opened and completed as the later table.
const EarlierPersonTable earlierPeople{"people"};

/// Unlike in Unicode, in Big5 乙 comes before 丁 and 三, and 堃, which Big5 lacks, comes last.
const QStringList namesInOrder{"", "A", "乙", "丁", "丁一", "三", "堃"};

class SortKeys : public testing::Test {
protected:
    void make(const Table& table)
    {
        Transaction tx(store);
        tx.create(table);
        tx.commit();
    }
    // Columns are given by address, so one helper fills tables of different types. All rows of a
    // call share one transaction.
    void add(const Table& table, const std::vector<std::vector<std::pair<const Column*, QString>>>& rows)
    {
        Transaction tx(store);
        for (const auto& fields : rows) {
            Row row(table);
            for (const auto& [column, text] : fields)
                row.setValue(*column, text);
            tx.write(row);
        }
        tx.commit();
    }
    QStringList names(const Query& query) const
    {
        QStringList found;
        for (const Row& row : store.rows(query))
            found << row[people.name];
        return found;
    }
    void addPeopleBackwards()
    {
        // Stored last name first, so a correct order cannot come from the order of storing. The
        // number tells the place: P0 has the blank name, P2 is 乙, P5 is 三 and P6 is 堃.
        for (qsizetype place = namesInOrder.size() - 1; place >= 0; --place)
            add(people, {{{&people.no, QString("P%1").arg(place)}, {&people.name, namesInOrder[place]}}});
    }

    QTemporaryDir folder;
    Store store{folder.filePath("keys.db")};
};

TEST_F(SortKeys, FollowEveryWriteAndServeOrderAndComparisonsThroughTheIndex)
{
    make(people);
    addPeopleBackwards();
    const Query byName = from(people).orderBy({people.name});
    EXPECT_EQ(names(byName), namesInOrder);
    // Only the first three rows are wanted, which pays off if they are read from the index in
    // order and nothing is sorted first.
    EXPECT_THAT(store.plan(byName.limit(3)).toStdString(),
                AllOf(HasSubstr("INDEX"), Not(HasSubstr("B-TREE"))));

    const std::pair<Condition, QStringList> cases[] = {
        {people.name == "丁", {"丁"}},           {people.name >= "丁", {"丁", "丁一", "三", "堃"}},
        {people.name < "乙", {"", "A"}},         {beginsWith(people.name, "丁"), {"丁", "丁一"}},
        {contains(people.name, "一"), {"丁一"}},
    };
    // Each condition is judged twice, by the index on the stored keys and by comparing the texts
    // in memory. Both must follow Big5.
    for (const auto& [condition, expected] : cases) {
        EXPECT_EQ(names(byName.where(condition)), expected);
        RowSet rows = store.rows(byName);
        rows.removeIf([&](const Row& row) { return !condition.holdsFor(row); });
        QStringList inMemory;
        for (const Row& row : rows)
            inMemory << row[people.name];
        EXPECT_EQ(inMemory, expected);
    }
    EXPECT_EQ(toText(store.lowest(people.name, people.name != "")), "A");
    EXPECT_EQ(toText(store.highest(people.name)), "堃");

    // A change by row, by assignment and by a set all move the row in the order.
    Transaction tx(store);
    // P1 goes from "A" to 龜 and so from second to last, while P6 goes from 堃 to 一 and so from last
    // to second. A key left as it was would keep the row at its old place.
    Row first = *store.find(people.no, "P1");
    tx.write(first.set(people.name, "龜"));
    tx.update({{people.name, "一"}}, people.no == "P6");
    tx.commit();
    EXPECT_THAT(names(byName), ElementsAre("", "一", "乙", "丁", "丁一", "三", "龜"));
}

TEST_F(SortKeys, LeaveAFileThatSQLiteAloneCanCheck)
{
    make(people);
    addPeopleBackwards();
    sqlite3* bare = nullptr;
    // Opened without the store, so none of the functions or collations that a program can add to a
    // connection are there. An index that depended on one could not be checked.
    ASSERT_EQ(sqlite3_open_v2(store.path().toUtf8().constData(), &bare, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* check = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(bare, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    // SQLite answers with the single row "ok" if it finds nothing, and otherwise with a
    // description of what is wrong.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
    // A connection with an unfinished statement refuses to close.
    sqlite3_finalize(check);
    sqlite3_close(bare);
}

TEST_F(SortKeys, AnEarlierFileGainsThemFilledAndItsTagsOnThem)
{
    make(earlierPeople);
    for (qsizetype place = namesInOrder.size() - 1; place >= 0; --place)
        add(earlierPeople,
            {{{&earlierPeople.no, QString("P%1").arg(place)}, {&earlierPeople.name, namesInOrder[place]}}});
    // The table is there under its name, but the later form asks for a tag that the file does not
    // have yet.
    EXPECT_EQ(store.outdated({&people}), std::vector<const Table*>{&people});

    Transaction tx(store);
    // Has to work out the keys of the rows that are already stored, not only prepare for later
    // ones.
    tx.complete(people);
    tx.commit();
    EXPECT_TRUE(store.outdated({&people}).empty());
    const Query byName = from(people).orderBy({people.name});
    EXPECT_EQ(names(byName), namesInOrder);
    EXPECT_THAT(store.plan(byName.limit(3)).toStdString(), Not(HasSubstr("B-TREE")));
    // Compares through the key, so it would find nothing if the earlier rows had been left with
    // blank keys.
    EXPECT_EQ(names(from(people).where(people.name == "三")), QStringList{"三"});
}

TEST_F(SortKeys, AListInTheOrderOfALookedUpNameWalksThePartnersAndEndsWithTheRowsOfNone)
{
    make(people);
    make(visits);
    addPeopleBackwards();
    add(people, {{{&people.no, "P2"}, {&people.name, "重複"}}}); // a second P2: the first one counts
    // V2 names a person who does not exist, while V5 names P0, who exists with a blank name. Both
    // read as blank but belong at opposite ends of the list.
    add(visits, {{{&visits.no, "V1"}, {&visits.person, "P5"}},
                 {{&visits.no, "V2"}, {&visits.person, "NONE"}},
                 {{&visits.no, "V3"}, {&visits.person, "P2"}},
                 {{&visits.no, "V4"}, {&visits.person, "P5"}},
                 {{&visits.no, "V5"}, {&visits.person, "P0"}}});
    const Query query = from(visits).lookUp(people.no, visits.person).orderBy({people.name});
    RowList list(store, query);
    EXPECT_TRUE(list.isComplete());
    QStringList found;
    for (int place = 0; place < list.size(); ++place)
        found << list.at(place)[visits.no] + list.at(place)[people.name];
    // V5 comes first by its partner's blank name, and V2 last because it has no partner. V1 and V4
    // share P5 and stay in stored order. V3 appears once, under the first P2.
    EXPECT_THAT(found, ElementsAre("V5", "V3乙", "V1三", "V4三", "V2"));
    EXPECT_EQ(list.indexFrom(people.name >= "丁"), 2);
    // The blank name of V2 stands behind 三, out of order for a search, and must not be taken for a
    // match.
    EXPECT_EQ(list.indexFrom(people.name >= "龜"), -1);
    EXPECT_THAT(list.plan().toStdString(), AllOf(Not(HasSubstr("B-TREE")), HasSubstr("INDEX people_name")));
}

TEST_F(SortKeys, AListOfFewRowsForManyPartnersWalksThemOnlyWhileItsFirstPageIsNear)
{
    constexpr int partners = 8000;
    make(people);
    make(visits);
    Transaction tx(store);
    for (int place = 0; place < partners; ++place) // names in another order than the numbers
        tx.insert(Row(people)
                      .set(people.no, QString("%1").arg(place, 4, 10, QChar('0')))
                      .set(people.name, QString("N%1").arg(place * 7919 % partners, 5, 10, QChar('0'))));
    tx.commit();
    // A handful of rows; and then enough to fill the first page among a quarter of the partners, unless only
    // some of them are listed.
    for (const int rows : {5, 1900}) {
        // Each round clears the visits of the one before and keeps the people.
        Transaction visiting(store);
        visiting.removeWhere(visits, {});
        for (int visit = 0; visit < rows; ++visit)
            visiting.insert(Row(visits)
                                .set(visits.no, QString("V%1").arg(visit, 5, 10, QChar('0')))
                                .set(visits.person, QString("%1").arg(visit * 4, 4, 10, QChar('0'))));
        visiting.commit();
        const Query all = from(visits).lookUp(people.no, visits.person).orderBy({people.name});
        // The second query's condition holds for every visit, so both lists have the same rows,
        // but a list with a condition is expected to be sorted however many rows it has.
        for (const Query& query : {all, all.where(visits.no >= "V")}) {
            const bool walks = rows > 5 && !query.condition.node();
            RowList list(store, query);
            list.complete();
            QStringList found;
            for (int place = 0; place < list.size(); ++place)
                found << list.at(place)[people.name];
            // Plain text order is enough here, because each name is an N with five digits.
            QStringList sorted = found;
            sorted.sort();
            EXPECT_EQ(found.size(), rows);
            EXPECT_EQ(found, sorted) << rows;
            // B-TREE in the plan means that the rows were sorted. It must be there exactly when
            // the list does not walk the partners.
            EXPECT_EQ(list.plan().contains("B-TREE"), !walks) << rows << "\n" << list.plan().toStdString();
        }
    }
}

} // namespace
} // namespace workshop
