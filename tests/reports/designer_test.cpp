/*
 * Checks the layout designer as a user works it, with mouse drags on the drawn page, keys, fields
 * and buttons. The fixture finds the DesignView of the front window, turns layout parts into
 * positions on it and sends mouse events there; tests then read the text shown, or save and load
 * the layout file again. Parts are addressed by section and index, and an index refers to the
 * order at that moment, so it shifts after a move or an insertion.
 */
#include "reports/report_test.h"

#include "common/files.h"
#include "common/options/slips.h"
#include "reports/designer/design_view.h"
#include "reports/designer/designer.h"
#include "reports/screens/report_screen.h"
#include "schema/trade/customers.h"

namespace workshop {
namespace {

using namespace testing;

// The second item has no height, so it is saved as 0, and its x of 5 is less than the distance it
// is later dragged to the left.
const QByteArray card =
    R"({"style": "plain", "labels": {"across": 2, "width": 90}, "detail": {"height": 40, "items": [
    {"text": "{goodname}", "x": 5, "y": 5, "width": 40, "height": 8},
    {"kind": "line", "x": 5, "y": 20, "width": 60}]}})";

struct Designing : ReportTest {
    // The cast is sound because page() returns only a widget that passed the dynamic_cast to
    // DesignView.
    DesignView& view() { return static_cast<DesignView&>(*page()); }
    QString title() { return person.window()->windowTitle(); }
    Layout saved(const QString& name) { return loadLayout(installation, name); }

    std::string shownText()
    {
        QStringList texts;
        // Reads the first page only; at() would stop the test if there were none.
        for (const Strip& strip : view().printout().pages.at(0))
            for (const PageText& text : strip.texts)
                texts << text.text;
        return texts.join(' ').toStdString();
    }
    QPoint middleOf(LayoutPart part) { return view().boxOf(part).center().toPoint(); }
    QPoint millimetres(double x, double y)
    {
        // Turns millimetres on paper into pixels on screen: at a zoom of 100 and 96 dots per inch,
        // 10 mm become 10 * 96 / 25.4, about 38 pixels.
        return (QPointF(x, y) * view().zoom() / 100 * view().logicalDpiX() / 25.4).toPoint();
    }
    void drag(QPoint from, QPoint to)
    {
        QWidget* paper = view().viewport();
        const auto send = [paper](QEvent::Type type, QPoint at) {
            // Follows Qt's rules: a move names no button of its own but reports the left one as
            // held, and a release reports none held any more.
            QMouseEvent event(type, at, paper->mapToGlobal(at),
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
            QApplication::sendEvent(paper, &event);
        };
        person.act([=] {
            send(QEvent::MouseButtonPress, from);
            send(QEvent::MouseMove, (from + to) / 2);
            send(QEvent::MouseMove, to);
            send(QEvent::MouseButtonRelease, to);
        });
    }
    // A drag without distance is a plain click, which picks the part and leaves it in place.
    void select(LayoutPart part) { drag(middleOf(part), middleOf(part)); }

private:
    QWidget* page()
    {
        for (Control* control : person.screen().focusChain().controls())
            if (dynamic_cast<DesignView*>(control->widget()))
                return control->widget();
        throw Error("the designer is not in front");
    }
};

TEST_F(Designing, AColumnThatIsMovedAndRetitledPrintsSoAlsoAfterARestart)
{
    add(st::ctm, {{st::ctm.ctmno, "C1"}, {st::ctm.ctmname, "王小明"}, {st::ctm.tel1, "0422"}});
    person.open("pctm").press("程式調整").press("確定");
    // The moved column stays picked, so the typing that follows goes to its fields and changes its
    // heading.
    drag(middleOf({Section::Columns, 3}), middleOf({Section::Columns, 0}));
    person.keys("\n市話");
    EXPECT_THAT(shownText(), AllOf(HasSubstr("市話 客戶代號"), HasSubstr("0422 C1 王小明")));
    person.key(Qt::Key_F3).press("離開").press("關閉");
    EXPECT_THAT(printed(), AllOf(HasSubstr("市話 客戶代號"), HasSubstr("0422 C1 王小明\n")));

    // A second installation has nothing of this one in memory, so the new order can only come from
    // the saved layout.
    auto restarted = anotherWorkstation();
    const Report customers{
        "rpctm", installation.store.rows(from(st::ctm)), {{"cBctmno", ""}, {"cEctmno", ""}, {"cAddrno", ""}}};
    EXPECT_THAT(pdfPages(paginate(restarted.installation, customers))[0].toStdString(),
                HasSubstr("0422 C1 王小明"));
}

TEST_F(Designing, ColumnsAreAddedFromTheListResizedAndRemoved)
{
    add(st::ctm, {{st::ctm.ctmno, "C1"}, {st::ctm.email, "a@b.tw"}});
    person.open("pctm").press("程式調整").press("確定");
    select({Section::Columns, 1});
    // The new column goes in before the picked one. On columns Key_Left does not change the order,
    // as the next check shows, whereas on items it moves them.
    person.key(Qt::Key_Insert).keys("電子郵件\n\n").key(Qt::Key_Right, Qt::ShiftModifier).key(Qt::Key_Left);
    EXPECT_THAT(shownText(), AllOf(HasSubstr("客戶代號 電子郵件 客戶名稱"), HasSubstr("a@b.tw")));

    const QRectF first = view().boxOf({Section::Columns, 0});
    const QRectF third = view().boxOf({Section::Columns, 2});
    const QPoint border(first.right(), first.center().y());
    // The second column gives up the 30 pixels that the first one gains, so the third stays where
    // it was. The tolerance of 1 allows for rounding.
    drag(border, border + QPoint(30, 0));
    EXPECT_NEAR(view().boxOf({Section::Columns, 0}).width(), first.width() + 30, 1);
    EXPECT_NEAR(view().boxOf({Section::Columns, 2}).left(), third.left(), 1);

    person.key(Qt::Key_Delete).press("存檔");
    // Key_Delete took out the customer number in front, which leaves the inserted column first.
    EXPECT_EQ(saved("rpctm").columns.front().field, "email");
    person.press("內建格式").press("存檔");
    EXPECT_TRUE(saved("rpctm") == shippedLayout("rpctm.frx"));
}

TEST_F(Designing, ItemsFollowTheMouseAndTheKeysAndEachStepIsUndoneWhole)
{
    writeFile("rpt/card.lbx", card);
    person.open("layoutdesigner", "rpt\\CARD");
    // Goes through the file each time, so these checks cover saving and loading as well as the
    // drag.
    const auto boxSaved = [&](int index) {
        person.press("存檔");
        const Layout::Item item = saved("card").detail.items.at(index);
        return QRectF(item.x, item.y, item.width, item.height);
    };
    const LayoutPart name{Section::Detail, 0}, rule{Section::Detail, 1};
    // From 5, 5 the item moves by 10 and 3 to 15, 8; pulling its corner by -8 and 2 then makes 40
    // by 8 into 32 by 10.
    drag(middleOf(name), middleOf(name) + millimetres(10, 3));
    const QPoint corner = view().boxOf(name).bottomRight().toPoint();
    drag(corner, corner + millimetres(-8, 2));
    EXPECT_EQ(boxSaved(0), QRectF(15, 8, 32, 10));
    // A plain arrow moves by 1 mm, with Ctrl by 0.1, and with Shift it changes the size: 15
    // becomes 14, 8 becomes 7.9 and 32 becomes 33.
    person.key(Qt::Key_Left).key(Qt::Key_Up, Qt::ControlModifier).key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(boxSaved(0), QRectF(14, 7.9, 33, 10));
    // The first step back takes the three key presses together, the second the whole resize,
    // although the drag sent several mouse moves.
    person.press("復原").press("復原");
    EXPECT_EQ(boxSaved(0), QRectF(15, 8, 40, 8));
    person.press("重做");
    EXPECT_EQ(boxSaved(0), QRectF(15, 8, 32, 10));

    drag(middleOf(rule), middleOf(rule) + millimetres(-20, 4));
    // 5 - 20 would be -15, so the line stops at the left edge and keeps its width of 60.
    EXPECT_EQ(boxSaved(1), QRectF(0, 24, 60, 0));
    person.press("文字").keys("特價");
    EXPECT_THAT(shownText(), AllOf(HasSubstr("全合成機油"), HasSubstr(" 特價")));
}

TEST_F(Designing, PaperAndTypeShowAtOnceAndAMistakeIsNeverSaved)
{
    person.open("layoutdesigner", "rpctm").enter("紙張", "A5").click("橫印");
    EXPECT_EQ(view().printout().paper, QSizeF(210, 148));
    person.enter("紙高", "140").type("字級", "1").press("存檔");
    EXPECT_THAT(prompter.takeMessages().join("").toStdString(), HasSubstr("字級不可小於"));
    person.type("字級", "11");
    select({Section::Columns, 0});
    person.type("欄位", "ctmnumber").press("存檔");
    EXPECT_THAT(prompter.takeMessages().join("").toStdString(), HasSubstr("ctmnumber"));
    // Both refused attempts must leave no file behind, although the paper had been changed
    // correctly.
    EXPECT_FALSE(QFile::exists(installation.path("rpt/rpctm.frx")));

    prompter.answer("是否存檔", Answer::Yes);
    // Undo takes back only the wrong field name; the height of 140 and the size of 11 are still
    // there when leaving saves the layout.
    EXPECT_EQ(person.press("復原").press("離開").top(), "");
    const Layout layout = saved("rpctm");
    EXPECT_EQ(layout.paper.millimetres(), QSizeF(210, 140));
    EXPECT_EQ(layout.size, 11);
    EXPECT_EQ(layout.columns[0].field, "ctmno");
}

TEST_F(Designing, ABrokenOrMissingFileIsLeftAloneUntilItIsSaved)
{
    writeFile("rpt/rpctm.frx", "{\n,");
    // The question quotes the line of the mistake. No stays on the screen before, while Yes goes
    // on with the built-in layout and leaves the broken file untouched.
    prompter.answer("第 2 行", Answer::No);
    EXPECT_EQ(person.open("scr_pctm").press("確定").top(), "scr_pctm");
    prompter.answer("第 2 行", Answer::Yes);
    person.press("確定");
    EXPECT_THAT(shownText(), HasSubstr("客戶基本資料表"));
    person.press("離開").open("layoutdesigner", "..\\nothing").press("離開");
    EXPECT_EQ(readFile(installation.path("rpt/rpctm.frx")), "{\n,");
    EXPECT_EQ(QDir(installation.path("rpt")).entryList(QDir::Files), QStringList{"rpctm.frx"});
}

TEST_F(Designing, RealRowsAreOnlyForThoseWhoMayPreviewThem)
{
    add(st::ctm, {{st::ctm.ctmno, "C1"}, {st::ctm.ctmname, "王小明"}});
    constexpr RightsKey key{9, 99};
    // Only the third right is withheld. The designer still opens, but shows an invented customer
    // in place of the stored one.
    grant(key, "1101111");
    person.act([&] { workspace.open("pctm", {}, key); }).press("程式調整").press("確定");
    EXPECT_THAT(shownText(), AllOf(HasSubstr("王志明"), Not(HasSubstr("王小明"))));
}

TEST_F(Designing, AnEntryScreensWindowBorrowsTheFirstRowsOfItsPrintScreen)
{
    struct Print : ReportScreen {
        Print(const Opening& opening, const Report& report) : ReportScreen(opening, "列印")
        {
            // The function keeps its own copy of the report, so it does not rely on the
            // constructor's argument.
            setReport(note(""), [report] { return report; });
        }
    };
    lines(30);
    report.layout = "borrowed";
    writeFile("rpt/borrowed.frx", soldList);
    registry.add("pborrowed",
                 [&](const Opening& opening) { return std::make_unique<Print>(opening, report); });
    person.act([&] { LayoutDesigner(workspace.opening("layoutdesigner", "borrowed"), "pborrowed").run(); });
    // Of the 30 rows the designer takes the first 24.
    EXPECT_THAT(shownText(), AllOf(HasSubstr("P24 機油"), Not(HasSubstr("P25"))));
}

TEST_F(Designing, TheWindowOpensTheLayoutThatItsOptionsAndTheParametersChoose)
{
    const auto nothing = [] {};
    const struct {
        const char *window, *keys;
        std::function<void()> arrange;
        const char* layout;
    } cases[] = {
        {"scr_pgoods", "\n  ", nothing, "rpgood2.frx"},
        {"scr_plabelc", "", nothing, "lplabelt.lbx"},
        {"scr_pdayrvp", "", nothing, "rpdayrvp.frx"},
        {"scr_pdayrvp", "\n ", nothing, "rpdayrvp2.frx"},
        {"scr_pditem1", "", nothing, "rpditem.frx"},
        {"scr_pacc", "", [&] { settings.set(option::secondLedgerLayouts, true); }, "rpacc2.frx"},
        {"scr_ppriacc", "", [&] { settings.set(option::voucherForm, VoucherForm::A4); }, "rpaccfmta4.frx"},
        {"scr_acc", "", [&] { settings.set(option::voucherForm, VoucherForm(7)); }, nullptr},
        {"scr_input", "", [&] { settings.set(option::purchaseForm, SlipForm(7)); }, "rpinpfmt300.frx"},
        {"scr_output", "", [&] { settings.set(option::salesSlipForm, SalesSlipForm::SalesUnits); }, nullptr},
        {"scr_output", "", [&] { settings.set(option::ruling, Ruling::Preprinted); }, "rpoutfmt7s.frx"},
    };
    for (const auto& [window, keys, arrange, layout] : cases) {
        arrange();
        person.open(window).keys(keys).press("確定");
        EXPECT_EQ(layout ? title() : person.top(), layout ? "報表格式設計 " + QString(layout) : window);
        person.closeAll();
    }
    EXPECT_THAT(prompter.takeMessages(), IsEmpty());
}

} // namespace
} // namespace workshop
