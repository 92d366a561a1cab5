#include "reports/output/printer.h"

#include "common/installation.h"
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
    page.setUnits(QPageLayout::Millimeter);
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

int savedNumber(const Printout& pages, const QString& key)
{
    for (const QString& line : pages.printerSettings)
        if (line.section('=', 0, 0).trimmed() == key)
            return line.section('=', 1).toInt();
    return 0;
}

class SystemPrinter : public Printer {
public:
    void print(const Printout& pages, const Advance& advance) override
    {
        if (m_printer.printerName().isEmpty() && m_printer.outputFileName().isEmpty())
            throw Refusal("W沒有可用的印表機,請先以「印表機設定」選擇印表機");
        // What a layout saved holds for this job only.
        const auto restore =
            qScopeGuard([this, copies = m_printer.copyCount(), source = m_printer.paperSource()] {
                m_printer.setCopyCount(copies);
                m_printer.setPaperSource(source);
            });
        prepareFor(pages);
        QPainter painter;
        if (!painter.begin(&m_printer))
            throw Error("印表機無法列印:" + m_printer.printerName());
        try {
            PagePainter(pages).paintAll(painter, m_printer, advance);
        } catch (...) {
            m_printer.abort();
            throw;
        }
        if (!painter.end() || m_printer.printerState() == QPrinter::Error)
            throw Error("列印未完成:" + m_printer.printerName());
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
        QPrinter trial;
        QPageSetupDialog dialog(&trial, QApplication::activeWindow());
        return dialog.exec() == QDialog::Accepted ? std::optional(setupOf(trial)) : std::nullopt;
    }

private:
    void showPrintDialog(QPrintDialog::PrintDialogOptions options)
    {
        QPrintDialog dialog(&m_printer, QApplication::activeWindow());
        dialog.setOptions(options);
        dialog.exec();
    }

    void prepareFor(const Printout& pages)
    {
        m_printer.setDocName(pages.title);
        m_printer.setFullPage(true);
        m_printer.setPageSize(
            QPageSize(pages.landscape ? pages.paper.transposed() : pages.paper, QPageSize::Millimeter));
        m_printer.setPageOrientation(pages.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        if (const int copies = savedNumber(pages, "COPIES"); copies > 0)
            m_printer.setCopyCount(copies);
        const auto source = std::ranges::find(sourceNumbers, savedNumber(pages, "DEFAULTSOURCE"));
        if (source != sourceNumbers.end())
            m_printer.setPaperSource(static_cast<QPrinter::PaperSource>(source - sourceNumbers.begin()));
    }

    QPrinter m_printer{QPrinter::HighResolution};
};

} // namespace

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
        work([&](int done, int total) { return progress->report(done, total); });
        return true;
    } catch (const Cancelled&) {
        return false;
    }
}

bool printPages(Installation& installation, const Printout& printout, PageRange pages)
{
    const Printout chosen = printout.only(pages);
    return chosen.count() == 0 || withProgress(installation, "列印中...", [&](const Advance& advance) {
               printerOf(installation).print(chosen, advance);
           });
}

} // namespace workshop
