// Small services of the desktop that take the installation's paths and language into account.
#pragma once

#include <QString>

namespace workshop {

class Installation;

/// Puts a shortcut on the desktop. Throws Error when it cannot.
void genlnk(const Installation& installation, const QString& name, const QString& target, const QString& icon,
            const QString& workingFolder);
/// Starts playing a sound file and returns at once. False when it cannot.
bool bellbox(const Installation& installation, const QString& file);
/// For the start of an installation that switches keyboards from field to field: Chinese is on at first.
bool decl_activekb(const Installation& installation);

} // namespace workshop
