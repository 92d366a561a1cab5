// Printing labels for parts: stickers on A4 sheets, and barcode labels.
#include "framework/registry.h"

#include "common/options/general.h"
#include "common/options/parts.h"
#include "framework/script.h"
#include "parts/rules/label_library.h"
#include "parts/rules/label_output.h"
#include "parts/rules/labels.h"
#include "parts/screens/label_editors.h"
#include "parts/screens/part_report.h"
#include "reports/adjust/adjustment_window.h"
#include "reports/layout/expression_engine.h"
#include "schema/repair/orders.h"

namespace workshop {
namespace {

// A run collects the sticker rows of the chosen parts, passes them through the plabbrog window,
// and puts the result as one report. The work is done in print(), which setReports is given as a
// callback.
class plabelg : public PartReport {
public:
    explicit plabelg(const Opening& opening) : PartReport(opening, "貨品標籤列印")
    {
        setReports(Group{"列印條件", partRange(), kindBox("類　　別"), note("標籤格式：A4 3排(67 x 48 mm)")},
                   [this](const Emit& put) { print(put); }, {.converts = false, .heedsPageRange = false});
    }

private:
    void print(const Emit& put)
    {
        // A sampling run skips the editor window and lays the rows out as collected. A cancelled
        // window ends the run before anything is put.
        RowSet rows = stickers(store(), chosenParts());
        if (!isSampling() && !plabbrog(*this, rows))
            return;
        Report report{"lplabelg", stickerSheet(rows)};
        // The layout's column headings come from the installation's captions for its own part
        // fields, and the variable names count from one: place 0 fills `cUdcname1`, place 2 fills
        // `cUdcname3`.
        for (const int place : {0, 1, 2})
            report.variables["cUdcname" + QString::number(place + 1)] =
                settings()[option::ownPartFields[place].caption];
        // The rows may still be empty after the window was accepted, and then no report is put.
        if (!report.rows.isEmpty())
            put(report);
    }
};

// The run and the layout designer share this name, so what is changed in the designer is what gets
// printed.
const QString labelLayout = "lplabelg2";
const QString labelScript = "prg\\plabelset.prg";

/// It may be opened with the number of a repair order.
class plabelg2 : public PartReport {
public:
    explicit plabelg2(const Opening& opening) : PartReport(opening, "貨品條碼列印"), m_tradeno(opening.value)
    {
        // The run collects nothing itself unless it is sampling: it shows the rows that print()
        // left in m_labels. Sampling takes sampleLabels() instead, so no editor window opens for
        // it.
        setRun([this](const Emit& put) { put({labelLayout, isSampling() ? sampleLabels() : m_labels}); });
        setBand("labels");
        setBar({{button("條碼列印", [this] { print(); }).icon("barcode").key('W')},
                {button("報表格式", [this] { editLayout(); }).icon("adjust").key('A').needs(Right::Adjust),
                 button("程序調整", [this] { editLabelScript(); })
                     .icon("console")
                     .key('P')
                     .needs(Right::Adjust)},
                {button("結束離開", [this] { accept(); }).icon("close").key('H').unchecked()}});
        setForm(Group{
            "列印條件",
            partRange(),
            kindBox(),
            field(m_copies, "列印數量").between(0, 9999),
            field(m_tradeno, "進廠單號")
                .like(rv::outrv.tradeno)
                .lookup("seekoutrv", rv::outrv.tradeno)
                .suffix("(輸入單號則依該單明細列印)"),
        });
    }

private:
    LabelOutput labelOutput() const { return settings()[option::labelOutput]; }

    RowSet chosenLabels() const
    {
        // The criteria are given by position, so their order must match the one barcodeLabels
        // expects: first part, last part, copies, repair order, kind.
        return barcodeLabels(store(), settings(),
                             {m_parts.xbeginno, m_parts.xendno, m_copies, m_tradeno, m_kindno});
    }

    // Takes the same steps as editedLabels(), but without the window.
    RowSet sampleLabels() const
    {
        RowSet labels = chosenLabels();
        finishBarcodeLabels(settings(), labels);
        return labels;
    }

    /// None when the person cancels.
    RowSet editedLabels()
    {
        // Cancelling empties the set instead of returning early, so finishBarcodeLabels also runs
        // on a set without rows. Callers recognise a cancel by the empty set.
        RowSet labels = chosenLabels();
        if (!plabbrog2(*this, labels))
            labels.clear();
        finishBarcodeLabels(settings(), labels);
        return labels;
    }

    // Chooses between three ways out. With labelsByScript set, the script does everything,
    // including asking for the labels. Otherwise the edited labels go to the preview when the
    // output is Layout, and straight to sendLabels for other outputs.
    void print()
    {
        if (settings()[option::labelsByScript])
            return runScript();
        // This must be stored before runbtn is called, because the run set up in the constructor
        // reads the member.
        m_labels = editedLabels();
        if (m_labels.isEmpty())
            return;
        if (labelOutput() == LabelOutput::Layout)
            runbtn(Output::Preview);
        else
            sendLabels(installation(), m_labels);
    }

    // The names are those the script finds its values under, so renaming one breaks installed
    // scripts. The two option values are passed counting from one: a stored 0 reaches the script
    // as 1. The repair order number is padded to the full width of its column.
    QVariantMap scriptVariables() const
    {
        const LabelLengths lengths(settings());
        return {{"cBgoodno", m_parts.xbeginno},
                {"cEgoodno", m_parts.xendno},
                {"cKindno", m_kindno},
                {"nPcount", m_copies},
                {"cOtradeno", big5::padRight(m_tradeno, rv::outrv.tradeno.width())},
                {"nBartype", static_cast<int>(settings()[option::barcodeSource]) + 1},
                {"nSertype", static_cast<int>(labelOutput()) + 1},
                {"nBarcodelen", lengths.barcode},
                {"nGnamelen", lengths.name},
                {"nListplen", lengths.price},
                {"cBarcode_Printer_name", settings()[option::labelPrinterName].trimmed()},
                {"cQtydec", settings()[option::quantityDecimals].toInt()},
                {"cPridec", lengths.priceDecimals},
                {"cAmodec", settings()[option::amountDecimals].toInt()}};
    }

    /// A script has no other way to the rows.
    QVariantList labelsForScript()
    {
        // Runs when the script calls `labels`, not before, so the editor window opens in the
        // middle of the script. Each call collects the rows anew and opens the window again. A
        // cancel gives the script an empty list.
        QVariantList labels;
        for (const Row& row : editedLabels()) {
            QVariantMap label;
            // Values are keyed by column name, so a script depends on the names of the
            // `barcodeLabel` columns.
            for (const Column& column : row.columns())
                label[column.name()] = forScript(row.value(column));
            labels << label;
        }
        return labels;
    }

    void runScript()
    {
        // A missing script is refused here, before an interpreter is made or any window opens.
        const QString path = installation().path(labelScript);
        if (!QFile::exists(path))
            throw Refusal("W程序檔:" + labelScript + " 未建立!");
        const auto script = workspace().makeScript();
        const QVariantMap variables = scriptVariables();
        for (const auto& [name, value] : variables.asKeyValueRange())
            script->set(name, value);
        script->define("labels", [this](const QVariantList&) { return labelsForScript(); });
        // The handlers below hold a reference to this object, so it must live until the script has
        // run. The function name is copied into each handler, since every one needs its own.
        LabelLibrary library(installation(), labelOutput());
        for (const QString& function : library.functions())
            script->define(function, [&library, function](const QVariantList& arguments) {
                return library.call(function, arguments);
            });
        script->runFile(path);
    }

    void editLayout()
    {
        // Printing uses the layout for LabelOutput::Layout alone, so for other outputs the
        // designer is refused.
        if (labelOutput() != LabelOutput::Layout)
            throw Refusal("W服務程式採條碼字型者,才能使用!,請調整參數!");
        msgbox("W採條碼字型者,因字型不同須自行依字型檔使用方法或由澄岳調整但須酌收費用!");
        open("layoutdesigner", labelLayout);
    }

    void editLabelScript()
    {
        // print() ignores the script unless this option is set, so editing it is refused until
        // then.
        if (!settings()[option::labelsByScript])
            throw Refusal("W系統程序須調整為可修改模式,方能修改.請調整參數設定!");
        editScript(*this, "plabelset", "S檔案不存在,執行預設程式!");
    }

    int m_copies = 1;
    QString m_tradeno;
    // Holds the rows of the last print(). It starts as an empty set that already has the
    // `barcodeLabel` columns.
    RowSet m_labels{barcodeLabel};
};

} // namespace

WORKSHOP_SCREENS(parts_label_screens)
{
    // The two screens have separate rights, so a user may be given one without the other.
    registry.add<plabelg>("plabelg", RightsKey{2, 6});
    registry.add<plabelg2>("plabelg2", RightsKey{2, 8});
}

} // namespace workshop
