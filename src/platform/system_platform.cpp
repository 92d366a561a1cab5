// The platform of a desktop that follows the freedesktop.org conventions.
#include "platform/platform.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>
#include <pwd.h>
#include <unistd.h>

namespace workshop {
namespace {

/// Starts a program that hands work to another. One that finds nobody to take it fails at once; one that is
/// still running after a moment has become the viewer or the player, and is left to run.
bool handOver(const QString& program, const QStringList& arguments)
{
    constexpr int momentMs = 700;
    auto process = std::make_unique<QProcess>();
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(program, arguments);
    if (!process->waitForStarted())
        return false;
    if (process->waitForFinished(momentMs))
        return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    QProcess* running = process.release();
    QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
    return true;
}

QString firstInstalled(const QStringList& programs)
{
    for (const QString& program : programs)
        if (const QString path = QStandardPaths::findExecutable(program); !path.isEmpty())
            return path;
    return {};
}

class SystemPlatform : public Platform {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    QString hostName() const override { return QSysInfo::machineHostName(); }

    QString userName() const override
    {
        const passwd* account = getpwuid(geteuid());
        return account ? QString::fromLocal8Bit(account->pw_name) : qEnvironmentVariable("USER");
    }

    bool openFile(const QString& path) override
    {
        const QFileInfo file(path);
        return file.exists() && handOver("xdg-open", {file.absoluteFilePath()});
    }

    bool openAddress(const QString& url) override
    {
        const QUrl address = QUrl::fromUserInput(url);
        return address.isValid() && handOver("xdg-open", {address.toString(QUrl::FullyEncoded)});
    }

    bool startProgram(const QString& program, const QStringList& arguments) override
    {
        return !program.isEmpty() && QProcess::startDetached(program, arguments);
    }

    bool startCalculator() override
    {
        return startProgram(firstInstalled({"gnome-calculator", "kcalc", "mate-calc", "galculator", "xcalc"}),
                            {});
    }

    bool playSound(const QString& path) override
    {
        const QFileInfo file(path);
        const QString player = firstInstalled({"pw-play", "paplay", "aplay"});
        return file.isFile() && startProgram(player, {file.absoluteFilePath()});
    }
};

} // namespace

std::unique_ptr<Platform> makeSystemPlatform()
{
    return std::make_unique<SystemPlatform>();
}

} // namespace workshop
