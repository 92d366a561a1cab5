// The current printer and its dialogs. Tests answer in its place.
#pragma once

#include "reports/pages/pages.h"

#include <QMarginsF>
#include <optional>

class QPrinter;

namespace workshop {

class Installation;

/// Lengths are millimetres; numbers of papers and sources are those of Windows.
struct PrinterSetup {
    QString name;
    QString driver;
    QString port;
    bool isDefault = false;
    QString paperName;
    int paperNumber = 0;
    QSizeF paper; ///< upright
    bool landscape = false;
    QMarginsF margins;
    QMarginsF minimumMargins;
    int copies = 1;
    int source = 0;
    int resolution = 0;
};

class Printer {
public:
    virtual ~Printer() = default;

    /// Without a dialog. Throws Error and Cancelled.
    virtual void print(const Printout& pages, const Advance& advance) = 0;
    virtual PrinterSetup current() = 0;

    // These two hold for all further printing, unless they are cancelled.
    virtual void choose() = 0;
    virtual void setUp() = 0;
    /// Asks for a page set-up, and changes nothing.
    virtual std::optional<PrinterSetup> askPageSetup() = 0;
};

/// One job, on the paper that the pages were laid out for. Throws Error and Cancelled.
void printOn(QPrinter& printer, const Printout& pages, const Advance& advance);

/// The system's, unless the installation was given another.
Printer& printerOf(Installation& installation);

/// Runs long work behind a progress window. False when the person cancelled it.
bool withProgress(const Installation& installation, const QString& what,
                  const std::function<void(const Advance&)>& work);
/// To the current printer. False when the person cancelled it.
bool printPages(Installation& installation, const Printout& printout, PageRange pages);

} // namespace workshop
