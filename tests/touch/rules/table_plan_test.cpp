/*
 * Tests TablePlan on its default store, where a table is a row of its own with a state, and times
 * the usedShare bar separately. Tests put tables into a state, choose a command in plan.state,
 * touch a table and compare the stored rows, sales, buttons and messages. Commands that collect
 * several tables take effect only in applySelection, while a move, a split or its cancelling acts
 * on the touch itself. A command is over once it is carried out or refused, so the tests set it
 * again before each new attempt.
 */
#include "touch/rules/table_plan.h"
#include "touch/rules/touch_options.h"
#include "touch_test.h"

namespace workshop::touch {
namespace {

using testing::ElementsAre;
const ts::DiningTable& t = ts::tstable;

class PlanHost : public TablePlanHost {
public:
    // An empty name stands for a person who was not verified.
    QString person = "S01";
    std::vector<TableOpening> openings;
    std::function<void()> whileOpen;
    // What the split screen hands back: the sub-tables, or nothing until a test fills it in.
    std::optional<std::vector<Row>> parts;

    std::pair<QString, QString> verifyPerson(bool) override { return {person, {}}; }
    void openOrder(const TableOpening& opening) override
    {
        openings.push_back(opening);
        if (whileOpen)
            whileOpen();
    }
    std::optional<std::vector<Row>> splitParts(const Row&) override { return parts; }
};

struct TablePlanTest : TouchTest {
    TablePlanTest()
    {
        // The highest table key handed out in the area. Table 20 matches it, although the keys
        // between 3 and 20 are free, so a split has to go on from 21 and not fill the gap.
        add(ts::tsarea, {{ts::tsarea.areano, "A"}, {ts::tsarea.imaxno, 20}});
        for (int pkno : {1, 2, 3, 20})
            add(t, {{t.areano, "A"},
                    {t.pkno, pkno},
                    {t.line_no, pkno},
                    {t.tableno, QString("A%1").arg(pkno)},
                    {t.usetime, 120},
                    {t.tbwidth, 100}});
        plan.showArea("A");
    }
    // Reads the row anew on each call, so it shows what is stored and not what the buttons
    // display.
    Row table(int pkno) { return store.first(from(t).where(t.areano == "A" && t.pkno == pkno)).value(); }
    void seat(int pkno, const QString& time, int people, int amount, const QString& order)
    {
        change(
            {{t.nowcond, table_state::dining}, {t.intime, time}, {t.inpeople, people}, {t.tamount, amount}},
            t.pkno == pkno);
        // The open sale that goes with the seated table; moving or clearing the table has to take
        // it along.
        add(ts::toutp, {{ts::toutp.tradeno, order}, {ts::toutp.deskno, QString("A%1").arg(pkno)}});
        plan.showArea("A");
    }

    PlanHost planHost;
    TablePlan plan{installation, source, planHost};
};

TEST_F(TablePlanTest, OrderingHoldsTheTableWhileItsOrderIsOpenAndRepaintsItAfterwards)
{
    settings.set(option::tableShowsAmount, true);
    settings.set(option::tableServiceCharge, 10);
    // Plays the order screen: it first checks that the table is held for this station, then stores
    // what an order would leave behind.
    planHost.whileOpen = [&] {
        EXPECT_EQ(table(1)[t.opmark], 1);
        EXPECT_EQ(table(1)[t.opuser], plan.station());
        change({{t.nowcond, table_state::dining}, {t.intime, "09:00"}, {t.inpeople, 3}, {t.tamount, 200}},
               t.pkno == 1);
    };
    EXPECT_TRUE(plan.touch(1));
    ASSERT_EQ(planHost.openings.size(), 1u);
    EXPECT_EQ(planHost.openings[0].tableno, "A1");
    EXPECT_EQ(planHost.openings[0].time, "09:30");
    EXPECT_EQ(planHost.openings[0].person, "S01");
    // The hold is released once openOrder returns, so other stations can open the table again.
    EXPECT_EQ(table(1)[t.opmark], 0);
    const TableButton& button = plan.buttons[1];
    EXPECT_EQ(button.nowcond, table_state::dining);
    // The amount on the button includes the 10% service charge: 200 + 20 = 220.
    EXPECT_EQ(button.people, "3人$220");
    EXPECT_EQ(button.barShare, Decimal::fromScaled(25, 2)); // 30 of 120 minutes
    EXPECT_EQ(button.colour, plan.colours.used);
    EXPECT_TRUE(plan.state.timerOn);

    // Another station holds the second table: refused, and nothing opens.
    change({{t.opmark, 1}, {t.opuser, "OTHER"}}, t.pkno == 2);
    planHost.whileOpen = {};
    EXPECT_TRUE(plan.touch(2));
    EXPECT_EQ(planHost.openings.size(), 1u);
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("目前此桌OTHER已在點餐中"));
    // The refusal must leave the other station's hold untouched, or that station would lose the
    // table in the middle of its order.
    EXPECT_EQ(table(2)[t.opuser], "OTHER");

    // A person who is not verified neither orders nor switches the payment lock.
    planHost.person.clear();
    plan.state.lockRequest = "鎖定處理";
    EXPECT_TRUE(plan.touch(3));
    // The lock was requested before the touch, yet it stays off and no order opens, because the
    // person is checked first.
    EXPECT_EQ(table(3)[t.paylock], 0);
    EXPECT_EQ(planHost.openings.size(), 1u);
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("請輸入正確的資訊"));
}

TEST_F(TablePlanTest, TheSecondScreensProgramStartsWithTheFirstOrderAndAgainOnlyAfterItEnded)
{
    settings.set(option::touchDisplay, option::TouchDisplay::SecondScreen);
    SecondScreen screen(folder.path());
    plan.secondScreen = &screen;
    EXPECT_TRUE(plan.touch(1));
    EXPECT_TRUE(plan.touch(2));
    // The second order finds the program already started, so one start is expected for two
    // touches.
    ASSERT_EQ(platform.startedPrograms.size(), 1);
    EXPECT_EQ(platform.startedPrograms[0], QStringList{installation.path("tsscreen2.exe")});
    dbf::Table summary = dbf::Table::read(screen.summaryPath());
    // Autoexit at -1 in the summary's first record tells the plan that the program has ended; the
    // next order then starts it again.
    summary.setNumber(0, "Autoexit", -1);
    summary.write(screen.summaryPath());
    EXPECT_TRUE(plan.touch(1));
    EXPECT_EQ(platform.startedPrograms.size(), 2);
}

TEST_F(TablePlanTest, APaidTableTakesOnlyTheSelectionForClearing)
{
    change({{t.nowcond, table_state::paid}}, t.pkno == 1);
    plan.showArea("A");
    // Unlike the refusals of occupied or reserved tables, this one returns false.
    EXPECT_FALSE(plan.touch(1));
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("請先清桌後,再行點餐!"));
    plan.state.pcmdtype = command::clear;
    EXPECT_TRUE(plan.touch(1));
    EXPECT_TRUE(plan.touch(3));
    EXPECT_TRUE(plan.touch(3));
    // Table 3 was touched twice but is listed once. The paid table, which refused an order, is
    // accepted for clearing.
    EXPECT_EQ(plan.state.pPklist, ",1,3");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("本桌已選入,不必重覆選取"));
}

TEST_F(TablePlanTest, ChosenTablesAreClearedReservedOrMergedAndAMergedMainTableOrdersForAll)
{
    seat(1, "09:00", 4, 300, "T001");
    change({{t.nowcond, table_state::paid}}, t.pkno == 1);
    plan.showArea("A");
    plan.state.pcmdtype = command::clear;
    EXPECT_TRUE(plan.touch(1));
    plan.applySelection();
    EXPECT_EQ(fieldsOf(table(1), {t.nowcond, t.inpeople}), "0");
    // Clearing also removes the table's sale, so a later order does not find the old guests' one.
    EXPECT_TRUE(stored(ts::toutp.deskno).empty());
    EXPECT_TRUE(plan.touch(1)); // orderable again
    EXPECT_EQ(planHost.openings.size(), 1u);

    plan.state.pcmdtype = command::merge;
    // The first table touched becomes the main table, the later ones its members: A3 is bound to
    // A2.
    EXPECT_TRUE(plan.touch(2));
    EXPECT_TRUE(plan.touch(3));
    EXPECT_EQ(plan.buttons[3].frame, Frame::Member);
    plan.applySelection();
    EXPECT_EQ(fieldsOf(table(3), {t.tablebind, t.btableno}), "1 A2");
    EXPECT_EQ(table(2)[t.tablebind], 1);
    // The members take over the main table's state after its order.
    planHost.whileOpen = [&] {
        // Only the main table is changed here. That A3 shows the same state and time afterwards
        // proves the plan copied them once the order closed.
        change({{t.nowcond, table_state::dining}, {t.intime, "09:20"}}, t.pkno == 2);
    };
    EXPECT_TRUE(plan.touch(2));
    EXPECT_EQ(fieldsOf(table(3), {t.nowcond, t.intime}), "用餐中 09:20");

    plan.state.pcmdtype = command::reserve;
    EXPECT_TRUE(plan.touch(20));
    plan.applySelection();
    EXPECT_EQ(table(20)[t.nowcond], table_state::reserved);
    // The reserved table refuses the order with a message, though the touch itself returns true.
    EXPECT_TRUE(plan.touch(20));
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("本桌保留中,無法執行點餐作業!"));
}

TEST_F(TablePlanTest, AChangeOfTableMovesTheOrderAndTheStateToAFreeTable)
{
    seat(1, "09:00", 4, 300, "T001");
    seat(2, "09:10", 2, 100, "T002");
    plan.state.pcmdtype = command::move;
    EXPECT_TRUE(plan.touch(1));
    EXPECT_EQ(plan.state.poldpkno, 1);
    EXPECT_EQ(plan.buttons[1].frame, Frame::Chosen);
    // An occupied target refuses, and the source is forgotten with the command.
    EXPECT_TRUE(plan.touch(2));
    EXPECT_EQ(plan.state.pcmdtype, command::order);
    EXPECT_EQ(plan.state.poldpkno, 0);
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("本桌不是空桌,無法執行換桌作業,請重新點選"));

    plan.state.pcmdtype = command::move;
    EXPECT_TRUE(plan.touch(1));
    prompter.answer("確定換桌至A3?", Answer::Yes);
    EXPECT_TRUE(plan.touch(3));
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("確定換桌至A3?", "換桌完成!"));
    // The sale follows the guests to A3, together with state, time, guests and amount, and A1 is
    // left as a free table.
    EXPECT_EQ(stored(ts::toutp.deskno, ts::toutp.tradeno == "T001"), std::vector<QString>{"A3"});
    EXPECT_EQ(fieldsOf(table(3), {t.nowcond, t.intime, t.inpeople, t.tamount}), "用餐中 09:00 4 300");
    EXPECT_EQ(fieldsOf(table(1), {t.nowcond, t.intime, t.inpeople, t.tamount}), "0 0");
    EXPECT_EQ(plan.state.pcmdtype, command::order);
    EXPECT_TRUE(plan.state.timerOn);
}

TEST_F(TablePlanTest, UnderTheEnglishSwitchAChangeOfTableSpeaksEnglish)
{
    settings.set(option::english, true);
    plan.state.pcmdtype = command::move;
    // The table has no sale yet, so it is refused as a source. Tables 2 and 3 are seated
    // afterwards to provoke the second message.
    EXPECT_TRUE(plan.touch(1));
    seat(2, "09:10", 2, 100, "T002");
    seat(3, "09:20", 2, 100, "T003");
    plan.state.pcmdtype = command::move;
    EXPECT_TRUE(plan.touch(2));
    EXPECT_TRUE(plan.touch(3));
    EXPECT_THAT(prompter.takeMessages(),
                ElementsAre("This table without order item,not required to perform change table!",
                            "This table not empty table,can not perform,please choice another"));
}

TEST_F(TablePlanTest, AServerThatFailsDuringAChangeChangesNothingAndSaysSo)
{
    seat(1, "09:00", 4, 300, "T001");
    plan.state.pcmdtype = command::move;
    EXPECT_TRUE(plan.touch(1));
    prompter.answer("確定換桌至A3?", Answer::Yes);
    // Starts the count at the touch that carries out the move, so that set-up requests do not use
    // up the limit.
    source.requests = 0;
    source.failAt = 2; // after the order has moved and the source's record has been read
    EXPECT_FALSE(plan.touch(3));
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("確定換桌至A3?", "無法建立通道,請重新進入系統"));
    // The sale had already moved when the request failed, so its return to A1 shows that the whole
    // change was undone. The source is forgotten all the same, and a new attempt starts from the
    // beginning.
    EXPECT_EQ(stored(ts::toutp.deskno), std::vector<QString>{"A1"});
    EXPECT_EQ(table(1)[t.nowcond], table_state::dining);
    EXPECT_EQ(plan.state.poldpkno, 0);
}

TEST_F(TablePlanTest, ASplitAddsSubTablesWithTheNextKeysAndACancelRemovesThem)
{
    seat(1, "09:00", 4, 300, "T001");
    std::vector<Row> parts;
    // The first part is the split table itself, the other two become new rows.
    for (const char* number : {"A1", "A1-1", "A1-2"}) {
        Row part(t);
        part.set(t.tableno, number)
            .set(t.tbtop, 10)
            .set(t.tbleft, parts.size() * 50)
            .set(t.tbwidth, 40)
            .set(t.tbHeight, 40);
        parts.push_back(part);
    }
    planHost.parts = parts;
    plan.state.pcmdtype = command::split;
    EXPECT_TRUE(plan.touch(1));
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("A1拆桌作業完成!"));
    // Two new keys were taken from the area's counter: 20 becomes 22, and the new tables are 21
    // and 22.
    EXPECT_EQ(stored(ts::tsarea.imaxno), std::vector<Decimal>{22});
    // A sub-table points to the table it came from through mpkno 1; its line_no follows its key.
    EXPECT_EQ(fieldsOf(table(21), {t.tableno, t.line_no, t.mpkno, t.sonmark, t.tablebind}), "A1-1 21 1 1 2");
    EXPECT_EQ(fieldsOf(table(22), {t.tableno, t.line_no}), "A1-2 22");
    // The split table stays seated and keeps its key, vxmark records the split, and it takes the
    // first part's left position, 0.
    EXPECT_EQ(fieldsOf(table(1), {t.nowcond, t.vxmark, t.mpkno, t.actleft}), "用餐中 1 1 0");
    EXPECT_TRUE(plan.buttons.contains(21) && plan.buttons.contains(22));
    EXPECT_EQ(plan.buttons[22].left, 100);

    // A dining table or one waiting for checkout is not put back together.
    plan.state.pcmdtype = command::split;
    // The same command on a table that is already split asks to put it back together, which its
    // seated guests prevent.
    EXPECT_TRUE(plan.touch(1));
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("本桌用餐中,無法取消拆桌作業,請重新選擇"));
    change({{t.nowcond, QString()}}, t.pkno == 1);
    // One sub-table still waiting for checkout is enough to stop the whole cancelling, even after
    // the question was answered with yes.
    change({{t.nowcond, table_state::awaitingCheckout}}, t.pkno == 22);
    plan.state.pcmdtype = command::split;
    prompter.answer("確定執行還原拆桌處理?", Answer::Yes);
    plan.showArea("A");
    EXPECT_TRUE(plan.touch(1));
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("確定執行還原拆桌處理?", "桌位A1-2待結帳無法取消拆桌!"));
    // Four tables and the two sub-tables: the refusal removed none of them.
    EXPECT_EQ(store.count(from(t)), 6);

    change({{t.nowcond, QString()}}, t.pkno == 22);
    plan.state.pcmdtype = command::split;
    prompter.answer("確定執行還原拆桌處理?", Answer::Yes);
    EXPECT_TRUE(plan.touch(1));
    // Both sub-tables are gone, from the store as well as from the buttons, and vxmark is cleared
    // so the table can be split again.
    EXPECT_EQ(store.count(from(t)), 4);
    EXPECT_FALSE(plan.buttons.contains(21));
    EXPECT_EQ(table(1)[t.vxmark], 0);
}

TEST(TablePlanTime, ASeatingTimeAheadOfTheClockIsYesterdaysOrAnotherStationsClock)
{
    // Ten past midnight, so 23:30 read as today's time would lie far ahead; it has to count from
    // the evening before.
    const QDateTime now(QDate(2024, 5, 2), QTime(0, 10));
    EXPECT_EQ(usedShare("23:30", now, 40), 1); // 40 minutes since yesterday evening
    // A small lead is not taken for yesterday, which would fill the bar at once; it counts as no
    // time used.
    EXPECT_EQ(usedShare("00:12", now, 40), 0); // a clock two minutes ahead
    // 20 of 120 minutes, cut off after four decimals and not rounded: 0.1666.
    EXPECT_EQ(usedShare("23:30", QDateTime(QDate(2024, 5, 1), QTime(23, 50)), 120),
              Decimal::fromScaled(1666, 4));
    // No dining time is set, so the share is 0 and nothing is divided by zero.
    EXPECT_EQ(usedShare("22:00", QDateTime(QDate(2024, 5, 1), QTime(23, 0)), 0), 0);
}

} // namespace
} // namespace workshop::touch
