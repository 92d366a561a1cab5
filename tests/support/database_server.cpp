/*
 * Runs a throwaway PostgreSQL for a test. The constructor opens the folder to other accounts, lets
 * initdb create the data there, then starts the server on a free port until one attempt succeeds.
 * It leaves the port in the environment, where connect's driver finds it. Both programs start
 * through run, which sets their account and folder, and the destructor stops the server before the
 * folder goes.
 */
#include "support/database_server.h"

#include "common/files.h"
#include "common/server/server.h"

#include <csignal>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace workshop {
namespace {

QString programPath(const QString& name)
{
    const QDir versions("/usr/lib/postgresql");
    const QStringList installed = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Entries come sorted by name, so of 15 and 16 the latter is used. With none installed there,
    // the bare name is looked up in PATH.
    return installed.isEmpty() ? name : versions.filePath(installed.last() + "/bin/" + name);
}

int freePort()
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which makes the system choose a free one; getsockname then tells which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    const bool found = bind(probe, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                       getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    close(probe);
    return found ? ntohs(address.sin_port) : 0;
}

/// False when it ends instead.
bool becomesReady(QProcess& server)
{
    // Output is gathered, because the awaited words may arrive split over two reads.
    QByteArray log;
    while (!log.contains("ready to accept connections")) {
        if (!server.waitForReadyRead(60000))
            return false;
        log += server.readAll();
    }
    return true;
}

} // namespace

DatabaseServer::DatabaseServer()
{
    // Qt gives owner, user, group and others one hexadecimal digit each. Under root the programs
    // run as another account, which must create the data folder here and read the password file.
    QFile::setPermissions(m_folder.path(), QFile::Permissions(0x7777));
    replaceFile(m_folder.filePath("password"), password);
    QFile::setPermissions(m_folder.filePath("password"), QFile::Permissions(0x6644));
    QProcess initdb;
    // The relative names work because run sets the working folder. Without a locale the server's
    // messages stay English, as becomesReady expects.
    run(initdb, "initdb",
        {"-D", "data", "-U", user, "--pwfile=password", "--auth=password", "--encoding=UTF8", "--no-locale",
         "--no-sync", "--wal-segsize=1"});
    if (!initdb.waitForFinished(120000) || initdb.exitCode() != 0)
        throw Error("initdb: " + initdb.errorString() + '\n' + initdb.readAll());

    // A test beside this one may take the port before the server does.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const QString port = QString::number(freePort());
        run(m_process, "postgres",
            {"-D", "data", "-h", "127.0.0.1", "-p", port, "-k", "", "-F", "-B", "256"});
        if (becomesReady(m_process)) {
            qputenv("PGPORT", port.toLatin1());
            return;
        }
    }
    throw Error("PostgreSQL does not start");
}

DatabaseServer::~DatabaseServer()
{
    stop();
}

void DatabaseServer::run(QProcess& process, const QString& program, const QStringList& arguments) const
{
    // PostgreSQL refuses to run as root.
    const passwd* guest = geteuid() == 0 ? getpwnam("nobody") : nullptr;
    // This runs in the child before the program starts. The group has to change first, since
    // without root's rights setgid would fail. The death signal comes last because a change of
    // user clears it.
    process.setChildProcessModifier([guest] {
        if (guest && (setgid(guest->pw_gid) != 0 || setuid(guest->pw_uid) != 0))
            _exit(1);
        prctl(PR_SET_PDEATHSIG, SIGQUIT); // a test that crashes leaves no server behind
    });
    process.setWorkingDirectory(m_folder.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(programPath(program), arguments);
}

void DatabaseServer::connect(Installation& installation, const QStringList& statements) const
{
    installation.settings.serverDriver = "PostgreSQL Unicode";
    if (!installation.server().connect({"127.0.0.1", user, password, "postgres"}))
        throw Error("PostgreSQL refuses the connection");
    for (const QString& statement : statements)
        if (!installation.server().query(statement))
            throw Error("PostgreSQL refuses: " + statement);
}

void DatabaseServer::stop()
{
    // A test may have stopped the server already. The process number would then be 0, and kill
    // would signal the test's own process group.
    if (m_process.state() == QProcess::NotRunning)
        return;
    kill(m_process.processId(), SIGQUIT);
    m_process.waitForFinished();
}

} // namespace workshop
