/*
 * Plays a table through its stages on the table plan by mouse clicks: seated, ordered, moved, and
 * then split or cleared. One fixture opens the plan that keeps a row for each table, the other the
 * plan that keeps numbered slots within an area's row. After the main steps the tests compare the
 * stored values with the text on the table's button, so a change has to reach both. The steps
 * within a test build on one another and cannot be reordered.
 */
#include "common/options/general.h"
#include "touch/rules/touch_tables.h"
#include "touch/screens/order_screen.h"
#include "touch/screens/table_plan_screen.h"
#include "touch_screen_test.h"

#include <QLineEdit>

namespace workshop::touch {
namespace {

using testing::ElementsAre;
const ts::DiningTable& t = ts::tstable;

struct TablePlanScreenTest : TouchScreenTest {
    TablePlanScreenTest() { person.open("tstableplan"); }
    tstableplan& plan() { return dynamic_cast<tstableplan&>(person.screen()); }
    // The table must exist, as value() throws on an empty result. Empty fields do not show in the
    // text, so a free table reads "0 0" for its people and amount.
    QString record(const QString& tableno)
    {
        const Row row = store.first(from(t).where(t.tableno == tableno)).value();
        return fieldsOf(row, {t.nowcond, t.intime, t.inpeople, t.tamount});
    }
    // Joins the lines of the button with bars, so that a face can be compared as one string.
    QString face(int pkno)
    {
        return person.window()
            ->findChild<QPushButton*>(QString("Tablebtn%1").arg(pkno))
            ->text()
            .replace('\n', '|');
    }
};

TEST_F(TablePlanScreenTest, ATableIsSeatedOrderedMovedAndSplitByTouches)
{
    // Seated and ordered: the person who orders, then the order screen of the table.
    touch("Tablebtn1");
    // On this plan a free table first asks who takes the order. The order screen opens only after
    // ok.
    person.act([&] { person.window()->findChild<QLineEdit*>("person")->setText("S01"); });
    touch("ok");
    ASSERT_EQ(person.top(), "tsorder");
    person.act([&] { person.window()->findChild<QLineEdit*>("peopleqty")->setText("3"); });
    touch("gbtn1");
    touch("gbtn1");
    touch("send");
    ASSERT_EQ(person.top(), "tstableplan");
    // Two dishes at 120 make 240, and the 3 comes from the people box.
    EXPECT_EQ(record("A1"), "用餐中 09:30 3 240");
    EXPECT_EQ(face(1), "A1|09:30|3人|用餐中");
    EXPECT_EQ(stored(ts::toutp.deskno), std::vector<QString>{"A1"});

    // Moved to a free table.
    touch("command3");
    // After command3 the first touch names the table to move and the second the free table it goes
    // to.
    touch("Tablebtn1");
    prompter.answer("確定換桌至A5?", Answer::Yes);
    touch("Tablebtn5");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("確定換桌至A5?", "換桌完成!"));
    EXPECT_EQ(record("A5"), "用餐中 09:30 3 240");
    EXPECT_EQ(record("A1"), "0 0");
    EXPECT_EQ(stored(ts::toutp.deskno), std::vector<QString>{"A5"});

    // Split into three: two new tables beside it, with the next keys of the area.
    plan().redraw();
    touch("command4");
    touch("Tablebtn5");
    // Three parts means A5 itself and two new tables, A5-1 and A5-2.
    touch("split3");
    touch("ok");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("A5拆桌作業完成!"));
    // The new tables take the keys 7 and 8, so the area's highest key ends at 8. The row of A5-2
    // also names A5, the table it was split from.
    EXPECT_EQ(stored(ts::tsarea.imaxno, ts::tsarea.areano == "A"), std::vector<Decimal>{8});
    EXPECT_EQ(
        fieldsOf(store.first(from(t).where(t.pkno == 8 && t.areano == "A")).value(), {t.tableno, t.mtableno}),
        "A5-2 A5");
    EXPECT_EQ(face(7), "A5-1|0人");
    // The guests stay at the table that was split, and the new ones start with nobody.
    EXPECT_EQ(face(5), "A5|09:30|3人|用餐中");
}

/// The sample's plan kept in slot rows: area A with A1 to A6 in slots 1 to 6.
struct SlotPlanScreenTest : TouchScreenTest {
    SlotPlanScreenTest()
    {
        settings.set(option::amountDecimals, 0);
        person.open("tstableplan", "SLOTS");
    }
    // The slots of an area share one row, so the number picks a group of columns and not a row.
    QString slot(int number)
    {
        const ts::TableSlot& s = ts::tsslot.slot(number);
        return fieldsOf(store.first(from(ts::tsslot).where(ts::tsslot.areano == "A")).value(),
                        {s.ttime, s.tmqty, s.tamo});
    }
    QString face(int pkno)
    {
        return person.window()
            ->findChild<QPushButton*>(QString("Tablebtn%1").arg(pkno))
            ->text()
            .replace('\n', '|');
    }
};

TEST_F(SlotPlanScreenTest, ATableIsSeatedOrderedMovedAndClearedByTouches)
{
    EXPECT_EQ(face(2), "A2|0人");
    touch("Tablebtn1");
    // Here a free table leads straight to the order screen, without the box that asks for the
    // person.
    ASSERT_EQ(person.top(), "tsorder");
    person.act([&] { person.window()->findChild<QLineEdit*>("peopleqty")->setText("3"); });
    touch("gbtn1");
    touch("gbtn1");
    touch("send");
    ASSERT_EQ(person.top(), "tstableplan");
    EXPECT_EQ(slot(1), "09:30 3 240");
    // Unlike the other plan, this one puts the amount on the button, right after the number of
    // people.
    EXPECT_EQ(face(1), "A1|09:30|3人$240|用餐中");

    touch("command3");
    touch("Tablebtn1");
    prompter.answer("確定換桌至A3?", Answer::Yes);
    touch("Tablebtn3");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("確定換桌至A3?", "換桌完成!"));
    EXPECT_EQ(slot(3), "09:30 3 240");
    EXPECT_EQ(slot(1), "0 0");
    // The order was not copied: there is still a single one, and it now names A3.
    EXPECT_EQ(stored(ts::toutp.deskno), std::vector<QString>{"A3"});
    EXPECT_EQ(face(3), "A3|09:30|3人$240|用餐中");
    EXPECT_EQ(face(1), "A1|0人");

    touch("command1");
    touch("Tablebtn3");
    // The touch on A3 only picks it. The slot is emptied and the order removed on apply.
    touch("apply");
    EXPECT_EQ(slot(3), "0 0");
    EXPECT_TRUE(stored(ts::toutp.deskno).empty());
    EXPECT_EQ(face(3), "A3|0人");
}

} // namespace
} // namespace workshop::touch
