#include "reports/export/data_export.h"

#include "common/files.h"
#include "common/scratch.h"
#include "framework/script.h"
#include "framework/workspace.h"
#include "reports/export/list_export.h"
#include "reports/export/office.h"
#include "reports/layout/expression_engine.h"
#include "reports/layout/layout_file.h"

namespace workshop {
namespace {

constexpr int widestColumn = 50;

QString commaSeparated(const Value& value)
{
    const auto* stored = std::get_if<QString>(&value);
    if (!stored)
        return toText(value);
    // A spreadsheet would take such a text for a formula, quoted or not.
    const bool looksActive = !isBlank(*stored) && QStringView(u"=+-@").contains(stored->trimmed().front());
    return (looksActive ? "\"'" : "\"") + QString(*stored).replace('"', "\"\"") + '"';
}

void exportRawRows(const Installation& installation, const Report& report)
{
    const Columns fields = ReportSource(installation, report).fields();
    QStringList names;
    for (const Column& field : fields)
        names << field.name();
    QString text = QChar(QChar::ByteOrderMark) + names.join(',') + "\r\n";
    for (const Row& row : report.rows) {
        QStringList values;
        for (const Column& field : fields)
            values << commaSeparated(row.value(field));
        text += values.join(',') + "\r\n";
    }
    const QString path = tempfile(installation) + ".csv";
    replaceFile(path, text.toUtf8());
    openDocument(installation, path);
}

/// The first row is the captions.
Sheet sheetOf(const QVariantList& table)
{
    Sheet sheet{.gridLines = true};
    for (int row = 0; row < table.size(); ++row) {
        const QVariantList values = table[row].toList();
        for (int column = 0; column < values.size(); ++column) {
            const Cell& cell =
                sheet.at(row, column) = {fromScript(values[column]), {.bold = row == 0, .tinted = row == 0}};
            double& width = sheet.columnWidths[column];
            width = std::clamp<double>(big5::width(toText(cell.value)) + 2, width, widestColumn);
        }
    }
    return sheet;
}

void eprintFromScript(const Installation& installation, const Report& report, const QVariantMap& given)
{
    ListExport request{.cFunction = given["cFunction"].toString(),
                       .nMidcol = given.value("nMidcol", 1).toInt(),
                       .cHead = given["cHead"].toStringList(),
                       .nLinetype = given["nLinetype"].toInt(),
                       .cSubmark = given["cSubmark"].toInt(),
                       .cEndstatus = given["cEndstatus"].toString(),
                       .cSubtotprg = given["cSubtotprg"] == "*" ? &ListWriter::eprint_s : nullptr,
                       .cEndprg = given["cEndprg"] == "*" ? &ListWriter::eprint_e : nullptr};
    for (const QString& description : given["cFldtype"].toStringList()) {
        const auto column = ExportColumn::parse(description);
        if (!column)
            return installation.prompter.note(
                installation.wording("W欄位設定格式錯誤!", "WField is set to the malformed!") + description,
                true);
        request.columns.push_back(*column);
    }
    eprint(installation, report, request);
}

void offerData(Script& script, const Installation& installation, const Report& report)
{
    const ReportSource source(installation, report);
    const Columns fields = source.fields();
    const std::vector<Layout::Column> printed = loadLayout(installation, report.layout).columns;
    QVariantList described;
    for (const Column& field : fields) {
        const auto column = std::ranges::find(printed, QString(field.name()), &Layout::Column::field);
        const bool titled =
            column != printed.end() && !column->title.isEmpty() && !column->title.contains('{');
        described << QVariantMap{{"name", field.name()}, {"title", titled ? column->title : field.name()}};
    }
    QVariantList rows;
    for (const Row& row : report.rows) {
        QVariantMap values;
        for (const Column& field : fields)
            values[field.name()] = forScript(row.value(field));
        rows << values;
    }
    QVariantMap variables;
    for (const auto& [name, value] : source.variables())
        variables[name] = forScript(value);
    script.set("fields", described);
    script.set("rows", rows);
    script.set("variables", variables);
}

void runExportScript(Workspace& workspace, const Report& report, const QString& path)
{
    const Installation& installation = workspace.installation;
    const auto script = workspace.makeScript();
    offerData(*script, installation, report);
    script->define("showSheet", [&](const QVariantList& arguments) {
        showSheet(installation, sheetOf(arguments.value(0).toList()));
        return QVariant();
    });
    script->define("eprint", [&](const QVariantList& arguments) {
        eprintFromScript(installation, report, arguments.value(0).toMap());
        return QVariant();
    });
    for (const char* name : {"excelopen", "wordopen"})
        script->define(name, [&](const QVariantList& arguments) {
            openDocument(installation, installation.path(arguments.value(0).toString()));
            return QVariant();
        });
    script->runFile(path);
}

} // namespace

void createExportScript(const Installation& installation, const QString& script)
{
    const QString folder = installation.path("prg");
    makeFolder(folder);
    QFileInfoList models = QDir(folder).entryInfoList({"stdrptexport.*"}, QDir::Files);
    if (!QFile::exists(installation.path("prg/stdrptexport.prg")))
        models << QFileInfo(":/scripts/stdrptexport.prg");
    for (const QFileInfo& model : models)
        replaceFile(installation.path("prg/" + script + '.' + model.suffix()), readFile(model.filePath()));
}

void exportReport(Workspace& workspace, const Report& report, const QString& script)
{
    const Installation& installation = workspace.installation;
    const QString file = script + ".prg";
    if (const QString path = installation.path("prg/" + file); QFile::exists(path))
        return runExportScript(workspace, report, path);
    if (installation.confirms(
            installation
                .wording("Y匯出格式檔未製作,檔名:%1  !以原始資料匯出EXCEL",
                         "YExport format file is not produced,filename:%1  !Export raw excel data")
                .arg(file)))
        return exportRawRows(installation, report);
    if (!installation.confirms(
            installation.wording("Y自動產生匯出格式檔:", "YAutomatically generate the export format file:") +
            file))
        return;
    createExportScript(installation, script);
    installation.msgbox(installation
                            .wording("S自生匯出格式檔:prg\\%1.* 已完成,修改格式請至調整功能修改",
                                     "SAutomatically generate the export format file:prg\\%1.* Completed, "
                                     "modify the format to adjust the function to modify")
                            .arg(script));
}

} // namespace workshop
