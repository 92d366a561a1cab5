// Passwords, which are kept only as salted Argon2id hashes, and the check of a login.
#pragma once

#include <QString>

namespace workshop {

class Installation;
class Settings;

/// How much of what is typed counts, after the blanks around it are dropped.
inline constexpr int userIdWidth = 10;
inline constexpr int passwordWidth = 15;

/// What `usermark.logid` and `_xPwdhash` hold, with a new salt each time. It takes a moment on purpose, so
/// make it before the transaction that stores it.
QString hashPassword(const QString& typed);
/// `stored` is a hash, or a password in clear that has not been replaced yet; blank, it is the blank
/// password.
bool passwordMatches(const QString& typed, const QString& stored);

/// Sets the single password in memory; a blank entry keeps the one in force. Either way none stays in clear.
void setSinglePassword(Settings& settings, const QString& typed);

/// Makes the person the installation's user, with that user's rights, or throws Refusal.
void logIn(Installation& installation, const QString& userId, const QString& password);

} // namespace workshop
