/*
 * Prints through Qt and keeps the current printer of an installation. printPages() picks the
 * pages, opens a progress window and hands them to the installation's printer, which is created on
 * first use. That printer sends them to printOn(), or to the PDF conversion when its output is a
 * PDF file. A cancelled job travels up as an exception until withProgress() turns it into false,
 * while errors pass on to the caller.
 */
#include "reports/output/printer.h"

#include "common/installation.h"
#include "reports/output/conversions.h"
#include "reports/pages/page_painter.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace workshop {
namespace {

/// Windows numbers for Qt's paper sources, in the order of QPrinter::PaperSource.
constexpr std::array sourceNumbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15};

PrinterSetup setupOf(const QPrinter& printer)
{
    const QPrinterInfo info(printer);
    QPageLayout page = printer.pageLayout();
    // Margins are given in the layout's own units, so the units must be set before the margins are
    // read below.
    page.setUnits(QPageLayout::Millimeter);
    // Serves as an index into sourceNumbers: source 11 reads as 14. A negative value becomes huge
    // in size_t and, like any other outside the table, gives 0.
    const size_t source = printer.paperSource();
    return {.name = printer.printerName(),
            .driver = info.makeAndModel(),
            .port = info.location(),
            .isDefault = info.isDefault(),
            .paperName = page.pageSize().name(),
            .paperNumber = page.pageSize().windowsId(),
            .paper = page.pageSize().size(QPageSize::Millimeter),
            .landscape = page.orientation() == QPageLayout::Landscape,
            .margins = page.margins(),
            .minimumMargins = page.minimumMargins(),
            .copies = printer.copyCount(),
            .source = source < sourceNumbers.size() ? sourceNumbers[source] : 0,
            .resolution = printer.resolution()};
}

// Reads the first "KEY=number" line with this key. A missing key and an unreadable number both
// give 0, so callers must treat 0 as not set.
int savedNumber(const Printout& pages, const QString& key)
{
    for (const QString& line : pages.printerSettings)
        if (line.section('=', 0, 0).trimmed() == key)
            return line.section('=', 1).toInt();
    return 0;
}

void prepare(QPrinter& printer, const Printout& pages)
{
    printer.setDocName(pages.title);
    printer.setFullPage(true);
    // The size is given upright and turned by the orientation below: a landscape sheet of 297 by
    // 210 is passed as 210 by 297.
    printer.setPageSize(
        QPageSize(pages.landscape ? pages.paper.transposed() : pages.paper, QPageSize::Millimeter));
    printer.setPageOrientation(pages.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (const int copies = savedNumber(pages, "COPIES"); copies > 0)
        printer.setCopyCount(copies);
    // The reverse of the lookup in setupOf(): DEFAULTSOURCE=14 is found at index 11, which is the
    // Qt source. An unset 0 is not in the table, so the printer keeps its own source.
    const auto source = std::ranges::find(sourceNumbers, savedNumber(pages, "DEFAULTSOURCE"));
    if (source != sourceNumbers.end())
        printer.setPaperSource(static_cast<QPrinter::PaperSource>(source - sourceNumbers.begin()));
}

class SystemPrinter : public Printer {
public:
    void print(const Printout& pages, const Advance& advance) override
    {
        // An output file will do in place of a printer name, since printing to a file needs no
        // device.
        if (m_printer.printerName().isEmpty() && m_printer.outputFileName().isEmpty())
            throw Refusal("W沒有可用的印表機,請先以「印表機設定」選擇印表機");
        // Printing to a file: the statements of one run must not replace each other.
        if (m_printer.outputFormat() == QPrinter::PdfFormat && !m_printer.outputFileName().isEmpty())
            convert(pages, FileKind::Pdf, unusedPath(m_printer.outputFileName(), FileKind::Pdf), {}, advance);
        else
            printOn(m_printer, pages, advance);
    }

    PrinterSetup current() override { return setupOf(m_printer); }
    void choose() override { showPrintDialog({}); }
    void setUp() override
    {
        showPrintDialog(QPrintDialog::PrintToFile | QPrintDialog::PrintShowPageSize |
                        QPrintDialog::PrintCollateCopies);
    }

    std::optional<PrinterSetup> askPageSetup() override
    {
        // A fresh printer takes the dialog's changes and is then dropped, so m_printer stays as it
        // was. The dialog therefore starts from the system's defaults, not from the printer chosen
        // here.
        QPrinter trial;
        QPageSetupDialog dialog(&trial, QApplication::activeWindow());
        return dialog.exec() == QDialog::Accepted ? std::optional(setupOf(trial)) : std::nullopt;
    }

private:
    void showPrintDialog(QPrintDialog::PrintDialogOptions options)
    {
        // The dialog works on m_printer itself, so an accepted choice is already in place and the
        // result of exec() is not needed.
        QPrintDialog dialog(&m_printer, QApplication::activeWindow());
        dialog.setOptions(options);
        dialog.exec();
    }

    // Lives as long as this object, which is how a choice made in a dialog holds for later jobs.
    QPrinter m_printer{QPrinter::HighResolution};
};

} // namespace

void printOn(QPrinter& printer, const Printout& pages, const Advance& advance)
{
    // The paper and the settings of a layout hold for this job only.
    const auto restore = qScopeGuard([&printer, page = printer.pageLayout(), copies = printer.copyCount(),
                                      source = printer.paperSource()] {
        // These values were captured before prepare() changed them, and they are put back after a
        // failed or cancelled job as well.
        printer.setPageLayout(page);
        printer.setCopyCount(copies);
        printer.setPaperSource(source);
    });
    prepare(printer, pages);
    Printout job = pages;
    // Repeats the pages only when the printer cannot make copies itself. The job already holds one
    // set, so 3 copies add two more, in the order 1 2 1 2 1 2. The source is pages and not job,
    // whose iterators the insertion would invalidate.
    for (int copy = 1; copy < printer.copyCount() && !printer.supportsMultipleCopies(); ++copy)
        job.pages.insert(job.pages.end(), pages.pages.begin(), pages.pages.end());
    // Declared after the guard and so destroyed before it runs: the printer is no longer being
    // painted on when its settings are put back.
    QPainter painter;
    if (!painter.begin(&printer))
        throw Error("印表機無法列印:" + printer.printerName());
    try {
        PagePainter(job).paintAll(painter, printer, advance);
    } catch (...) {
        // Gives up the job instead of letting the painter's destructor finish it with the pages
        // drawn so far. The exception goes on unchanged, so withProgress() can still recognise
        // Cancelled.
        printer.abort();
        throw;
    }
    // Ended by hand because the destructor could not report that finishing the job failed.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw Error("列印未完成:" + printer.printerName());
}

Printer& printerOf(Installation& installation)
{
    if (!installation.printer)
        installation.printer = std::make_shared<SystemPrinter>();
    return *installation.printer;
}

bool withProgress(const Installation& installation, const QString& what,
                  const std::function<void(const Advance&)>& work)
{
    const auto progress = installation.prompter.progress(what);
    try {
        // The callback refers to the progress window by reference, so work must not keep it after
        // it returns.
        work([&](int done, int total) { return progress->report(done, total); });
        return true;
    } catch (const Cancelled&) {
        return false;
    }
}

bool printPages(Installation& installation, const Printout& printout, PageRange pages)
{
    const Printout chosen = printout.only(pages);
    // An empty choice counts as success, without a progress window and without touching the
    // printer.
    return chosen.count() == 0 || withProgress(installation, "列印中...", [&](const Advance& advance) {
               printerOf(installation).print(chosen, advance);
           });
}

} // namespace workshop
