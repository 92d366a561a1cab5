// A connection to a database server. While it waits for an answer the window stays alive, and the person can
// give up with Tab. Values always travel as parameters: a "?" for each in the statement.
#pragma once

#include "common/server/server_rows.h"

#include <chrono>

namespace workshop {

class Installation;
class OdbcSession;
class ServerThread;

struct ServerLogin {
    QString server;
    QString user;
    QString password;
    QString database;
};

/// Each value is trimmed, and escaped so that it cannot add keywords.
QString connectionString(const QString& driver, const ServerLogin& login);
/// Whether a name can stand in a statement as it is.
bool isPlainName(const QString& name);

class Server {
public:
    enum class Mode { Automatic = 1, Manual = 2 };

    explicit Server(Installation& installation);
    ~Server();

    /// How long one attempt waits for a server that stays silent.
    std::chrono::milliseconds patience = std::chrono::seconds(30);

    /// Drops the connection so far. Shows nothing.
    bool connect(const ServerLogin& login);
    /// The same as the user who is logged in. The login keeps no password, so the caller supplies it.
    bool getcnt(const QString& server, const QString& database, const QString& password = {});
    bool isConnected() const { return m_thread != nullptr; }

    /// One attempt; nothing when it failed. Shows no box.
    std::optional<ServerRows> query(const QString& statement, const std::vector<Value>& parameters = {});
    /// The same with a stop box for a failure.
    std::optional<ServerRows> sqlrun(const QString& statement, const std::vector<Value>& parameters = {});

    /// The `result` column of the first row whose keys equal the codes; the blank of its type when there is
    /// no row. A failed request is repeated up to the installation's limit, and then gives one blank: " ".
    Value getsqlname(const Value& code, const QString& table, const QString& key, const QString& columns,
                     const QString& result);
    Value get2sqlname(const Value& code1, const Value& code2, const QString& table, const QString& key1,
                      const QString& key2, const QString& columns, const QString& result);
    Value get3sqlname(const Value& code1, const Value& code2, const Value& code3, const QString& table,
                      const QString& key1, const QString& key2, const QString& key3, const QString& columns,
                      const QString& result);

    /// These two repeat up to the installation's limit, then show a stop box and are false. After a failed
    /// commit the work starts again with `sqlsettrans`.
    bool sqlsettrans(Mode mode);
    bool sqlsetcomi();
    /// Throws away what was done since `sqlsettrans` chose the manual mode, and leaves that mode. One
    /// attempt; shows nothing.
    bool sqlrollback();

private:
    class Wait;
    using Step = std::function<bool(OdbcSession&)>;

    Value lookUp(const QString& table, const QStringList& keys, std::vector<Value> codes,
                 const QString& columns, const QString& result);
    bool insist(const Step& step, const QString& note, const QString& stopBox);

    Installation& m_installation;
    std::shared_ptr<ServerThread> m_thread;
};

} // namespace workshop
