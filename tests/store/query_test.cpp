/*
 * Runs queries against small, known tables and compares the rows, sums and plans that come back
 * with values worked out by hand. Conditions are tried both in SQL and on rows in memory, because
 * the two must agree. Later tests read through lists that fetch their rows in pages, and through
 * stretches that go on from a bookmark, while rows are deleted or added in between. Results are
 * mostly joined into one text, so that an expectation shows the rows and their order at once.
 */
#include "store/row_list.h"
#include "store/sample_store.h"
#include "store/sql.h"

namespace workshop {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Four parts chosen for their edges: numbers that differ in case, contain wildcards or fill all
// six places, and a name with a quote and an SQL comment in it. Kind K has two partners in the
// table of kinds, X has none, and B23456 has no kind. Without an order the parts come as stored:
// A10, A1, a%_, B23456.
class Queries : public SampleStore {
protected:
    Queries()
    {
        // In Big5 乙 comes before 丁 and 三; in Unicode it comes after both.
        save({partRow("A10", 1.25_d).set(part.name, "三").set(part.kind, "K").set(part.minimum, 2),
              partRow("A1", -1.25_d).set(part.name, "乙").set(part.kind, "X").set(part.bought, {2024, 5, 1}),
              partRow("a%_", 3).set(part.name, "堃").set(part.kind, "K").set(part.minimum, 3),
              partRow("B23456").set(part.name, "丁'--").set(part.stopped, true),
              Row(kinds).set(kinds.kind, "K").set(kinds.name, "油"),
              Row(kinds).set(kinds.kind, "K").set(kinds.name, "水")});
    }
};

TEST_F(Queries, ConditionsFindTheSameRowsInTheFileAndInMemory)
{
    // Blanks at the end of a compared code do not count, blanks at its start do, and a value too
    // long for the column is not cut to fit. Stocks have two decimals, but 1.251 is not rounded to
    // them: nothing equals it, and 1.25 lies below it. A part without a day counts as earlier than
    // any date. An empty condition holds for every row, so its negation finds none.
    const std::pair<Condition, QString> cases[] = {
        {part.no == "A1  ", "A1"},
        {part.no == " A1", ""},
        {part.no == "", ""},
        {part.no == "B234567", ""},
        {part.no >= "A10", "A10 a%_ B23456"},
        {beginsWith(part.no, "A1"), "A10 A1"},
        {beginsWith(part.no, "a%"), "a%_"},
        {beginsWith(part.name, "丁"), "B23456"},
        {beginsWith(part.no, ""), "A10 A1 a%_ B23456"},
        {contains(part.no, "_"), "a%_"},
        {contains(part.name, "'--"), "B23456"},
        // A pattern: "%" and "_" are wildcards, letter case counts, and GLOB's own wildcards are plain.
        {matchesPattern(part.no, "A%"), "A10 A1"},
        {matchesPattern(part.no, "a%"), "a%_"},
        {matchesPattern(part.no, "A_"), "A1"},
        {matchesPattern(part.no, "%2_4%"), "B23456"},
        {matchesPattern(part.no, "A*"), ""},
        {matchesPattern(part.name, "%'--"), "B23456"},
        {matchesPattern(part.name, "[丁]%"), ""},
        {part.name > "丁", "A10 a%_ B23456"},
        {part.stock == 1.251_d, ""},
        {part.stock != 1.251_d, "A10 A1 a%_ B23456"},
        {part.stock >= 1.251_d, "a%_"},
        {part.stock < 1.251_d, "A10 A1 B23456"},
        {part.stock <= -1.251_d, ""},
        {part.stock > -1.251_d, "A10 A1 a%_ B23456"},
        {part.stock < 99999999999999999999999_d, "A10 A1 a%_ B23456"},
        {Condition(part.stock, Condition::Test::Less, part.minimum), "A10 A1"},
        {part.bought < Date(2024, 5, 1), "A10 a%_ B23456"},
        {between(part.bought, Date(2024, 5, 1), Date(2024, 5, 1)), "A1"},
        {(part.kind == "K" || part.stopped == true) && part.stock < 2, "A10 B23456"},
        {!(part.kind == "K" && part.stock > 2), "A10 A1 B23456"},
        {!Condition(), ""},
    };
    for (int number = 0; const auto& [condition, expected] : cases) {
        // A failure names its case by its place in the table, counted from 0.
        SCOPED_TRACE(number++);
        EXPECT_EQ(numbers(from(part).where(condition)), expected);
        // The second way reads all the parts and lets the condition judge each row in memory. It
        // has to keep the same rows in the same order as the SQL did.
        RowSet rows = store.rows(from(part));
        rows.removeIf([&](const Row& row) { return !condition.holdsFor(row); });
        EXPECT_EQ(numbersIn(rows), expected);
    }
}

TEST_F(Queries, TextIsInBig5OrderAndTiesInStoredOrder)
{
    // The names in this order are 乙, 丁'--, 三 and 堃.
    EXPECT_EQ(numbers(from(part).orderBy({part.name})), "A1 B23456 A10 a%_");
    EXPECT_EQ(numbers(from(part).orderBy({part.kind})), "B23456 A10 a%_ A1");
    // Descending turns ties round as well: A10 was stored before a%_ and now comes after it. The
    // limit counts after the sorting, so the part without a kind is the one left out.
    EXPECT_EQ(numbers(from(part).orderBy({descending(part.kind)}).limit(3)), "A1 a%_ A10");
    EXPECT_EQ(toText(store.lowest(part.name)), "乙");
    // No stock is above 99, and the highest of no rows reads as an empty text.
    EXPECT_EQ(toText(store.highest(part.no, part.stock > 99)), "");
}

TEST_F(Queries, TotalsRespectLimitAndDistinct)
{
    EXPECT_EQ(store.sum(part.stock, from(part)), 3_d);
    // The limit picks the rows that are added, here A10 alone. Applied to the single row of the
    // result it would change nothing and give 3.
    EXPECT_EQ(store.sum(part.stock, from(part).limit(1)), 1.25_d);
    EXPECT_EQ(store.count(from(part).limit(3)), 3);
    // K, X and the blank kind. K is shared by two parts and counts once.
    EXPECT_EQ(store.count(from(part).select({part.kind}).distinct()), 3);
    // The blank kind is not among the kinds either, so B23456 is found along with A1.
    EXPECT_EQ(numbers(from(part).where(!isAmong(part.kind, from(kinds).select({kinds.kind})))), "A1 B23456");
}

TEST_F(Queries, EachKeyHasItsFirstRowInTheOrderWithItsSums)
{
    // Gives X a second part, so its sum is -1.25 + 0.5 = -0.75, while K has 1.25 + 3 = 4.25.
    save({partRow("C1", 0.5_d).set(part.name, "丁").set(part.kind, "X")});
    // Each row found is the first of its kind, but its summed column carries the total of the
    // whole kind in place of its own value. The rows themselves come in the order of the query.
    // B23456 prints two spaces because its kind is empty.
    const auto firstOfEach = [&](const std::vector<Reader::Summed>& summed, const Query& query) {
        QStringList found;
        for (const Row& row : store.firstOfEach(part.kind, summed, query))
            found << QString("%1 %2 %3").arg(row[part.no], row[part.kind], row[part.stock].toString());
        return found.join(" | ");
    };
    // Of kind X, 乙 comes first in Big5 order and 丁 in Unicode.
    EXPECT_EQ(firstOfEach({part.stock}, from(part).orderBy({part.name})),
              "A1 X -0.75 | B23456  0 | A10 K 4.25");
    EXPECT_EQ(firstOfEach({part.stock}, from(part).orderBy({descending(part.name)})),
              "a%_ K 4.25 | B23456  0 | C1 X -0.75");
    // Each square is rounded before it is added: 1.5625 and 0.25 make 1.6 and 0.3.
    EXPECT_EQ(firstOfEach({Reader::Summed::product(part.stock, part.stock, part.stock, 1)},
                          from(part).where(part.kind != "")),
              "A10 K 10.6 | A1 X 1.9");
    EXPECT_EQ(firstOfEach({part.stock}, from(part).where(part.stock > 99)), "");
}

struct LineTable : Table {
    using Table::Table;
    Code line{this, "line", 4};
    Code who{this, "who", 4};
    Code doc{this, "doc", 4};
    Number qty{this, "qty", 9, 2};
    Number price{this, "price", 9, 3};
    // Quantity and price are in the tag not for sorting but so that the sums can be read from the
    // index alone, without a visit to the table for each row.
    Tag byWho{this, "who", {who, line, doc, qty, price}};
};

TEST_F(Queries, EachKeyOfAnIndexedOrderHasItsFirstRowAndRoundedSums)
{
    // The tag holds what is read and walks each person's rows by line, not in the order: r1 comes before r3
    // and r5 there, and r3 goes before r5 only by being stored first.
    const LineTable lines("lines");
    {
        Transaction tx(store);
        tx.create(lines);
        tx.commit();
    }
    const auto line = [&](const char* name, const char* who, const char* doc, Decimal qty, Decimal price) {
        return Row(lines)
            .set(lines.line, name)
            .set(lines.who, who)
            .set(lines.doc, doc)
            .set(lines.qty, qty)
            .set(lines.price, price);
    };
    // B has 0.50 + 2.00 - 0.01 = 2.49 for a quantity of 3, and A has -0.50 + 0.01 = -0.49 for a
    // quantity of -0.5. The quantities have two decimals and the prices three, so the products
    // need rounding before they are cents.
    save({line("r1", "B", "D2", 1.5_d, 0.333_d), line("r2", "A", "D9", -1.5_d, 0.333_d),
          line("r3", "B", "D1", 2, 1.0005_d), line("r4", "A", "D1", 1, 0.005_d),
          line("r5", "B", "D1", -0.5_d, 0.01_d)});
    // The first column given to the product receives the sum, so the price of a row found holds an
    // amount and no longer a price.
    const auto firstOfEach = [&](const Query& query) {
        QStringList found;
        // Each product is rounded to cents before it is added, halves away from zero: 0.4995 is 0.50 and
        // -0.005 is -0.01.
        for (const Row& row : store.firstOfEach(
                 lines.who, {Reader::Summed::product(lines.price, lines.qty, lines.price, 2), lines.qty},
                 query))
            found << QString("%1 %2 %3")
                         .arg(row[lines.line], row[lines.price].toString(), row[lines.qty].toString());
        return found.join(" | ");
    };
    // A's D1 is r4, and B's D1 is both r3 and r5, a tie that the stored order settles.
    EXPECT_EQ(firstOfEach(from(lines).orderBy({lines.who, lines.doc})), "r4 -0.49 -0.5 | r3 2.49 3");
    // Both terms are turned round, so B comes first and each person's first row is the one with
    // the highest document.
    EXPECT_EQ(firstOfEach(from(lines).orderBy({descending(lines.who), descending(lines.doc)})),
              "r1 2.49 3 | r2 -0.49 -0.5");
    // Rows that the condition drops are missing from the sums too: only r1 and r2 are left, each
    // with its own amount.
    EXPECT_EQ(firstOfEach(from(lines).where(lines.doc != "D1").orderBy({lines.who, lines.doc})),
              "r2 -0.5 -1.5 | r1 0.5 1.5");
    // The same sums where the order's first term is not the key.
    EXPECT_EQ(firstOfEach(from(lines).orderBy({lines.doc, lines.line})), "r3 2.49 3 | r4 -0.49 -0.5");
}

TEST_F(Queries, ManyRowsAreAddedUpByKeyInPartsAsInOne)
{
    // Enough rows for the readings of each person's rows to be shared out among connections, one of the
    // people with most of them; one row, not yet committed, is seen only through its own transaction.
    const LineTable lines("lines");
    constexpr int count = 100'000;
    std::map<QString, std::pair<Decimal, Decimal>> expected;
    std::map<QString, QString> firstLine;
    {
        Transaction tx(store);
        tx.create(lines);
        for (int at = 0; at < count; ++at) {
            // Every third row is A's, which makes A the largest. The others are dealt out by the
            // remainder of five: 0 and 3 go to B, 1 and 4 to C, 2 to D. Row 1 is C's, row 5 is
            // B's.
            const QString who = at % 3 == 0 ? "A" : QString(QChar('B' + at % 5 % 3));
            // 7919 shares no factor with the count, so each name occurs once and in an order
            // unlike that of insertion. Padding to four places makes the order of the texts that
            // of the numbers, and 99999 fits in four digits of base 36.
            const QString name = QString::number((at * 7919) % count, 36).rightJustified(4, '0');
            // From -10.00 to 10.00, so amounts of both signs meet the rounding.
            const Decimal qty = Decimal::fromScaled((at * 37) % 2001 - 1000, 2);
            const Decimal price = Decimal::fromScaled((at * 13) % 100'000, 3);
            tx.insert(Row(lines)
                          .set(lines.line, name)
                          .set(lines.who, who)
                          .set(lines.doc, "D")
                          .set(lines.qty, qty)
                          .set(lines.price, price));
            auto& [amount, quantity] = expected[who];
            // Rounded row by row as the reader must do it. Rounding only the total would give
            // other cents.
            amount = amount + (qty * price).rounded(2);
            quantity = quantity + qty;
            if (!firstLine.contains(who) || name < firstLine[who])
                firstLine[who] = name;
        }
        // Other connections see only what is committed, so the rows have to be in the file before
        // the reading is shared out.
        tx.commit();
    }
    // Takes any reader, so that the store and an open transaction answer the very same query.
    const auto firstOfEach = [&](const Reader& reader, bool descending = false) {
        QStringList found;
        for (const Row& row : reader.firstOfEach(
                 lines.who, {Reader::Summed::product(lines.price, lines.qty, lines.price, 2), lines.qty},
                 from(lines).orderBy({{lines.who, descending}, lines.line, lines.doc})))
            found << QString("%1 %2 %3 %4")
                         .arg(row[lines.who], row[lines.line], row[lines.price].toString(),
                              row[lines.qty].toString());
        return found.join(" | ");
    };
    const auto byHand = [&](bool descending = false) {
        QStringList found;
        for (const auto& [who, sums] : expected)
            found << QString("%1 %2 %3 %4")
                         .arg(who, firstLine[who], sums.first.toString(), sums.second.toString());
        // The map is in ascending order of person. Only the people are turned round: each one's
        // first line stays the lowest, because the order by line remains ascending in the query.
        if (descending)
            std::ranges::reverse(found);
        return found.join(" | ");
    };
    EXPECT_EQ(firstOfEach(store), byHand());
    EXPECT_EQ(firstOfEach(store, true), byHand(true));

    Transaction tx(store);
    tx.insert(Row(lines).set(lines.line, "!").set(lines.who, "E").set(lines.qty, 1).set(lines.price, 1));
    // One times one is an amount of 1. A reading shared out to other connections would miss E
    // altogether.
    expected["E"] = {1, 1};
    firstLine["E"] = "!";
    EXPECT_EQ(firstOfEach(tx), byHand());
}

TEST_F(Queries, ALookUpAddsTheFirstPartnerOrBlanksAndIsNeverWritten)
{
    // Kind K has two partners, yet each part comes once: a look-up takes the first partner and
    // keeps the parts that have none.
    const Query query = from(part).lookUp(kinds.kind, part.kind);
    EXPECT_EQ(numbers(query), "A10 A1 a%_ B23456");
    // Columns of a missing partner read as blank and can be asked for, which finds the unknown
    // kind X and the blank one.
    EXPECT_EQ(numbers(query.where(kinds.name == "")), "A1 B23456");
    // A join, in contrast, pairs a part with every partner, so the second name of K is found as
    // well.
    EXPECT_EQ(numbers(from(part).join(kinds.kind, part.kind).where(kinds.name == "水")), "A10 a%_");

    Row row = *store.first(query);
    EXPECT_EQ(row[kinds.name], "油");
    // The row carries a column of another table. Only the part is written, and the changed name of
    // the kind is left out, as the last line shows.
    save({row.set(part.name, "新").set(kinds.name, "改")});
    EXPECT_EQ(stored("A10")[part.name], "新");
    EXPECT_EQ(store.lookUp(kinds.name, kinds.kind, "K"), "油");
}

TEST_F(Queries, AViewSelectsByItsParameter)
{
    const auto through = [&](View::Match match, const QString& parameter) {
        return numbers(
            View{"v", View::ReadOnly, from(part).orderBy({part.no}), &part.no, match}.query(parameter));
    };
    EXPECT_EQ(through(View::Exactly, "A1"), "A1");
    // An empty parameter is compared like any other and finds no part. It does not mean "all".
    EXPECT_EQ(through(View::Exactly, ""), "");
    EXPECT_EQ(through(View::BeginningWith, "A"), "A1 A10");
    // Small letters come after capitals, so a%_ follows B23456.
    EXPECT_EQ(through(View::FromHereOn, "B"), "B23456 a%_");
}

TEST_F(Queries, IndexesServeSeekingAndOrder)
{
    // SQLite's plan says SCAN where it walks a whole table or index, and B-TREE where it sorts in
    // a temporary one. Neither may appear, not even for the looked-up partner in the first query.
    for (const Query& query :
         {from(part).where(part.no >= "A").orderBy({part.no}).lookUp(kinds.kind, part.kind),
          from(part).where(part.bought < Date(2024, 1, 1)).orderBy({descending(part.bought)}).limit(1),
          from(part).where(beginsWith(part.no, "A")).orderBy({part.no}),
          from(kinds).where(kinds.kind == "K")})
        EXPECT_THAT(store.plan(query).toStdString(), AllOf(Not(HasSubstr("SCAN")), Not(HasSubstr("B-TREE"))));
    // No order is asked for here, so only the seeking matters.
    EXPECT_THAT(store.plan(from(part).where(part.bought > Date(2024, 1, 1)).limit(1)).toStdString(),
                Not(HasSubstr("SCAN")));
}

TEST_F(Queries, AQueryCanBeRunFromInsideItself)
{
    int pairs = 0;
    // The inner reading has the same query as the outer one and runs to its end each time. The
    // outer one must keep its place all the same: 4 rows times 4 are 16.
    store.forEach(from(part), [&](const Row&) { pairs += store.rows(from(part)).size(); });
    EXPECT_EQ(pairs, 16);
}

TEST_F(SampleStore, AListGrowsWithoutMovingTheRowsThatItShows)
{
    std::vector<Row> rows;
    for (int number = 1000; number < 1500; ++number)
        rows.push_back(partRow(QString::number(number)));
    save(rows);
    RowList list(store, from(part).select({part.no}).orderBy({part.no}));
    EXPECT_FALSE(list.isComplete());
    // Found within the first page, so the list has no need to read on and stays incomplete.
    EXPECT_EQ(list.indexFrom(part.no >= "1003"), 3);
    EXPECT_FALSE(list.isComplete());

    Transaction tx(store);
    tx.removeWhere(part, part.no == "1100");
    // Sorts before all that the list knows. Were it taken in, every row would move down by one.
    tx.insert(partRow("0"));
    tx.commit();
    // Reads on to the end. Row 1499 keeps place 499, because the deleted 1100 still holds its
    // place as a blank row and the new row 0 is not shown.
    EXPECT_EQ(list.indexFrom(part.no >= "1499"), 499);
    EXPECT_EQ(list.size(), 500);
    EXPECT_EQ(list.at(100)[part.no], "");
    EXPECT_EQ(list.at(321)[part.no], "1321");
    EXPECT_EQ(list.indexFrom(part.no >= "none"), -1);
    // A list over rows in memory searches in the same way: the first number after 1010 is 1011, at
    // place 11.
    EXPECT_EQ(RowList(RowSet(part, rows)).indexFrom(part.no > "1010"), 11);
}

TEST_F(SampleStore, AListReadsOnFromItsLastRowEvenWhenThatRowIsGone)
{
    std::vector<Row> rows;
    for (int number = 1000; number < 1500; ++number)
        rows.push_back(partRow(QString::number(number)));
    save(rows);
    RowList list(store, from(part).select({part.no}).orderBy({part.no}));
    // The first page, 1000 to 1199. The rest of the test depends on its last row being 1199.
    ASSERT_EQ(list.size(), 200);
    Transaction tx(store);
    tx.removeWhere(part, part.no == "1199"); // the last row that the list knows
    tx.insert(partRow("0"));                 // a row before all that it knows
    tx.commit();
    // Goes on after the number 1199 itself, which does not have to exist any more. The 300 rows
    // from 1200 on follow the 200 places already given.
    list.grow();
    EXPECT_EQ(list.size(), 500);
    EXPECT_EQ(list.at(199)[part.no], "");
    EXPECT_EQ(list.at(200)[part.no], "1200");
    EXPECT_EQ(list.at(499)[part.no], "1499");
    // The plan shows a seek in the index to the rows beyond the last number, with no sorting.
    EXPECT_THAT(list.plan().toStdString(), AllOf(HasSubstr("(no>?)"), Not(HasSubstr("B-TREE"))));
}

TEST_F(SampleStore, AVeryLongListIsLearntInStepsAndKeepsItsLimit)
{
    std::vector<Row> rows;
    for (int number = 0; number < 6000; ++number)
        rows.push_back(partRow(QString::number(number)));
    save(rows);
    RowList list(store, from(part));
    list.grow();
    // One step does not take in all 6000 rows, however many are left.
    EXPECT_FALSE(list.isComplete());
    list.grow();
    EXPECT_TRUE(list.isComplete());
    EXPECT_EQ(list.size(), 6000);

    RowList limited(store, from(part).limit(300));
    // The limit lies beyond the first page and ends the list in the middle of the table. Reading
    // on must count the rows already known against it.
    limited.grow();
    EXPECT_TRUE(limited.isComplete());
    EXPECT_EQ(limited.size(), 300);
    EXPECT_TRUE(RowList(store, from(part).limit(0)).isComplete());
}

TEST_F(SampleStore, ASortedListIsSearchedByHalvesWhateverWasDeletedSince)
{
    std::vector<Row> rows;
    // Even numbers only, so a number n stands at place (n - 1000) / 2, and an odd one tests the
    // search for a value between two rows.
    for (int number = 1000; number < 2000; number += 2)
        rows.push_back(partRow(QString::number(number)));
    save(rows);
    RowList list(store, from(part).select({part.no}).orderBy({part.no}));
    EXPECT_EQ(list.indexFrom(part.no >= ""), 0);
    // The next number is 1398, the last row of the first page. 1399 leads to 1400, the first row
    // beyond it.
    EXPECT_EQ(list.indexFrom(part.no >= "1397"), 199);
    EXPECT_FALSE(list.isComplete());
    EXPECT_EQ(list.indexFrom(part.no >= "1399"), 200);

    Transaction tx(store);
    // Place 250 of 500. The search has to find its way past a row that can no longer be read.
    tx.removeWhere(part, part.no == "1500"); // the middle, where the search looks first
    tx.commit();
    EXPECT_EQ(list.indexFrom(part.no >= "1998"), 499);
    EXPECT_EQ(list.indexFrom(part.no >= "1999"), -1);
}

} // namespace
} // namespace workshop

namespace workshop {
namespace {

class Stretches : public SampleStore {
protected:
    Stretches()
    {
        std::vector<Row> rows;
        // The second row of each kind has stock 0 and is dropped by the condition in the tests,
        // which leaves runs of 2, 5, 1, 1 and 2 rows.
        const std::pair<const char*, int> runs[] = {{"K1", 3}, {"K2", 6}, {"K3", 1}, {"K4", 2}, {"K5", 3}};
        for (const auto& [kind, count] : runs)
            for (int i = 0; i < count; ++i)
                rows.push_back(Row(kinds).set(kinds.kind, kind).set(kinds.stock, i == 1 ? 0 : 1 + i));
        save(rows);
    }

    /// Each stretch as "kind kind …", and whether the last one said so.
    std::pair<QStringList, bool> read(const Query& query, int wanted,
                                      std::optional<int> together = std::nullopt) const
    {
        QStringList stretches;
        Bookmark place;
        // A bookmark that failed to move on would give the same stretch for ever. After 20 rounds
        // the reading ends and reports that no last stretch was seen.
        for (int guard = 0; guard < 20; ++guard) {
            // The bookmark starts out blank, which means the beginning, and each call moves it
            // behind the rows it returned.
            const Reader::RowStretch stretch = store.rowsAfter(query, place, wanted, together);
            QStringList kindsRead;
            for (const Row& row : stretch.rows)
                kindsRead << row[kinds.kind];
            stretches << kindsRead.join(' ');
            if (stretch.isLast)
                return {stretches, true};
        }
        return {stretches, false};
    }
};

TEST_F(Stretches, TheyHoldEveryRowOnceInOrderAndNeverSplitARunOfTheFirstOrder)
{
    const Query query = from(kinds).where(kinds.stock > 0).orderBy({kinds.kind, kinds.stock});
    // Four rows would cut into K2, so the first stretch stops after K1. The next one must hold all
    // five of K2 and goes on to the end of K4.
    const auto [stretches, ended] = read(query, 4);
    ASSERT_TRUE(ended);
    // K2's five rows are more than a stretch: it grows to hold them, and ends before K5's run.
    EXPECT_THAT(stretches, testing::ElementsAre("K1 K1", "K2 K2 K2 K2 K2 K3 K4", "K5 K5"));
    QStringList whole;
    for (const Row& row : store.rows(query))
        whole << row[kinds.kind];
    EXPECT_EQ(stretches.join(' '), whole.join(' '));
}

TEST_F(Stretches, TheyKeepTogetherTheRunsOfAsManyFirstOrdersAsTheyAreTold)
{
    // No two rows of a kind share a stock: by default only rows of one kind and stock would stay together.
    const Query query = from(kinds).where(kinds.stock > 0).orderBy({kinds.kind, kinds.stock, kinds.name});
    // With nothing told, the rows alike in all orders but the last stay together. As no two rows
    // are alike in kind and stock, the stretches are cut at exactly four rows.
    EXPECT_THAT(read(query, 4).first, testing::ElementsAre("K1 K1 K2 K2", "K2 K2 K2 K3", "K4 K5 K5"));
    // One order kept together gives back the stretches of the test before, with K2 whole. Zero
    // keeps nothing together and cuts after four rows again.
    EXPECT_THAT(read(query, 4, 1).first, testing::ElementsAre("K1 K1", "K2 K2 K2 K2 K2 K3 K4", "K5 K5"));
    EXPECT_THAT(read(query, 4, 0).first, testing::ElementsAre("K1 K1 K2 K2", "K2 K2 K2 K3", "K4 K5 K5"));
}

TEST_F(Stretches, AListInAnOrderThatNoTagServesComesInOne)
{
    const auto [stretches, ended] = read(from(kinds).orderBy({kinds.name, kinds.stock}), 4);
    ASSERT_TRUE(ended);
    // All 15 rows come at once although four were wanted, and this first stretch is also marked as
    // the last.
    EXPECT_EQ(stretches.size(), 1);
    EXPECT_EQ(stretches.front().split(' ').size(), 15);
}

} // namespace
} // namespace workshop
