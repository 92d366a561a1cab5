#include "reports/screens/report_output.h"

#include "common/files.h"
#include "common/options/reports.h"
#include "common/scratch.h"
#include "reports/export/data_export.h"
#include "reports/export/office.h"
#include "reports/output/printer.h"
#include "reports/pages/paginator.h"
#include "reports/screens/previewer.h"
#include "reports/screens/prompts.h"

namespace workshop {
namespace {

void requireRight(const Opening& caller, Output output)
{
    const Right right = output == Output::Printer   ? Right::ReportPrint
                        : output == Output::Preview ? Right::ReportPreview
                        : output == Output::Convert ? Right::ReportFile
                                                    : Right::ReportExport;
    if (!caller.rights.allows(right))
        throw Refusal("S 使用權限不足,不可使用此功能");
}

std::optional<Printout> layOut(const Installation& installation, const Report& report)
{
    std::optional<Printout> printout;
    withProgress(
        installation,
        installation.wording("報表資料整理中,請稍後!....", "Report data compilation, please wait!...."),
        [&](const Advance& advance) { printout = paginate(installation, report, advance); });
    return printout;
}

bool writeFileOf(const Installation& installation, const Report& report,
                 const std::function<void(const Printout&, const Advance&)>& write)
{
    const auto printout = layOut(installation, report);
    return printout && withProgress(installation, "轉檔中...",
                                    [&](const Advance& advance) { write(*printout, advance); });
}

bool writeFileOf(const Installation& installation, const Report& report, FileKind kind, const QString& path)
{
    return writeFileOf(installation, report, [&](const Printout& pages, const Advance& advance) {
        convert(pages, kind, path, installation.dateFormat(), advance);
    });
}

bool writePlainText(const Installation& installation, const Report& report)
{
    const QString path = tempfile(installation) + ".txt";
    const QString named = installation.wording("檔案名稱:", "Filename:") + QDir::toNativeSeparators(path);
    installation.msgbox('C' + named);
    if (!writeFileOf(installation, report, FileKind::Text, path))
        return false;
    installation.msgbox('S' + named + installation.wording("  轉檔完成", "  Conversion to complete"));
    return true;
}

} // namespace

bool xReport2(const Opening& caller, Output output, const Report& report, PageRange pages,
              const QString& exportScript)
{
    requireRight(caller, output);
    if (output == Output::Export) {
        exportReport(caller.workspace, report, exportScript);
        return true;
    }
    if (output == Output::Printer) {
        const auto printout = layOut(caller.workspace.installation, report);
        return printout && printPages(caller.workspace.installation, *printout, pages);
    }
    // The preview shows the first page at once and lays out the others while the person reads it.
    vxpreview({caller.workspace, "vxpreview", {}, caller.rights},
              std::make_unique<Pagination>(caller.workspace.installation, report),
              output == Output::Convert ? vxpreview::Everything : vxpreview::ViewAndPrint)
        .run();
    return true;
}

bool xReport(const Opening& caller, Output output, const Report& report,
             const std::optional<ListExport>& list)
{
    requireRight(caller, output);
    Installation& installation = caller.workspace.installation;
    if (output == Output::Printer && installation.settings[option::askPagesToPrint]) {
        const auto printout = layOut(installation, report);
        const auto pages =
            printout ? getpageno(caller.workspace.opening("getpageno"), printout->count()) : std::nullopt;
        return pages && printPages(installation, *printout, *pages);
    }
    if (output != Output::Convert)
        return xReport2(caller, output, report);

    using enum option::Conversion;
    const option::Conversion conversion =
        list ? Spreadsheet : installation.settings[option::defaultConversion];
    if (conversion == Unset || conversion == PlainText)
        return writePlainText(installation, report);
    if (list)
        eprint(installation, report, *list);
    else if (const auto printout = conversion == Spreadsheet ? layOut(installation, report) : std::nullopt)
        showSheet(installation, toSheet(*printout, {}));
    return true;
}

bool bz_rpt2pdf(const Installation& installation, const Report& report, QString path,
                const PdfOptions& options)
{
    if (options.showSaveAs)
        path = installation.prompter.fileToSave({"PDF", "PDF (*.pdf)", path}).value_or(QString());
    const bool locked = !options.userPassword.isEmpty() || !options.ownerPassword.isEmpty();
    if (path.isEmpty() || (options.confirmOverwrite && !mayReplace(installation, path)) ||
        !writeFileOf(installation, report, [&](const Printout& pages, const Advance& advance) {
            const QByteArray pdf = toPdf(pages, advance);
            replaceFile(path, locked ? lockedPdf(pdf, options.userPassword, options.ownerPassword) : pdf);
        }))
        return false;
    if (options.showPdf)
        openDocument(installation, path);
    return true;
}

void prtfmt(const Opening& caller, const Report& report)
{
    requireRight(caller, Output::Convert);
    const QString name = "AAAA." + extensionOf(FileKind::PageFile);
    const Installation& installation = caller.workspace.installation;
    if (writeFileOf(installation, report, FileKind::PageFile, installation.path(name)))
        vxpreview({caller.workspace, "frmpreviewer", name, caller.rights}).run();
}

} // namespace workshop
