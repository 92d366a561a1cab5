// One ODBC connection. Every call may block for as long as the network likes, so only a ServerThread makes
// them.
#pragma once

#include "common/server/server_rows.h"

#include <QSqlDatabase>

namespace workshop {

class OdbcSession {
public:
    OdbcSession();
    OdbcSession(const OdbcSession&) = delete;
    ~OdbcSession();

    bool open(const QString& connectionString);
    /// Nothing when the server reports an error.
    std::optional<ServerRows> run(const QString& statement, const std::vector<Value>& parameters);
    /// Leaving the manual mode commits, as ODBC has it.
    bool setManual(bool manual);
    bool commit();
    /// Throws away the work of the manual mode, and leaves it.
    bool rollback();

private:
    QSqlDatabase m_database;
    bool m_isManual = false;
    /// A refused commit has thrown the work away: trying again would succeed, and store nothing.
    bool m_isWorkLost = false;
};

} // namespace workshop
