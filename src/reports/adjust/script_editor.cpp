/*
 * Edits one script of the prg folder as text, checks its syntax and writes it back. The opening's
 * value decides the file name and the starting text; from then on the text lives in the CodeBox,
 * whose document also keeps the undo history and the modified mark that isChanged() reads.
 * compileScript() works without the window, on the file as it is on disk.
 */
#include "reports/adjust/script_editor.h"

#include "common/files.h"
#include "framework/script.h"
#include "reports/adjust/caption_scripts.h"
#include "reports/adjust/code_box.h"

namespace workshop {
namespace {

class CodeControl : public Control {
public:
    CodeControl(Screen&, CodeBox* box) : m_box(box) {}

    QWidget* widget() const override { return m_box; }
    bool canEnter() const override { return true; }
    bool wantsKey(const QKeyEvent& event) override
    {
        return isEnter(event) || event.key() == Qt::Key_Up || event.key() == Qt::Key_Down ||
               event.key() == Qt::Key_Tab;
    }
    QString hint() const override { return "F3 存檔　F9 檢查語法　Ctrl+Z 復原　Esc 離開"; }

private:
    CodeBox* m_box;
};

QString scriptIn(const Opening& opening)
{
    // The title, the file name and the starting text go through here, so that they agree on the
    // same script.
    return opening.value.isEmpty() ? "stdrptexport" : opening.value;
}

QByteArray textToStartFrom(const Installation& installation, const QString& name)
{
    if (const QString path = installation.path(scriptFile(name)); QFile::exists(path))
        return readFile(path);
    // Scr_ctm without a file gives starterScript() the name ctm; a name without that beginning
    // starts from the model of export scripts.
    return name.startsWith("scr_", Qt::CaseInsensitive) ? starterScript(name.mid(4))
                                                        : readFile(":/scripts/stdrptexport.prg");
}

} // namespace

ScriptEditor::ScriptEditor(const Opening& opening)
    : EditingScreen(opening, "程式編輯 " + bareFileName(scriptIn(opening)) + ".prg"),
      m_file(scriptFile(scriptIn(opening))), m_box(new CodeBox)
{
    setBar({{saveButton(),
             button("檢查語法", [this] { check(); }).icon("check").key('K').functionKey(Qt::Key_F9)},
            {button("復原", [this] { m_box->undo(); }).icon("undo").key('U').enabledWhen([this] {
                 return m_box->document()->isUndoAvailable();
             }),
             button("重做", [this] { m_box->redo(); }).icon("redo").key('R').enabledWhen([this] {
                 return m_box->document()->isRedoAvailable();
             })},
            {closeButton()}});
    m_status->setObjectName("note");
    setForm(Stack{Element(make<CodeControl>(m_box)).stretch(1), m_status});
    setPreferredSize(900, 640);
    // setPlainText() leaves an empty undo history and an unmodified document, and it comes before
    // the connections so that loading sets off no refresh through them.
    m_box->setPlainText(QString::fromUtf8(textToStartFrom(installation(), scriptIn(opening))));
    for (const auto signal : {&QPlainTextEdit::textChanged, &QPlainTextEdit::cursorPositionChanged})
        connect(m_box, signal, this, [this] { refresh(); });
}

bool ScriptEditor::isChanged() const
{
    return m_box->document()->isModified();
}

void ScriptEditor::save()
{
    makeFolder(installation().path("prg"));
    replaceFile(installation().path(m_file), m_box->toPlainText().toUtf8());
    // Comes last, so that a failed write leaves the text marked as changed.
    m_box->document()->setModified(false);
}

void ScriptEditor::refreshed()
{
    m_status->setText(QString("第 %1 行%2").arg(m_box->line()).arg(isChanged() ? "　尚未存檔" : ""));
}

void ScriptEditor::check()
{
    const auto mistake = Script::checkSyntax(m_box->toPlainText(), bareFileName(m_file));
    // Selected before the message opens, so that the line is already marked while the message is
    // read.
    if (mistake)
        m_box->selectLine(mistake->line);
    msgbox(mistake ? "W" + mistake->message() : "S語法正確");
}

void compileScript(const Installation& installation, const QString& name)
{
    const QString file = scriptFile(name);
    if (const auto mistake =
            Script::checkSyntax(QString::fromUtf8(readFile(installation.path(file))), bareFileName(file)))
        throw *mistake;
}

} // namespace workshop
