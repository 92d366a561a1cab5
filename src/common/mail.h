// Mail: a draft in the person's own mail program, or a message sent straight to a mail server.
#pragma once

#include "platform/smtp.h"

#include <QStringList>

namespace workshop {

class Installation;

/// Opens the mail program with what is not blank filled in. Throws Error when there is no such program or no
/// such attachment. Whether the person then sends it, the program cannot know.
void vxmail(const Installation& installation, const QString& address = {}, const QString& subject = {},
            const QString& text = {}, const QString& attachment = {});

struct Mail {
    QString from; ///< it gets a blind copy
    QString to;   ///< "a@b.tw" or "王先生 <a@b.tw>"; several between commas or semicolons
    QString subject;
    QString body;        ///< HTML when it begins with "<html>"
    QString attachments; ///< paths between semicolons; missing files are skipped
    QString account;     ///< empty: the account and the password of the settings
    QString password;
};

/// Sends through the mail server of the settings and shows the outcome. True when the server took it.
bool SendMailByGmail(const Installation& installation, const Mail& mail);

/// The same without a word to the person: what went wrong, or nothing when the server took it.
std::optional<MailFailure> sendMail(const Installation& installation, const Mail& mail);

/// Exactly `count` pieces of the text. A blank separator stands for one space.
QStringList M_Carray(const QString& text, const QString& separator, int count);

} // namespace workshop
