// The open screens of one running program: it opens them by name, tests the right, and catches what goes
// wrong.
#pragma once

#include "common/installation.h"
#include "framework/registry.h"

#include <QPoint>
#include <array>

class QWidget;

namespace workshop {

class Script;

class Workspace {
public:
    Workspace(Installation& installation, const Registry& registry);
    ~Workspace();

    Installation& installation;
    const Registry& registry;
    /// The window that screens open over; none in tests.
    QWidget* mainWindow = nullptr;
    /// Where screens with `pxytype` 1 to 4 open.
    std::array<QPoint, 4> startPositions;
    /// While it is set, an incoming call does not open the caller's screen.
    bool _xTelstatus = false;
    /// Set by the desktop: shows an incoming call on its banner, or with an empty number hides the banner.
    std::function<void(const QString& number, const QString& name)> showCall;
    /// Set by the start-up: ends the run as the menu's exit does. Unset in tests.
    std::function<void()> endRun;
    /// Each adds functions to every script that runs.
    std::vector<std::function<void(Script&)>> scriptLibraries;

    bool has(const QString& name) const { return registry.find(name); }
    /// `isnullobj`
    bool isOpen(const QString& name) const;
    /// Registered, and not denied to the user.
    bool mayOpen(const QString& name, std::optional<RightsKey> key = {}) const;

    /// Opens a screen under `key`, or under its registered key, and tells a user who lacks the right.
    /// Waits for a modal screen and returns what it hands back; nothing when it was cancelled.
    std::optional<QString> open(const QString& name, const QString& value = {},
                                std::optional<RightsKey> key = {}, std::any arguments = {},
                                std::optional<QPoint> at = {});
    /// For a script: a screen opens under the key that the menu would give it. A window that adjusts a screen
    /// other than the one whose script runs may adjust only where the user may adjust that screen too.
    std::optional<QString> openFromScript(const QString& name, const QString& value = {},
                                          std::optional<QPoint> at = {});
    /// For a window that is made directly, with typed arguments. It has every right but that to adjust, which
    /// follows the screen it opens from.
    Opening opening(const QString& name, const QString& value = {});

    /// The screen that the person works in; null on the desktop.
    Screen* topScreen() const;
    const std::vector<Screen*>& screens() const { return m_screens; }

    /// Runs an action. A Refusal is shown as it stands, any other failure with its cause; false after either.
    bool guard(const std::function<void()>& action);
    /// True while another workstation or a long query is waited for. The window is painted then, but must not
    /// read the store.
    bool isWaiting() const { return m_waiting; }
    /// A script that can show messages, open screens and call the script libraries.
    std::unique_ptr<Script> makeScript();
    void switchKeyboard(bool chinese);

private:
    friend class Screen;
    void keepPainted();
    /// False when the window adjusts a screen whose function denies the user the right to adjust.
    bool mayAdjustServed(const QString& name, const QString& value) const;

    std::vector<Screen*> m_screens;
    bool m_openerMayAdjust = true; ///< the right of the screen whose action is running
    bool m_waiting = false;
};

} // namespace workshop
