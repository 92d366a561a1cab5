/*
 * Reports the printer's set-up as labelled rows and keeps the printer settings stored in layouts
 * up to date. setprinter() asks for a page set-up and lists it in three groups named after the
 * Windows structures PAGESETUPDLG, DEVMODE and DEVNAMES. The other functions open the printer
 * dialogs, copy the current printer's values into a layout, or clear them from it. All reach the
 * printer through printerOf(), except the one that clears, which needs only the layout.
 */
#include "reports/output/printer_setup.h"

#include "common/installation.h"
#include "common/options/reports.h"
#include "reports/layout/layout_file.h"
#include "reports/output/printer.h"

namespace workshop {
namespace {

// The label usually holds a Chinese name followed by the English one in brackets, and setprinter()
// relies on that form.
struct Setting {
    QString label;
    Value value;
};

// Rounds to a whole number of the smaller unit: 6.35 mm with factor 100 gives 635.
Decimal scaled(double millimetres, int factor)
{
    return qRound(millimetres * factor);
}

/// Margins in hundredths of a millimetre, the paper in tenths.
std::vector<Setting> pageSettings(const PrinterSetup& setup)
{
    // The set-up holds the paper upright, so it is turned here for landscape: 210 by 297 mm is
    // listed as 2970 wide and 2100 high.
    const QSizeF paper = setup.landscape ? setup.paper.transposed() : setup.paper;
    return {{"紙張寬(Paper width)", scaled(paper.width(), 10)},
            {"紙張高(Paper height)", scaled(paper.height(), 10)},
            {"最小左邊界(MinMargin left)", scaled(setup.minimumMargins.left(), 100)},
            {"最小上邊界(MinMargin top)", scaled(setup.minimumMargins.top(), 100)},
            {"最小右邊界(MinMargin right)", scaled(setup.minimumMargins.right(), 100)},
            {"最小下邊界(MinMargin bottom)", scaled(setup.minimumMargins.bottom(), 100)},
            {"左邊界(Margin left)", scaled(setup.margins.left(), 100)},
            {"上編界(Margin top)", scaled(setup.margins.top(), 100)},
            {"右編界(Margin right)", scaled(setup.margins.right(), 100)},
            {"下編界(Margin bottom)", scaled(setup.margins.bottom(), 100)}};
}

/// What only a Windows driver could tell reads 0.
std::vector<Setting> deviceSettings(const PrinterSetup& setup)
{
    // The paper stays upright here, and the orientation is listed separately as 1 for portrait or
    // 2 for landscape. Names are cut to 32 characters; deviceNames() lists the device name in
    // full.
    return {{"印表機名稱(Device name)", setup.name.left(32)},
            {"紙張名稱(Form name)", setup.paperName.left(32)},
            {"驅動程式版本(Driver version)", Decimal()},
            {"DEVMODE structure size", Decimal()},
            {"方向性(Orientation)", Decimal(setup.landscape ? 2 : 1)},
            {"頁號(Paper size)", Decimal(setup.paperNumber)},
            {"紙張長(Paper length)", scaled(setup.paper.height(), 10)},
            {"紙張寬(Paper width)", scaled(setup.paper.width(), 10) * 0.1_d},
            {"度量(Scale)", Decimal(100)},
            {"列印份數(Copies)", Decimal(setup.copies)},
            {"預設來源(Default source)", Decimal(setup.source)},
            {"列印品質(Print quality)", Decimal(setup.resolution)},
            {"Y解析度(Y resolution)", Decimal(setup.resolution)},
            {"媒體(Media type)", Decimal()},
            {"Ditherting type", Decimal()}};
}

std::vector<Setting> deviceNames(const PrinterSetup& setup)
{
    return {{"驅動程式(Device driver name)", setup.driver},
            {"印表機名稱(Device name)", setup.name},
            {"輸出埠(Output port)", setup.port},
            {"預設印表機(The printer is default)", Decimal(setup.isDefault ? 1 : 0)}};
}

} // namespace

// Nothing is returned when the dialog is cancelled, which a caller can tell apart from a set of
// rows. The current printer is not changed either way.
std::optional<RowSet> setprinter(Installation& installation)
{
    const auto setup = printerOf(installation).askPageSetup();
    if (!setup)
        return std::nullopt;
    RowSet rows(csResult);
    for (const auto& [source, settings] : {std::pair{"PAGESETUPDLG", pageSettings(*setup)},
                                           {"DEVMODE", deviceSettings(*setup)},
                                           {"DEVNAMES", deviceNames(*setup)}})
        for (const auto& [label, value] : settings) {
            const auto* number = std::get_if<Decimal>(&value);
            // The English name is what follows the last opening bracket, so "左邊界(Margin left)"
            // gives "Margin left". A label without brackets, such as "DEVMODE structure size", is
            // used whole.
            rows.append()
                .set(csResult.src, source)
                .set(csResult.name, installation.isEnglish() ? label.section('(', -1).remove(')') : label)
                .set(csResult.value, number ? number->toString(2) : toText(value));
        }
    return rows;
}

void setUpPrinter(Installation& installation)
{
    // With this option on, the dialog is shown but its rows are dropped, so the current printer
    // stays as it was.
    if (installation.settings[option::systemPageSetup])
        setprinter(installation);
    else
        printerOf(installation).setUp();
}

void getPrn(Installation& installation)
{
    Printer& printer = printerOf(installation);
    installation.settings[option::getPrnShowsPageSetup] ? printer.setUp() : printer.choose();
}

// Does nothing unless the option is on. Otherwise it brings the printer lines of the named layout
// into line with the current printer.
void set92pzno(Installation& installation, const QString& name)
{
    if (!installation.settings[option::paperIntoLayouts])
        return;
    const PrinterSetup setup = printerOf(installation).current();
    // Paper sides are in tenths of a millimetre, so 297 mm is stored as 2970. The copies are never
    // stored as less than 1.
    const QHash<QString, int> current{{"PAPERSIZE", setup.paperNumber},
                                      {"PAPERWIDTH", qRound(setup.paper.width() * 10)},
                                      {"PAPERLENGTH", qRound(setup.paper.height() * 10)},
                                      {"DEFAULTSOURCE", setup.source},
                                      {"COPIES", std::max(setup.copies, 1)}};
    Layout layout = loadLayout(installation, name);
    // Only keys that the layout already has are updated, and none is added. With 3 copies set,
    // "COPIES=1" becomes "COPIES=3", while a line with another key is merely trimmed.
    for (QString& line : layout.printer) {
        line = line.trimmed();
        if (const QString key = line.section('=', 0, 0); current.contains(key))
            line = key + '=' + QString::number(current[key]);
    }
    // A layout whose printer lines are all blank is not written back.
    if (!layout.printer.join(QString()).isEmpty())
        saveLayout(installation, name, layout);
}

void forgetPrinter(const Installation& installation, const QString& name)
{
    Layout layout = loadLayout(installation, name);
    // Empties the list and tests what it held before, so the layout is saved only when there was
    // something to remove.
    if (!std::exchange(layout.printer, {}).isEmpty())
        saveLayout(installation, name, layout);
}

} // namespace workshop
