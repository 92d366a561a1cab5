// Sending a document through a fax server, step by step.
#pragma once

#include <QString>

namespace workshop {

class Installation;

/// Each step returns its status `npassokmark`: its number (1, 2, 3) when it succeeded, and minus that when
/// not.
class Fax {
public:
    explicit Fax(const Installation& installation) : m_installation(installation) {}

    /// Connects to the machine that the first word names; without one, to this machine.
    int MSFaxon(const QString& server = {});
    int MSFaxSetdoc(const QString& document);
    int MSFaxsend(const QString& recipient, const QString& number = {}, const QString& sender = {},
                  const QString& senderNumber = {});
    void MSFaxoff();

    /// The server's number for the job that was sent last.
    int njobno = 0;

private:
    const Installation& m_installation;
    QString m_server;   ///< empty while not connected
    QString m_document; ///< empty while none is prepared
};

} // namespace workshop
