// Fresh names, and the scratch files that are made under them.
#pragma once

#include <QString>

namespace workshop {

class Installation;

/// An underscore and nine letters and digits, drawn at random so that workstations do not meet.
QString tempfile();
/// Such a name in the scratch folder, without an extension. It makes no file.
QString tempfile(const Installation& installation);
/// Deletes the files of a scratch name, bare or with its folder, whatever their extension.
void erasetemp(const Installation& installation, const QString& name);

} // namespace workshop
