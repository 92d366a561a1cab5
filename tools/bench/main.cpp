// workshop-bench [FOLDER]: measures the program on ten years of data. It prints "name ratio limit" a line,
// and fails when a ratio is over its limit. Its two sample workshops are kept in FOLDER for the next run.
#include "bench/benchmarks.h"
#include "framework/theme.h"
#include "sample/generator/sample.h"
#include "schema/repair/orders.h"

#include <QTemporaryDir>
#include <iostream>

namespace workshop::bench {
namespace {

constexpr int largeOrders = 200'000;

/// No display is needed: this process and those that it starts paint on one of 1366 x 768 in memory.
void paintOffscreen(const QString& settingsPath)
{
    QFile settings(settingsPath);
    require(settings.open(QIODevice::WriteOnly) &&
                settings.write(R"({"screens": [{"name": "bench", "width": 1366, "height": 768}]})") > 0,
            settingsPath + " would be written");
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + settingsPath.toLocal8Bit());
}

QString sampleIn(const QDir& parent, int orders)
{
    const QString folder = parent.filePath(QString("orders-%1").arg(orders));
    Unattended program(folder);
    if (!program.installation.store.exists(from(rv::outrv)))
        fprintf(stderr, "%d orders made in %.1f s\n", orders,
                millisecondsOf([&] { makeSample(program.installation, orders); }) / 1000);
    return folder;
}

/// False when the figure is over its limit.
bool report(const Figure& figure)
{
    const bool isWithin = figure.ratio() <= figure.limit;
    printf("%s %.2f %g\n", qPrintable(figure.name), figure.ratio(), figure.limit);
    fflush(stdout);
    fprintf(stderr, "    %.1f %s against %.1f%s\n", figure.measured, figure.unit, figure.against,
            isWithin ? "" : ": OVER THE LIMIT");
    return isWithin;
}

bool measureAll(const QDir& parent)
{
    const QString folder = sampleIn(parent, largeOrders);
    Workstation large(folder);
    Workstation small(sampleIn(parent, usualSampleOrders));
    applyTheme(large.installation.settings._xformrgb);

    bool allWithin = true;
    for (const auto measure : {dailyWork, everyDocumentKind, browsingEveryOrder})
        for (const Figure& figure : measure(large, small))
            allWithin &= report(figure);
    allWithin &= report(incomeOfAYear(large, small));
    for (const auto measure :
         {savingTenLines, pagingToTheEnd, listToPdf, postingAMonthOfSales, trialBalanceOfAYear, closingAYear})
        allWithin &= report(measure(large));
    for (const Figure& figure : backupAndRestore(large))
        allWithin &= report(figure);
    for (const auto measure : {startingUp, peakMemory})
        allWithin &= report(measure(folder));
    allWithin &= report(slowestReport(large));
    return allWithin;
}

int run(int argc, char** argv)
{
    const QString first = QString::fromLocal8Bit(argc > 1 ? argv[1] : "");
    if (argc == 3 && (first == "--start" || first == "--browse"))
        return (first == "--start" ? startToDesktop : openBrowseList)(argc, argv,
                                                                      QString::fromLocal8Bit(argv[2]));
    if (argc > 2 || first.startsWith('-'))
        throw Error("usage: workshop-bench [FOLDER]");

    const QTemporaryDir scratch(QDir::temp().filePath("workshop-bench"));
    require(scratch.isValid(), "a temporary folder could be made");
    paintOffscreen(scratch.filePath("display.json"));
    const QApplication application(argc, argv);
    return measureAll(first.isEmpty() ? scratch.path() : first) ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace workshop::bench

int main(int argc, char** argv)
try {
    return workshop::bench::run(argc, argv);
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 2;
}
