// A mail as it goes over the wire.
#pragma once

#include <QDateTime>
#include <QStringList>

namespace workshop {

struct Mailbox {
    QString name;
    QString address;

    /// Reads a list such as `王先生 <a@b.tw>; c@d.tw`. Throws Error for an empty list and for anything that
    /// is not an address, a line break included.
    static QList<Mailbox> parse(const QString& list);
};

struct MailMessage {
    Mailbox from;
    QList<Mailbox> to;
    QString subject;
    QString body;
    QStringList attachments; ///< full paths
    QDateTime date;

    /// Throws Error when an attachment cannot be read.
    QByteArray toMime() const;
};

/// Line breaks become blanks, so that the text cannot add a header.
QString onOneLine(const QString& text);

} // namespace workshop
