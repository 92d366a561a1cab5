// The platform of a desktop that follows the freedesktop.org conventions.
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>
#include <pwd.h>
#include <unistd.h>

namespace workshop {
namespace {

bool succeeded(const QProcess& process)
{
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

/// Starts a program that hands work to another. One that finds nobody to take it fails at once; one that is
/// still running after a moment has become the viewer or the player, and is left to run.
bool handOver(const QString& program, const QStringList& arguments)
{
    constexpr int momentMs = 700;
    auto process = std::make_unique<QProcess>();
    // With null devices in place of pipes, a program left running cannot stall on output that
    // nobody reads.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(program, arguments);
    if (!process->waitForStarted())
        return false;
    // An exit within 700 ms is judged by its code, so a failed hand-over is reported; after that,
    // true means only that the program is running.
    if (process->waitForFinished(momentMs))
        return succeeded(*process);
    // Destroying a QProcess kills its program, so the object is let go here and deletes itself
    // when the program ends.
    QProcess* running = process.release();
    QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
    return true;
}

// The order of the names is the order of preference. With none installed the path is empty, which
// the callers turn into false.
QString firstInstalled(const QStringList& programs)
{
    for (const QString& program : programs)
        if (const QString path = QStandardPaths::findExecutable(program); !path.isEmpty())
            return path;
    return {};
}

/// What a short-lived program printed; nothing when it is missing, fails or hangs.
std::optional<QString> outputOf(const QString& program, const QStringList& arguments)
{
    constexpr int patienceMs = 15000;
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    // A program that cannot start fails the wait as well. One that hangs is killed when process
    // goes out of scope.
    if (!process.waitForFinished(patienceMs) || !succeeded(process))
        return std::nullopt;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString mailtoAddress(const MailDraft& draft)
{
    QStringList fields;
    if (!draft.subject.isEmpty())
        fields << "subject=" + QUrl::toPercentEncoding(draft.subject);
    if (!draft.text.isEmpty())
        fields << "body=" + QUrl::toPercentEncoding(draft.text);
    // The at sign and the comma stay as they are, for a list of addresses. The values are encoded
    // because a bare ampersand would begin a new field: the subject A&B becomes subject=A%26B.
    return "mailto:" + QUrl::toPercentEncoding(draft.address, "@,") + '?' + fields.join('&');
}

QByteArray desktopEntry(const Shortcut& shortcut)
{
    static const QRegularExpression special(R"((["`$\\]))");
    // Inside the quotes the four special characters need a backslash, and a percent sign is
    // doubled because it would otherwise start a field code. In the replacement the first
    // backslash is literal and the second belongs to the 1, the captured character.
    const QString command =
        '"' + QString(shortcut.target).replace(special, R"(\\1)").replace('%', "%%") + '"';
    const std::pair<const char*, QString> keys[] = {
        {"Type", "Application"}, {"Name", shortcut.name}, {"Comment", shortcut.description},
        {"Exec", command},       {"Icon", shortcut.icon}, {"Path", shortcut.workingFolder}};
    QString entry = "[Desktop Entry]\n";
    // Each pair is copied, so value may be changed. Backslashes are doubled first; done later,
    // that would also double those of \n and \r. The command is thus escaped twice: a$b is "a\$b"
    // after quoting and "a\\$b" in the file.
    for (auto [key, value] : keys)
        if (!value.isEmpty())
            entry += QString(key) + '=' +
                     value.replace('\\', R"(\\)").replace('\n', R"(\n)").replace('\r', R"(\r)") + '\n';
    return entry.toUtf8();
}

class SystemPlatform : public Platform {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    QString hostName() const override { return QSysInfo::machineHostName(); }
    QString programFolder() const override { return QCoreApplication::applicationDirPath(); }

    QString userName() const override
    {
        // The account database comes first, and USER only when it has no entry. The name is copied
        // at once, as the record lies in storage that a later lookup reuses.
        const passwd* account = getpwuid(geteuid());
        return account ? QString::fromLocal8Bit(account->pw_name) : qEnvironmentVariable("USER");
    }

    bool openFile(const QString& path) override
    {
        const QFileInfo file(path);
        // An absolute path begins with a slash, so xdg-open cannot take a file name for an option.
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

    bool composeMail(const MailDraft& draft) override
    {
        QStringList arguments{"--utf8", mailtoAddress(draft)};
        if (!draft.attachment.isEmpty())
            arguments << "--attach" << draft.attachment;
        return handOver("xdg-email", arguments);
    }

    bool createShortcut(const Shortcut& shortcut) override
    {
        // The name becomes a file name on the desktop, so a slash would lead to another folder.
        if (shortcut.name.isEmpty() || shortcut.name.contains('/'))
            return false;
        const QDir desktop(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
        QSaveFile file(desktop.filePath(shortcut.name + ".desktop"));
        // QSaveFile writes beside the target and replaces it at commit, so a step that fails
        // leaves an earlier shortcut of that name as it was. The executable bit is set before
        // that, so the entry appears ready to start.
        return file.open(QIODevice::WriteOnly) && file.write(desktopEntry(shortcut)) > 0 && file.flush() &&
               file.setPermissions(file.permissions() | QFile::ExeOwner) && file.commit();
    }

    /// Chinese is typed through an input method here, so that is what is switched on and off.
    bool activateKeyboard(Keyboard keyboard) override
    {
        const QString remote = firstInstalled({"fcitx5-remote", "fcitx-remote"});
        return !remote.isEmpty() && handOver(remote, {keyboard == Keyboard::Chinese ? "-o" : "-c"});
    }

    /// Faxes go through the HylaFAX client programs, where they are installed.
    bool reachFaxServer(const QString& server) override
    {
        return outputOf("faxstat", {"-h", server}).has_value();
    }

    std::optional<int> sendFax(const FaxJob& job) override
    {
        static const QRegularExpression accepted(R"(request id is (\d+))");
        // The at sign divides the name from the number, so those in the name are dropped: A@B with
        // the number 123 becomes AB@123.
        const QString destination = QString(job.recipient).remove('@') + '@' + job.number;
        QStringList arguments{"-n", "-h", job.server, "-d", destination};
        if (!job.sender.isEmpty())
            arguments = QStringList{"-f", job.sender} + arguments;
        if (!job.senderNumber.isEmpty())
            arguments = QStringList{"-W", job.senderNumber} + arguments;
        const QString answer = outputOf("sendfax", arguments << job.document).value_or(QString());
        const QRegularExpressionMatch match = accepted.match(answer);
        // The job's number is read from what sendfax prints: "request id is 42" gives 42. A
        // failure and an answer without those words both give nothing.
        return match.hasMatch() ? std::optional(match.captured(1).toInt()) : std::nullopt;
    }
};

} // namespace

std::unique_ptr<Platform> makeSystemPlatform()
{
    return std::make_unique<SystemPlatform>();
}

} // namespace workshop
