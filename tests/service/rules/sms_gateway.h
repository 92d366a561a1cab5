// Plays the SMS gateway on loopback: it records each request and answers as it is told, or not at all.
#pragma once

#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <functional>

namespace workshop {

class SmsGatewayPlayer {
public:
    struct Answer {
        int status = 200;
        QByteArray body = "OK";
        bool silent = false; ///< never answers, so that the request times out
    };

    SmsGatewayPlayer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
        });
    }

    QUrl address() const { return QUrl(QString("http://127.0.0.1:%1").arg(m_server.serverPort())); }

    /// Decides each answer from the path and the query as they came.
    std::function<Answer(const QString& path, const QByteArray& query)> answer =
        [](const QString&, const QByteArray&) { return Answer{}; };
    /// The path and query of every request: "/SmSendGet.asp?username=…".
    QList<QByteArray> requests;

private:
    void read(QTcpSocket* socket)
    {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        const QByteArray target = buffer.split(' ').value(1);
        requests << target;
        const int mark = target.indexOf('?');
        const Answer reply =
            answer(QString::fromLatin1(target.left(mark)), mark < 0 ? QByteArray() : target.mid(mark + 1));
        if (reply.silent)
            return;
        socket->write("HTTP/1.1 " + QByteArray::number(reply.status) + " X\r\nContent-Length: " +
                      QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    std::map<QTcpSocket*, QByteArray> m_buffers;
};

} // namespace workshop
