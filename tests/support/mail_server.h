// A mail server over TLS on loopback, with a certificate of its own that the test trusts. It keeps every mail
// that it takes, as Python's own parser understands it.
#pragma once

#include "common/files.h"
#include "common/settings.h"

#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace workshop {

/// It prints its port, and writes the last mail to mail.json and every mail to mails.jsonl.
constexpr char listener[] = R"(
import base64, email, email.policy, json, socket, ssl

def describe(data, recipients):
    mail = email.message_from_bytes(data, policy=email.policy.strict)
    body = mail.get_body()
    files = {part.get_filename(): part.get_payload(decode=True).hex() for part in mail.iter_attachments()}
    return dict(recipients=recipients, headers=' '.join(mail.keys()), to=mail['To'], subject=mail['Subject'],
                kind=body.get_content_type(), body=body.get_content(), files=files)

def serve(peer):
    def say(line):
        peer.write(line + b'\r\n')
        peer.flush()
    recipients = []
    say(b'220 ready')
    for line in peer:
        if line.startswith(b'EHLO'):
            say(b'250-hello\r\n250 AUTH PLAIN')
        elif line.startswith(b'AUTH'):
            say(b'334 ')
            say(b'235 welcome' if base64.b64decode(peer.readline()).endswith(b'\0shop\0secret') else b'535 no')
        elif line.startswith(b'RCPT'):
            recipients.append(line[9:].strip(b'>\r\n').decode())
            say(b'550 unknown' if b'nobody' in line else b'250 ok')
        elif line.startswith(b'DATA'):
            say(b'354 go on')
            described = describe(b''.join(iter(peer.readline, b'.\r\n')), recipients)
            with open('mail.json', 'w') as kept:
                json.dump(described, kept)
            with open('mails.jsonl', 'a') as kept:
                kept.write(json.dumps(described) + '\n')
            say(b'250 taken')
        else:
            say(b'221 bye' if line.startswith(b'QUIT') else b'250 ok')

tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
tls.load_cert_chain('cert.pem', 'key.pem')
server = socket.create_server(('127.0.0.1', 0))
print(server.getsockname()[1], flush=True)
while True:
    try:
        with tls.wrap_socket(server.accept()[0], server_side=True) as connection:
            serve(connection.makefile('rwb'))
    except OSError:
        pass
)";

class MailServer {
public:
    /// Starts in the folder, and points the settings at it with the account "shop" and the password "secret".
    MailServer(const QTemporaryDir& folder, Settings& settings) : m_folder(folder)
    {
        m_server.setWorkingDirectory(folder.path());
        m_server.start("openssl",
                       QString("req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout key.pem "
                               "-out cert.pem -subj /CN=test -addext subjectAltName=IP:127.0.0.1")
                           .split(' '));
        EXPECT_TRUE(m_server.waitForFinished());
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start("/usr/bin/python3", {"-c", listener});
        while (!m_server.canReadLine())
            if (!m_server.waitForReadyRead())
                break;
        settings.smtpServer = "127.0.0.1:" + m_server.readLine().trimmed();
        settings.smtpAccount = "shop";
        settings.smtpPassword = "secret";
        qputenv("SSL_CERT_FILE", folder.filePath("cert.pem").toUtf8());
        qputenv("no_proxy", "127.0.0.1");
    }
    ~MailServer()
    {
        m_server.kill();
        m_server.waitForFinished();
    }

    /// The last mail.
    QVariantMap received() const
    {
        return QJsonDocument::fromJson(readFile(m_folder.filePath("mail.json"))).toVariant().toMap();
    }
    /// Every mail, in the order in which they came.
    QList<QVariantMap> everyMail() const
    {
        QList<QVariantMap> mails;
        for (const QByteArray& line : readFile(m_folder.filePath("mails.jsonl")).split('\n'))
            if (!line.isEmpty())
                mails << QJsonDocument::fromJson(line).toVariant().toMap();
        return mails;
    }

private:
    const QTemporaryDir& m_folder;
    QProcess m_server;
};

} // namespace workshop
