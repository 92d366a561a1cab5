/*
 * Checks the files and print jobs that a laid-out report is turned into. The fixture supplies 51
 * rows, which fill two pages, and converted writes them in one format to a temporary folder; the
 * tests read the result back with other tools or compare it with the pages themselves. The rest
 * covers failure: an unwritable path, a full disk or a missing library must raise an Error, and
 * for the last two an earlier file of the same name must survive.
 */
#include "reports/report_test.h"

#include "common/files.h"
#include "reports/output/conversion_libraries.h"
#include "reports/output/conversions.h"
#include "reports/pages/page_painter.h"
#include "support/full_disk.h"

#include <QImageReader>
#include <QPrinter>
#include <QProcess>

namespace workshop {
namespace {

using namespace testing;

struct Conversions : ReportTest {
    Conversions()
    {
        // One name holds a would-be formula, HTML marks, RTF braces and a character beyond ASCII,
        // so a format that forgets to escape shows it. The amount is 2 * 1200.5 = 2401.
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
    // Title, criteria, headings, 51 rows and the total make 55; page breaks must not repeat the
    // headings. The total is 2401 + 50 * 10 = 2901, and the cost 51 * 77 = 3927.
    ASSERT_EQ(rows.size(), 55);
    EXPECT_THAT(rows.mid(0, 4),
                ElementsAre("長青汽車保修廠||||車輛零件日報", "類別 全部", "編號|名稱|日期|成本|金額",
                            "007|=SUM(A1) <b>&{堃}|#2024-04-30|#77|#2401"));
    EXPECT_EQ(rows.last(), "合計 共 51 筆|||#3927|#2901");
}

TEST_F(Conversions, TextFormatsEscapeWhatTheyMustAndHoldOnlyTheChosenPages)
{
    // P50 stands on the second page, so its absence shows that the range {1, 1} was kept.
    const auto first = [&](FileKind kind) { return readFile(converted(kind, {1, 1})).toStdString(); };
    EXPECT_THAT(first(FileKind::Html), AllOf(HasSubstr("&lt;b&gt;&amp;{堃}"), Not(HasSubstr("P50"))));
    // RTF writes a character as its decimal code followed by a substitute: 123 and 125 are the
    // braces, 22531 is the Chinese character.
    EXPECT_THAT(first(FileKind::Document),
                AllOf(HasSubstr(R"(<b>&\u123?\u22531?\u125?)"), Not(HasSubstr("P50"))));
    // The year is counted from 1911, so 2024 appears as 113.
    EXPECT_THAT(first(FileKind::Text), ContainsRegex("\n ?007 +=SUM.* 113.04.30 +77.00 +2,401.00\r\n"));
    // A range that runs past the end is cut to the pages there are, while one that starts past it
    // is refused.
    EXPECT_THAT(pdfPages(converted(FileKind::Pdf, {2, 9})),
                ElementsAre(Truly([](const QString& page) { return page.contains("第2頁"); })));
    EXPECT_THAT(refusalOf([&] { converted(FileKind::Pdf, {3, 4}); }).toStdString(), HasSubstr("共 2 頁"));
}

TEST_F(Conversions, TheSpreadsheetCarriesPicturesAndBarcodesThatStillScan)
{
    // Drops the rows of the constructor, so that P1 to P3 fill exactly one row of three labels.
    report.rows.clear();
    lines(3);
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    logo.save(writeFile("jpg/logo.png"));
    const QString path = folder.filePath("labels.xlsx");
    convert(laidOut(R"({"style": "plain", "paper": {"left": 4, "top": 4, "right": 0, "bottom": 0},
        "titleBand": {"items": [{"kind": "picture", "text": "jpg/logo.png", "width": 20, "height": 10},
                                {"text": "標籤", "x": 30}]},
        "labels": {"across": 3, "width": 67}, "detail": {"height": 30, "items": [
        {"text": "{goodno}", "width": 60}, {"kind": "barcode", "text": "{goodno}", "x": 5, "y": 8, "width": 45,
         "height": 12}]}})"),
            FileKind::Spreadsheet, path, {});
    EXPECT_THAT(sheetRows(path), ElementsAre("|標籤", "P1|||P2|||P3"));
    QProcess unpack;
    // Prints the row and column where each picture is anchored and unpacks the pictures next to
    // the workbook; name[9:] removes the leading xl/media/.
    unpack.start("/usr/bin/python3", {"-c", R"(
import re, sys, zipfile
book = zipfile.ZipFile(sys.argv[1])
drawing = book.read('xl/drawings/drawing1.xml').decode()
for column, row in re.findall(r'<xdr:from><xdr:col>(\d+)</xdr:col>.*?<xdr:row>(\d+)</xdr:row>', drawing):
    print(row, column)
for name in book.namelist():
    if name.startswith('xl/media/'):
        open(sys.argv[2] + '/' + name[9:], 'wb').write(book.read(name))
)",
                                      path, folder.path()});
    ASSERT_TRUE(unpack.waitForFinished() && unpack.exitCode() == 0)
        << unpack.readAllStandardError().toStdString();
    EXPECT_EQ(QString(unpack.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
              QStringList({"0 0", "2 0", "2 3", "2 7"})); // the logo, then a row of barcodes below the codes
    QProcess scan;
    // image1 is the logo, so the barcodes begin at image2. If the scanner cannot be started, its
    // output is empty and the comparison below fails.
    scan.start("zbarimg", {"--raw", "-q", folder.filePath("image2.png"), folder.filePath("image3.png"),
                           folder.filePath("image4.png")});
    scan.waitForFinished();
    EXPECT_EQ(QString(scan.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
              QStringList({"P1", "P2", "P3"}));
}

TEST_F(Conversions, ATiffHoldsEveryChosenPageAsItIsDrawn)
{
    const Printout pages = laidOut(soldList);
    const PagePainter painter(pages);
    QImageReader reader(converted(FileKind::Tiff));
    ASSERT_EQ(reader.imageCount(), 2) << reader.errorString().toStdString();
    for (int index = 0; index < 2; ++index) {
        ASSERT_TRUE(reader.jumpToImage(index));
        const QImage page = reader.read();
        // 200 dots per inch are 200 / 0.0254 = 7874 per metre, which is why the painter is asked
        // for 200 below.
        EXPECT_EQ(page.dotsPerMeterX(), 7874);
        // Images of different pixel formats do not compare equal, so both are brought to one
        // format first.
        EXPECT_TRUE(page.convertToFormat(QImage::Format_RGB888) ==
                    painter.picture(index, 200).convertToFormat(QImage::Format_RGB888))
            << index;
    }
    EXPECT_EQ(QImageReader(converted(FileKind::Tiff, {2, 2})).imageCount(), 1);
    EXPECT_THROW(convert(Printout(), FileKind::Tiff, folder.filePath("none.TIF"), {}), Error);
}

TEST_F(Conversions, APageFileOpensAgainAsTheSamePages)
{
    const QStringList expected = pdfPages(laidOut(soldList));
    EXPECT_EQ(pdfPages(openPages(converted(FileKind::Xml))), expected);
    // The other folder and the capitals in the extension show that a page file depends neither on
    // where it was written nor on the case of its name.
    QDir(folder.path()).mkdir("xml");
    const QString moved = folder.filePath("xml/output.WRP");
    QFile::rename(converted(FileKind::PageFile), moved);
    EXPECT_EQ(pdfPages(openPages(moved)), expected);
    EXPECT_THROW(openPages(writeFile("cut.wrp", readFile(moved).left(200))), Error);
}

TEST_F(Conversions, AFileThatCannotBeWrittenIsAnError)
{
    // Runs through the formats by number, so Pictures has to remain the last of the enumeration.
    // The path leads through an ordinary file, where nothing can be created whatever rights the
    // test runs with.
    for (int kind = 0; kind <= static_cast<int>(FileKind::Pictures); ++kind)
        EXPECT_THROW(convert(laidOut(soldList), FileKind(kind), writeFile("plain") + "/output", {}), Error)
            << kind;
}

TEST_F(Conversions, AFullDiskIsNamedAndLeavesTheEarlierFileAsItWas)
{
    lines(300);
    const Printout pages = laidOut(soldList);
    const auto expectRefused = [&](FileKind kind, rlim_t room) {
        const QString path = folder.filePath("out/output." + extensionOf(kind));
        // Pictures are numbered by page, so the file to be spared is the one for page 1.
        const QString name = kind == FileKind::Pictures ? "output1.JPG" : bareFileName(path);
        const QString earlier = writeFile("out/" + name, "earlier");
        QString message;
        try {
            // Lives only inside the try block, so the checks and the next call's writeFile run
            // without the limit.
            const FullDisk full(room);
            convert(pages, kind, path, {});
        } catch (const Error& error) {
            message = error.message();
        }
        // If the conversion went through, the message is still empty and this fails.
        EXPECT_THAT(message.toStdString(),
                    AllOf(HasSubstr("out/" + name.toStdString()), HasSubstr("磁碟空間")));
        EXPECT_TRUE(readFile(earlier) == "earlier") << name.toStdString() << ' ' << room;
        QFile::remove(earlier);
        // With the earlier file removed nothing may remain; hidden files are listed so that a
        // leftover temporary file is noticed.
        EXPECT_THAT(QFileInfo(earlier).dir().entryList(QDir::Files | QDir::Hidden), IsEmpty());
    };
    for (int kind = 0; kind <= static_cast<int>(FileKind::Pictures); ++kind)
        expectRefused(FileKind(kind), 1000);
    // Room for the packed workbook, but not for the worksheet that is written first.
    expectRefused(FileKind::Spreadsheet, 30'000);
}

TEST_F(Conversions, WithoutItsLibraryAConversionFailsNamingItAndLoadsItWhenItIsBack)
{
    const Printout pages = laidOut(soldList);
    const auto into = [&](const QString& name, const std::function<QByteArray()>& content) {
        // The name and the content are copied because the returned function runs after this call
        // has ended.
        return [=, this] { replaceFile(folder.filePath(name), content()); };
    };
    const std::tuple<ConversionLibrary, const char*, QString, std::function<void()>> cases[] = {
        {ConversionLibrary::Pdf, "無法加密 PDF", "locked.pdf",
         into("locked.pdf", [&] { return lockedPdf(toPdf(pages, {}), "車123", {}); })},
        {ConversionLibrary::Spreadsheet, "無法產生試算表", "list.xlsx",
         [&] { convert(pages, FileKind::Spreadsheet, folder.filePath("list.xlsx"), {}); }},
        {ConversionLibrary::Tiff, "無法產生 TIF 圖檔", "pages.tif",
         [&] { convert(pages, FileKind::Tiff, folder.filePath("pages.tif"), {}); }}};
    for (const auto& [library, failure, name, conversion] : cases) {
        const QString earlier = writeFile(name, "earlier");
        setLibraryFile(library, "libgone.so.7");
        // Stays as it is if no error comes, so that a failure of the check below explains itself.
        QString message = "converted";
        try {
            conversion();
        } catch (const Error& error) {
            message = error.message();
        }
        EXPECT_THAT(message.toStdString(),
                    AllOf(StartsWith(failure), HasSubstr("無法載入程式庫 libgone.so.7")));
        EXPECT_TRUE(readFile(earlier) == "earlier") << failure;
        // The same conversion must now work in the same process: the failed attempt to load must
        // not be remembered.
        setLibraryFile(library, {});
        conversion();
        EXPECT_GT(readFile(earlier).size(), 1000) << failure;
    }
    EXPECT_THAT([] { lockedPdf("%PDF-1.7 cut short", "車123", {}); },
                ThrowsMessage<Error>(StartsWith("無法加密 PDF (report")));
}

TEST_F(Conversions, AnUnusedNameSparesEveryPictureOfAnEarlierRun)
{
    // No car.JPG exists, but pictures named car would be numbered and meet car2.jpg. For ca the
    // same file is no obstacle, since what follows the name is not just a number.
    writeFile("car2.jpg");
    EXPECT_EQ(bareFileName(unusedPath(folder.filePath("car.JPG"), FileKind::Pictures)), "car(2).JPG");
    EXPECT_EQ(fileInTheWay(folder.filePath("ca.JPG"), FileKind::Pictures), "");
}

TEST_F(Conversions, ThePrinterGetsEachLayoutsPaperAndCopiesForThatJobAlone)
{
    QPrinter device(QPrinter::HighResolution);
    device.setOutputFileName(folder.filePath("job.pdf"));
    // Letter is none of the papers in the cases, so finding it again after a job shows that the
    // layout's own paper did not stick to the device.
    device.setPageSize(QPageSize(QPageSize::Letter));
    // The boxes are in points of 1/72 inch: 215 mm gives 609 and 140 mm gives 397.
    const std::tuple<Layout::Paper, int, const char*> cases[] = {
        {{"A4"}, 1, "0 0 595.000000 842.000000"},
        {{"A4", true}, 2, "0 0 842.000000 595.000000"},
        {{"215x140"}, 1, "0 0 609.000000 397.000000"}};
    for (const auto& [paper, copies, box] : cases) {
        Layout layout = parseLayout(soldList, {});
        layout.paper = paper;
        if (copies > 1)
            layout.printer = {"COPIES=2"};
        const Printout pages = paginate(installation, report, layout);
        printOn(device, pages, {});
        const QStringList printed = pdfPages(device.outputFileName());
        EXPECT_EQ(printed.size(), pages.count() * copies);
        EXPECT_THAT(printed.last().toStdString(), HasSubstr("3,927.00 2,901.00"));
        EXPECT_TRUE(readFile(device.outputFileName()).contains(box)) << box;
        EXPECT_EQ(device.pageLayout().pageSize().id(), QPageSize::Letter);
    }
    device.setOutputFileName(folder.filePath("nowhere/job.pdf"));
    EXPECT_THROW(printOn(device, laidOut(soldList), {}), Error);
}

} // namespace
} // namespace workshop
