/*
 * Checks the bar charts of a report from the layout text to the drawn page. Most tests add rows,
 * lay them out with chartList and measure the filled boxes that barsOf picks from the last page,
 * or search the text of the PDF. Others call the axis and the data reduction directly, or let the
 * designer create a chart and read the saved layout back.
 */
#include "reports/report_test.h"

#include "reports/designer/placeholder_report.h"
#include "reports/output/conversions.h"
#include "reports/pages/bar_chart.h"
#include "schema/trade/customers.h"

namespace workshop {
namespace {

using namespace testing;
using Charts = ReportTest;

// Two series share the category name: the amount in the accent colour and cost in secondSeries.
// The chart stands in the summary, so it comes after the last row and the total.
const QByteArray chartList = R"({
  "title": "零件銷售", "columns": [{"field": "goodno"}, {"field": "qty * price", "sum": true}],
  "summary": {"items": [{"kind": "chart", "text": "各零件 {cKind}", "category": "name",
                         "series": "qty * price, cost", "legend": "銷售金額,成本", "y": 4, "width": 180,
                         "height": 80}]}})";

// Has to equal the colour in which the chart fills its second series; otherwise barsOf finds
// nothing, and the test that expects no cost bars would pass for the wrong reason.
constexpr QRgb secondSeries = 0xffd08a2e;

/// The bars of one series, from left to right.
std::vector<QRectF> barsOf(const Printout& pages, QRgb colour = house::accent)
{
    std::vector<QRectF> bars;
    // Only the last page is searched, since the summary with the chart ends the report. Fills no
    // higher than 3 are skipped, so test values must give bars taller than that.
    for (const Strip& strip : pages.pages.back())
        for (const PageShape& shape : strip.shapes)
            if (shape.kind == PageShape::Fill && shape.box.height() > 3 && shape.colour == colour)
                bars.push_back(shape.box);
    // The tests index the bars by position, so they must not depend on the order in which the
    // shapes were drawn.
    std::ranges::sort(bars, {}, &QRectF::left);
    return bars;
}

TEST_F(Charts, RowsOfOneCategoryShareABarAndTheLabelsAreSearchableText)
{
    // P1 and P2 share a name and add up to 2 * 150 + 1 * 300 = 600 against 300 for P3, hence two
    // bars, the first twice as high, and a total of 900.
    line("P1", "機油", 2, 150);
    line("P2", "機油", 1, 300);
    line("P3", "煞車來令片", 1, 300);
    const Printout pages = laidOut(chartList);
    const std::vector<QRectF> bars = barsOf(pages);
    ASSERT_EQ(bars.size(), 2);
    EXPECT_NEAR(bars[0].height(), 2 * bars[1].height(), 0.01);
    EXPECT_DOUBLE_EQ(bars[0].bottom(), bars[1].bottom());
    EXPECT_EQ(barsOf(pages, secondSeries).size(), 2);

    const std::string text = pdfPages(pages).join("").toStdString();
    EXPECT_THAT(text,
                AllOf(HasSubstr("各零件 全部"), HasSubstr("銷售金額"), HasSubstr("成本"), HasSubstr("機油"),
                      HasSubstr("煞車來令片"), HasSubstr("600"), HasSubstr("合計 共 3 筆 900")));
    // The drawing is for paper and PDF; the lines of text and the sheet keep to the rows.
    const QString plain = QString::fromUtf8(toPlainText(pages, {}));
    EXPECT_FALSE(plain.contains("煞車來令片"));
    EXPECT_TRUE(plain.contains("P3"));
}

TEST_F(Charts, AChartThatFindsNoRoomGoesOverAndLeavesTheLastRowsWithTheirTotal)
{
    // Forty rows of 10 leave too little of the first page for a chart 80 high. The total of 400
    // must stay below P40 while the chart alone moves on.
    lines(40);
    const QStringList pages = pdfPages(laidOut(chartList));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_THAT(pages[0].toStdString(),
                AllOf(HasSubstr("P40 10\n合計 共 40 筆 400"), Not(HasSubstr("各零件"))));
    EXPECT_THAT(pages[1].toStdString(), HasSubstr("各零件 全部"));
}

TEST_F(Charts, NegativeValuesHangBelowTheZeroLine)
{
    line("P1", "退貨", -1, 500);
    line("P2", "銷貨", 1, 1000);
    const std::vector<QRectF> bars = barsOf(laidOut(chartList));
    ASSERT_EQ(bars.size(), 2);
    // Vertical positions grow downwards, so the top of the -500 bar and the bottom of the 1000 bar
    // are both the zero line.
    EXPECT_DOUBLE_EQ(bars[0].top(), bars[1].bottom());
    EXPECT_NEAR(bars[1].height(), 2 * bars[0].height(), 0.01);
}

TEST_F(Charts, TheAxisStepsAreRoundAndHoldZeroAndEveryValue)
{
    struct Case {
        double least, greatest;
        ChartAxis axis;
    };
    // The ends are widened to whole steps: 87 gives 0 to 100 by 20, and -45 gives -50 by 10. Zero
    // is kept even for values from 12 to 40, and a chart of nothing but zeros still gets a range
    // of 1, so its height can be divided by it.
    const Case cases[] = {{0, 87, {0, 100, 20}}, {-20, 20, {-20, 20, 10}},           {0, 3, {0, 3, 1}},
                          {0, 0, {0, 1, 1}},     {0, 1234567, {0, 1250000, 250000}}, {-45, 0, {-50, 0, 10}},
                          {12, 40, {0, 40, 10}}};
    for (const auto& [least, greatest, expected] : cases) {
        const ChartAxis axis = ChartAxis::around(least, greatest);
        EXPECT_EQ(std::tuple(axis.low, axis.high, axis.step),
                  std::tuple(expected.low, expected.high, expected.step))
            << least << ' ' << greatest;
    }
}

TEST_F(Charts, ALimitKeepsTheLargestInTheirOrderAndAddsUpTheRest)
{
    ChartData data;
    for (const auto& [name, value] : {std::pair{"A", 5}, {"B", -40}, {"C", 10}, {"D", 30}, {"E", 1}})
        data.add(name, {Decimal(value), Decimal(1)});
    // Size is judged without the sign, so -40 and 30 stay, in the order they were added. The rest
    // add up per series: 5 + 10 + 1 = 16 and 1 + 1 + 1 = 3.
    data.keepLargest(2, "其他");
    EXPECT_THAT(data.points, ElementsAre(ChartData::Point{"B", {-40, 1}}, ChartData::Point{"D", {30, 1}},
                                         ChartData::Point{"其他", {16, 3}}));
    EXPECT_EQ(ChartData::fromText(data.text()), data);
}

TEST_F(Charts, ASeriesOfCostsIsLeftOutForAUserWhoMayNotSeeThem)
{
    report.costs = {"cost"};
    logInWithoutCosts();
    line("P1", "機油", 1, 100);
    const Printout pages = laidOut(chartList);
    EXPECT_EQ(barsOf(pages).size(), 1);
    EXPECT_THAT(barsOf(pages, secondSeries), IsEmpty());
    // No column of chartList shows the cost, so this word could only come from the legend, which
    // must lose its entry together with the bars.
    EXPECT_THAT(pdfPages(pages).join("").toStdString(), AllOf(HasSubstr("銷售金額"), Not(HasSubstr("成本"))));
}

TEST_F(Charts, AChartWithoutItsFieldsIsAMistakeAndOneWithThemSurvivesSaving)
{
    // Returns an empty string when the layout is accepted, which fails the HasSubstr checks. The
    // path in the message counts items from 1.
    const auto mistake = [](const QByteArray& item) {
        try {
            parseLayout(R"({"summary": {"items": [)" + item + "]}}", "sold.frx");
        } catch (const LayoutError& error) {
            return error.message().toStdString();
        }
        return std::string();
    };
    EXPECT_THAT(mistake(R"({"kind": "chart", "series": "qty", "width": 90, "height": 50})"),
                HasSubstr("summary.items[1].category"));
    EXPECT_THAT(mistake(R"({"kind": "chart", "category": "name", "width": 90, "height": 50})"),
                HasSubstr("summary.items[1].series"));
    const Layout layout = parseLayout(chartList, "sold.frx");
    EXPECT_EQ(parseLayout(toJson(layout), "sold.frx"), layout);
    EXPECT_EQ(layout.summary.items[0].kind, Layout::Item::Kind::Chart);
}

TEST_F(Charts, WithoutRowsAtHandTheDesignerMakesUpCategoriesAndNumbersToDraw)
{
    const Layout layout =
        parseLayout(R"({"summary": {"items": [{"kind": "chart", "category": "{kind} {goodno}",
        "series": "price,cost", "legend": "單價,成本", "width": 150, "height": 60}]}})",
                    "rpchart.frx");
    // The report is made from the layout alone, so values must be invented for a category that
    // joins two fields as well as for both series.
    const PlaceholderReport placeholder(installation, "rpchart", {layout});
    const Printout pages = paginate(installation, placeholder.report(), layout);
    EXPECT_THAT(barsOf(pages), Not(IsEmpty()));
    EXPECT_THAT(barsOf(pages, secondSeries), Not(IsEmpty()));
}

TEST_F(Charts, TheDesignerPlacesAChartOfTheFieldsThatArePicked)
{
    add(st::ctm, {{st::ctm.ctmno, "C1"}, {st::ctm.ctmname, "王小明"}});
    person.open("pctm").press("程式調整").press("確定");
    // The first pick becomes the category and the second the series, whose caption is taken over
    // as the legend.
    person.press("圖表").keys("客戶名稱\n\n").keys("客戶代號\n\n").press("存檔");
    std::vector<Layout::Item> charts;
    const Layout saved = loadLayout(installation, "rpctm");
    // Four bands are searched because the test does not settle where the designer puts the chart,
    // only that there is exactly one.
    for (const Layout::Band* band : {&saved.titleBand, &saved.pageHeader, &saved.detail, &saved.summary})
        std::ranges::copy_if(band->items, std::back_inserter(charts),
                             [](const Layout::Item& item) { return item.kind == Layout::Item::Kind::Chart; });
    ASSERT_EQ(charts.size(), 1);
    EXPECT_EQ(std::tuple(charts[0].category, charts[0].series, charts[0].legend),
              std::tuple(QString("ctmname"), QString("ctmno"), QString("客戶代號")));
}

} // namespace
} // namespace workshop
