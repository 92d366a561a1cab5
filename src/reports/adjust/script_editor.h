// The editor of caption scripts and export scripts, and their compile step.
#pragma once

#include "reports/adjust/editing_screen.h"

namespace workshop {

class CodeBox;

class ScriptEditor : public EditingScreen {
public:
    /// The Opening's value names a script of the `prg` folder, such as "Scr_ctm"; a blank one, the model of
    /// export scripts. A file that is not there is made by the first save.
    explicit ScriptEditor(const Opening& opening);

private:
    bool isChanged() const override;
    void save() override;
    void refreshed() override;
    void check();

    QString m_file;
    CodeBox* m_box;
    QLabel* m_status = new QLabel;
};

/// Compiling is a check of the syntax: throws ScriptError, which names the line.
void compileScript(const Installation& installation, const QString& name);

} // namespace workshop
