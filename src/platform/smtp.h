// Hands a finished message to a mail server, over TLS from the first byte.
#pragma once

#include <QStringList>
#include <functional>
#include <optional>

namespace workshop {

struct SmtpDelivery {
    QString server; ///< a host name, with ":port" where that is not 465
    QString account;
    QString password;
    QString sender;
    QStringList recipients;
    QByteArray message;
};

struct MailFailure {
    int code;
    QString step;
    QString text;
};

/// Nothing when the server took the message for every recipient. The server's certificate must be one that
/// the system trusts (or the file that SSL_CERT_FILE names). `goOn` is asked many times a second.
std::optional<MailFailure> deliver(const SmtpDelivery& delivery, const std::function<bool()>& goOn);

} // namespace workshop
