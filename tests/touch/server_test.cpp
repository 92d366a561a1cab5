/*
 * Runs the touch screens against a database server instead of the sample's file store. The fixture
 * creates the tables there, copies the sample's menu and table plan into them, and the tests then
 * click through the ordering and table plan screens opened in their SQL forms. Results are read
 * back through the same server source that seeded the rows, or from the sale held by the order
 * screen. Beside the normal path, the tests check that a lost connection or a change that throws
 * leaves the earlier state standing.
 */
#include "common/options/general.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "support/database_server.h"
#include "touch/rules/table_plan.h"
#include "touch/rules/touch_source.h"
#include "touch/rules/touch_tables.h"
#include "touch/screens/order_screen.h"
#include "touch_screen_test.h"

namespace workshop::touch {
namespace {

using testing::ElementsAre;

/// The statement that makes the table's twin on the server.
QString twinOf(const Table& table)
{
    QStringList columns;
    for (const ColumnRef& column : table.columns()) {
        QString type;
        // A new column type needs a case here: the type string starts empty, and a column without
        // a type is not valid SQL.
        switch (column->type()) {
        case ColumnType::Code:
        case ColumnType::Text:
            type = QString("varchar(%1)").arg(column->width());
            break;
        case ColumnType::Memo:
            type = "text";
            break;
        case ColumnType::Number:
            // Width becomes the precision and decimals the scale, so width 10 with 2 decimals
            // gives numeric(10, 2), which leaves eight digits before the point.
            type = QString("numeric(%1, %2)").arg(column->width()).arg(column->decimals());
            break;
        case ColumnType::Int:
            type = "integer";
            break;
        case ColumnType::Date:
            type = "date";
            break;
        case ColumnType::Logical:
            type = "boolean";
            break;
        }
        columns << QString(column->name()) + " " + type;
    }
    // The twin has names and types only. No key or NOT NULL is declared, so the server itself
    // accepts duplicate and null values.
    return "CREATE TABLE " + ts::twinName(table) + " (" + columns.join(", ") + ")";
}

/// The sample's menu and tables, on the server as well as in the file.
struct ServerTouchTest : TouchScreenTest {
    // The base fixture has already filled the file store when this body runs. The tables must be
    // created before the rows are copied. st::goods and st::ctm get a table but no rows, so they
    // start empty on the server.
    ServerTouchTest()
    {
        QStringList statements;
        std::vector<const Table*> tables = ts::touchTables();
        tables.push_back(&st::goods);
        tables.push_back(&st::ctm);
        for (const Table* table : tables)
            statements << twinOf(*table);
        postgres.connect(installation, statements);
        server->change([&](TouchWriter& writer) {
            for (const Table* table : ts::touchTables())
                for (const Row& row : store.rows(from(*table)))
                    writer.insert(row);
        });
        // Without decimals the prices and amounts compare as plain whole numbers, such as 190.
        settings.set(option::priceDecimals, 0);
        settings.set(option::amountDecimals, 0);
    }
    // Reads the sale from the screen in front. The cast to a reference throws when that is not the
    // order screen, so a test cannot read lines from the wrong one.
    QStringList serverLines()
    {
        QStringList texts;
        for (const SaleLine& line : dynamic_cast<tsorder&>(person.screen()).sale().lines)
            texts << line.goodname2 + " " + line.saleprice.toString();
        return texts;
    }

    DatabaseServer postgres;
    // Initialised before the constructor's body, hence before postgres.connect() runs. Being
    // declared after postgres, it is also destroyed before it.
    std::unique_ptr<TouchSource> server = serverSource(installation.server());
};

TEST_F(ServerTouchTest, TheOrderingScreenWorksOnTheServersTablesAndAFailureChangesNoLine)
{
    // Renames the button in the file alone, after the server got its copy. The new name must not
    // appear in the lines below, which shows that the screen reads the server's menu.
    change({{ts::tsmmg.goodname2, "只在本機"}},
           ts::tsmmg.tsmno == "M1" && ts::tsmmg.pkno == 1 && ts::tsmmg.kpkno == 1);
    person.open("tsorder", "SQL");
    touch("kbtn2");
    touch("gbtn1");
    touch("gbtnpi2"); // the first group shows first
    touch("gbtnp2");
    touch("gbtnpi1");
    touch("ok");
    touch("kbtn1");
    touch("gbtn1");
    platform.clock.setTime(QTime(12, 30));
    touch("gbtn2");
    // The set comes first with its whole price of 190, its two chosen parts follow with a dash and
    // a price of 0, and the two single dishes close the list.
    EXPECT_THAT(serverLines(), ElementsAre("雞腿套餐 190", "-排骨 0", "-紅茶 0", "牛肉麵 120", "排骨飯 90"));

    // The server goes away in the middle of a touch: the message, and the sale as it was.
    postgres.stop();
    // Empties the messages collected so far, so that the count below covers only the touch made
    // without a server.
    prompter.takeMessages();
    touch("gbtn2");
    EXPECT_THAT(prompter.takeMessages().filter("無法建立通道"), testing::SizeIs(1));
    EXPECT_EQ(serverLines().size(), 5);
}

TEST_F(ServerTouchTest, ATableMovesOnTheServerInOneTransaction)
{
    // Seats two people at A1 since 09:00 and gives the table an open order. A move has to carry
    // over both records.
    server->change([&](TouchWriter& writer) {
        const ts::DiningTable& t = ts::tstable;
        writer.update(t,
                      {is(t.nowcond, QString("用餐中")), is(t.intime, QString("09:00")), is(t.inpeople, 2)},
                      {is(t.tableno, QString("A1"))});
        Row order(ts::toutp);
        order.set(ts::toutp.tradeno, "T1").set(ts::toutp.deskno, "A1");
        writer.insert(order);
    });
    person.open("tstableplan", "SQL");
    touch("command3");
    touch("Tablebtn1");
    // The answer is prepared ahead of the touch, because the question comes up while that touch is
    // being handled.
    prompter.answer("確定換桌至A2?", Answer::Yes);
    touch("Tablebtn2");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("確定換桌至A2?", "換桌完成!"));
    const std::optional<Row> moved = server->first({&ts::tstable, {is(ts::tstable.tableno, QString("A2"))}});
    EXPECT_EQ(fieldsOf(*moved, {ts::tstable.nowcond, ts::tstable.intime, ts::tstable.inpeople}),
              "用餐中 09:00 2");
    // The order has to follow its table, or it would still point to the empty A1.
    EXPECT_EQ(server->first({&ts::toutp, {}})->value(ts::toutp.deskno), Value("A2"));

    // A change that fails half-way leaves nothing of itself behind.
    EXPECT_THROW(server->change([&](TouchWriter& writer) {
        // With no condition this update covers every order row. It has already been issued when
        // the exception is thrown, so the order still reading A2 below shows that it was undone.
        writer.update(ts::toutp, {is(ts::toutp.deskno, QString("A3"))}, {});
        writer.update(ts::tstable, {is(ts::tstable.nowcond, QString("x"))},
                      {is(ts::tstable.tableno, QString("A2"))});
        throw ServerFailure(noChannel);
    }),
                 ServerFailure);
    EXPECT_EQ(server->first({&ts::toutp, {}})->value(ts::toutp.deskno), Value("A2"));
}

TEST_F(ServerTouchTest, ATableOfTheSlotPlanIsHeldOrderedMovedAndClearedOnTheServer)
{
    const ts::AreaSlots& a = ts::tsslot;
    server->change([&](TouchWriter& writer) {
        // Marks slot 2 as held by another station. This one signs its slots as DESK1.
        writer.update(a, {is(a.slot(2).opuser, QString("DESK2"))}, {is(a.areano, QString("A"))});
    });
    // Fetches the row anew on each call, so it sees what the last touch wrote. Empty fields leave
    // no trace in the text: a slot with no time and no operator reads "0 0".
    const auto slot = [&](int number) {
        const ts::TableSlot& s = a.slot(number);
        return fieldsOf(*server->first({&a, {is(a.areano, QString("A"))}}),
                        {s.ttime, s.tmqty, s.tamo, s.opuser});
    };
    person.open("tstableplan", "SQL SLOTS");

    // Another station orders at A2.
    touch("Tablebtn2");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("目前此桌DESK2已在點餐中"));
    // The order screen must not have opened over the plan for a table that is held.
    ASSERT_EQ(person.top(), "tstableplan");

    touch("Tablebtn1");
    ASSERT_EQ(person.top(), "tsorder");
    touch("gbtn1");
    touch("send");
    ASSERT_EQ(person.top(), "tstableplan");
    // The people box was left alone, so the slot records 1 person, next to the 120 of the one
    // dish.
    EXPECT_EQ(slot(1), "09:30 1 120 DESK1");

    touch("command3");
    touch("Tablebtn1");
    prompter.answer("確定換桌至A3?", Answer::Yes);
    touch("Tablebtn3");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("確定換桌至A3?", "換桌完成!"));
    // The move carries time, people and amount but not the operator: slot 3 has none, while slot 1
    // keeps DESK1.
    EXPECT_EQ(slot(3), "09:30 1 120");
    EXPECT_EQ(slot(1), "0 0 DESK1");
    EXPECT_EQ(server->first({&ts::toutp, {}})->value(ts::toutp.deskno), Value("A3"));

    // Clearing takes several tables at once: each touch picks one and apply clears them together.
    // A1 is included to release the DESK1 that the move left there.
    touch("command1");
    touch("Tablebtn3");
    touch("Tablebtn1");
    touch("apply");
    EXPECT_EQ(slot(3), "0 0");
    EXPECT_EQ(slot(1), "0 0");
    EXPECT_FALSE(server->first({&ts::toutp, {}}));
}

} // namespace
} // namespace workshop::touch
