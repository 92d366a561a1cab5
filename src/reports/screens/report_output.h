// The ways in which a report leaves the program: to the printer, the preview, a file or a spreadsheet.
#pragma once

#include "framework/registry.h"
#include "reports/export/list_export.h"
#include "reports/pages/pages.h"

namespace workshop {

enum class Output { Printer = 1, Preview = 2, Convert = 3, Export = 6 };

/// `caller` is the report screen's Opening, whose rights are tested. Only the printer heeds `pages`.
/// False when the person cancelled the work.
bool xReport2(const Opening& caller, Output output, const Report& report, PageRange pages = {},
              const QString& exportScript = {});

/// The entry of the output chooser. Its file is the list export when there is one, and otherwise what the
/// parameters say.
bool xReport(const Opening& caller, Output output, const Report& report,
             const std::optional<ListExport>& list = {});

struct PdfOptions {
    bool confirmOverwrite = false;
    bool showSaveAs = false;
    bool showPdf = false;
    QString userPassword = {};  ///< needed to open the file; empty: anyone may
    QString ownerPassword = {}; ///< needed to change it; empty: the user password
};
/// The whole report into a PDF file. False when the person declined or cancelled.
bool bz_rpt2pdf(const Installation& installation, const Report& report, QString path,
                const PdfOptions& options = {});

/// Tries the page file out: writes the report to "AAAA" in the program folder, and previews that file.
void prtfmt(const Opening& caller, const Report& report);

} // namespace workshop
