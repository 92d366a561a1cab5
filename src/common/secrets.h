// The passwords that the program keeps for itself: apart from the shared settings file, in a file of the
// installation that only the program's own account may read, encrypted with a key that this account keeps
// in its own settings, never beside that file.
#pragma once

#include <QString>
#include <map>
#include <optional>

namespace workshop::secrets {

/// The file of the installation that holds them.
inline constexpr char fileName[] = "secrets.dat";

/// The key of this account: 32 random bytes, made at the first write. Kept in the account's own settings
/// folder, or where this variable of the environment says.
inline constexpr char keyFileVariable[] = "WORKSHOP_KEY_FILE";
QString keyFile();

/// Names and texts. Empty without a file; nothing when the file cannot be opened with this account's key.
std::optional<std::map<QString, QString>> read(const QString& file);
/// Replaces the file whole, readable by this account alone. Throws Error when it cannot.
void write(const QString& file, const std::map<QString, QString>& texts);

} // namespace workshop::secrets
