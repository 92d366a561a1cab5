// The parameter strings as the database server keeps them: the table `sysinit`, with a row for each program.
#pragma once

#include <QString>

namespace workshop {

class Installation;

/// Stores the string whose column is `name` ("sysmark", "sysmark2" and so on). 1 when done; -1 the server did
/// not answer, -2 the update failed, -3 the insert failed, -4 there is no such string.
int savesqlmark(Installation& installation, const QString& program, const QString& name);
/// Takes all twenty strings into the settings in memory. 1 when done; -1 the server did not answer, -2 the
/// program has no row.
int getsqlmark(Installation& installation, const QString& program);

} // namespace workshop
