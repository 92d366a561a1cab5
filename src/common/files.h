// Whole files, read and written so that a failure is never overlooked. Each function throws Error, naming
// the file, when it cannot do its work.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace workshop {

QByteArray readFile(const QString& path);

/// Writes aside and renames: afterwards the file is either complete or as it was before.
void replaceFile(const QString& path, const QByteArray& content);
/// The same for a library that wants a file name. `write` makes the file `aside`, and throws when it fails.
void replaceFileBy(const QString& path, const std::function<void(const QString& aside)>& write);

/// With the folders above it.
void makeFolder(const QString& path);

/// The last name of a stored path, whichever slash it uses.
QString bareFileName(const QString& stored);

/// What a stored path means below `folder`: it may use either slash and any letter case. Names that match
/// nothing stay as they are written.
QString resolvePath(const QString& folder, const QString& stored);

} // namespace workshop
