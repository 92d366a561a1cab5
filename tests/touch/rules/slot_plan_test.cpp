/*
 * Tests TablePlan on the slot store, where one row of an area holds all its tables as numbered
 * groups of columns. The fixture shows area A, tests set plan.state.pcmdtype and touch slots, and
 * the outcome is read back from the stored slot, the sales in toutp, the buttons and the messages.
 * A move or clearing has to change slot and sale together, which is why the tests look at both.
 * Changes written straight to the store reach the buttons only after another showArea.
 */
#include "touch/rules/table_plan.h"
#include "touch_test.h"

namespace workshop::touch {
namespace {

using testing::ElementsAre;
const ts::AreaSlots& a = ts::tsslot;

class SlotHost : public TablePlanHost {
public:
    std::vector<TableOpening> openings;
    // Runs inside openOrder, so a test can look at the stored slot while the order is open. It may
    // be left empty, hence the check before the call, since calling an empty std::function throws.
    std::function<void()> whileOpen;

    std::pair<QString, QString> verifyPerson(bool) override { return {"S01", {}}; }
    void openOrder(const TableOpening& opening) override
    {
        openings.push_back(opening);
        if (whileOpen)
            whileOpen();
    }
    std::optional<std::vector<Row>> splitParts(const Row&) override { return std::nullopt; }
};

/// Area A with tables A1 to A4 in slots 1 to 4, area B with B1 in slot 2; 120 minutes to dine.
struct SlotPlanTest : TouchTest {
    SlotPlanTest()
    {
        add(a, {{a.areano, "A"},
                {a.usetime, 120},
                {a.slot(1).tabno, "A1"},
                {a.slot(2).tabno, "A2"},
                {a.slot(3).tabno, "A3"},
                {a.slot(4).tabno, "A4"},
                {a.slot(4).tabcolor, 0x123456}});
        // B1 has the same slot number as A2, so a step that mixed up the areas would hit the wrong
        // table.
        add(a, {{a.areano, "B"}, {a.slot(2).tabno, "B1"}});
        platform.clock.setTime(QTime(10, 0));
        plan.showArea("A");
    }
    /// Seating time, guests, amount, main table and station of a slot.
    QString slot(const QString& area, int number)
    {
        const ts::TableSlot& s = a.slot(number);
        // Empty fields still take their separator and the ends are trimmed: a free slot reads "0
        // 0", and one held by a station "0 0  DESK1", with two spaces where the main table would
        // be.
        return fieldsOf(store.first(from(a).where(a.areano == area)).value(),
                        {s.ttime, s.tmqty, s.tamo, s.btrem, s.opuser});
    }
    void seat(const QString& area, int number, const QString& time, int people, int amount,
              const QString& order)
    {
        const ts::TableSlot& s = a.slot(number);
        change({{s.ttime, time}, {s.tmqty, people}, {s.tamo, amount}}, a.areano == area);
        // The sale is filed under the table's number, not its slot, so the number is read from the
        // row first.
        const Row row = store.first(from(a).where(a.areano == area)).value();
        add(ts::toutp, {{ts::toutp.tradeno, order}, {ts::toutp.deskno, row[s.tabno]}});
        // Redraws whichever area is on show, so seating a table does not switch the plan to
        // another one.
        plan.showArea(plan.state.pNowareano);
    }

    // Declared before plan, which is given it on construction, because members are built in this
    // order.
    SlotHost planHost;
    TablePlan plan{installation, source, planHost, PlanStore::Slots};
};

TEST_F(SlotPlanTest, SlotColumnsAreNamedOnlyByTheNumbersOneToTwentyFive)
{
    // Two columns for the area, areano and usetime, and seven for each of the 25 slots: 177 in
    // all.
    EXPECT_EQ(a.columns().size(), 2u + 25 * 7);
    EXPECT_STREQ(a.slot(25).ttime.name(), "ttime25");
    EXPECT_STREQ(a.slot(1).opuser.name(), "opuser1");
    for (int outside : {0, 26, -1})
        EXPECT_THROW(a.slot(outside), Error) << outside;
    EXPECT_EQ(ts::twinName(a), "ts_tstable");
}

TEST_F(SlotPlanTest, TheFaceShowsTheSlotsStateColourAndTimeBar)
{
    settings.set(option::amountDecimals, 0);
    seat("A", 1, "09:00", 3, 240, "T1");
    // This slot has a seating time as well as a main table; the merged colour must win over the
    // used one.
    change({{a.slot(2).ttime, QString("09:30")}, {a.slot(2).btrem, QString("A1")}}, a.areano == "A");
    plan.showArea("A");
    EXPECT_EQ(plan.buttons.size(), 4u);
    const TableButton& one = plan.buttons[1];
    EXPECT_EQ(one.tableno + " " + one.intime + " " + one.people + " " + one.nowcond,
              "A1 09:00 3人$240 用餐中");
    EXPECT_EQ(one.colour, plan.colours.used);
    EXPECT_EQ(one.barShare, Decimal::fromScaled(5, 1)); // 60 of 120 minutes
    EXPECT_EQ(plan.buttons[2].colour, plan.colours.merged);
    EXPECT_EQ(plan.buttons[3].colour, plan.colours.empty);
    EXPECT_EQ(plan.buttons[3].people, "0人");
    EXPECT_EQ(plan.buttons[4].colour, 0x123456);

    // The wording is chosen when the buttons are built, so the area has to be shown again after
    // the switch.
    settings.set(option::english, true);
    plan.showArea("A");
    EXPECT_EQ(plan.buttons[1].nowcond, "Dine In");
}

TEST_F(SlotPlanTest, OrderingMarksTheStationAndAMergedTableOpensItsMainTable)
{
    // The station's mark is already stored when the order screen opens, which is what keeps other
    // stations out.
    planHost.whileOpen = [&] { EXPECT_EQ(slot("A", 1), "0 0  DESK1"); };
    EXPECT_TRUE(plan.touch(1));
    ASSERT_EQ(planHost.openings.size(), 1u);
    // A copy, because later openings may move the vector's elements and this one is needed again
    // at the end of the test.
    const TableOpening opened = planHost.openings[0];
    EXPECT_EQ(opened.tableno + " " + opened.time + " " + opened.area, "A1 10:00 A");
    EXPECT_EQ(opened.slot, 1);
    EXPECT_TRUE(plan.state.timerOn);

    // Another station has the table open: refused, and the order screen stays shut.
    change({{a.slot(3).opuser, QString("DESK2")}}, a.areano == "A");
    EXPECT_TRUE(plan.touch(3));
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("目前此桌DESK2已在點餐中"));
    EXPECT_EQ(planHost.openings.size(), 1u);

    // A2 merged into B1: B1's order, in area B, slot 2.
    planHost.whileOpen = {};
    change({{a.slot(2).btrem, QString("B1")}, {a.slot(2).ttime, QString("09:00")}}, a.areano == "A");
    plan.showArea("A");
    EXPECT_TRUE(plan.touch(2));
    ASSERT_EQ(planHost.openings.size(), 2u);
    EXPECT_EQ(planHost.openings[1].tableno + " " + planHost.openings[1].area, "B1 B");
    EXPECT_EQ(planHost.openings[1].slot, 2);

    // What the order screen leaves for the table: its open sale, the seating time of the first order.
    recordTableOrder(source, opened, "T9", 4, Decimal(350));
    // The second order of the same sale replaces guests and amount but not the time: 10:00 stays,
    // 4 and 350 become 5 and 400. The sale keeps a single toutp row.
    recordTableOrder(source, {"A1", "11:00", "A", "", false, 1}, "T9", 5, Decimal(400));
    EXPECT_EQ(slot("A", 1), "10:00 5 400  DESK1");
    EXPECT_EQ(stored(ts::toutp.deskno, ts::toutp.tradeno == "T9"), std::vector<QString>{"A1"});
}

TEST_F(SlotPlanTest, AChangeOfTableMovesTheSaleAndTheSlotInOneStep)
{
    seat("A", 1, "09:00", 4, 300, "T001");
    seat("A", 3, "09:10", 2, 100, "T003");
    plan.state.pcmdtype = command::move;
    EXPECT_TRUE(plan.touch(1));
    EXPECT_EQ(plan.buttons[1].frame, Frame::Chosen);
    // The timer rests while a source is chosen and runs again once the move is done.
    EXPECT_FALSE(plan.state.timerOn);
    // An occupied target refuses and ends the command: the source is forgotten.
    EXPECT_TRUE(plan.touch(3));
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("本桌不是空桌,無法執行換桌作業,請重新點選"));
    EXPECT_EQ(plan.state.poldpkno, 0);
    EXPECT_EQ(plan.state.pcmdtype, command::order);
    // A free table without a sale is no source.
    plan.state.pcmdtype = command::move;
    EXPECT_TRUE(plan.touch(2));
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("本桌無點餐資料,不須執行換桌作業!"));

    // To another area's table, by its number.
    plan.state.pcmdtype = command::move;
    EXPECT_TRUE(plan.touch(1));
    // The chosen source survives a change of area; only then can a table move from A to B.
    plan.showArea("B");
    prompter.answer("確定換桌至B1?", Answer::Yes);
    EXPECT_TRUE(plan.touch(2));
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("確定換桌至B1?", "換桌完成!"));
    EXPECT_EQ(slot("B", 2), "09:00 4 300");
    // The old slot is emptied completely, and the sale now names B1.
    EXPECT_EQ(slot("A", 1), "0 0");
    EXPECT_EQ(stored(ts::toutp.deskno, ts::toutp.tradeno == "T001"), std::vector<QString>{"B1"});
    EXPECT_EQ(plan.state.poldpkno, 0);
    EXPECT_TRUE(plan.state.timerOn);
}

TEST_F(SlotPlanTest, AServerThatFailsDuringAChangeLeavesBothSlotsAndTheSale)
{
    seat("A", 1, "09:00", 4, 300, "T001");
    plan.state.pcmdtype = command::move;
    EXPECT_TRUE(plan.touch(1));
    prompter.answer("確定換桌至A2?", Answer::Yes);
    // Reset so that failAt counts requests from the second touch and not from the set-up.
    source.requests = 0;
    source.failAt = 3; // after the sale has moved and the old slot has been emptied
    EXPECT_FALSE(plan.touch(2));
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("確定換桌至A2?", "無法建立通道,請重新進入系統"));
    // Nothing of the half-done move remains: the time, guests and amount are back in slot 1 and
    // the sale still names A1.
    EXPECT_EQ(slot("A", 1), "09:00 4 300");
    EXPECT_EQ(slot("A", 2), "0 0");
    EXPECT_EQ(stored(ts::toutp.deskno), std::vector<QString>{"A1"});
    EXPECT_EQ(plan.state.poldpkno, 0);
    EXPECT_FALSE(plan.state.timerOn);
}

TEST_F(SlotPlanTest, PickedTablesAreClearedWithTheirSalesAndOtherCommandsDoNothing)
{
    seat("A", 1, "09:00", 4, 300, "T001");
    seat("A", 3, "09:10", 2, 100, "T003");
    // A station's mark keeps others from ordering, but it does not stop the table from being
    // chosen and cleared; the mark goes with the rest of the slot.
    change({{a.slot(3).opuser, QString("DESK2")}}, a.areano == "A");
    plan.state.pcmdtype = command::clear;
    EXPECT_TRUE(plan.touch(3));
    EXPECT_TRUE(plan.touch(1));
    EXPECT_TRUE(plan.touch(3));
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("本桌已選入,不必重覆選取"));
    // Slots are listed in the order of the touches, each with a leading comma, and the repeated
    // touch of slot 3 adds nothing.
    EXPECT_EQ(plan.state.pPklist, ",3,1");
    plan.applySelection();
    EXPECT_EQ(slot("A", 1), "0 0");
    EXPECT_EQ(slot("A", 3), "0 0");
    EXPECT_EQ(store.count(from(ts::toutp)), 0);

    seat("A", 1, "09:00", 4, 300, "T001");
    // On this store these three commands accept the touch and stop the timer, but raise no message
    // and leave the slot as it was.
    for (int other : {command::reserve, command::split, command::merge}) {
        plan.state.pcmdtype = other;
        EXPECT_TRUE(plan.touch(1));
        EXPECT_FALSE(plan.state.timerOn);
    }
    EXPECT_EQ(slot("A", 1), "09:00 4 300");
    EXPECT_TRUE(prompter.takeMessages().isEmpty());
}

} // namespace
} // namespace workshop::touch
