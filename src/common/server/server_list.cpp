/*
 * Asks ODBC for its servers under each of two driver names and merges the names from both answers
 * into one list.
 */
#include "common/server/server_list.h"

#include "common/installation.h"

namespace workshop {

QStringList GetSQLServersList(const Installation& installation,
                              const std::function<QString(const QString& request)>& browse)
{
    QString computer = qEnvironmentVariable("COMPUTERNAME").trimmed();
    if (computer.isEmpty())
        computer = installation.platform.hostName();
    installation.msgbox("C 尋找可用的 SQL 伺服器 ... 請稍待");

    QStringList servers;
    for (const char* request : {"DRIVER={SQL Native Client};", "DRIVER={SQL Server};"}) {
        // Takes what stands between the first "{" and the next "}": "Server={A,B};" gives A and B.
        // An answer without braces gives one empty piece, which is skipped below.
        for (const QString& piece : browse(request).section('{', 1).section('}', 0, 0).split(',')) {
            const QString name = piece.trimmed().toLower() == "(local)" ? computer : piece.trimmed();
            if (!name.isEmpty() && !servers.contains(name, Qt::CaseInsensitive))
                servers << name;
        }
    }
    servers.sort();
    return servers.isEmpty() ? QStringList{QString()} : servers;
}

} // namespace workshop
