/*
 * Talks to the text-message gateway by HTTP GET. The query builders turn account, number and text
 * into percent-encoded Big5, `SmsClient::get` sends the query and waits for the answer, and
 * `smsBalanceOf` picks the balance out of it. `send` does not check the length itself, so a caller
 * asks `smsLengthRefusal` first.
 */
#include "service/rules/sms.h"

#include "common/installation.h"
#include "core/big5.h"
#include "core/error.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace workshop {
namespace {

constexpr int longestSingleByte = 160;
constexpr int longestDoubleByte = 70;
constexpr int balanceWidth = 98;

QByteArray encoded(const QString& value)
{
    // Big5 comes first and the escapes second, so 中 goes out as %A4%A4. The escapes also keep an &
    // or = inside a value from splitting the query.
    return big5::encode(value.trimmed()).toPercentEncoding();
}

QByteArray joined(const std::vector<std::pair<const char*, QString>>& pairs)
{
    QByteArray query;
    for (const auto& [key, value] : pairs) {
        if (!query.isEmpty())
            query += '&';
        query += key;
        query += '=';
        query += encoded(value);
    }
    return query;
}

} // namespace

SmsAccount SmsAccount::of(const Settings& settings)
{
    return {.gateway = settings[option::smsGateway],
            .account = settings[option::smsAccount].trimmed(),
            .password = settings.smsPassword.trimmed()};
}

std::optional<QString> smsLengthRefusal(const QString& text)
{
    // Trimmed as `encoded` does it, so the characters counted are those sent.
    const QString trimmed = text.trimmed();
    // One character of two Big5 bytes is enough to bring the whole text under the lower limit:
    // "Hi中" has 3 characters but a width of 4. Such a text passes with 70 characters and is
    // refused with 71.
    const bool doubleByte = big5::width(trimmed) > trimmed.size();
    if (trimmed.size() > (doubleByte ? longestDoubleByte : longestSingleByte))
        return smsTooLong;
    return std::nullopt;
}

QByteArray smsSendQuery(const SmsAccount& account, const QString& mobile, const QString& text)
{
    // Fields without a value still go out as a bare key, such as "dlvtime=".
    return joined({{"username", account.account},
                   {"password", account.password},
                   {"dstaddr", mobile},
                   {"DestName", {}},
                   {"dlvtime", {}},
                   {"vldtime", {}},
                   {"smbody", text},
                   {"response", {}}});
}

QByteArray smsBalanceQuery(const SmsAccount& account)
{
    return joined({{"username", account.account}, {"password", account.password}});
}

std::optional<QString> smsBalanceOf(const QByteArray& answer)
{
    const QString text = big5::decode(answer);
    // Without the word there is no balance to tell. With the word but no equals sign behind it,
    // the result is an empty text instead.
    if (!text.contains("AccountPoint"))
        return std::nullopt;
    const QString marker = "AccountPoint=";
    const int at = text.indexOf(marker);
    // "AccountPoint=120" and a line break give "120", the break being removed below.
    QString count = at < 0 ? QString() : text.mid(at + marker.size(), balanceWidth);
    count.remove('\r').remove('\n');
    return count;
}

SmsClient::SmsClient(const Installation& installation, int timeoutMilliseconds)
    : SmsClient(SmsAccount::of(installation.settings), installation.platform.smsGateway(),
                timeoutMilliseconds)
{
}

SmsClient::SmsClient(const SmsAccount& account, QUrl gateway, int timeoutMilliseconds)
    : m_account(account), m_gateway(std::move(gateway)), m_timeout(timeoutMilliseconds)
{
}

SmsClient::Outcome SmsClient::send(const QString& mobile, const QString& text) const
{
    if (!hasGateway())
        return Outcome::NoGateway;
    // `Sent` means that the request came back without a network error; the text of the answer is
    // not examined.
    return get("/SmSendGet.asp", smsSendQuery(m_account, mobile, text)) ? Outcome::Sent : Outcome::Failed;
}

std::optional<QString> SmsClient::balance() const
{
    if (!hasGateway())
        return std::nullopt;
    const std::optional<QByteArray> answer = get("/SmQueryGet.asp", smsBalanceQuery(m_account));
    // A request that failed throws, while an answer without a balance returns nothing, so the
    // caller can tell the two apart.
    if (!answer)
        throw Error("S 查詢簡訊主機失敗,請檢查是否可上網或是稍候再查詢");
    return smsBalanceOf(*answer);
}

std::optional<QByteArray> SmsClient::get(const QString& path, const QByteArray& query) const
{
    // The query is made of encoded bytes already; the address is never written anywhere, since it holds the
    // password.
    QUrl url = m_gateway;
    url.setPath(path);
    // Latin-1 turns each byte into one character, and strict parsing does not repair the escapes.
    // They stand for Big5 bytes, so reading them as UTF-8 on the way would spoil the text.
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    request.setTransferTimeout(m_timeout);
    QNetworkReply* reply = network.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A ceiling on the whole wait, one second after the transfer timeout, so that the reply can
    // normally report its own timeout first. With the loop as its context, the timer cannot fire
    // into a loop already destroyed.
    QTimer::singleShot(m_timeout + 1000, &loop, &QEventLoop::quit);
    // A reply that has already finished will not signal again, and the loop would then run until
    // the timer. Keys and clicks are held back while it waits, so the user cannot start something
    // else in the middle.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    std::optional<QByteArray> body;
    // An empty answer gives an empty array, which differs from no value: that means an error or no
    // finish in time.
    if (reply->isFinished() && reply->error() == QNetworkReply::NoError)
        body = reply->readAll();
    // Stops a request still running when the timer ended the wait; it follows the read, since
    // aborting closes the reply.
    reply->abort();
    reply->deleteLater();
    return body;
}

} // namespace workshop
