// Where the scripts of an installation lie, and the starters that give a workshop something to edit.
#pragma once

#include <QStringList>

namespace workshop {

class Installation;

/// "prg\NAME.prg", as messages name it. Whatever folder `name` has is dropped.
QString scriptFile(const QString& name);

/// Comments alone, so that opening the screen starts no script engine.
QByteArray starterScript(const QString& screen);

/// Writes the missing caption scripts of the adjustment windows and of `otherScreens`. When none is missing
/// it costs one look at the folder. Throws Error.
void writeStarterScripts(const Installation& installation, const QStringList& otherScreens = {});

} // namespace workshop
