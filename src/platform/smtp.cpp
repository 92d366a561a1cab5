/*
 * Sends one message with libcurl, which is loaded at run time. deliver runs transfer on a second
 * thread and waits for it in short turns, asking the caller after each whether to go on. The two
 * threads share one flag: deliver sets it, and curl's progress callback reads it and stops the
 * transfer. A failure comes back as a code, the step it happened in and a text.
 */
#include "platform/smtp.h"

#include <QBuffer>
#include <QLibrary>
#include <QScopeGuard>
#include <QUrl>
#include <atomic>
#include <curl/curl.h>
#include <future>

namespace workshop {
namespace {

constexpr int submissionPort = 465;
constexpr long patienceSeconds = 30;

/// libcurl is loaded at the first mail: it brings some thirty libraries, which every start would wait for.
struct Curl {
    // Must stay the first member: the pointers below are resolved from it while the struct is
    // built.
    QLibrary library{"curl", 4};
#define WORKSHOP_CURL(name)                                                                                  \
    decltype(&curl_##name) name = reinterpret_cast<decltype(&curl_##name)>(library.resolve("curl_" #name))
    WORKSHOP_CURL(easy_init);
    WORKSHOP_CURL(easy_setopt);
    WORKSHOP_CURL(easy_perform);
    WORKSHOP_CURL(easy_strerror);
    WORKSHOP_CURL(easy_cleanup);
    WORKSHOP_CURL(slist_append);
    WORKSHOP_CURL(slist_free_all);
#undef WORKSHOP_CURL
};

size_t readMessage(char* into, size_t size, size_t count, void* message)
{
    return static_cast<QBuffer*>(message)->read(into, size * count);
}

// Any answer but zero makes curl give up the transfer.
int isCancelled(void* cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return *static_cast<std::atomic_bool*>(cancelled);
}

QByteArray addressOf(const QString& server)
{
    // A port in the server's name wins: host:2465 keeps 2465, and host alone gets 465.
    QUrl url("smtps://" + server.trimmed());
    url.setPort(url.port(submissionPort));
    return url.toEncoded();
}

std::optional<MailFailure> transfer(const SmtpDelivery& delivery, std::atomic_bool& cancelled)
{
    const Curl curl;
    CURL* const session = curl.easy_init ? curl.easy_init() : nullptr;
    if (!session)
        return MailFailure{CURLE_FAILED_INIT, "設定", curl.library.errorString()};
    curl_slist* recipients = nullptr;
    const auto release = qScopeGuard([&] {
        curl.easy_cleanup(session);
        curl.slist_free_all(recipients);
    });
    for (const QString& recipient : delivery.recipients)
        recipients = curl.slist_append(recipients, recipient.toUtf8().constData());
    QBuffer message;
    message.setData(delivery.message);
    message.open(QIODevice::ReadOnly);
    char detail[CURL_ERROR_SIZE] = "";

    // The option function is variadic, so numbers must be passed as long (1L, not 1). curl copies
    // the strings, which lets the temporaries below die at once, but it keeps mere pointers to the
    // recipients, the buffer, the flag and detail, so these have to outlive the transfer.
    const auto set = [&](CURLoption option, auto value) { (curl.easy_setopt)(session, option, value); };
    set(CURLOPT_URL, addressOf(delivery.server).constData());
    if (const QByteArray authorities = qgetenv("SSL_CERT_FILE"); !authorities.isEmpty())
        set(CURLOPT_CAINFO, authorities.constData());
    set(CURLOPT_USERNAME, delivery.account.toUtf8().constData());
    set(CURLOPT_PASSWORD, delivery.password.toUtf8().constData());
    set(CURLOPT_MAIL_FROM, delivery.sender.toUtf8().constData());
    set(CURLOPT_MAIL_RCPT, recipients);
    set(CURLOPT_UPLOAD, 1L);
    set(CURLOPT_READFUNCTION, readMessage);
    set(CURLOPT_READDATA, &message);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, isCancelled);
    set(CURLOPT_XFERINFODATA, &cancelled);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT, patienceSeconds);
    set(CURLOPT_SERVER_RESPONSE_TIMEOUT, patienceSeconds);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, patienceSeconds);
    set(CURLOPT_ERRORBUFFER, detail);

    const CURLcode code = curl.easy_perform(session);
    if (code == CURLE_OK)
        return std::nullopt;
    // The read position tells how far it came: once curl has read any of the message the step is
    // sending, before that it is connecting. A refused login has a code of its own.
    const char* step = code == CURLE_LOGIN_DENIED ? "登入" : message.pos() > 0 ? "傳送" : "連線";
    return MailFailure{code, step, *detail ? detail : curl.easy_strerror(code)};
}

} // namespace

std::optional<MailFailure> deliver(const SmtpDelivery& delivery, const std::function<bool()>& goOn)
{
    // Some steps of a transfer block until the server answers, so it has a thread of its own.
    std::atomic_bool cancelled = false;
    // Declared after the flag, so it is destroyed first, and its destructor waits for the thread;
    // the references stay valid even if goOn throws.
    auto outcome = std::async(std::launch::async, [&] { return transfer(delivery, cancelled); });
    while (outcome.wait_for(std::chrono::milliseconds(30)) != std::future_status::ready)
        if (!goOn())
            cancelled = true;
    return outcome.get();
}

} // namespace workshop
