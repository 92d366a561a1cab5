/*
 * Sets up the main window with a title bar but no close button, and turns down requests to close
 * it, so that leaving goes through the program's own check for unsaved entries.
 */
#include "shell/main_window.h"

#include "common/installation.h"
#include "common/options/general.h"

#include <QCloseEvent>
#include <QScreen>
#include <QStatusBar>

namespace workshop {

MainWindow::MainWindow(const Installation& installation)
    : QMainWindow(nullptr, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint)
{
    const Settings& settings = installation.settings;
    setWindowTitle("公司名稱:" + QString(settings._xTitle).remove(' ') + "   軟體版本:V" + _xVerno +
                   "(汽車修護)");
    if (settings[option::statusBar])
        statusBar()->addWidget(new QLabel(QDir::toNativeSeparators(installation.store.path())));
    // Close to the maximised size, so that the first painting is not done twice.
    resize(screen()->availableSize());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Accepted only while the desktop session is being saved, so that the window does not hold up
    // a logoff.
    event->setAccepted(qApp->isSavingSession());
}

} // namespace workshop
