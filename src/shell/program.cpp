#include "shell/program.h"

#include "shell/trading_desktop.h"

#include "common/change_log.h"
#include "common/desktop_services.h"
#include "common/options/desktop.h"
#include "common/options/general.h"
#include "common/options/screens.h"
#include "common/sole_use.h"
#include "reports/adjust/caption_scripts.h"
#include "shell/console.h"
#include "shell/desktop.h"
#include "shell/login_screen.h"
#include "shell/main_menu.h"
#include "shell/maintenance.h"
#include "shell/trading_desktop.h"

namespace workshop {
namespace {

/// Runs `then` as soon as the event loop is free after the widget's first painting.
void afterFirstPaint(QWidget& widget, std::function<void()> then)
{
    class Watch : public QObject {
    public:
        Watch(QWidget& widget, std::function<void()> then) : QObject(&widget), m_then(std::move(then))
        {
            widget.installEventFilter(this);
        }

    private:
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && m_then) {
                QTimer::singleShot(0, parent(), std::exchange(m_then, {}));
                deleteLater();
            }
            return false;
        }

        std::function<void()> m_then;
    };
    new Watch(widget, std::move(then));
}

} // namespace

Program::Program(Workspace& workspace)
    : m_installation(workspace.installation), m_workspace(workspace), m_window(m_installation)
{
}

Program::~Program()
{
    m_workspace.mainWindow = nullptr;
    m_installation.log().release();
}

bool Program::start()
{
    if (serveInstead())
        return false;
    m_installation.log().holdBack();
    prepare();
    awaitSoleUse(m_installation);
    m_workspace.endRun = [this] { end(); };

    // The maintenance window can change the data, so where there is a login it stands behind it.
    const bool withLogin = m_installation.settings[option::rightsOn];
    if (!rewriteOrdersOnce(m_installation) || (!withLogin && !checkVersion(m_workspace)))
        return false;
    m_workspace.mainWindow = &m_window;
    m_window.showMaximized();
    openLog();
    if (withLogin && !admit())
        return false;
    m_workspace.guard([this] {
        writeDesktopScripts(m_installation);
        writeStarterScripts(m_installation, {"funrv8x6", "outrvchk"});
    });
    openDesktop();
    return true;
}

void Program::run()
{
    if (!m_ended)
        m_loop.exec();
}

bool Program::serveInstead()
{
    const QString marker = m_installation.path(Installation::consoleMarker);
    if (!QFile::exists(marker))
        return false;
    // First, so that the next start is an ordinary one however the console ends.
    if (!QFile::remove(marker))
        m_installation.msgbox("W無法刪除 " + QDir::toNativeSeparators(marker));
    vxtool(m_workspace);
    return true;
}

void Program::prepare()
{
    Settings& settings = m_installation.settings;
    if (settings[option::switchKeyboardLayout])
        decl_activekb(m_installation);
    settings.set(option::localPhrases, true);
    if (m_installation.hasOwnBranding())
        settings.set(option::ownPictures, true);
    if (settings._xsyspath.trimmed().size() <= 11) // too short to name the program's folders
        settings._xsyspath = "data;jpg;prg;rpt;scx;upt;lib";
}

void Program::openLog()
{
    logRun("進入系統");
}

void Program::writeLog()
{
    if (std::exchange(m_logWritten, true))
        return;
    // A full log is archived before the rows of this start are written into it.
    m_workspace.guard([this] { m_installation.log().archiveIfFull(); });
    m_installation.log().release();
}

void Program::logRun(const QString& event)
{
    if (m_installation.settings[option::logOn])
        m_installation.insertlog(event, m_installation._xsysidkey, "VX_RV");
}

bool Program::admit()
{
    bool admitted = false;
    m_workspace.guard(
        [&] { admitted = Login(m_workspace.opening("password")).run() && checkVersion(m_workspace); });
    return admitted;
}

void Program::openDesktop()
{
    mmenu(m_window, m_workspace, [this] {
        end();
        if (m_ended)
            logRun("離開系統");
    });
    auto* desktop = new Desktop(m_workspace.opening("funrv8x6"), [this] { end(); });
    desktop->setWindowFlags(Qt::Widget);
    m_window.setCentralWidget(desktop);
    desktop->show();
    desktop->start();
    afterFirstPaint(*desktop, [this] { writeLog(); });
    QTimer::singleShot(1000, &m_window, [this] { writeLog(); }); // in case the painting does not come
    // A moment after the desktop has painted: the reminders read every vehicle, which the start need not wait
    // for, and a timer of no length would run before the first paint.
    if (m_workspace.mayOpen("hintform"))
        QTimer::singleShot(250, &m_window,
                           [this] { m_workspace.guard([this] { m_workspace.open("hintform"); }); });
}

void Program::end()
{
    // The menu and the desktop stay alive beside a modeless screen, whose entry would be lost.
    for (Screen* screen : m_workspace.screens()) {
        if (screen->hasOpenEntry()) {
            screen->msgbox("W「" + screen->windowTitle() + "」尚未存檔,請先存檔或還原");
            screen->raise();
            screen->activateWindow();
            return;
        }
    }
    m_ended = true;
    m_installation.log().release();
    m_loop.quit();
}

} // namespace workshop
