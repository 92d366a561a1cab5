// What is handed to the desktop's own programs: a mail to finish, a shortcut, a fax.
#pragma once

#include <QString>

namespace workshop {

struct MailDraft {
    QString address;
    QString subject;
    QString text;
    QString attachment; ///< a full path, or empty
};

struct Shortcut {
    QString name;
    QString target;
    QString icon;
    QString workingFolder;
    QString description;
};

struct FaxJob {
    QString server;
    QString document;
    QString recipient;
    QString number;
    QString sender;
    QString senderNumber;
};

enum class Keyboard { English, Chinese };

} // namespace workshop
