// Runs an installation's JavaScript: caption scripts, export scripts, desktop and console commands.
#pragma once

#include "core/error.h"

#include <QVariant>
#include <functional>
#include <map>
#include <optional>

namespace workshop {

class Installation;

/// The message names the file and the line.
class ScriptError : public Error {
public:
    ScriptError(const QString& file, int line, const QString& cause);
    int line;
};

/// The script runs on a thread of its own while the window shows progress, so one that never ends can be
/// cancelled. The functions that it calls run on the window's thread, one at a time.
class Script {
public:
    using Function = std::function<QVariant(const QVariantList& arguments)>;

    explicit Script(Installation& installation) : m_installation(installation) {}

    /// A global function. What it throws reaches the script as an exception.
    void define(const QString& name, Function function);
    /// A global variable: a text, a number, or lists and maps of them.
    void set(const QString& name, const QVariant& value);
    /// JavaScript of our own that runs first.
    void prepare(const QString& source);

    /// The value of the last statement. Throws ScriptError, also when the person cancels.
    QVariant run(const QString& source, const QString& fileName);
    QVariant runFile(const QString& path);

    /// Makes an engine on a thread of its own now, for the next run to take: the start has it made while
    /// it reads the installation, so that the desktop's caption script need not wait for it. The one that
    /// nothing took must be dropped before the application ends.
    static void makeEngineAhead();
    static void dropEngineAhead();

    /// False for a file of comments alone, which is not worth starting the engine for.
    static bool hasStatements(const QString& path);
    /// Finds the first mistake in the syntax without running anything.
    static std::optional<ScriptError> checkSyntax(const QString& source, const QString& fileName);

private:
    Installation& m_installation;
    std::map<QString, Function> m_functions;
    QVariantMap m_variables;
    QString m_prelude;
};

} // namespace workshop
