// Uses the program as a person does, by key and mouse events, always in the window that is in front.
// Every call returns when the program waits for the person again, also inside a modal window.
// Fields, columns and buttons are found by caption (blanks aside) or name; what is not there throws Error.
#pragma once

#include "driver/side_stack.h"
#include "framework/grid.h"
#include "framework/screen.h"

#include <QEventLoop>

namespace workshop {

class Driver {
public:
    using Cells = std::vector<std::pair<QString, QString>>;

    explicit Driver(Workspace& workspace);
    /// Closes whatever is still open.
    ~Driver();

    /// Runs code as the program would, so it may open modal windows.
    Driver& act(std::function<void()> action);
    Driver& open(const QString& name, const QString& value = {});
    /// What the screen last opened by open() handed back, once it has closed.
    std::optional<QString> result;
    /// Lets timers and other threads work until the condition holds; throws after ten seconds.
    Driver& waitUntil(const Predicate& condition);
    Driver& closeAll();

    // The keyboard.
    Driver& key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Types where the focus is; "\n" is Enter and "\t" is Tab.
    Driver& keys(const QString& text);

    // A field is reached by a click, and then typed in.
    Driver& click(const QString& field);
    /// Replaces the field's text and stays in it.
    Driver& type(const QString& field, const QString& text);
    /// Replaces the text and presses Enter. In a drop-down list or an option group, chooses that caption.
    Driver& enter(const QString& field, const QString& text);
    Driver& doubleClick(const QString& field);
    Driver& rightClick(const QString& field);
    /// By caption, name or tip. A button that is disabled or hidden throws.
    Driver& press(const QString& button);

    enum Click { Single, Double, Right };
    /// At any place of any widget.
    Driver& clickAt(QWidget* widget, const QPoint& place, Click click = Single);

    // The grid that has the named column. Rows count from 0.
    Driver& clickCell(int row, const QString& column);
    Driver& enterCell(int row, const QString& column, const QString& text);
    Driver& doubleClickCell(int row, const QString& column);
    Driver& rightClickCell(int row, const QString& column);
    /// Fills the first line whose first named cell is blank, or else a new one.
    Driver& addLine(const Cells& cells);

    // What the person sees.
    QWidget* window() const;
    /// The name of the screen in front; empty when none is open.
    QString top() const;
    Screen& screen() const;
    /// A tick reads "1" or "0".
    QString text(const QString& field) const;
    QString cell(int row, const QString& column) const;
    QStringList column(const QString& column) const;
    Grid& grid(const QString& column) const;
    /// The caption, without blanks, of the field, column or button that has the focus.
    QString focused() const;
    bool isEnabled(const QString& part) const;
    bool isShown(const QString& part) const;
    /// Saves a picture of the window in front.
    Driver& picture(const QString& path);

private:
    void idle();
    void settle();
    QWidget* focusWidget() const;
    FieldControl& field(const QString& name) const;
    QPoint reach(Grid& grid, int row, const QString& column);
    Driver& replaceText(const QString& text);
    Driver& contextMenu();

    Workspace& m_workspace;
    QEventLoop m_loop;
    SideStack m_stack;
    std::exception_ptr m_failure;
    int m_turnsLeft = 0;
};

} // namespace workshop
