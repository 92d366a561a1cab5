// workshop-soak [--saves N] [--kills N]: eight workstations work on one folder and are killed at random
// moments; afterwards everything is recomputed from the documents. Exits with 1 on any difference.
#include "console/dice.h"
#include "console/unattended.h"
#include "soak/audit/audit.h"
#include "soak/clerk.h"
#include "soak/testimony.h"

#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <iostream>

namespace workshop::soak {
namespace {

// Sizes the array of processes and bounds the draw of a random victim, so both change together.
constexpr int workstations = 8;
// Counts anew from each pass that hears of a save. The message in run() spells this limit out as
// two minutes and must change with it.
constexpr std::chrono::seconds patience{120};

/// The clerks' processes.
class Office {
public:
    // The seed itself feeds the dice for the kills. Clerks get the numbers after it: with seed 100
    // the first eight get 101 to 108, the first replacement 109.
    Office(const QString& folder, unsigned seed) : m_folder(folder), m_seed(seed), m_dice(seed) {}
    // Also ends the clerks when run() throws, so that none goes on working after the soak has
    // given up.
    ~Office() { closeAll(); }

    /// Until both numbers are reached, with the kills spread evenly over the saves.
    void run(int saves, int kills)
    {
        for (QProcess& clerk : m_clerks)
            start(clerk);
        QDeadlineTimer stalled(patience);
        // `done` is the count from before this pass, so any higher count after listening is
        // progress.
        for (int done = 0; done < saves || killed < kills; done = testimony.saves()) {
            listenToAll();
            if (testimony.saves() > done)
                stalled.setRemainingTime(patience);
            if (stalled.hasExpired())
                throw Error("No workstation has saved anything for two minutes.");
            // With 10000 saves and 500 kills the first kill comes once `done` is 1, the second at
            // 21 (21 * 500 > 1 * 10000) and the last at 9981. The products are 64 bits wide
            // because large arguments would overflow an int.
            if (killed < kills && qint64(done) * kills > qint64(killed) * saves)
                killOne();
        }
        // The clerks must be dead before anyone compares the store with the testimony. Their last
        // lines are still heard here, so the final count can exceed the number asked for.
        closeAll();
    }

    Testimony testimony;
    int killed = 0;

private:
    void start(QProcess& clerk)
    {
        // Errors of a clerk go straight to the soak's own error output, while standard output
        // stays a pipe that holds only testimony.
        clerk.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        clerk.start(QCoreApplication::applicationFilePath(),
                    {"--clerk", m_folder, "--seed", QString::number(++m_seed)});
        if (!clerk.waitForStarted())
            throw Error(clerk.errorString());
    }

    void takeLines(QProcess& clerk)
    {
        // Takes whole lines only: a line cut off by a kill is not heard. The loop's last step runs
        // after each line, so a silent clerk never becomes the one last heard.
        for (; clerk.canReadLine(); m_lastHeard = &clerk)
            testimony.hear(QString::fromUtf8(clerk.readLine()));
    }

    void listenToAll()
    {
        QThread::msleep(1);
        for (QProcess& clerk : m_clerks) {
            // No event loop runs here, so this call is what fetches output and notices an exit.
            // Zero keeps one quiet clerk from holding up the others.
            clerk.waitForReadyRead(0);
            takeLines(clerk);
            // killOne() starts its victim again before it returns, so a process found stopped here
            // was not stopped by the office.
            if (clerk.state() == QProcess::NotRunning)
                throw Error("A workstation has ended by itself.");
        }
    }

    /// Most clerks are only waiting for the file. The one heard last is the likeliest to be writing it.
    void killOne()
    {
        // The random pause, in microseconds, moves the kill away from the moment a line was heard,
        // so that it can fall at different points of a save.
        QThread::usleep(m_dice.below(3000));
        QProcess& victim = m_dice.percent(60) ? *m_lastHeard : m_clerks[m_dice.below(workstations)];
        close(victim);
        ++killed;
        start(victim);
    }

    void close(QProcess& clerk)
    {
        clerk.kill();
        // The process must have ended before it can be started again. Its remaining lines are read
        // after that: losing a "deleting" would make a rightly missing document look lost.
        clerk.waitForFinished();
        takeLines(clerk);
    }

    void closeAll()
    {
        for (QProcess& clerk : m_clerks)
            close(clerk);
    }

    QString m_folder;
    unsigned m_seed;
    Dice m_dice;
    std::array<QProcess, workstations> m_clerks;
    // Points at the first clerk until a line is heard, so killOne() always has a victim. It relies
    // on being declared after the array.
    QProcess* m_lastHeard = &m_clerks.front();
};

void printCounts(const Office& office, const Store& store)
{
    std::cout << "saves " << office.testimony.saves() << '\n';
    for (const char* word : {"created", "edited", "deleted", "left", "checkedout", "refused"})
        std::cout << word << ' ' << office.testimony.count(word) << '\n';
    std::cout << "kills " << office.killed << '\n';
    for (const Subject& subject : subjects())
        std::cout << subject.name << "s " << store.count(from(subject.trail.table())) << '\n';
}

int soak(int saves, int kills, unsigned seed)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        throw Error(folder.errorString());
    std::cout << "seed " << seed << std::endl;
    Unattended program(folder.path());
    // Has to be finished before the first clerk starts, since all of them work with these shared
    // records.
    prepareWorkshop(program.installation);

    // Declared after the folder, hence destroyed before it: if run() throws, the clerks are dead
    // by the time the folder is removed.
    Office office(folder.path(), seed);
    office.run(saves, kills);

    const Store& store = program.installation.store;
    const QStringList differences = audit(program.installation) + office.testimony.differences(store);
    printCounts(office, store);
    std::cout << "differences " << differences.size() << '\n';
    if (differences.isEmpty())
        return 0;
    folder.setAutoRemove(false);
    std::cout << differences.join('\n').toStdString() << "\nThe data is left in "
              << folder.path().toStdString() << '\n';
    return 1;
}

} // namespace
} // namespace workshop::soak

int main(int argc, char** argv)
{
    using namespace workshop;
    const QCoreApplication application(argc, argv);
    QCommandLineParser arguments;
    arguments.setApplicationDescription(
        "Kills workstations while they save, then checks that nothing is lost.");
    arguments.addHelpOption();
    arguments.addOption({"saves", "Saves, deletes, payments and checkouts to make.", "N", "10000"});
    arguments.addOption({"kills", "Workstations to kill meanwhile.", "N", "500"});
    arguments.addOption({"seed", "Decides what the workstations try.", "N",
                         QString::number(QRandomGenerator::global()->bounded(1'000'000))});
    arguments.addOption({"clerk", "Be one of the workstations.", "FOLDER"});
    arguments.process(application);
    // Refuses text, negative numbers and stray arguments by showing the help, which ends the
    // program with 2.
    const auto number = [&](const char* option) {
        bool isNumber = false;
        const int value = arguments.value(option).toInt(&isNumber);
        if (!isNumber || value < 0 || !arguments.positionalArguments().isEmpty())
            arguments.showHelp(2);
        return value;
    };

    try {
        if (arguments.isSet("clerk")) {
            Unattended program(arguments.value("clerk"));
            // Never returns, so only the parent process gets to the soak below. An Error thrown in
            // a clerk ends it with 1, which the office then reports as a workstation that ended by
            // itself.
            soak::workForever(program.installation, number("seed"));
        }
        return soak::soak(number("saves"), number("kills"), number("seed"));
    } catch (const Error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
