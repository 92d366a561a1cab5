/*
 * Turns a click on a button into a call of the registered procedure named after it; a button named
 * " PRINT " runs "PRINT_click".
 */
#include "touch/screens/program_button.h"

#include "common/installation.h"
#include "framework/workspace.h"

namespace workshop::touch {

void runProgramButton(Workspace& workspace, const QString& buttonName)
{
    const QString program = buttonName.trimmed() + "_click";
    const Registry::Procedure action = workspace.registry.procedure(program);
    try {
        if (action) {
            action(workspace, {});
            return;
        }
    } catch (const std::exception&) {
        // Told below, as a program that is missing is.
    }
    workspace.installation.msgbox("W程式檔" + program + "未建立,請先建立!");
}

ProgramButton::ProgramButton(Workspace& workspace, const QString& name, QWidget* parent)
    : QPushButton("Command1", parent)
{
    setObjectName(name);
    // The name is read at each click, so a later setObjectName changes which program runs; the
    // workspace must outlive the button.
    connect(this, &QPushButton::clicked, this,
            [&workspace, this] { runProgramButton(workspace, objectName()); });
}

} // namespace workshop::touch
