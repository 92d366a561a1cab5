// A button whose action is a program that bears its name: "NAME_click", found among the program's
// registered actions only. Nothing is ever run through a shell or from a file.
#pragma once

#include <QPushButton>

namespace workshop {

class Workspace;

namespace touch {

/// Runs the action of the button of that name; a missing action, or one that fails, is told as not made.
void runProgramButton(Workspace& workspace, const QString& buttonName);

class ProgramButton : public QPushButton {
public:
    ProgramButton(Workspace& workspace, const QString& name, QWidget* parent);
};

} // namespace touch
} // namespace workshop
