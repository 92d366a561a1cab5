// workshop-gallery FOLDER OUT [NAME...]: opens every registered screen (or the named ones) on an
// installation, and writes OUT/<screen name>.png. A report screen also writes OUT/<layout name>.pdf for each
// of its layouts.
#include "driver/driver.h"
#include "framework/theme.h"
#include "framework/window_prompter.h"
#include "reports/screens/report_screen.h"
#include "shell/all_screens.h"
#include "shell/desktop.h"
#include "shell/login_screen.h"

#include <iostream>

using namespace workshop;

int main(int argc, char** argv)
try {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 3 || !QDir().mkpath(arguments[2]))
        throw Error("usage: workshop-gallery FOLDER OUT [NAME...]");
    const QDir out(arguments[2]);

    const auto platform = makeSystemPlatform();
    WindowPrompter prompter;
    Installation installation(arguments[1], *platform, prompter);
    applyTheme(installation.settings._xformrgb);
    QApplication::setWindowIcon(icon("app"));
    Registry registry = allScreens();
    // In the program only the start-up opens these two.
    registry.add<Login>("getpass");
    registry.add("funrv8x6",
                 [](const Opening& opening) { return std::make_unique<Desktop>(opening, [] {}); });
    Workspace workspace(installation, registry);
    Driver person(workspace);

    for (const QString& name : arguments.size() > 3 ? arguments.mid(3) : registry.names()) {
        person.open(name).picture(out.filePath(name + ".png"));
        if (auto* screen = dynamic_cast<ReportScreen*>(person.window()))
            for (const Report& report : screen->samples())
                bz_rpt2pdf(installation, report, out.filePath(QFileInfo(report.layout).baseName() + ".pdf"));
        person.closeAll();
    }
    return 0;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
