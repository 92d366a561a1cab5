/*
 * Lays out small reports from layouts written in JSON and checks the pages, mostly by the text
 * read back from the PDF and, where position matters, by the boxes of the strips. Rows given with
 * line() and lines() pile up in one report, so later checks in a test see the earlier rows too.
 * The last tests turn to the layout itself: what an error message names, and what survives saving
 * and loading.
 */
#include "reports/report_test.h"

#include "schema/trade/customers.h"
#include "schema/trade/parts.h"

namespace workshop {
namespace {

using namespace testing;
using ReportPages = ReportTest;

TEST_F(ReportPages, AListHasItsHeadingRowsTotalAndPageNumbersInSearchableChinese)
{
    lines(60);
    // 1000 × 1234.565 gives 1,234,565.00; the 60 other rows add 10.00 apiece, hence the total of
    // 1,235,165.00. The cost total is 61 × 77 = 4,697.
    line("X", "一月金屬工具 民生西路", 1000, 1234.565_d);
    const QStringList pages = pdfPages(laidOut(soldList));
    ASSERT_EQ(pages.size(), 2);
    for (const QString& page : pages)
        EXPECT_THAT(page.toStdString(),
                    StartsWith("長青汽車保修廠 車輛零件日報\n類別 全部\n編號 名稱 日期 成本 金額\n"));
    EXPECT_THAT(pages[0].toStdString(), EndsWith("列印日期 113.05.01 第1頁/共2頁\n"));
    EXPECT_THAT(pages[1].toStdString(), HasSubstr("P60 機油 113.04.30 77.00 10.00\n"
                                                  "X 一月金屬工具 民生西路 113.04.30 77.00 1,234,565.00\n"
                                                  "合計 共 61 筆 4,697.00 1,235,165.00\n"));
}

TEST_F(ReportPages, GroupsHaveSubtotalsAndRunningSumsThatStartAgain)
{
    line("P1", "", 1, 0.1_d);
    line("P2", "", 1, 0.2_d);
    line("P3", "", 1, 5, "B");
    // The heading counts its group's rows before they are printed, once leaves out the repeated
    // kind at P2, and running() starts again at 5 in group B.
    EXPECT_THAT(
        textOf(R"json({"groups": [{"by": "kind", "heading": "類別 {kind} 有 {count()} 項"}], "columns": [
        {"field": "kind", "once": true}, {"field": "goodno"}, {"field": "price", "sum": true}, {"field": "running(price)"}]})json"),
        HasSubstr("類別 A 有 2 項\nA P1 0.1 0.1\nP2 0.2 0.3\n小計 0.3\n"
                  "類別 B 有 1 項\nB P3 5 5\n小計 5\n合計 共 3 筆 5.3\n"));
}

TEST_F(ReportPages, TotalsNeverStandAloneOnAPage)
{
    Layout layout = parseLayout(soldList, {});
    layout.paper.size = "210x90";
    layout.groups = {{.by = "kind"}};
    for (int count = 1; count <= 30; ++count) {
        line("P", "", 1, 1, count <= 7 ? "A" : "B");
        // The report grows by one row a round, so subtotals and totals land at changing heights on
        // the low page. Whatever follows the first captions of a page must be a row, or a total
        // would have moved there alone.
        for (const Page& page : paginate(installation, report, layout).pages)
            EXPECT_EQ((std::ranges::find(page, Strip::Captions, &Strip::kind) + 1)->kind, Strip::Row)
                << count;
    }
}

TEST_F(ReportPages, FormulasAreExactAndReachVariablesLookUpsAndJavaScript)
{
    settings.set(option::priceDecimals, 3);
    add(st::goods, {{st::goods.goodno, "P1"}, {st::goods.unit, "瓶"}});
    line("P1", "機油", 3, 1.005_d);
    report.relations = {{st::goods.goodno, sold.goodno}};
    report.add(Row(st::ctm).set(st::ctm.ctmname, "王小明"));
    // More digits than a double can hold, so a formula that went through binary numbers would lose
    // the cents.
    report.variables["nBig"] = 12345678901234567.89_d;
    // Rounding 1.005 to two places gives 1.01, dividing by zero gives 0, and 3 × 1.005 / 2 gives
    // 1.5075. Inside a regular expression a slash is no division and the word cost no field, while
    // "{3}" on its own stays text. A date less a date is a number of days.
    const std::pair<const char*, const char*> cases[] = {
        {"{price|2} {price|price} {2024|plain}", "1.01 1.005 2024"},
        {"{nBig + 0.01 - (-qty + 3) * 2|2}", "12,345,678,901,234,567.90"},
        {"{qty / 0} {sum(qty * price) / 2 |4}", "0 1.5075"},
        {"{unit}{goods.unit} {CTM.ctmname} {ctmname.length}", "瓶瓶 王小明 3"},
        {"{qty > 2 || cost ? name.slice(0, 1) + '多' : 'qty'} {Math.max(0.1 + 0.2, 0)}", "機多 0.3"},
        {"{goodno.replace(/[/\\d]+|cost/g, 'x')} {/^p/i.test(goodno)} {(qty) / 3 / 1}", "Px 是 1"},
        {"{goodno.match(/\\d{1,3}/)} {3} {`a  b`}", "1 {3} a  b"},
        {"{day + 1} {_xToday - day} {day < _xToday ? day : ''}", "113.05.01 1 113.04.30"}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(paginate(installation, report, Layout{.title = text}).title, expected) << text;
    EXPECT_THAT(textOf(R"json({"columns": [{"field": "goodno.replace(/\\d{1}/, 'ART')"}]})json"),
                HasSubstr("\nPART\n"));
}

TEST_F(ReportPages, ASlipPadsItsFixedLinesAndEachDocumentCountsItsOwnPages)
{
    const QByteArray slip =
        R"({"style": "document", "title": "結帳單", "paper": {"size": "215x140"}, "linesPerPage": 10,
        "each": "kind", "header": [{"label": "單號", "text": "{kind}"}], "columns": [{"field": "goodno"}],
        "totals": [{"label": "總計", "text": "{sum(price)}", "strong": true}], "signatures": ["客戶簽名"]})";
    lines(20);
    line("Q1", "", 1, 7, "B");
    const QStringList pages = pdfPages(laidOut(slip));
    // Twenty rows of kind A at ten a page make two pages; the one row of kind B makes a document
    // of its own, whose numbering starts again at 1.
    ASSERT_EQ(pages.size(), 3);
    EXPECT_THAT(pages[0].toStdString(), AllOf(HasSubstr("P10\n列印日期"), HasSubstr("第1頁/共2頁")));
    EXPECT_THAT(pages[1].toStdString(), HasSubstr("P20\n總計 200\n客戶簽名"));
    EXPECT_THAT(pages[2].toStdString(),
                AllOf(HasSubstr("單號 B\nQ1\n***以下空白***\n總計 7"), HasSubstr("第1頁/共1頁")));
    // The report's own linesPerPage wins over the layout's 10: four pages for A and one for B.
    report.linesPerPage = 5;
    EXPECT_EQ(laidOut(slip).count(), 5);
}

TEST_F(ReportPages, LongTextsNeverOverlapAndRunOnToTheNextPage)
{
    line(QString(20, 'W'), QString("更換正時皮帶與水泵 check the coolant level,").repeated(150) + "完畢",
         99999, 99999999);
    line("P2", "機油", 1, 1);
    const Printout pages = laidOut(soldList);
    for (const Page& page : pages.pages) {
        std::vector<QRectF> taken;
        for (const Strip& strip : page)
            for (const PageText& text : strip.texts) {
                // Boxes are relative to their strip, hence the shift by strip.top. Taking 0.02 off
                // every side lets neighbours share an edge without counting as overlap.
                const QRectF box = text.box.translated(0, strip.top).adjusted(0.02, 0.02, -0.02, -0.02);
                EXPECT_TRUE(QRectF({}, pages.paper).contains(box));
                EXPECT_THAT(taken, Each(Truly([&](const QRectF& other) { return !other.intersects(box); })));
                taken.push_back(box);
            }
    }
    const QString text = pdfPages(pages).join("");
    EXPECT_EQ(text.count("coolant"), 150);
    EXPECT_THAT(text.toStdString(), AllOf(HasSubstr("完畢\nP2"), HasSubstr("9,999,899,900,001.00")));
}

TEST_F(ReportPages, LabelsFillTheSheetAndTheirBarcodesScan)
{
    const QByteArray labels = R"({"style": "plain", "paper": {"left": 4, "top": 4, "right": 0, "bottom": 0},
        "labels": {"across": 3, "width": 67}, "detail": {"height": 48, "items": [
        {"text": "{name}", "width": 60}, {"kind": "barcode", "text": "{goodno}", "x": 5, "y": 8, "width": 45, "height": 12},
        {"kind": "barcode", "symbology": "qr", "text": "Q{goodno}", "y": 24, "width": 20, "height": 20, "when": "row == 1"}]}})";
    // A plain layout without rows has no page at all, whereas the list layout prints one with
    // "(無資料)".
    EXPECT_EQ(laidOut(labels).count(), 0);
    lines(2);
    EXPECT_THAT(scannedCodes(laidOut(labels)), ElementsAre("P1", "P2", "QP1"));
    // With the two before, 18 labels fill the sheet in six rows of three. The next one starts a
    // new page, which the form feed shows, and its text cannot become a barcode, so a message
    // takes its place.
    lines(16);
    EXPECT_EQ(laidOut(labels).count(), 1);
    line("中文", "", 1, 1);
    EXPECT_THAT(textOf(labels), EndsWith("\f無法編成條碼:中文\n"));
}

TEST_F(ReportPages, BandsGrowShowPicturesAndKnowTheLastPage)
{
    QImage logo(2000, 1000, QImage::Format_RGB32);
    logo.fill(Qt::red);
    logo.save(writeFile("jpg/logo.png"));
    line("P1", "甲\n乙\n丙", 1, 1);
    line("P2", "丁", 1, 1);
    const Printout cards = laidOut(R"({"style": "plain", "paper": {"size": "100x70"},
        "titleBand": {"items": [{"kind": "picture", "text": "JPG\\Logo.png", "width": 10, "height": 10}]},
        "detail": {"height": 15, "items": [{"text": "{name}", "grow": true}, {"text": "{goodno}", "y": 5}]},
        "pageFooter": {"when": "page < pages", "items": [{"text": "續下頁"}]}})");
    EXPECT_THAT(pdfPages(cards), ElementsAre("甲\n乙\n丙\nP1\n續下頁\n", "丁\nP2\n"));
    // Twice as wide as high, the picture fills the width of its 10 × 10 box and is 5 high. Its
    // pixels are cut down to 118 × 59, about 300 to the inch.
    EXPECT_EQ(cards.pages[0][0].pictures.at(0).box.size(), QSizeF(10, 5));
    EXPECT_EQ(cards.pages[0][0].pictures.at(0).image.size(), QSize(118, 59));
}

TEST_F(ReportPages, AnEmptyReportIsOnePageThatSaysSo)
{
    EXPECT_THAT(textOf(soldList), AllOf(HasSubstr("(無資料)\n合計 共 0 筆 0.00 0.00"), HasSubstr("共1頁")));
}

TEST_F(ReportPages, CostsAreLeftOutForAUserWhoMayNotSeeThem)
{
    lines(1);
    report.costs = {"cost"};
    EXPECT_THAT(textOf(soldList), HasSubstr("77.00"));
    logInWithoutCosts();
    EXPECT_THAT(textOf(soldList), AllOf(HasSubstr("編號 名稱 日期 金額\n"), Not(HasSubstr("77"))));
    // Formulas must not give the cost away either: the title that names the field with its table
    // comes out without it, and the total that adds it to the price disappears together with its
    // label.
    EXPECT_THAT(
        textOf(R"({"title": "{sold.COST}", "totals": [{"label": "毛利", "text": "{sum(price + cost)}"}]})"),
        Not(ContainsRegex("77|毛利")));
}

TEST_F(ReportPages, ABrokenLayoutNamesTheFileAndThePlace)
{
    lines(1);
    const std::pair<QByteArray, const char*> cases[] = {
        {"{\n\"title\": \"x\"\n\"size\": 9}", "第 3 行"},
        {R"({"columns": [{}, {"widht": 3}]})", "columns[2].widht"},
        {R"({"detail": {"items": [{"kind": "circle"}]}})", "detail.items[1].kind"},
        {R"({"paper": {"size": "A44"}})", "paper.size"},
        {R"({"paper": {"size": "100x30"}})", "paper"},
        {R"({"summary": {"items": [{"text": "大", "size": 900, "width": 500}]}})", "size"},
        {R"({"columns": [{"field": "qtty"}]})", "columns[1].field"},
        {R"({"columns": [{"field": "qty", "format": "money"}]})", "columns[1].format"},
        {R"({"criteria": ["", "{qty +}"]})", "criteria[2]"},
        {R"({"criteria": ["{name.trim}"]})", "criteria[1]"},
        {R"({"columns": [{"field": "qty", "when": "/P1/"}]})", "columns[1].when"},
        {R"json({"boldWhen": "(function () { for (;;); })()", "columns": [{}]})json", "boldWhen"}};
    for (const auto& [json, place] : cases)
        EXPECT_THAT([&] { laidOut(json); },
                    ThrowsMessage<LayoutError>(AllOf(HasSubstr("sold.frx"), HasSubstr(place))));
}

TEST_F(ReportPages, ASavedLayoutReadsBackTheSameAndIsFoundInAnyLetterCase)
{
    Layout layout = parseLayout(soldList, {});
    layout.paper = {"A5", true, 1.5};
    layout.totalLabel = "";
    layout.groups = {{.by = "kind", .subtotal = ""}};
    layout.summary.items = {
        {.kind = Layout::Item::Kind::Box, .x = 0.1, .text = "\"引\\號\"\n", .align = Layout::Align::Center}};
    layout.printer = {"COPIES=2", "", "COLOR=1"};
    // Saved as "Sold" and asked for as "SOLD.FRX", so neither the letter case nor the extension
    // may matter.
    saveLayout(installation, "Sold", layout);
    EXPECT_TRUE(loadLayout(installation, "SOLD.FRX") == layout);
    EXPECT_THROW(loadLayout(installation, "missing"), Error);
}

} // namespace
} // namespace workshop
