// Text messages through the SMS gateway: the length rule every sender applies, the two requests and how the
// gateway's answers are read. Every request waits for its answer, or for the time-out.
#pragma once

#include "common/options/modules.h"

#include <QUrl>
#include <optional>

namespace workshop {

class Installation;
class Settings;

/// What the requests are made with; the password never leaves this but inside a request.
struct SmsAccount {
    SmsGateway gateway = SmsGateway::First;
    QString account;
    QString password;

    static SmsAccount of(const Settings& settings);
};

/// The refusal of a text that breaks the length rule, or nothing: at most 70 characters once a double-byte
/// one is among them, else at most 160. The text is taken without blanks at its ends; an empty one is each
/// sender's own message.
std::optional<QString> smsLengthRefusal(const QString& text);
inline const QString smsTooLong = "S 簡訊長度不可超過70個中文字或160個英數字";

/// The query of a send: every value percent-encoded over its Big5 bytes, the keys in the gateway's order.
QByteArray smsSendQuery(const SmsAccount& account, const QString& mobile, const QString& text);
QByteArray smsBalanceQuery(const SmsAccount& account);
/// What follows "AccountPoint=" in the balance answer, without line breaks; nothing without "AccountPoint".
std::optional<QString> smsBalanceOf(const QByteArray& answer);

class SmsClient {
public:
    enum class Outcome {
        Sent,
        NoGateway, ///< the chosen provider has no request: nothing went out
        Failed     ///< no connection, time-out or an HTTP error
    };

    /// The gateway's address comes from the platform: its fixed host and port.
    explicit SmsClient(const Installation& installation, int timeoutMilliseconds = 15000);
    SmsClient(const SmsAccount& account, QUrl gateway, int timeoutMilliseconds = 15000);

    Outcome send(const QString& mobile, const QString& text) const;
    /// The remaining count, or nothing when the answer does not tell it. Throws Error when the gateway could
    /// not be asked; nothing is asked of a provider without requests.
    std::optional<QString> balance() const;
    bool hasGateway() const { return m_account.gateway == SmsGateway::First; }

private:
    /// The body of the answer; nothing on failure.
    std::optional<QByteArray> get(const QString& path, const QByteArray& query) const;

    SmsAccount m_account;
    QUrl m_gateway;
    int m_timeout;
};

} // namespace workshop
