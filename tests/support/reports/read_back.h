// Reads what reports produce with programs that are not ours, and stands in for the printer.
#pragma once

#include "reports/output/printer.h"

namespace workshop {

/// The text of each page as `pdftotext` finds it: line by line, with one blank between words.
QStringList pdfPages(const QString& path);
QStringList pdfPages(const Printout& pages);
/// The rows of a .xlsx file, cells parted by "|": text as it is, "#12.5" a number, "#2024-05-01" a date,
/// "=!" a formula.
QStringList sheetRows(const QString& path);
/// What the barcodes on the first page of the PDF say to a scanner, sorted.
QStringList scannedCodes(const Printout& pages);

class FakePrinter : public Printer {
public:
    /// Becomes the installation's printer.
    static FakePrinter& of(Installation& installation);

    std::vector<Printout> jobs;
    PrinterSetup setup{.name = "LASER"};
    /// "choose", "setUp" and "pageSetup", as they were shown.
    QStringList dialogs;
    bool cancelsPageSetup = false;

    /// The PDF text of everything that was printed since the last call, each page ended by a form feed.
    std::string takeText();

    void print(const Printout& pages, const Advance&) override { jobs.push_back(pages); }
    PrinterSetup current() override { return setup; }
    void choose() override { dialogs << "choose"; }
    void setUp() override { dialogs << "setUp"; }
    std::optional<PrinterSetup> askPageSetup() override;
};

} // namespace workshop
