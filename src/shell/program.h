// `duzir_rv`: one run of the program, from the start-up through the event loop to the shutdown.
#pragma once

#include "framework/workspace.h"
#include "shell/main_window.h"

#include <QEventLoop>

namespace workshop {

class Program {
public:
    explicit Program(Workspace& workspace);
    /// The shutdown.
    ~Program();

    /// Everything up to the desktop. False when the run is over already: after the service console or the
    /// maintenance, or when the login was given up.
    bool start();
    /// Until the person leaves.
    void run();

    QMainWindow& window() { return m_window; }
    /// Whether the menu or the desktop has ended the run.
    bool hasEnded() const { return m_ended; }

private:
    bool serveInstead();
    void prepare();
    void openLog();
    /// The log's rows of the start, and its archiving, wait until the desktop is in sight.
    void writeLog();
    bool admit();
    void openDesktop();
    void logRun(const QString& event);
    /// Unless a screen has an entry open.
    void end();

    Installation& m_installation;
    Workspace& m_workspace;
    MainWindow m_window;
    QEventLoop m_loop;
    bool m_ended = false;
    bool m_logWritten = false;
};

} // namespace workshop
