/*
 * Sends statements and transaction steps to the database server while the person can still give
 * up. Each call wraps its work in a request on an OdbcSession and hands it to a Wait, which runs
 * it on the ServerThread under a time limit. query makes one attempt, while lookUp and insist
 * repeat theirs with a message and a pause in between. connect has to succeed first: without a
 * thread each attempt yields nothing.
 */
#include "common/server/server.h"

#include "common/installation.h"
#include "common/options/library.h"
#include "common/server/odbc_session.h"
#include "common/server/server_thread.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>

namespace workshop {
namespace {

constexpr int usualCommitAttempts = 20;
constexpr int pauseMs = 100;

QString escaped(const QString& value)
{
    // These characters have a meaning in a connection string, so a value holding one is put in
    // braces and its closing braces are doubled: a;b}c becomes {a;b}}c}. Blanks at either end are
    // dropped.
    static const QRegularExpression special("[;{}=]");
    QString text = value.trimmed().remove(QChar::Null);
    return text.contains(special) ? '{' + text.replace('}', "}}") + '}' : text;
}

ServerThread::Request requestFor(const QString& statement, const std::vector<Value>& parameters)
{
    // Captures copies, so the request does not depend on the caller's variables while another
    // thread runs it.
    return [=](OdbcSession& session) { return session.run(statement, parameters); };
}

ServerThread::Request requestFor(std::function<bool(OdbcSession&)> step)
{
    // Turns true into an empty set of rows and false into nothing, so that steps and queries share
    // the same attempt.
    return [=](OdbcSession& session) { return step(session) ? std::optional(ServerRows()) : std::nullopt; };
}

} // namespace

QString connectionString(const QString& driver, const ServerLogin& login)
{
    return "DRIVER=" + escaped(driver) + ";SERVER=" + escaped(login.server) + ";UID=" + escaped(login.user) +
           ";PWD=" + escaped(login.password) + ";DATABASE=" + escaped(login.database);
}

bool isPlainName(const QString& name)
{
    // Names cannot be bound as parameters and become part of the statement, so only words joined
    // by single dots pass: "dbo.item" does, "a b" and "a..b" do not.
    static const QRegularExpression plain(QRegularExpression::anchoredPattern(R"(\w+(\.\w+)*)"));
    return plain.match(name).hasMatch();
}

/// The time that one procedure spends on the server, over all its attempts.
class Server::Wait {
public:
    explicit Wait(Server& server) : m_server(server) {}

    ServerThread::Outcome attempt(ServerThread::Request request)
    {
        // A copy: the window is alive meanwhile, and something in it may connect anew.
        const std::shared_ptr<ServerThread> thread = m_server.m_thread;
        // Each attempt gets the full patience anew, while the progress window is shared by all
        // attempts of this Wait.
        const QDeadlineTimer deadline(m_server.patience);
        // goOn stands first, so the window is served at each check, even the one that finds the
        // time used up.
        return thread ? thread->run(std::move(request), [&] { return goOn() && !deadline.hasExpired(); })
                      : std::nullopt;
    }

    /// Between two attempts. False once the person has given up.
    bool pause()
    {
        QThread::msleep(pauseMs);
        return goOn();
    }

private:
    bool goOn()
    {
        // The window is made at the first check, so an attempt without a thread opens none.
        if (!m_progress) {
            const Installation& installation = m_server.m_installation;
            m_progress = installation.prompter.progress(
                installation.wording("遠端存取中 (按 Tab 放棄)", "Remote Access (Tab gives up)"));
            m_progress->tabCancels = true;
        }
        return m_progress->report(0, 0);
    }

    Server& m_server;
    std::unique_ptr<Progress> m_progress;
};

Server::Server(Installation& installation) : m_installation(installation) {}

Server::~Server() = default;

bool Server::connect(const ServerLogin& login)
{
    // The previous connection is given up before the login is tried. A failed login therefore
    // leaves the server unconnected, even if it was connected before.
    m_thread = std::make_shared<ServerThread>();
    const QString text = connectionString(m_installation.settings.serverDriver, login);
    if (!Wait(*this).attempt(requestFor([text](OdbcSession& session) { return session.open(text); })))
        m_thread.reset();
    return isConnected();
}

bool Server::getcnt(const QString& server, const QString& database, const QString& password)
{
    // The login name is the id of the person logged in to the program.
    return connect({server, m_installation.user.id, password, database});
}

std::optional<ServerRows> Server::query(const QString& statement, const std::vector<Value>& parameters)
{
    return Wait(*this).attempt(requestFor(statement, parameters));
}

std::optional<ServerRows> Server::sqlrun(const QString& statement, const std::vector<Value>& parameters)
{
    auto rows = query(statement, parameters);
    if (!rows)
        m_installation.msgbox(m_installation.wording(
            "W通道無法建立,請重新進入", "WConnection can not be established, please re-enter the"));
    return rows;
}

Value Server::lookUp(const QString& table, const QStringList& keys, std::vector<Value> codes,
                     const QString& columns, const QString& result)
{
    for (const QString& name : keys + QStringList{table})
        if (!isPlainName(name))
            throw Error("資料表或欄位名稱不正確: " + name);
    // codes is this method's own copy, so the rounding does not reach the caller: 1.23456 is
    // looked up as 1.2346.
    for (Value& code : codes)
        if (auto* number = std::get_if<Decimal>(&code))
            *number = number->rounded(4);
    // Keys "a" and "b" give "a = ? AND b = ?". The codes are bound in the same order, so both
    // lists need the same length.
    const QString statement =
        "SELECT " + columns + " FROM " + table + " WHERE " + keys.join(" = ? AND ") + " = ?";
    const int limit = m_installation.settings[option::serverLookupAttempts].toInt();

    Wait wait(*this);
    for (int attempt = 1;; ++attempt) {
        const auto answer = wait.attempt(requestFor(statement, codes));
        // An answer with the wanted column ends the search even without rows: the result is then
        // the column's blank, not a reason to try again.
        if (const int place = answer ? answer->placeOf(result) : -1; place >= 0)
            return answer->rows.empty() ? answer->blanks[place] : answer->rows.front()[place];
        // "#3" is no answer at all, "#2" an answer without columns, and "#1" one that lacks the
        // wanted column.
        const char* fault = !answer ? "#3" : answer->columns.isEmpty() ? "#2" : "#1";
        m_installation.msgbox(m_installation.wording("C遠端存取中.........", "CRemote Access.........") +
                              fault);
        // Attempts count from 1, so a limit of 0 is not met and the search goes on until the
        // person gives up. The result is then a single blank, as it is at the limit.
        if (attempt == limit || !wait.pause())
            return QString(" ");
    }
}

Value Server::getsqlname(const Value& code, const QString& table, const QString& key, const QString& columns,
                         const QString& result)
{
    return lookUp(table, {key}, {code}, columns, result);
}

Value Server::get2sqlname(const Value& code1, const Value& code2, const QString& table, const QString& key1,
                          const QString& key2, const QString& columns, const QString& result)
{
    return lookUp(table, {key1, key2}, {code1, code2}, columns, result);
}

Value Server::get3sqlname(const Value& code1, const Value& code2, const Value& code3, const QString& table,
                          const QString& key1, const QString& key2, const QString& key3,
                          const QString& columns, const QString& result)
{
    return lookUp(table, {key1, key2, key3}, {code1, code2, code3}, columns, result);
}

// Repeats one step until it succeeds, the limit is reached or the person gives up; the last two
// both end in the stop box. The step has to bear being run again after a failure.
bool Server::insist(const Step& step, const QString& note, const QString& stopBox)
{
    const int chosen = m_installation.settings[option::serverCommitAttempts].toInt();
    // A setting of 0 stands for the usual 20 attempts.
    const int limit = chosen == 0 ? usualCommitAttempts : chosen;
    {
        // The block ends the Wait, and with it the progress window, before the stop box is shown.
        Wait wait(*this);
        for (int attempt = 1;; ++attempt) {
            if (wait.attempt(requestFor(step)))
                return true;
            // The limit is tested before the pause, so the last failure goes straight to the stop
            // box. With a limit of 20 there are at most 19 notes, numbered 2 to 20.
            if (attempt >= limit || !wait.pause())
                break;
            m_installation.msgbox('C' + note + QString::number(attempt + 1).rightJustified(5));
        }
    }
    m_installation.msgbox(stopBox);
    return false;
}

bool Server::sqlsettrans(Mode mode)
{
    return insist(
        [mode](OdbcSession& session) { return session.setManual(mode == Mode::Manual); },
        m_installation.wording("通道品質不良,請檢查通道<trans error>.....#",
                               "Connection quality is poor, check the connection<trans error>.....#"),
        m_installation.wording("W通道連結不成功(Set Trans. Error),請重存",
                               "WConnection is not successful(Set Trans. Error),please re-save"));
}

bool Server::sqlrollback()
{
    // Tried once and without a message, so only the result tells the caller of a failure.
    return Wait(*this).attempt(requestFor(&OdbcSession::rollback)).has_value();
}

bool Server::sqlsetcomi()
{
    // Once the server has refused a commit, the session answers the remaining attempts with false.
    // The person is then told to save again, and a repeat with nothing left to store does not
    // count as success.
    return insist(
        &OdbcSession::commit,
        m_installation.wording("通道品質不良,請檢查通道<commimt error>...#",
                               "Connection quality is poor, check the connection<commimt error>...#"),
        m_installation.wording("W存檔通道連結不成功(Set Commit. Error),請重存",
                               "WSave connection is not successful(Set Commit. Error),請重存"));
}

} // namespace workshop
