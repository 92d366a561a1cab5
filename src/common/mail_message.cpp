#include "common/mail_message.h"

#include "common/files.h"
#include "common/scratch.h"
#include "core/error.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUrl>

namespace workshop {
namespace {

/// Header text as encoded words, each on a line of its own and holding whole characters.
QByteArray encodedWords(const QString& text)
{
    constexpr int charactersPerWord = 9;
    const QList<uint> characters = onOneLine(text).toUcs4();
    QByteArrayList words;
    for (qsizetype start = 0; start < characters.size(); start += charactersPerWord) {
        const QList<uint> piece = characters.mid(start, charactersPerWord);
        const std::u32string word(piece.begin(), piece.end());
        words << "=?UTF-8?B?" + QString::fromStdU32String(word).toUtf8().toBase64() + "?=";
    }
    return words.join("\r\n ");
}

QByteArray addressHeader(const QList<Mailbox>& mailboxes)
{
    QByteArrayList entries;
    for (const Mailbox& mailbox : mailboxes)
        entries << (encodedWords(mailbox.name) + " <" + mailbox.address.toUtf8() + '>').trimmed();
    return entries.join(",\r\n ");
}

/// One part: its own headers, then the content in base 64.
QByteArray part(const QByteArray& headers, const QByteArray& content)
{
    constexpr int lineLength = 76;
    QByteArray text = headers + "\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    const QByteArray encoded = content.toBase64();
    for (qsizetype start = 0; start < encoded.size(); start += lineLength)
        text += encoded.mid(start, lineLength) + "\r\n";
    return text;
}

QByteArray attachmentPart(const QString& path)
{
    const QString type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
    return part("Content-Type: " + type.toLatin1() +
                    "\r\nContent-Disposition: attachment;\r\n filename*=UTF-8''" +
                    QUrl::toPercentEncoding(QFileInfo(path).fileName()),
                readFile(path));
}

} // namespace

QString onOneLine(const QString& text)
{
    static const QRegularExpression lineBreaks("[\r\n]+");
    return text.trimmed().replace(lineBreaks, " ");
}

QList<Mailbox> Mailbox::parse(const QString& list)
{
    static const QRegularExpression entry(R"((?:"[^"]*"|[^,;"])+)");
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(R"(([^<>\r\n]*)<((?3))>|([^\x00-\x20<>@]+@[^\x00-\x20<>@]+))"));
    QList<Mailbox> mailboxes;
    for (const QRegularExpressionMatch& found : entry.globalMatch(list)) {
        const QString text = found.captured().trimmed();
        if (const QRegularExpressionMatch parts = form.match(text); parts.hasMatch())
            mailboxes << Mailbox{parts.captured(1).remove('"').trimmed(),
                                 parts.captured(2) + parts.captured(3)};
        else if (!text.isEmpty())
            throw Error("郵件地址不正確: " + onOneLine(text));
    }
    if (mailboxes.isEmpty())
        throw Error("未輸入郵件地址");
    return mailboxes;
}

QByteArray MailMessage::toMime() const
{
    const QByteArray unique = (tempfile() + tempfile()).toLatin1();
    QByteArray mime = "Date: " + date.toString(Qt::RFC2822Date).toLatin1() + "\r\nMessage-ID: <" + unique +
                      '@' + from.address.section('@', 1).toUtf8() + ">\r\nFrom: " + addressHeader({from}) +
                      "\r\nTo: " + addressHeader(to) + "\r\nSubject: " + encodedWords(subject) +
                      "\r\nMIME-Version: 1.0\r\n";

    const QByteArray kind = body.startsWith("<html>", Qt::CaseInsensitive) ? "html" : "plain";
    const QByteArray text = part("Content-Type: text/" + kind + "; charset=utf-8",
                                 body.toUtf8().replace("\r\n", "\n").replace("\n", "\r\n"));
    if (attachments.isEmpty())
        return mime + text;

    const QByteArray boundary = "--" + unique;
    mime += "Content-Type: multipart/mixed; boundary=\"" + unique + "\"\r\n\r\n" + boundary + "\r\n" + text;
    for (const QString& path : attachments)
        mime += boundary + "\r\n" + attachmentPart(path);
    return mime + boundary + "--\r\n";
}

} // namespace workshop
