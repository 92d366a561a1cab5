// A real PostgreSQL for one test: in a temporary folder, on a loopback port of its own, reached through ODBC.
#pragma once

#include "support/installation_test.h"

#include <QProcess>

namespace workshop {

class DatabaseServer {
public:
    static constexpr char user[] = "amy";
    /// With the characters that a connection string has to escape.
    static constexpr char password[] = "p;w}d={x";

    DatabaseServer();
    ~DatabaseServer();

    /// Connects `installation.server()`, and runs statements that must succeed.
    void connect(Installation& installation, const QStringList& statements = {}) const;
    /// At once, as a power cut would.
    void stop();

private:
    void run(QProcess& process, const QString& program, const QStringList& arguments) const;

    TestFolder m_folder;
    QProcess m_process;
};

} // namespace workshop
