#include "shell/application.h"

#include "framework/script.h"
#include "framework/theme.h"
#include "shell/all_screens.h"
#include "shell/program.h"

#include <QLibraryInfo>
#include <QScopeGuard>
#include <QThread>

namespace workshop {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setQuitOnLastWindowClosed(false);
    if (m_translator.load("qtbase_zh_TW", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&m_translator);
}

int Application::runOn(const QString& folder)
{
    Script::makeEngineAhead();
    const auto dropEngine = qScopeGuard([] { Script::dropEngineAhead(); });
    try {
        const auto platform = makeSystemPlatform();
        Installation installation(folder, *platform, m_prompter);
        applyTheme(installation.settings._xformrgb);
        setWindowIcon(icon(installation.hasOwnBranding() ? "app-plain" : "app"));
        const Registry registry = allScreens();
        Workspace workspace(installation, registry);
        Program program(workspace);
        if (program.start())
            program.run();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        applyTheme(Settings::defaultFormColour);
        report("系統無法啟動:\n", failure);
        return EXIT_FAILURE;
    }
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        if (QThread::currentThread() != thread())
            throw;
        // Later, and one at a time: a failure in painting would come back with the box that reports it.
        if (!std::exchange(m_reporting, true))
            QTimer::singleShot(0, this, [this, cause = Error(QString::fromUtf8(failure.what()))] {
                report("作業未完成:\n", cause);
                m_reporting = false;
            });
        return true;
    }
}

void Application::report(const QString& what, const std::exception& failure)
{
    qWarning("%s", failure.what());
    m_prompter.ask({what + QString::fromUtf8(failure.what()), "警示視窗", Message::Stop});
}

} // namespace workshop
