#include "common/mail.h"

#include "common/installation.h"
#include "common/mail_message.h"
#include "platform/smtp.h"

#include <QFileInfo>

namespace workshop {
namespace {

constexpr int mostAttachments = 99;

QStringList existingAttachments(const Installation& installation, const QString& list)
{
    QStringList paths;
    for (const QString& name : M_Carray(list, ";", mostAttachments)) {
        if (isBlank(name))
            break;
        if (const QString path = installation.path(name); QFileInfo(path).isFile())
            paths << path;
    }
    return paths;
}

SmtpDelivery deliveryOf(const Installation& installation, const Mail& mail)
{
    const Settings& settings = installation.settings;
    if (isBlank(settings.smtpServer))
        throw Error("未設定郵件伺服器 (smtpServer)");
    const MailMessage message{Mailbox::parse(mail.from).first(),
                              Mailbox::parse(mail.to),
                              mail.subject,
                              mail.body,
                              existingAttachments(installation, mail.attachments),
                              installation.platform.now()};
    QStringList recipients;
    for (const Mailbox& mailbox : message.to + QList{message.from})
        recipients << mailbox.address;
    recipients.removeDuplicates();
    const bool ownAccount = !mail.account.isEmpty();
    return {settings.smtpServer,
            ownAccount ? mail.account : settings.smtpAccount,
            ownAccount ? mail.password : settings.smtpPassword,
            message.from.address,
            recipients,
            message.toMime()};
}

std::optional<MailFailure> send(const Installation& installation, const Mail& mail)
{
    try {
        const SmtpDelivery delivery = deliveryOf(installation, mail);
        const auto progress = installation.prompter.progress("郵件傳送中");
        return deliver(delivery, [&] { return progress->report(0, 0); });
    } catch (const Error& error) {
        return MailFailure{-1, "設定", error.message()};
    }
}

} // namespace

std::optional<MailFailure> sendMail(const Installation& installation, const Mail& mail)
{
    return send(installation, mail);
}

void vxmail(const Installation& installation, const QString& address, const QString& subject,
            const QString& text, const QString& attachment)
{
    const QString file = isBlank(attachment) ? QString() : installation.path(attachment);
    if (!file.isEmpty() && !QFileInfo(file).isFile())
        throw Error("找不到附件 " + attachment);
    if (!installation.platform.composeMail(
            {onOneLine(address), onOneLine(subject), isBlank(text) ? "" : text, file}))
        throw Error("無法開啟電子郵件程式");
}

bool SendMailByGmail(const Installation& installation, const Mail& mail)
{
    const std::optional<MailFailure> failure = send(installation, mail);
    if (failure)
        installation.prompter.ask(
            {QString("錯誤代號: %1\n錯誤行號: %2\n錯誤訊息: %3")
                 .arg(QString::number(failure->code).rightJustified(10), failure->step, failure->text),
             "傳送失敗", Message::Stop});
    else
        installation.prompter.ask({"郵件已傳送成功至\n" + mail.to, "傳送成功"});
    return !failure;
}

QStringList M_Carray(const QString& text, const QString& separator, int count)
{
    QStringList pieces = text.split(isBlank(separator) ? " " : separator.trimmed());
    pieces.resize(std::max(count, 0));
    return pieces;
}

} // namespace workshop
