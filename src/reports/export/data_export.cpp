/*
 * Turns a report's rows into a file and has it opened: through the export script when the `prg`
 * folder holds it, otherwise, if the person agrees, as plain comma-separated text. A script
 * receives fields, rows and variables as data and builds a table for `showSheet` or calls
 * `eprint`. There the JavaScript part decides the order and calls the script's own functions,
 * while ScriptedList owns the ListWriter and performs one named step per call. The list's state is
 * copied out before such a function and back after it. A list opens with "start" and is gone after
 * "all" or "finish".
 */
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

// Text is quoted with its own quotes doubled, so 5" pipe becomes "5"" pipe" and a comma or line
// break stays inside the field. A text such as =A1 becomes "'=A1". Values of other types go out
// bare through toText(), so a negative number gets no apostrophe.
QString commaSeparated(const Value& value)
{
    const auto* stored = std::get_if<QString>(&value);
    if (!stored)
        return toText(value);
    // A spreadsheet would take such a text for a formula, quoted or not.
    const bool looksActive = !isBlank(*stored) && QStringView(u"=+-@").contains(stored->trimmed().front());
    // The blank test has to come before front(), which requires a non-empty string. An empty text
    // ends up as a bare pair of quotes.
    return (looksActive ? "\"'" : "\"") + QString(*stored).replace('"', "\"\"") + '"';
}

// One list of fields serves both the heading line and the rows, which keeps names and values
// aligned. A report without rows gives a file with the names alone.
void exportRawRows(const Installation& installation, const Report& report)
{
    const Columns fields = ReportSource(installation, report).fields();
    QStringList names;
    for (const Column& field : fields)
        names << field.name();
    // The byte order mark marks the file as UTF-8; without it Excel may read Chinese text in the
    // system's code page.
    QString text = QChar(QChar::ByteOrderMark) + names.join(',') + "\r\n";
    for (const Row& row : report.rows) {
        QStringList values;
        for (const Column& field : fields)
            values << commaSeparated(row.value(field));
        text += values.join(',') + "\r\n";
    }
    // The system picks the program by the file's extension, so it has to be part of the name.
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
            // The width so far is the lower bound, so a column grows to its longest text and does
            // not shrink again: in a new column, texts of width 10 and then 6 give 12, and one of
            // width 60 stops at 50. As no result exceeds `widestColumn`, the bounds stay in the
            // order that std::clamp requires.
            double& width = sheet.columnWidths[column];
            width = std::clamp<double>(big5::width(toText(cell.value)) + 2, width, widestColumn);
        }
    }
    return sheet;
}

// Reads the plain values of a script's request; its functions stay on the JavaScript side. A
// missing key reads as empty text or 0, which is why `nMidcol` names its default of 1. The first
// malformed column is reported to the person and ends the export.
std::optional<ListExport> requestOf(const Installation& installation, const QVariantMap& given)
{
    ListExport request{.cFunction = given["cFunction"].toString(),
                       .nMidcol = given.value("nMidcol", 1).toInt(),
                       .cHead = given["cHead"].toStringList(),
                       .nLinetype = given["nLinetype"].toInt(),
                       .cSubmark = given["cSubmark"].toInt(),
                       .cEndstatus = given["cEndstatus"].toString(),
                       .cSubtotprg = given["cSubtotprg"] == "*" ? &ListWriter::eprint_s : nullptr,
                       .cEndprg = given["cEndprg"] == "*" ? &ListWriter::eprint_e : nullptr};
    // 0 for either leaves that part to its step, or out.
    if (given.contains("nHeadline") && given["nHeadline"].toInt() == 0)
        request.cHead.clear();
    // contains() tells a stated 0 from a missing key, which would read as 0 too. A step that does
    // nothing differs from no step: ListWriter::listtitle() runs the former and writes the
    // captions itself for the latter.
    if (given.contains("nContentline") && given["nContentline"].toInt() == 0)
        request.cContentprg = [](ListWriter&) {};
    for (const QString& description : given["cFldtype"].toStringList()) {
        const auto column = ExportColumn::parse(description);
        if (!column) {
            installation.prompter.note(
                installation.wording("W欄位設定格式錯誤!", "WField is set to the malformed!") + description,
                true);
            return std::nullopt;
        }
        request.columns.push_back(*column);
    }
    return request;
}

// An element without a value goes out as a null QVariant, which elementsFromScript() turns back
// into none. `decimals` is not passed, so elements come back with the default -1, the same as
// buildRow() gives them.
QVariantList elementsForScript(const std::vector<ListWriter::Element>& elements)
{
    QVariantList list;
    for (const ListWriter::Element& element : elements)
        list << QVariantMap{{"value", element.value ? forScript(*element.value) : QVariant()},
                            {"font", element.font},
                            {"size", element.size}};
    return list;
}

// A missing `font` reads as 0, which is no valid face and style, so ListWriter::listdata() leaves
// the cell's style as it is.
std::vector<ListWriter::Element> elementsFromScript(const QVariantList& list)
{
    std::vector<ListWriter::Element> elements;
    for (const QVariant& item : list) {
        const QVariantMap element = item.toMap();
        const QVariant value = element["value"];
        elements.push_back({value.isNull() ? std::nullopt : std::optional(fromScript(value)),
                            element["font"].toInt(), element["size"].toInt()});
    }
    return elements;
}

/// What a script's eprint() drives, part by part, so that the script's own functions run between the parts.
class ScriptedList {
public:
    // Fills the table of steps; the ListWriter itself comes with "start". The functions hold
    // `this`, so the object must stay where it was built. Each gets the full argument list, with
    // the step's name at 0 and its operands from 1.
    ScriptedList(const Installation& installation, const Report& report)
        : m_installation(installation), m_report(report)
    {
        using Arguments = const QVariantList&;
        // Wraps a ListWriter method without parameters as a step. writer() is called when the step
        // runs, not here, so the table can be filled before a list exists.
        const auto does = [this](void (ListWriter::*part)()) {
            return [this, part](Arguments) {
                (writer().*part)();
                return QVariant();
            };
        };
        m_steps = {
            {"start", [this](Arguments arguments) { return start(arguments.value(1).toMap()); }},
            {"all", [this](Arguments) { return finish(writer().write()); }},
            {"title", does(&ListWriter::titleBlock)},
            {"function", does(&ListWriter::functionLine)},
            {"heads", does(&ListWriter::headLines)},
            {"captions", does(&ListWriter::writeCaptions)},
            {"rows", does(&ListWriter::writeRecords)},
            {"more", [this](Arguments) { return QVariant(writer().hasRecord()); }},
            {"row", does(&ListWriter::buildRow)},
            {"write",
             [this](Arguments) {
                 // `csavedata` is what buildRow() left there, with any change that the script's
                 // cPlistprg made through "setState".
                 writer().listdata(writer().csavedata, m_lineType);
                 return QVariant();
             }},
            {"sums", does(&ListWriter::addSums)},
            {"next", [this](Arguments) { return QVariant(writer().nextRecord()); }},
            {"group", does(&ListWriter::startGroup)},
            {"subtotal", does(&ListWriter::eprint_s)},
            {"total", does(&ListWriter::eprint_e)},
            {"line", does(&ListWriter::eprint_l)},
            {"listdata",
             [this](Arguments arguments) {
                 // An omitted line type becomes 1, as in ListWriter::listdata(), while a stated 0
                 // still means no edges.
                 const QVariant lineType = arguments.value(2);
                 writer().listdata(elementsFromScript(arguments.value(1).toList()),
                                   lineType.isNull() ? 1 : lineType.toInt());
                 return QVariant();
             }},
            {"state", [this](Arguments) { return state(writer()); }},
            {"setState",
             [this](Arguments arguments) {
                 setState(writer(), arguments.value(1).toMap());
                 return QVariant();
             }},
            {"finish", [this](Arguments) { return finish(writer().sheet()); }},
        };
    }

    // A call without arguments gives an empty name, which is not in the table and throws like any
    // unknown step.
    QVariant step(const QVariantList& arguments)
    {
        const auto found = m_steps.find(arguments.value(0).toString());
        if (found == m_steps.end())
            throw Error("eprint 沒有這一步:" + arguments.value(0).toString());
        return found->second(arguments);
    }

private:
    // On false the JavaScript `eprint` returns without doing anything more. On success a new
    // writer replaces one that was left unfinished.
    QVariant start(const QVariantMap& given)
    {
        auto request = requestOf(m_installation, given);
        if (!request)
            return false;
        // Has to be read before the request is moved into the writer. The "write" step needs it
        // later.
        m_lineType = request->nLinetype;
        m_writer = std::make_unique<ListWriter>(m_installation, m_report, std::move(*request));
        m_installation.msgbox(m_installation.wording("C MS.Excel資料轉檔中,請稍待...........",
                                                     "C MS.Excel please wait for data conversion...."));
        return true;
    }

    // `sheet` may belong to the writer, so the writer moves into a local that lives until the
    // sheet has been shown. `m_writer` is empty from then on, even if showSheet() throws, and
    // further steps need a new "start".
    QVariant finish(const Sheet& sheet)
    {
        const auto done = std::move(m_writer);
        showSheet(m_installation, sheet);
        return {};
    }

    // What a script's function sees of the list. `record` is the index into the script's `rows`.
    // "next" has already moved it when cSubtotprg runs, so there it means the first row of the
    // following group, or one past the last row.
    static QVariant state(const ListWriter& list)
    {
        return QVariantMap{{"nRow", list.nRow},           {"npage", list.npage},
                           {"ncounter", list.ncounter},   {"nsubcounter", list.nsubcounter},
                           {"cexitmark", list.cexitmark}, {"csavedata", elementsForScript(list.csavedata)},
                           {"record", list.record()}};
    }

    // Takes back the four members a script may change; counters and `record` are ignored. A member
    // missing from `state` is reset, not kept.
    static void setState(ListWriter& list, const QVariantMap& state)
    {
        // Cells are addressed by nRow - 1, so 0 or a text that is no number must become 1 to avoid
        // a negative row.
        list.nRow = std::max(1, state["nRow"].toInt());
        list.npage = state["npage"].toInt();
        list.cexitmark = state["cexitmark"].toBool() || state["cexitmark"] == "1";
        list.csavedata = elementsFromScript(state["csavedata"].toList());
    }

    // Every step but "start" passes through here, so a step before "start" or after "finish" ends
    // in this error.
    ListWriter& writer() const
    {
        if (!m_writer)
            throw Error("eprint 尚未開始");
        return *m_writer;
    }

    // Both are held by reference and must outlive this object.
    const Installation& m_installation;
    const Report& m_report;
    std::map<QString, std::function<QVariant(const QVariantList&)>> m_steps;
    std::unique_ptr<ListWriter> m_writer;
    int m_lineType = 0;
};

/// eprint() of export scripts. A step of the request may be a function of the script: it gets the list,
/// whose `nRow`, `npage`, `cexitmark` and `csavedata` it may change, and whose `row` is the row in hand.
const char* const scriptedEprint = R"js(
var eprint = (function (step) {
    return function (request) {
        const steps = {}, given = {};
        for (const key in request)
            (typeof request[key] === "function" ? steps : given)[key] = request[key];
        if (!step("start", given))
            return;
        if (Object.keys(steps).length === 0)
            return void step("all");
        const list = {};
        const pull = () => {
            Object.assign(list, step("state"));
            list.row = rows[list.record];
        };
        const push = () => step("setState", {nRow: list.nRow, npage: list.npage, cexitmark: list.cexitmark,
                                              csavedata: list.csavedata});
        const act = (...operands) => { push(); step(...operands); pull(); };
        list.listdata = (elements, lineType) => act("listdata", elements, lineType);
        list.eprint_s = () => act("subtotal");
        list.eprint_e = () => act("total");
        list.eprint_l = () => act("line");
        const part = (name, standard) => {
            if (steps[name]) {
                pull();
                steps[name](list);
                push();
            } else if (standard) {
                step(standard);
            }
        };
        part("cTitleprg", "title");
        part("cFuncprg", "function");
        if (given.nHeadline !== 0 && given.cHead && given.cHead.length > 0)
            step("heads");
        else
            part("cHeadprg");
        part("cContentprg", given.nContentline === 0 ? null : "captions");
        // Without steps of its own for the rows, the list writes them all in one go.
        if (!steps.cPlistprg && !steps.cListprg && !steps.cSubtotprg)
            step("rows");
        while (step("more")) {
            step("row");
            part("cPlistprg");
            step("write");
            part("cListprg");
            step("sums");
            if (step("next")) {
                part("cSubtotprg", given.cSubtotprg === "*" ? "subtotal" : null);
                step("group");
            }
        }
        part("cEndprg", given.cEndprg === "*" ? "total" : null);
        step("finish");
    };
})(_eprint);
)js";

// `rows` keeps the order of `report.rows`, one object per row keyed by field name, so that
// ListWriter::record() can serve as an index into it.
void offerData(Script& script, const Installation& installation, const Report& report)
{
    const ReportSource source(installation, report);
    const Columns fields = source.fields();
    const std::vector<Layout::Column> printed = loadLayout(installation, report.layout).columns;
    QVariantList described;
    for (const Column& field : fields) {
        const auto column = std::ranges::find(printed, QString(field.name()), &Layout::Column::field);
        // The field's name stands in when the layout doesn't print the field, or its title is
        // empty or holds a brace. The test against end() must come first, as `column` can't be
        // read otherwise.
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

// The data and functions must be in place before the script's file runs. The callbacks refer to
// locals of this function, so the script must not run after it returns.
void runExportScript(Workspace& workspace, const Report& report, const QString& path)
{
    const Installation& installation = workspace.installation;
    const auto script = workspace.makeScript();
    offerData(*script, installation, report);
    script->define("showSheet", [&](const QVariantList& arguments) {
        showSheet(installation, sheetOf(arguments.value(0).toList()));
        return QVariant();
    });
    // One object serves the whole run; a script may call eprint() several times, each "start"
    // making a new list.
    ScriptedList list(installation, report);
    script->define("_eprint", [&](const QVariantList& arguments) { return list.step(arguments); });
    // The prelude passes `_eprint` to a function that is called on the spot, so that name has to
    // be defined first.
    script->prepare(scriptedEprint);
    for (const char* name : {"excelopen", "wordopen"})
        script->define(name, [&](const QVariantList& arguments) {
            openDocument(installation, installation.path(arguments.value(0).toString()));
            return QVariant();
        });
    try {
        script->runFile(path);
    } catch (const ScriptError& error) {
        // The workshop's own script: it is told where to mend it.
        throw Refusal("W匯出程式" + QFileInfo(path).fileName() + "編寫錯誤,請修正\n" + error.message());
    }
}

} // namespace

// Each model file keeps its suffix under the new name: for "ex_pctm", stdrptexport.prg becomes
// ex_pctm.prg.
void createExportScript(const Installation& installation, const QString& script)
{
    const QString folder = installation.path("prg");
    makeFolder(folder);
    QFileInfoList models = QDir(folder).entryInfoList({"stdrptexport.*"}, QDir::Files);
    // The folder may hold companions of the model without the `.prg` itself. The built-in one is
    // then added, so a `.prg` is among the models either way.
    if (!QFile::exists(installation.path("prg/stdrptexport.prg")))
        models << QFileInfo(":/scripts/stdrptexport.prg");
    for (const QFileInfo& model : models)
        replaceFile(installation.path("prg/" + script + '.' + model.suffix()), readFile(model.filePath()));
}

// Without a script it offers the raw rows first and a new script second; declining both changes
// nothing. A new script is not run here, but the next export finds it by its name.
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
