/*
 * Drives the screens that keep repair procedures, and the window that copies a procedure's steps
 * into an order. What these tests guard above all is the key of a step, pkno: it is given out from
 * a counter in the header, imaxno for a procedure and smaxno for an order, and stays with the step
 * when its line number changes. The procedure tests save through the screen, while the order test
 * edits a record in memory that reaches the store only with saveOrder.
 */
#include "repair/rules/procedure.h"
#include "repair/screens/order_steps_window.h"
#include "schema/repair/vehicles.h"
#include "schema/trade/codes.h"
#include "support/screens/stored_orders_test.h"

namespace workshop {
namespace {

using rv::orvitems;
using rv::rvsop;
using rv::rvspitem;
using testing::ElementsAre;
using testing::HasSubstr;

// P1 has used keys 1 and 2, as its counter says. P10 begins with the same text, so a search for P1
// that matched beginnings would find both.
struct Procedures : StoredOrdersTest {
    Procedures()
    {
        add(rvsop, {{rvsop.sopno, "P1"}, {rvsop.carbrand, "TOYOTA 和泰"}, {rvsop.imaxno, 2}});
        add(rvsop, {{rvsop.sopno, "P10"}, {rvsop.carbrand, "FORD"}});
        addStep(rvspitem, 1, "機油");
        addStep(rvspitem, 2, "濾芯");
    }
    void addStep(const rv::ProcedureStep& step, int number, const QString& item)
    {
        add(step, {{step.sopno, "P1"},
                   {step.pkno, std::min(number, 2)},
                   {step.line_no, number},
                   {step.sopino, item}});
    }
    // Gives "line key item" for each step, with the steps parted by " | ".
    QString steps(const QString& sopno) const
    {
        return fieldsOf(store.rows(rv::rvspitem_v.query(sopno)),
                        {rvspitem.line_no, rvspitem.pkno, rvspitem.sopino});
    }
    // The answer has to be ready before F3, because saving asks whether to go on.
    void saveAndStop()
    {
        prompter.answer("是否繼續", Answer::No);
        person.key(Qt::Key_F3);
    }
};

TEST_F(Procedures, StepsAreInsertedCopiedDescribedAndKeyed)
{
    add(st::phrase, {{st::phrase.phmstno, "動作程序"}, {st::phrase.phrasename, "更換"}});
    person.open("rvsop").press("修改").key(Qt::Key_F6).key(Qt::Key_I, Qt::ControlModifier);
    person.keys("墊片\n先")
        .key(Qt::Key_F2)
        .keys("\n")
        .key(Qt::Key_N, Qt::AltModifier)
        .keys("鎖緊")
        .key(Qt::Key_Escape);
    // Ctrl+K copies the line with its description and note, and just the item is typed over. The
    // last line has a note but no item, and is not stored.
    person.key(Qt::Key_K, Qt::ControlModifier).keys("油封").key(Qt::Key_Down).keys("\n\n只有備註");
    saveAndStop();
    EXPECT_EQ(steps("P1"), "1 1 機油 | 2 3 墊片 | 3 2 濾芯 | 4 4 油封");
    EXPECT_THAT(stored(rvspitem.sopiname, rvspitem.sopmemo == "鎖緊"), ElementsAre("先更換", "先更換"));

    person.press("列印");
    EXPECT_THAT(printed(), HasSubstr("2 墊片 先更換 鎖緊\n"));
}

TEST_F(Procedures, ANewOneStartsFromTheTemplateWithKeysOfItsOwn)
{
    Transaction tx(store);
    tx.create(stdrvspitem);
    tx.commit();
    // Both template steps carry key 2. The new procedure numbers them 1 and 2, and keeps their
    // line numbers 2 and 3.
    addStep(stdrvspitem, 2, "胎壓");
    addStep(stdrvspitem, 3, "燈光");
    person.open("rvsop").press("新增").keys("P2\n");
    saveAndStop();
    EXPECT_EQ(steps("P2"), "2 1 胎壓 | 3 2 燈光");
}

TEST_F(Procedures, TheMakeAndTheModelAreTakenFromTheirLists)
{
    add(rv::carmodel, {{rv::carmodel.ecarbrand, "MAKE"}});
    add(rv::carmitem, {{rv::carmitem.ecarbrand, "MAKE"}, {rv::carmitem.carsize, "MODEL"}});
    // Without editing, the button is locked.
    EXPECT_FALSE(person.open("rvsop").isEnabled("廠牌代入"));
    person.press("新增").press("廠牌代入").keys("\n").press("車型代入").keys("\n");
    EXPECT_EQ(person.text("廠牌") + person.text("車型"), "MAKEMODEL");
}

TEST_F(Procedures, TwoWorkstationsNeverStoreOneStepKey)
{
    person.open("rvsop").press("修改").addLine({{"維修項目", "皮帶"}});
    // Stands for another workstation that gives out key 3 while this one is adding a step. The
    // save is refused as a whole, and 皮帶 is not stored.
    change({{rvsop.imaxno, 3}}, rvsop.sopno == "P1");
    person.key(Qt::Key_F3);
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("存檔不成功!請檢查及重新輸入!(01111111111)"));
    EXPECT_EQ(steps("P1"), "1 1 機油 | 2 2 濾芯");
}

TEST_F(Procedures, TheSearchMatchesWholeTextsAndANumberWins)
{
    person.open("rvsopsfmt").enter("廠牌", "FOR").key(Qt::Key_F3);
    EXPECT_EQ(person.column("程序單號").size(), 0);
    person.closeAll().open("rvsopsfmt").enter("廠牌", "FORD").key(Qt::Key_F3).keys("\n");
    EXPECT_EQ(person.result, "P10");
    // P1 is a TOYOTA procedure, yet it is found: once a number is given, the make no longer
    // counts.
    person.open("rvsopsfmt").enter("廠牌", "FORD").enter("程序單號", "P1").key(Qt::Key_F3);
    EXPECT_EQ(person.result, "P1");
}

TEST_F(Procedures, AnOrderTakesTheStepsOfOneThatFitsItsVehicle)
{
    Record edited = order(storeOrder(100));
    // Keys up to 7 count as used, so the two steps of P1 take 8 and 9.
    edited.header.set(rv::outrv.smaxno, 7);
    Screen& editor = person.open("outpay").screen();
    person.act([&] { editOrderSteps(editor, edited); }).press("程序代入").press("程序查詢");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("未輸入程序單號"));
    EXPECT_THAT(person.column("程序單號"), ElementsAre("P1"));

    // A filled second line is reason enough to ask.
    prompter.answer("是否重新帶入資料", Answer::No);
    // Clears the first step and then asks for P10. The second step is still filled, so the window
    // asks before replacing, and No keeps what is there.
    person.keys("\n").enterCell(0, "維修項目", "").enter("程序單號", "P10").keys("\n").key(Qt::Key_Escape);
    EXPECT_EQ(edited.header[rv::outrv.smaxno], 9);
    EXPECT_EQ(store.count(from(orvitems)), 0);
    saveOrder(installation, edited);
    EXPECT_EQ(fieldsOf(store.rows(from(orvitems)),
                       {orvitems.tradeno, orvitems.line_no, orvitems.pkno, orvitems.sopino}),
              "A00001 2 9 濾芯");

    // Opened by its order number, the window just shows the stored steps.
    person.open("orvitems", "A00001");
    EXPECT_THAT(person.column("維修項目"), ElementsAre("濾芯"));
    EXPECT_FALSE(person.isEnabled("程序查詢"));
}

} // namespace
} // namespace workshop
