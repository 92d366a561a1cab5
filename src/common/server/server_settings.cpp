/*
 * Copies parameter strings between the settings in memory and the server's sysinit table. Both
 * directions first fetch the program's row: saving uses it to choose between update and insert,
 * loading takes the strings from it.
 */
#include "common/server/server_settings.h"

#include "common/installation.h"
#include "common/server/server.h"

namespace workshop {
namespace {

QString columnOf(Sysmark which)
{
    // "_xSysmark2" loses its "_x" and becomes "sysmark2".
    return Settings::nameOf(which).mid(2).toLower();
}

std::optional<ServerRows> rowOf(Server& server, const QString& program)
{
    return server.query("SELECT * FROM sysinit WHERE prgname = ?", {program});
}

} // namespace

int savesqlmark(Installation& installation, const QString& program, const QString& name)
{
    const QString column = name.trimmed().toLower();
    const auto which = std::ranges::find(everySysmark, column, columnOf);
    if (which == std::end(everySysmark))
        return -4;
    Server& server = installation.server();
    const auto stored = rowOf(server, program);
    if (!stored)
        return -1;
    // Both statements take the string first and the program second, so one list serves either.
    const std::vector<Value> values{
        big5::padRight(installation.settings.string(*which), Settings::stringLength), program};
    // A parameter cannot stand for a column name, so the name is joined in; it has matched a known
    // column above.
    if (stored->rows.empty())
        return server.sqlrun("INSERT INTO sysinit (" + column + ", prgname) VALUES (?, ?)", values) ? 1 : -3;
    return server.sqlrun("UPDATE sysinit SET " + column + " = ? WHERE prgname = ?", values) ? 1 : -2;
}

int getsqlmark(Installation& installation, const QString& program)
{
    const auto stored = rowOf(installation.server(), program);
    if (!stored)
        return -1;
    if (stored->rows.empty())
        return -2;
    for (const Sysmark which : everySysmark) {
        // A column missing from the table counts as empty text, which setString turns into zeros
        // for the strings other than the main one.
        const int place = stored->placeOf(columnOf(which));
        const QString text = place < 0 ? QString() : toText(stored->rows.front()[place]);
        // A main string that was never stored would switch the login off.
        if (which != Sysmark::Main || !isBlank(text))
            installation.settings.setString(which, big5::padRight(text, Settings::stringLength));
    }
    return 1;
}

} // namespace workshop
