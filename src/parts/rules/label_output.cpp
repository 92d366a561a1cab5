/*
 * Prints or exports the labels in the rows given to sendLabels(), by the output that the settings
 * name. The constructor of LabelJob turns each row into ready texts, so that the output methods
 * only have to place them. send() then takes one of three ways: a text file, with or without a
 * program started after it, the printer's own library through LabelLibrary, or an automation
 * object. A failure on the way reaches the caller as a Refusal.
 */
#include "parts/rules/label_output.h"

#include "common/files.h"
#include "parts/rules/label_library.h"
#include "parts/rules/labels.h"
#include "platform/automation.h"

namespace workshop {
namespace {

struct Label {
    QString goodno, goodname, gbarcode, listprice;
    int copies;

    // Pads to four digits but does not cut: 7 becomes 0007, and 12345 stays as it is.
    QString pnw() const { return QString::number(copies).rightJustified(4, '0'); }
    QString priceLine() const { return "售價" + listprice; }
};

class LabelJob {
public:
    LabelJob(Installation& installation, const RowSet& rows)
        : m_installation(installation), m_lengths(installation.settings),
          m_output(installation.settings[option::labelOutput]), m_library(installation, m_output)
    {
        const auto& own = barcodeLabel;
        for (const Row& row : rows) {
            // Control characters go first and outer spaces after, so spaces that stood next to a
            // removed character are trimmed too.
            const auto text = [&](const TextField& field) { return printable(row[field]).trimmed(); };
            m_labels.push_back({text(own.goodno), text(own.goodname), text(own.gbarcode),
                                row[own.listprice].toString(m_lengths.priceDecimals), row[own.nw].toInt()});
        }
    }

    void send()
    {
        switch (m_output) {
        case LabelOutput::LabelView:
            return toLabelView();
        case LabelOutput::Sato:
            return toSato();
        case LabelOutput::Argox:
            return toArgox();
        case LabelOutput::Godex:
            return withNamedPrinter(&LabelJob::printOnGodex);
        case LabelOutput::Csv:
            return toCsv();
        case LabelOutput::Tsc:
            return withNamedPrinter(&LabelJob::printOnTsc);
        case LabelOutput::Brother:
            return toBrother();
        case LabelOutput::WinLabel:
            return toWinLabel();
        default:
            // Reached by a setting that has no case above; a new kind of output needs its own
            // case.
            throw Error("參數設定之條碼服務程式不正確");
        }
    }

private:
    /// A printer may take "no copies" for an error, or for one.
    auto wanted() const
    {
        // The outputs that print directly go through this. The three that write a file list every
        // label, with 0000 for one without copies.
        return m_labels | std::views::filter([](const Label& label) { return label.copies > 0; });
    }

    QString fullPath(const QString& stored) const
    {
        return QDir::toNativeSeparators(m_installation.path(stored));
    }

    /// Returns the file's path.
    QString writeScratch(const QString& name, const QStringList& lines) const
    {
        const QString path = fullPath(m_installation.settings._xTemppath + name);
        // Each line ends in CR LF, the last one included. The name is fixed, so a later job
        // replaces the file of an earlier one.
        replaceFile(path, big5::encode(lines.join("\r\n") + "\r\n"));
        return path;
    }

    void start(const QString& program, const QStringList& arguments) const
    {
        if (!m_installation.platform.startProgram(program, arguments))
            throw Error("無法啟動 " + program);
    }

    void toSato() const
    {
        QStringList lines;
        for (const Label& label : m_labels) {
            // The line has no separators, so a price that is too long would lose digits or push
            // the copies out of their place.
            if (label.listprice.size() > m_lengths.price)
                throw Error(label.goodno + " 的售價超過參數設定之單價長度");
            // Barcode, name, price and copies stand at fixed places, with the widths from the
            // settings. With a price width of 6, 1200 gets two blanks in front.
            lines << big5::padRight(label.gbarcode, m_lengths.barcode) +
                         big5::padRight(label.goodname, m_lengths.name) +
                         big5::padLeft(label.listprice, m_lengths.price) + label.pnw();
        }
        start("HTCLE", {"GLABEL.INI", writeScratch("barcode.txt", lines)});
    }

    void toCsv() const
    {
        // Quotes within a value are doubled, so 5" hose is written as "5"" hose", and a comma
        // inside the quotes does not start a new column.
        const auto quoted = [](QString text) { return '"' + text.replace('"', "\"\"") + '"'; };
        QStringList lines{"gbarcode,goodname,listprice,pnw"};
        for (const Label& label : m_labels)
            lines << QStringList{quoted(label.gbarcode), quoted(label.goodname), label.listprice,
                                 quoted(label.pnw())}
                         .join(',');
        m_installation.msgbox("W轉檔完成,檔名:" + writeScratch("barcode.CSV", lines));
    }

    void toWinLabel() const
    {
        QStringList lines{"gbarcode,goodno,goodname,listprice,pnw"};
        for (const Label& label : m_labels) {
            // The program knows no quotes, so a comma within a value becomes the wide one.
            QStringList values{label.gbarcode, label.goodno, label.goodname, label.listprice, label.pnw()};
            // The commas in the values are replaced before joining, so the only plain commas left
            // are the separators.
            lines << values.replaceInStrings(",", "，").join(',').remove('"');
        }
        // The message comes before the start of the program, so the person learns the file's name
        // even if the program cannot be started.
        m_installation.msgbox("S 轉檔完成,檔名:" + writeScratch("barcode.CSV", lines));
        start(R"(C:\Program Files (x86)\WINCODE Technology\WinLabel\WinLabel.exe)",
              {"-s", "-F", R"(rpt\gbarcode.wlf)"});
    }

    /// Runs `work`, and after it `closing`, even when the work failed.
    void withPort(const char* closing, const std::function<void()>& work)
    {
        try {
            work();
        } catch (const Error&) {
            m_library.call(closing);
            throw;
        }
        // Stands outside the try, so that a failure of the closing call itself does not bring
        // about a second one.
        m_library.call(closing);
    }

    void withNamedPrinter(void (LabelJob::*print)(const Label&))
    {
        const QString printer = m_installation.settings[option::labelPrinterName].trimmed();
        if (printer.isEmpty())
            throw Refusal("W參數設定之條碼機名稱位設定!");
        // Opened before withPort() takes over: when opening throws, there is no port to close.
        m_library.call("openport", {printer});
        withPort("closeport", [&] {
            for (const Label& label : wanted())
                (this->*print)(label);
        });
    }

    void toArgox()
    {
        // Takes any result other than 0 for a fault. Only creating the output and printing are
        // checked this way; the results of the calls that place texts are not looked at.
        const auto checked = [this](const QString& function, const QVariantList& arguments) {
            if (const int fault = m_library.call(function, arguments))
                throw Error(QString("條碼機的 %1 傳回錯誤 %2").arg(function).arg(fault));
        };
        checked("A_CreatePrn", {1, "bacode.prn"});
        withPort("A_ClosePrn", [&] {
            m_library.call("A_Set_Darkness", {10});
            for (const Label& label : wanted()) {
                // This variant takes one more number ahead of the font than A_Prn_Text_TrueType
                // does, so the two argument lists cannot be exchanged.
                m_library.call("A_Prn_Text_TrueType_W",
                               {60, 62, 25, 11, "Arial", 1, 10, 0, 0, 0, "AB1", label.priceLine(), 1});
                m_library.call("A_Prn_Text_TrueType",
                               {8, 9, 25, "Arial", 1, 10, 0, 0, 0, "AB2", label.goodno, 1});
                m_library.call("A_Prn_Text_TrueType",
                               {8, 1, 20, "Arial", 1, 10, 0, 0, 0, "AB3", label.goodname, 1});
                // The letters go as their character codes, 65 and 78, because the function takes
                // numbers in those places.
                m_library.call("A_Prn_Barcode", {10, 22, 1, int{'A'}, 2, 6, 30, int{'N'}, 0, label.gbarcode});
                // The printer makes the copies from the count given here; the loop runs once for a
                // label.
                checked("A_Print_Out", {1, 1, label.copies, 1});
            }
        });
    }

    void printOnGodex(const Label& label)
    {
        // Each label is a job of its own, from beginjob to endjob, so the count after ^P applies
        // to that label alone.
        m_library.call("beginjob", {30, 5, 2, 0, 3, 0});
        for (const char* command : {"^Q30,3", "^W50", "^H10", "^S4", "^AT", "^C1", "^R0", "~Q+0", "^O0",
                                    "^D0", "^E12", "~R200", "^L"})
            m_library.call("sendcommand", {command});
        m_library.call("sendcommand", {"^P" + QString::number(label.copies)});
        m_library.call("sendcommand", {"BA,24,126,2,4,58,0,1," + label.gbarcode});
        m_library.call("ecTextOut", {26, 94, 28, "細明體", label.goodname});
        m_library.call("ecTextOut", {24, 60, 28, "細明體", label.goodno});
        m_library.call("ecTextOut", {218, 26, 28, "細明體", label.priceLine()});
        m_library.call("sendcommand", {"E"});
        m_library.call("endjob");
    }

    void printOnTsc(const Label& label)
    {
        m_library.call("setup", {"50", "30", "2", "10", "0", "0", "0"});
        // Empties the printer's image buffer; otherwise the texts of the label before would be
        // printed again under these.
        m_library.call("clearbuffer");
        m_library.call("barcode", {"24", "126", "39", "80", "1", "0", "2", "4", label.gbarcode});
        m_library.call("windowsfont", {26, 96, 50, 0, 0, 0, "細明體", label.goodname});
        m_library.call("windowsfont", {24, 60, 50, 0, 0, 0, "細明體", label.goodno});
        m_library.call("windowsfont", {218, 26, 50, 0, 0, 0, "細明體", label.priceLine()});
        // The number of copies may be passed as a number, since call() turns it into the text that
        // the function takes.
        m_library.call("printlabel", {"1", label.copies});
    }

    void toLabelView() const
    {
        const AutomationObject document("Lblvw.Document");
        document.call("Open", {fullPath("rpt\\glabel.lbl"), true});
        const AutomationObject fields = document.object("LabelFields");
        for (const Label& label : wanted()) {
            const auto fill = [&](const QString& name, const QString& text) {
                // The fields are found by name, so the label file must hold gbarcode, goodname and
                // listprice.
                fields.object("Item", {name}).set("Value", text);
            };
            fill("gbarcode", label.gbarcode);
            fill("goodname", label.goodname);
            fill("listprice", label.listprice);
            document.call("PrintLabel", {label.copies});
        }
    }

    void toBrother() const
    {
        const AutomationObject document("bpac.Document");
        document.call("Open", {fullPath("rpt\\lplabelg3.lbx")});
        document.call("StartPrint", {QString(), 1});
        for (const Label& label : wanted()) {
            const auto fill = [&](const QString& name, const QString& text) {
                document.object("GetObject", {name}).set("Text", text);
            };
            fill("gbarcode", label.gbarcode);
            // The same barcode goes into a second object of the layout, which has a name of its
            // own.
            fill("gbarcodec", label.gbarcode);
            fill("goodname", label.goodname);
            fill("listprice", label.listprice);
            document.call("PrintOut", {label.copies, 16});
        }
        // Comes after the loop, so that all the labels belong to the one print job begun by
        // StartPrint.
        document.call("EndPrint");
        document.call("Close");
    }

    Installation& m_installation;
    const LabelLengths m_lengths;
    // Must stand before m_library, whose constructor is given it: members are initialised in the
    // order of their declaration.
    const LabelOutput m_output;
    LabelLibrary m_library;
    std::vector<Label> m_labels;
};

} // namespace

void sendLabels(Installation& installation, const RowSet& labels)
{
    try {
        LabelJob(installation, labels).send();
    } catch (const Refusal&) {
        // Caught ahead of Error, because a Refusal already has its own message for the person and
        // would otherwise get the general heading on top.
        throw;
    } catch (const Error& error) {
        throw Refusal("W條碼列印不成功!\n" + error.message());
    }
}

} // namespace workshop
