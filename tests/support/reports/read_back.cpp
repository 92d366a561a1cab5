/*
 * Runs outside programs on finished files and turns what they print into lists of tidy text lines
 * for comparison. Printouts are first converted to a PDF in a temporary folder, then read like any
 * other file. The fake printer keeps its jobs as printouts and reads their text only when a test
 * takes it.
 */
#include "support/reports/read_back.h"

#include "common/installation.h"
#include "reports/output/conversions.h"

#include <QProcess>
#include <QTemporaryDir>

namespace workshop {
namespace {

QString outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program that cannot start, runs longer than two minutes or ends with an error fails the
    // test, but the call still returns whatever was printed.
    EXPECT_TRUE(process.waitForFinished(120'000) && process.exitCode() == 0)
        << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

// Drops blank lines and shrinks runs of blanks, so "  OIL    2 " becomes "OIL 2" and layout
// spacing does not matter.
QStringList linesOf(const QString& text)
{
    QStringList lines;
    for (const QString& line : text.split('\n'))
        if (!isBlank(line))
            lines << line.simplified();
    return lines;
}

} // namespace

QStringList pdfPages(const QString& path)
{
    QStringList pages = outputOf("pdftotext", {"-layout", path, "-"}).split('\f');
    // pdftotext ends each page with a form feed, so two pages split into three pieces, the last
    // one empty.
    pages.removeLast();
    for (QString& page : pages)
        page = linesOf(page).join('\n') + '\n';
    return pages;
}

QStringList pdfPages(const Printout& pages)
{
    const QTemporaryDir folder;
    convert(pages, FileKind::Pdf, folder.filePath("pages.pdf"), {});
    return pdfPages(folder.filePath("pages.pdf"));
}

QStringList sheetRows(const QString& path)
{
    // Empty cells at the end of a row are cut, and rows without content vanish in linesOf(), so an
    // index in the result need not be the row number in the sheet.
    return linesOf(outputOf("/usr/bin/python3", {"-c", R"(
import openpyxl, sys
def shown(cell):
    if cell.value is None: return ''
    if cell.data_type == 'f': return '=!'
    if cell.data_type == 's': return cell.value.replace('\n', '/')
    return '#' + (cell.value.date().isoformat() if cell.is_date else str(cell.value))
for row in openpyxl.load_workbook(open(sys.argv[1], 'rb')).active.iter_rows():
    print('|'.join(map(shown, row)).rstrip('| '))
)",
                                                 path}));
}

QStringList scannedCodes(const Printout& pages)
{
    const QTemporaryDir folder;
    convert(pages.only({1, 1}), FileKind::Pdf, folder.filePath("page.pdf"), {});
    outputOf("pdftoppm",
             {"-r", "200", "-gray", "-singlefile", folder.filePath("page.pdf"), folder.filePath("page")});
    QStringList codes = linesOf(outputOf("zbarimg", {"--raw", "-q", folder.filePath("page.pgm")}));
    codes.sort();
    return codes;
}

FakePrinter& FakePrinter::of(Installation& installation)
{
    // An existing fake is kept, with its jobs and settings, so repeated calls reach the same
    // object.
    if (!std::dynamic_pointer_cast<FakePrinter>(installation.printer))
        installation.printer = std::make_shared<FakePrinter>();
    return static_cast<FakePrinter&>(*installation.printer);
}

std::string FakePrinter::takeText()
{
    QString text;
    // Taking the jobs out first makes a second call return an empty text.
    for (const Printout& job : std::exchange(jobs, {}))
        text += pdfPages(job).join('\f') + '\f';
    return text.toStdString();
}

std::optional<PrinterSetup> FakePrinter::askPageSetup()
{
    dialogs << "pageSetup";
    return cancelsPageSetup ? std::nullopt : std::optional(setup);
}

} // namespace workshop
