// Reports which positions of the parameter strings have changed since a snapshot.
#pragma once

#include "common/option.h"

#include <QString>
#include <span>

namespace workshop {

class Installation;

/// "INIT" takes the snapshot. "COMP" returns the report, and shows it where the installation asks for that.
/// Any type but "COMP" returns "INIT".
QString chksysMark(Installation& installation, const QString& type);

/// Whether a position holds part of a password, and so is shown as "*".
bool isSecretPosition(Sysmark string, int position);
/// The runs of positions that hold a password: never shown, and blank to a script.
std::span<const TextOption> secretOptions();

} // namespace workshop
