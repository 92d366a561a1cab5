/*
 * Sends one document in three steps: connect, set the document, send. Each step leaves its result
 * in the server and document members that the next one tests, so after a failed connection the
 * later steps return their negative status too.
 */
#include "common/fax.h"

#include "common/installation.h"

#include <QFileInfo>

namespace workshop {

int Fax::MSFaxon(const QString& server)
{
    MSFaxoff();
    const QString machine =
        isBlank(server) ? m_installation.platform.hostName() : server.simplified().section(' ', 0, 0);
    if (!m_installation.platform.reachFaxServer(machine))
        return -1;
    m_server = machine;
    return 1;
}

int Fax::MSFaxSetdoc(const QString& document)
{
    m_document.clear();
    const QString path = m_installation.path(document);
    if (!QFileInfo(path).isFile())
        m_installation.msgbox("W未設定傳真文件檔!");
    else if (!m_server.isEmpty())
        m_document = path;
    return m_document.isEmpty() ? -2 : 2;
}

int Fax::MSFaxsend(const QString& recipient, const QString& number, const QString& sender,
                   const QString& senderNumber)
{
    if (isBlank(number)) {
        m_installation.msgbox("W未設定傳真號碼!");
        return -3;
    }
    // A document is kept only while a server is connected, so this test covers a missing
    // connection as well.
    if (m_document.isEmpty())
        return -3;
    const auto job =
        m_installation.platform.sendFax({m_server, m_document, recipient, number, sender, senderNumber});
    if (!job)
        return -3;
    // Set only on success: after a failed send the previous job's number remains.
    njobno = *job;
    return 3;
}

void Fax::MSFaxoff()
{
    m_server.clear();
    m_document.clear();
}

} // namespace workshop
