// What only a fresh process shows: the time to start, and the memory.
#include "bench/benchmarks.h"
#include "bench/first_paint.h"
#include "framework/theme.h"
#include "schema/repair/orders.h"
#include "shell/application.h"
#include "shell/program.h"

#include <QProcess>
#include <iostream>

namespace workshop::bench {
namespace {

struct FirstLine {
    QByteArray text;
    double milliseconds;
};

// Starts a program and times it up to its first output. The rest of its run, including its exit,
// is waited for but not timed.
FirstLine firstLineOf(const QString& program, const QStringList& arguments = {})
{
    QProcess process;
    const double taken = millisecondsOf([&] {
        process.start(program, arguments);
        process.waitForReadyRead();
    });
    process.waitForFinished();
    const QByteArray line = process.readLine().trimmed();
    // An empty line also covers a program that could not be started; what it wrote to stderr goes
    // into the message.
    require(!line.isEmpty(), program + " would run: " + process.readAllStandardError());
    return {line, taken};
}

} // namespace

// Both sides are fresh processes that print a line through `FirstPaint`: this program with
// --start, and the small one beside it whose name ends in "-window".
Figure startingUp(const QString& folder)
{
    const QString self = QCoreApplication::applicationFilePath();
    const auto desktop = [&](int) { return firstLineOf(self, {"--start", folder}).milliseconds; };
    const auto empty = [&](int) { return firstLineOf(self + "-window").milliseconds; };
    return compare("start-to-desktop", 3, 11, desktop, empty);
}

Figure peakMemory(const QString& folder)
{
    const QByteArray kilobytes =
        firstLineOf(QCoreApplication::applicationFilePath(), {"--browse", folder}).text;
    // The kernel's kB are 1024 bytes, while the figure is in millions of bytes: 120000 kB become
    // 122.88 MB, a ratio of about 0.82 against 150.
    return {"peak-memory", kilobytes.toDouble() * 1024 / 1e6, 150, 1, "MB"};
}

int startToDesktop(int argc, char** argv, const QString& folder)
{
    // Must exist before `FirstPaint`, which installs itself on `qApp`.
    Application application(argc, argv);
    const FirstPaint firstPaint("funrv8x6");
    return application.runOn(folder);
}

// Drives the program through its start and its longest list in this process, then prints the peak
// memory as one line for `peakMemory` to read.
int openBrowseList(int argc, char** argv, const QString& folder)
{
    const Application application(argc, argv);
    Workstation station(folder);
    applyTheme(station.installation.settings._xformrgb);
    Program program(station.workspace);
    Driver person(station.workspace);
    // The reminders open a moment after the desktop; they belong to the memory of a start.
    person.act([&] { program.start(); })
        .waitUntil([&] { return station.workspace.isOpen("hintform"); })
        .closeAll()
        .open("outrv")
        .press("browbtn");
    // At its most: every order is known, in the order of a joined table.
    pointAtSortByOwner(person);
    // Return applies the chosen sort, and End goes to the last row, before the row count is
    // compared with the store.
    person.key(Qt::Key_Return).clickCell(0, "進廠單號").key(Qt::Key_End);
    require(person.grid("進廠單號").rowCount() == station.store.count(from(rv::outrv)),
            "the list would hold every order");

    QFile status("/proc/self/status");
    require(status.open(QIODevice::ReadOnly), "the system would tell the memory in use");
    // VmHWM is the highest resident memory of the process so far, so it has to be read after the
    // work. From "VmHWM: 120000 kB" this prints 120000.
    std::cout << qPrintable(QString(status.readAll()).section("VmHWM:", 1).section("kB", 0, 0).trimmed())
              << std::endl;
    return EXIT_SUCCESS;
}

} // namespace workshop::bench
