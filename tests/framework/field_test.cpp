// Entering and leaving fields and cells, on a screen made for the purpose.
#include "common/options/general.h"
#include "common/options/screens.h"
#include "framework/dialog.h"
#include "framework/line_grid.h"
#include "framework/range.h"
#include "framework/script.h"
#include "schema/repair/orders.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
const auto& order = rv::outrv;
const auto& line = rv::orvitem;

// The rows, ranges and event list belong to the fixture, not to the screen, so a test can read
// what a field has written without going through a control. The factory and the hooks capture
// this, which means that a screen must not outlive the fixture.
struct Fields : ScreenTest {
    Fields()
    {
        // A single customer, C10, makes C1 and C beginnings of a stored code without being codes
        // themselves; the tests of refused codes depend on that.
        add(st::ctm, {{st::ctm.ctmno, "C10"}, {st::ctm.ctmname, "王小明"}});
        add(st::sales, {{st::sales.salesno, "S1"}});
        add(st::sales, {{st::sales.salesno, "S2"}});
        registry.add("trial", [this](const Opening& opening) {
            auto screen = std::make_unique<Dialog>(opening, "試");
            // The callback runs long after noting has returned, so it copies the pointer in what;
            // a string literal stays valid for that long.
            const auto noting = [this](const char* what) { return [=, this] { events << what; }; };
            screen->bindRow(header);
            auto& grid = screen->make<LineGrid>(
                lines, Inputs{{line.line_no, "項次"},
                              field(line.ctmno, "代號").lookup("seekctm", st::ctm.ctmno),
                              field(line.tradeqty, "數量").quantity().onChange(noting("quantity"))});
            // The order of the fields is the path that Enter takes in the tests: owner, date,
            // mileage, time, salesman. Tests name a field by its caption without blanks, so 時 間 is
            // found as 時間, and the second box of a range adds 至 to the name of the first.
            screen->setDialog(
                Stack{Group{"",
                            field(order.ctmno, "車主")
                                .lookup("seekctm", st::ctm.ctmno)
                                .onEnter(noting("enter"))
                                .onChange(noting("change"))
                                .onLeave(noting("leave"))
                                .then(nameOf(order.ctmno, st::ctm.ctmno, st::ctm.ctmname).named("owner")),
                            field(order.tradedate, "日期"), field(order.inmile, "里程").onType([this] {
                                // Reads the row and not the box, so the tests learn what the row
                                // holds while the number is still being typed.
                                typedMileage = header.value(order.inmile);
                            }),
                            field(order.intime, "時 間").phrases(),
                            field(order.salesno, "業務").choices(st::sales.salesno, st::sales.salesname),
                            field(order.taxmark, "外加稅").tick().onChange(noting("tick")),
                            field(kind, "種類").options({"甲", "乙"}), range(period, "期間 從"),
                            range(codes, "客戶代號 從", "seekctm", st::ctm.ctmno),
                            button("壞", [] { throw Error("cause"); })},
                      grid});
            return screen;
        });
    }

    Row header{order};
    RowSet lines{line};
    Range<Date> period;
    Range<QString> codes;
    // Counts the options from one: choosing 乙, the second, stores 2.
    int kind = 0;
    Value typedMileage;
    QStringList events;
};

TEST_F(Fields, HooksRunOnRealEnteringAndLeavingOnly)
{
    // The lookup is opened twice, once given up and once confirmed. Going there and back is
    // neither leaving nor entering, and the chosen code is not reported as a change yet, so one
    // "enter" is all that is noted.
    person.open("trial").key(Qt::Key_F2).key(Qt::Key_Escape).key(Qt::Key_F2).keys("\n");
    EXPECT_THAT(events, ElementsAre("enter"));
    // The first Enter leaves with a new code, which gives "change" before "leave". Backtab and Tab
    // then pass through the field with the same code, so "enter" and "leave" follow without a
    // second "change".
    person.keys("\n").key(Qt::Key_Backtab).keys("\t").click("外加稅");
    EXPECT_THAT(events, ElementsAre("enter", "change", "leave", "enter", "leave", "tick"));
    EXPECT_EQ(person.text("owner"), "王小明");
    EXPECT_EQ(header[order.taxmark], 1);
}

TEST_F(Fields, BadInputIsNamedAndStaysInItsBox)
{
    person.open("trial");
    // Each text fails for its own reason: year 113 is 2024, whose February has 29 days; 12a is no
    // number; eleven digits are too many for the mileage; C1 is just the beginning of C10.
    for (const auto& [field, typed, message] : {std::tuple{"日期", "113.02.30", "日期不正確"},
                                                {"里程", "12a", "請輸入數字"},
                                                {"里程", "12345678901", "超出"},
                                                {"車主", "C1", "此資料不在檔內"}}) {
        person.enter(field, typed);
        EXPECT_THAT(prompter.takeMessages().join('|').toStdString(), HasSubstr(message));
        EXPECT_EQ(person.focused(), field);
        EXPECT_EQ(person.text(field), typed);
        // Clearing the bad text lets the focus go; otherwise the next round could not reach
        // another field.
        person.enter(field, "");
    }
}

TEST_F(Fields, WhatFollowsTheTypingSeesANumberTooWideUntilTheFieldRefusesIt)
{
    person.open("trial").click("里程").type("里程", "1234567890");
    EXPECT_EQ(typedMileage, Value(Decimal(1234567890)));
    // The hook sees 1, then 12; the letter makes the text unreadable as a number, so the row keeps
    // 12.
    person.type("里程", "12a");
    EXPECT_EQ(typedMileage, Value(Decimal(12))) << "what is no number yet changes nothing";
    // Eleven digits still reach the row and the hook while they are typed. The width is checked on
    // leaving, which is why the value is seen and the message comes as well.
    person.enter("里程", "12345678901");
    EXPECT_EQ(typedMileage, Value(Decimal(12345678901LL)));
    EXPECT_THAT(prompter.takeMessages().join('|').toStdString(), HasSubstr("超出"));
    EXPECT_EQ(person.focused(), "里程");
    person.enter("里程", "77");
    EXPECT_EQ(header.value(order.inmile), Value(Decimal(77)));
}

TEST_F(Fields, TheCalendarCountsTheYearsOfTheRepublicWhereDatesAreWrittenInThem)
{
    // Finds the button by the object name that Qt gives it inside QCalendarWidget. It is looked up
    // again at each call, because every opening of the calendar may bring a new widget, and it
    // needs the calendar to be the active modal window.
    const auto yearShown = [] {
        return QApplication::activeModalWidget()->findChild<QToolButton*>("qt_calendar_yearbutton");
    };
    person.open("trial").click("日期").type("日期", "113.05.31").key(Qt::Key_F2);
    EXPECT_EQ(yearShown()->text(), "民國 113 年");
    // A click on the year turns it into an edit box, so the first Enter confirms the year alone.
    // The second Enter, below, takes the date: 100.05.31, with month and day unchanged.
    person.act([&] { yearShown()->click(); }).keys("100\n");
    EXPECT_EQ(yearShown()->text(), "民國 100 年");
    person.keys("\n");
    EXPECT_EQ(person.text("日期"), "100.05.31");

    settings.set(option::dateFormat, DateFormat::DayMonthYear);
    // The screen is closed and opened again so that its controls are made under the new date
    // format.
    person.closeAll().open("trial").click("日期").key(Qt::Key_F2);
    EXPECT_THAT(yearShown()->text().toStdString(), HasSubstr("20"));
    person.key(Qt::Key_Escape);
}

TEST_F(Fields, TheCodesOfARangeAreCheckedAsTheCodesOfALineAre)
{
    // The blanks around the code are dropped before it is checked and stored.
    person.open("trial").enter("客戶代號從", " C10 ");
    EXPECT_EQ(codes.xbeginno, "C10");
    person.enter("客戶代號從至", "C");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("此資料不在檔內"));

    // The option works on the screen that is already open: the same C that was refused a moment
    // ago now passes and is stored as it stands.
    settings.set(option::partialCodesPass, true);
    person.enter("客戶代號從至", "C");
    EXPECT_THAT(prompter.takeMessages(), IsEmpty());
    EXPECT_EQ(codes.xendno, "C");
}

TEST_F(Fields, ValuesAreTypedLooselyAndShownInTheirFormat)
{
    settings.set(option::codesInCapitals, true);
    // Each Enter moves on one field. The small c becomes a capital through the option, 1130501 is
    // read as 113.05.01, the full-width digits become 12,345, and the last character of the time
    // does not fit and is dropped. F2 then opens the salesmen, where Down reaches S2.
    person.open("trial")
        .keys("c10\n1130501\n１２３４５\n一二三四a五\n")
        .key(Qt::Key_F2)
        .key(Qt::Key_Down)
        .keys("\n");
    // The right click on the second box of the period copies the day from the first: 113.1.3 is 3
    // January 2024, since 113 + 1911 = 2024.
    person.enter("種類", "乙").enter("期間從", "113.1.3").rightClick("期間從至");
    EXPECT_EQ(header[order.ctmno], "C10");
    EXPECT_EQ(person.text("日期"), "113.05.01");
    EXPECT_EQ(person.text("里程"), "12,345");
    EXPECT_EQ(person.text("時間"), "一二三四a");
    EXPECT_EQ(header[order.salesno], "S2");
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(period.xendno, Date(2024, 1, 3));
}

TEST_F(Fields, ARightClickOnTheCaptionOfAPeriodMakesItTheDayBeingTyped)
{
    // The date is typed but the field is not left, so the caption has to work with text that is
    // still being entered. The cast relies on the focus being in a FieldControl, as it is in a box
    // of the period.
    person.open("trial").type("期間從", "113.2.4").act([&] {
        QContextMenuEvent click(QContextMenuEvent::Mouse, {}, {});
        QApplication::sendEvent(static_cast<FieldControl*>(person.screen().focusChain().current())->label,
                                &click);
    });
    EXPECT_EQ(period.xendno, Date(2024, 2, 4));
}

TEST_F(Fields, ADoubleClickBelowTheLastRowChoosesNothing)
{
    person.open("seekctm").act([&] {
        QWidget* rows = person.grid("客戶代號").view().viewport();
        // With one customer in the list, a point five pixels above the lower edge lies well below
        // its row. The event goes to the viewport because that is where an item view receives its
        // mouse events.
        const QPointF below(5, rows->height() - 5);
        QMouseEvent click(QEvent::MouseButtonDblClick, below, below, Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(rows, &click);
    });
    EXPECT_EQ(person.top(), "seekctm");
    // A double click on a real row does choose, which shows that the one before was ignored for
    // its place alone.
    EXPECT_EQ(person.doubleClickCell(0, "客戶代號").result, "C10");
}

TEST_F(Fields, ATickThatItsHookRefusesIsTakenBack)
{
    RowSet orders(order);
    orders.append(Row(order));
    // The dialog lives inside this lambda and run keeps it open while the statements below click
    // in it. It refers to orders, so closeAll at the end must close it before the row set goes out
    // of scope.
    person.act([&] {
        Dialog dialog(workspace.opening("ticks"), "勾");
        // The leading W is not part of what the user reads: the message expected below is 不可.
        const auto refuse = [] { throw Refusal("W不可"); };
        dialog.setDialog(
            dialog.make<LineGrid>(orders, Inputs{field(order.taxmark, "稅").tick().onChange(refuse)}));
        dialog.run();
    });
    EXPECT_EQ(person.clickCell(0, "稅").cell(0, "稅"), "0");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("不可"));
    person.closeAll();
}

TEST_F(Fields, EnterStaysWhileAnInputMethodIsComposing)
{
    person.open("trial").click("時間").act([&] {
        // An event with preedit text and no commit string leaves the box in the middle of a
        // composition. The Enter that follows belongs to the input method and must not move the
        // focus to the next field.
        QInputMethodEvent composing("ㄨ", {});
        QApplication::sendEvent(person.window()->focusWidget(), &composing);
    });
    EXPECT_EQ(person.keys("\n").focused(), "時間");
}

TEST_F(Fields, APhraseOfTheFieldsGroupsIsAppended)
{
    // Three groups belong to this field: its caption, with the blank, followed by 表, and the two
    // shared ones. The phrase under 其他 must stay out. The texts are stored as b, a, c, so the
    // sorted list shows that storing order does not count.
    for (const auto& [group, text] :
         {std::pair{"時 間表", "b"}, {"共用片語", "a"}, {"COMMDATA", "c"}, {"其他", "x"}})
        add(st::phrase, {{st::phrase.phmstno, group}, {st::phrase.phrasename, text}});
    person.open("trial").type("時間", "9:").doubleClick("時間");
    EXPECT_THAT(person.column("片語內容"), ElementsAre("a", "b", "c"));
    person.doubleClickCell(1, "片語內容");
    EXPECT_EQ(person.text("時間"), "9:b");
}

TEST_F(Fields, LinesAreNumberedAsTheyAreAddedInsertedCopiedAndDeleted)
{
    // F6 goes from the header to the lines. Enter after a quantity, or Down, starts the next line,
    // which gives quantities 1, 2 and 3; the two Up keys return to the first line for the copying
    // below.
    person.open("trial")
        .key(Qt::Key_F6)
        .keys("C10\n1\n\n2")
        .key(Qt::Key_Down)
        .keys("\n3")
        .key(Qt::Key_Up)
        .key(Qt::Key_Up);
    EXPECT_THAT(person.column("項次"), ElementsAre("1", "2", "3"));
    // The copy of the first line goes to the end and the blank line comes in second, so the
    // quantities read 1, 0, 2, 3, 1, and all five lines are numbered afresh.
    person.press("覆製一行").press("插入一行");
    EXPECT_THAT(person.column("數量"), ElementsAre("1", "0", "2", "3", "1"));
    EXPECT_THAT(person.column("項次"), ElementsAre("1", "2", "3", "4", "5"));

    settings.set(option::renumberAfterDelete, false);
    // The unknown code holds the cursor in the inserted line against Down, yet the line can still
    // be deleted. Without renumbering the gap stays: 1, 3, 4, 5.
    person.keys("nobody").key(Qt::Key_Down);
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("此資料不在檔內"));
    EXPECT_EQ(person.grid("數量").currentRow(), 1);
    person.press("刪除一行");
    EXPECT_THAT(person.column("項次"), ElementsAre("1", "3", "4", "5"));
    EXPECT_EQ(person.grid("數量").currentRow(), 0);
}

TEST_F(Fields, AnUnexpectedErrorIsShownWithItsCauseAndTheScreenGoesOn)
{
    // The error ends the action of the button alone; the mileage typed afterwards still reaches
    // the row.
    person.open("trial").press("壞").enter("里程", "5");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("作業未完成:\ncause"));
    EXPECT_EQ(header[order.inmile], 5);
}

TEST_F(Fields, TheCaptionScriptReachesControlsAndABrokenOneNamesItsLine)
{
    // The file is found although its name is written in other capitals than the screen's. The
    // third line fails on a control that does not exist, while the changes made by the first two
    // lines stand; 里程 is then found under its new caption, 里程數.
    writeFile("prg/scr_TRIAL.prg", "ooKey.caption = '新名'; ooKey.inmile.caption += "
                                   "'數';\nooKey['日期'].visible = false;\nooKey.nothing.caption = 1;");
    person.open("trial");
    EXPECT_EQ(person.screen().windowTitle(), "新名");
    EXPECT_TRUE(person.isShown("里程數"));
    EXPECT_FALSE(person.isShown("日期"));
    EXPECT_THAT(prompter.takeMessages().join('|').toStdString(),
                HasSubstr("調整程式prg\\Scr_trial.prg有誤,請修正\nscr_TRIAL.prg 第 3 行"));
}

TEST_F(Fields, AScriptAddsEntriesToTheRightClickMenuUpToTheFirstBlankOne)
{
    // The first @ parts the caption from the command, so the one inside a@b stays in the command.
    // pShortcut2 is not set, which ends the list before pShortcut3.
    writeFile("prg/Scr_trial.prg",
              "ooKey.pShortcut1 = '改名@ ooKey.caption = \"a@b\"'; ooKey.pShortcut3 = '不見@1';");
    person.open("trial").clickAt(person.window(), {2, 2}, Driver::Right);
    EXPECT_EQ(person.window()->actions().last()->text(), "改名");
    // Up in a freshly opened menu goes round to the last entry, the one that the script added.
    person.key(Qt::Key_Up).keys("\n");
    EXPECT_EQ(person.screen().windowTitle(), "a@b");
}

TEST_F(Fields, AScriptThatNeverEndsCanBeStopped)
{
    // The inner try swallows whatever is thrown into it and the outer loop starts again, so
    // stopping must not depend on an exception that the script can catch.
    writeFile("prg/Scr_trial.prg", "for (;;) { try { while (true) {} } catch (e) {} }");
    prompter.cancelProgressAfter(1);
    person.open("trial");
    EXPECT_THAT(prompter.takeMessages().join('|').toStdString(), HasSubstr("已停止執行"));
    EXPECT_EQ(person.top(), "trial");
}

TEST_F(Fields, AScriptOpensTheCustomerSearchFromAKeyAtTheTopAndLeftItGives)
{
    add(st::ctm, {{st::ctm.ctmno, "C20"}, {st::ctm.ctmname, "陳大同"}});
    // The numbers are top and left, in that order, while QPoint takes x first: 90, 140 becomes
    // QPoint(140, 90), counted from the corner of the usable part of the screen.
    person.act([&] { workspace.makeScript()->run("Showinit('C2', 90, 140)", "t"); });
    EXPECT_EQ(person.top(), "seekctm");
    EXPECT_EQ(person.cell(0, "客戶代號"), "C20");
    EXPECT_EQ(person.screen().pos(),
              person.screen().screen()->availableGeometry().topLeft() + QPoint(140, 90));
}

TEST_F(Fields, ALongListFetchesItsRestWhenItIsScrolled)
{
    Transaction tx(store);
    // The codes run from D1000 to D2999. All have four digits, so their order as text is their
    // order as numbers and D2999 comes last.
    for (int number = 1000; number < 3000; ++number)
        tx.insert(Row(st::ctm).set(st::ctm.ctmno, "D" + QString::number(number)));
    tx.commit();
    person.open("seekctm", "D");
    // The first batch is smaller than the list. Paging down has to fetch the remainder until all
    // 2000 rows are there, and the fixture's C10 is not among them because the search began with
    // D.
    const int atFirst = person.grid("客戶代號").rowCount();
    EXPECT_LT(atFirst, 2000);
    for (int page = 0; page < atFirst / 5; ++page)
        person.key(Qt::Key_PageDown);
    EXPECT_EQ(person.grid("客戶代號").rowCount(), 2000);
    EXPECT_EQ(person.key(Qt::Key_End).keys("\n").result, "D2999");
}

} // namespace
} // namespace workshop
