#include "reports/report_test.h"

#include "common/files.h"
#include "reports/output/conversions.h"

namespace workshop {
namespace {

using namespace testing;

struct Conversions : ReportTest {
    Conversions()
    {
        line("007", "=SUM(A1) <b>&{堃}", 2, 1200.5_d);
        lines(50);
    }
    QString converted(FileKind kind, PageRange range = {})
    {
        const QString path = folder.filePath("output." + extensionOf(kind));
        convert(laidOut(soldList).only(range), kind, path, installation.dateFormat());
        return path;
    }
};

TEST_F(Conversions, TheSpreadsheetIsOneTableOfTypedCellsWithoutFormulas)
{
    const QStringList rows = sheetRows(converted(FileKind::Spreadsheet));
    ASSERT_EQ(rows.size(), 55);
    EXPECT_THAT(rows.mid(0, 4),
                ElementsAre("長青汽車保修廠||||車輛零件日報", "類別 全部", "編號|名稱|日期|成本|金額",
                            "007|=SUM(A1) <b>&{堃}|#2024-04-30|#77|#2401"));
    EXPECT_EQ(rows.last(), "合計 共 51 筆|||#3927|#2901");
}

TEST_F(Conversions, TextFormatsEscapeWhatTheyMustAndHoldOnlyTheChosenPages)
{
    const auto first = [&](FileKind kind) { return readFile(converted(kind, {1, 1})).toStdString(); };
    EXPECT_THAT(first(FileKind::Html), AllOf(HasSubstr("&lt;b&gt;&amp;{堃}"), Not(HasSubstr("P50"))));
    EXPECT_THAT(first(FileKind::Document),
                AllOf(HasSubstr(R"(<b>&\u123?\u22531?\u125?)"), Not(HasSubstr("P50"))));
    EXPECT_THAT(first(FileKind::Text), ContainsRegex("\n ?007 +=SUM.* 113.04.30 +77.00 +2,401.00\r\n"));
    EXPECT_THAT(pdfPages(converted(FileKind::Pdf, {2, 9})),
                ElementsAre(Truly([](const QString& page) { return page.contains("第2頁"); })));
    EXPECT_THAT(refusalOf([&] { converted(FileKind::Pdf, {3, 4}); }).toStdString(), HasSubstr("共 2 頁"));
}

TEST_F(Conversions, APageFileOpensAgainAsTheSamePages)
{
    const QStringList expected = pdfPages(laidOut(soldList));
    EXPECT_EQ(pdfPages(openPages(converted(FileKind::Xml))), expected);
    QDir(folder.path()).mkdir("xml");
    const QString moved = folder.filePath("xml/output.WRP");
    QFile::rename(converted(FileKind::PageFile), moved);
    EXPECT_EQ(pdfPages(openPages(moved)), expected);
    EXPECT_THROW(openPages(writeFile("cut.wrp", readFile(moved).left(200))), Error);
}

TEST_F(Conversions, AFileThatCannotBeWrittenIsAnError)
{
    for (int kind = 0; kind <= static_cast<int>(FileKind::Pictures); ++kind)
        EXPECT_THROW(convert(laidOut(soldList), FileKind(kind), writeFile("plain") + "/output", {}), Error)
            << kind;
}

} // namespace
} // namespace workshop
