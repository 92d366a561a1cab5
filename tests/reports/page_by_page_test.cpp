/*
 * Lays the same report out in steps and in one run and compares the PDF text of both, then watches
 * the preview while its pages are still being added. The fixtures build on each other: PageByPage
 * drives a Pagination by hand, ThePreview adds a report long enough to be caught half done, and
 * InStretches hands its rows over bit by bit through Report::more. A page passes through two
 * states, settled once its content stands and final once its page count is known too.
 */
#include "reports/report_test.h"

#include "reports/screens/page_view.h"
#include "reports/screens/previewer.h"
#include "reports/screens/report_output.h"

#include <QDeadlineTimer>

namespace workshop {
namespace {

using namespace testing;

struct PageByPage : ReportTest {
    /// Steps through the report, and takes each page as soon as its page count is known. The pages that
    /// are settled before that say so in their footers.
    Printout resumed(Pagination& pagination)
    {
        Printout pages = pagination.heading();
        int looked = 0;
        const auto takeFinal = [&] {
            while (pages.count() < pagination.finalPages())
                pages.pages.push_back(pagination.page(pages.count()));
        };
        do {
            // Taken before each step and once more after the loop, because the step that returns
            // false can still make pages final.
            takeFinal();
            const int settled = pagination.settledPages();
            // Looks at the last settled page whose count is still open. std::exchange runs only
            // when there is such a page and remembers the number looked at, so a step that settles
            // nothing new records nothing. With 2 final and 5 settled pages, the page at index 4
            // is recorded once.
            if (settled > pagination.finalPages() && settled > std::exchange(looked, settled))
                provisional << pdfPages(onePage(pagination, settled - 1)).join("");
        } while (pagination.step());
        takeFinal();
        EXPECT_EQ(pagination.settledPages(), pages.count());
        return pages;
    }
    Printout onePage(Pagination& pagination, int index)
    {
        Printout one = pagination.heading();
        one.pages.push_back(pagination.page(index));
        return one;
    }
    // Text of the pages rendered before their count was known; it keeps growing until a test
    // clears it.
    QStringList provisional;
};

TEST_F(PageByPage, ResumedStepByStepItGivesThePagesOfAWholeRun)
{
    const struct {
        const char* name;
        QByteArray layout;
    } layouts[] = {
        {"list", soldList},
        {"groups", R"json({"title": "分類", "paper": {"size": "210x120"}, "groups": [
            {"by": "kind", "heading": "類別 {kind}", "newPage": true},
            {"by": "goodno.substring(0, 2)", "heading": "{goodno.substring(0, 2)}", "subtotal": "小計"}],
            "columns": [{"field": "goodno"}, {"field": "name", "width": 30}, {"field": "price", "sum": true}]})json"},
        {"documents", R"({"style": "document", "title": "結帳單", "paper": {"size": "215x140"},
            "linesPerPage": 10, "each": "kind", "header": [{"label": "單號", "text": "{kind}"}],
            "columns": [{"field": "goodno"}], "totals": [{"label": "總計", "text": "{sum(price)}"}]})"},
        {"labels", R"({"style": "plain", "paper": {"left": 4, "top": 4, "right": 0, "bottom": 0},
            "labels": {"across": 3, "width": 67}, "detail": {"height": 48, "items": [{"text": "{goodno}"}]}})"},
        {"bands", R"({"style": "plain", "paper": {"size": "100x70"},
            "detail": {"height": 15, "items": [{"text": "{name}", "grow": true}, {"text": "{goodno}", "y": 5}]},
            "pageHeader": {"items": [{"text": "續 {page}/{pages}"}]},
            "pageFooter": {"when": "page < pages", "items": [{"text": "續下頁"}]}})"},
    };
    // Every ninth name runs to 60 characters, so rows differ in height where names wrap. The kind
    // changes after row 50, which gives the groups and documents layouts a break in mid-report.
    for (int i = 1; i <= 75; ++i)
        line(QString("P%1").arg(i), i % 9 == 0 ? QString("長的名稱 ").repeated(12) : "機油", 1, i,
             i <= 50 ? "A" : "B");
    for (const auto& [name, json] : layouts) {
        const Layout layout = parseLayout(json, "sold.frx");
        const QStringList whole = pdfPages(paginate(installation, report, layout));
        Pagination pagination(installation, report, layout);
        // Cleared for each layout, so after the loop it holds the pages of the last one, bands,
        // whose header prints the page over the page count.
        provisional.clear();
        EXPECT_EQ(pdfPages(resumed(pagination)), whole) << name;
        EXPECT_GT(whole.size(), 2) << name;
        for (const QString& page : provisional)
            EXPECT_THAT(page.toStdString(), Not(ContainsRegex("共[0-9]+頁|/[0-9]"))) << name;
    }
    EXPECT_TRUE(
        std::ranges::any_of(provisional, [](const QString& page) { return page.contains("續 1/…"); }));
}

TEST_F(PageByPage, ABrokenFormulaFarDownStopsTheRunWithTheLayoutError)
{
    lines(400);
    // The condition reaches the unknown name nosuch in the last of 400 rows alone, so the first
    // step succeeds and the error comes out of finish().
    report.rows[399].set(sold.name, "x");
    Pagination pagination(
        installation, report,
        parseLayout(R"json({"columns": [{"field": "name == 'x' ? nosuch : name"}]})json", "sold.frx"));
    EXPECT_TRUE(pagination.step());
    EXPECT_THROW(pagination.finish(), LayoutError);
}

struct ThePreview : PageByPage {
    ThePreview()
    {
        lines(40000);
        writeFile("rpt/sold.frx", soldList);
    }
    vxpreview& opened()
    {
        person.act([this] { xReport2({workspace, "psold", {}, {}}, Output::Preview, report); });
        return dynamic_cast<vxpreview&>(person.screen());
    }
    QString footerOf(const vxpreview& preview, int page)
    {
        Printout one = preview.view().printout();
        one.pages = {one.pages.at(page - 1)};
        // The page number follows the print date. Spaces are dropped, so the comparison does not
        // depend on how the PDF text is spaced.
        return pdfPages(one).join("").section("列印日期", 1).remove(QChar(' '));
    }
};

TEST_F(ThePreview, ShowsTheFirstPageAtOnceAndTheTotalOnceItIsKnown)
{
    const int total = paginate(installation, report).count();
    vxpreview& preview = opened();
    ASSERT_TRUE(preview.isLayingOut());
    EXPECT_GE(preview.view().printout().count(), 1);
    EXPECT_LT(preview.view().printout().count(), total);
    EXPECT_EQ(person.text("總頁數"), QString("%1…").arg(preview.view().printout().count()));
    EXPECT_THAT(footerOf(preview, 1).toStdString(), HasSubstr("第1頁/共…頁"));

    person.waitUntil([&] { return !preview.isLayingOut(); });
    EXPECT_EQ(person.text("總頁數"), QString::number(total));
    EXPECT_THAT(footerOf(preview, 1).toStdString(),
                HasSubstr(QString("第1頁/共%1頁").arg(total).toStdString()));
    EXPECT_THAT(footerOf(preview, total).toStdString(),
                HasSubstr(QString("第%1頁/共%1頁").arg(total).toStdString()));
}

TEST_F(ThePreview, TheLastPageFindingAndPrintingLayOutTheRestFirst)
{
    const int total = paginate(installation, report).count();
    opened();
    person.press("末頁");
    EXPECT_EQ(person.text("頁次") + '/' + person.text("總頁數"), QString("%1/%1").arg(total));
    person.closeAll();

    vxpreview& preview = opened();
    // Row 39999 of 40000 lies on the last page, so the search cannot reach it before the layout
    // has run to its end.
    person.enter("尋找文字", "P39999");
    EXPECT_FALSE(preview.isLayingOut());
    EXPECT_EQ(person.text("頁次"), QString::number(total));
    person.closeAll();

    opened();
    person.press("列印").press("確定列印");
    ASSERT_THAT(printer.jobs, SizeIs(1));
    EXPECT_EQ(printer.jobs[0].count(), total);
}

TEST_F(ThePreview, OnceClosedItLaysOutNoMore)
{
    vxpreview preview({workspace, "vxpreview", {}, {}}, std::make_unique<Pagination>(installation, report),
                      vxpreview::ViewAndPrint);
    preview.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(preview.isLayingOut());
    preview.reject();
    const int shown = preview.view().printout().count();
    // Events run for 200 ms so that a layout step still pending would get its turn and raise the
    // page count.
    for (const QDeadlineTimer deadline(200); !deadline.hasExpired();)
        QCoreApplication::processEvents();
    EXPECT_FALSE(preview.isLayingOut());
    EXPECT_EQ(preview.view().printout().count(), shown);
}

/// The report's rows handed over as a long report's are: the first ones, then a stretch at a time.
struct InStretches : PageByPage {
    InStretches()
    {
        lines(3000);
        writeFile("rpt/sold.frx", soldList);
    }
    // The counter given runs on across calls and is not set back, so a test can feed the report
    // once. The function in more holds this, so the fixture must outlive the report.
    Report fed(int first, int stretch)
    {
        Report made = report;
        made.rows = RowSet(sold);
        // Returns whether rows are left, which is the answer that more passes on.
        const auto give = [this](RowSet& rows, int count) {
            for (; count > 0 && given < report.rows.size(); --count)
                rows.append(report.rows[given++]);
            return given < report.rows.size();
        };
        give(made.rows, first);
        made.more = [this, give, stretch](RowSet& rows) {
            ++stretches;
            return give(rows, stretch);
        };
        return made;
    }
    int given = 0;
    int stretches = 0;
};

TEST_F(InStretches, ThePreviewShowsTheFirstPageFromTheFirstRowsAndEndsWithTheWholeReport)
{
    const QStringList whole = pdfPages(paginate(installation, report));
    const Report long_ = fed(500, 400);
    vxpreview preview({workspace, "vxpreview", {}, {}}, std::make_unique<Pagination>(installation, long_),
                      vxpreview::ViewAndPrint);
    EXPECT_EQ(stretches, 0);
    EXPECT_GE(preview.view().printout().count(), 1);
    EXPECT_TRUE(preview.isLayingOut());

    preview.show();
    for (const QDeadlineTimer deadline(20000); preview.isLayingOut() && !deadline.hasExpired();)
        QCoreApplication::processEvents();
    // After the first 500 rows, six stretches of 400 reach 2900; the seventh brings the last 100
    // and answers false.
    EXPECT_EQ(stretches, 7);
    EXPECT_EQ(pdfPages(preview.view().printout()), whole);
}

TEST_F(InStretches, LaidOutAfreshOnceReadTheyGiveThePagesOfTheWholeReport)
{
    // Runs that the first rows cut short: their heading, subtotal and page breaks come out as in one piece.
    for (int row = 0; row < report.rows.size(); ++row)
        report.rows[row].set(sold.kind, row < 520 ? "A" : row < 2900 ? "B" : "C");
    const Layout layout = parseLayout(R"json({"title": "分類", "groups": [
        {"by": "kind", "heading": "類別 {kind} 共 {count()} 筆", "subtotal": "小計"}],
        "columns": [{"field": "goodno"}, {"field": "price", "sum": true}]})json",
                                      "sold.frx");
    const QStringList whole = pdfPages(paginate(installation, report, layout));
    // The first 500 rows end inside kind A, which has 520, and the stretches end at 1500 and 2500,
    // both inside kind B.
    const Report long_ = fed(500, 1000);
    Pagination pagination(installation, long_, layout);
    // Stops at the first settled page, laid out while 20 rows of kind A are still unread; take()
    // must nevertheless give a heading that counts 520.
    while (pagination.settledPages() < 1 && pagination.step())
        ;
    EXPECT_EQ(stretches, 0);
    EXPECT_EQ(pdfPages(pagination.take()), whole);
    EXPECT_EQ(given, 3000);
}

} // namespace
} // namespace workshop
