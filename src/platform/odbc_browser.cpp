/*
 * Loads the ODBC driver manager at run time, so that the program starts without it, and makes a
 * single browse call on a connection of its own. An environment comes first, then its version,
 * then a connection made from it. A scope guard takes them down in the reverse order, and a step
 * that fails gives an empty string.
 */
#include "platform/odbc_browser.h"

#include <QLibrary>
#include <QScopeGuard>

namespace workshop {

QString browseOdbc(const QString& request)
{
    constexpr short environmentHandle = 1, connectionHandle = 2, needsData = 99;
    constexpr int versionAttribute = 200;
    constexpr quintptr version3 = 3;

    QLibrary odbc("odbc", 2);
    const auto allocate = reinterpret_cast<short (*)(short, void*, void**)>(odbc.resolve("SQLAllocHandle"));
    const auto release = reinterpret_cast<short (*)(short, void*)>(odbc.resolve("SQLFreeHandle"));
    const auto setAttribute =
        reinterpret_cast<short (*)(void*, int, quintptr, int)>(odbc.resolve("SQLSetEnvAttr"));
    const auto disconnect = reinterpret_cast<short (*)(void*)>(odbc.resolve("SQLDisconnect"));
    const auto browse = reinterpret_cast<short (*)(void*, const char*, short, char*, short, short*)>(
        odbc.resolve("SQLBrowseConnect"));

    void* environment = nullptr;
    void* connection = nullptr;
    if (!odbc.isLoaded() || allocate(environmentHandle, nullptr, &environment) < 0)
        return {};
    const auto tidy = qScopeGuard([&] {
        if (connection) {
            // Ends a browse that is still waiting for more data; until then the connection cannot
            // be freed.
            disconnect(connection);
            release(connectionHandle, connection);
        }
        release(environmentHandle, environment);
    });
    // The version has to be set before the environment will give out a connection.
    if (setAttribute(environment, versionAttribute, version3, 0) < 0 ||
        allocate(connectionHandle, environment, &connection) < 0)
        return {};

    const QByteArray question = request.toLocal8Bit();
    char answer[2048] = "";
    short length = 0;
    const short result =
        browse(connection, question.constData(), question.size(), answer, sizeof answer, &length);
    return result == needsData ? QString::fromLocal8Bit(answer) : QString();
}

} // namespace workshop
