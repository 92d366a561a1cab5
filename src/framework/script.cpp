/*
 * Runs JavaScript on a worker thread while the calling thread loops, carrying out the C++
 * functions that the script asks for. Script gathers functions, variables and a prelude; run()
 * then gives a job to the engine prepared ahead, or to a new thread. A call goes from the script
 * through ScriptBridge to Exchange, which holds it until serve() runs it on the calling thread,
 * and the script waits for the answer. The job ends by detaching its engine, which ends the loop;
 * run() then waits for the thread and returns the value or throws.
 */
#include "framework/script.h"

#include "common/installation.h"
#include "framework/script_bridge.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QJSEngine>
#include <QThread>
#include <condition_variable>
#include <future>

namespace workshop {
namespace {

using namespace std::chrono_literals;

/// Hands the script's calls to the window's thread, and a cancel back to the script.
class Exchange {
public:
    // Blocks the script's thread until serve() has run the function. An exception from it travels
    // in the future and comes out of get() here, on the script's thread. One slot for a task is
    // enough, since the script cannot make another call before this one is answered.
    QVariant call(std::function<QVariant()> function)
    {
        std::packaged_task<QVariant()> task(std::move(function));
        auto result = task.get_future();
        change([&] { m_task = std::move(task); });
        return result.get();
    }

    void attach(QJSEngine* engine)
    {
        change([&] {
            m_engine = engine;
            m_finished = !engine;
        });
    }

    // The lock keeps the job from detaching the engine between the test and the call; a detached
    // engine may already be destroyed.
    void interrupt()
    {
        const std::lock_guard lock(m_mutex);
        if (m_engine)
            m_engine->setInterrupted(true);
    }

    /// Waits a moment and runs the call that came, if any. False once the script has ended.
    bool serve()
    {
        std::unique_lock lock(m_mutex);
        // The limit of 30 ms lets the caller update its progress window and notice a cancel even
        // if the script calls nothing.
        m_changed.wait_for(lock, 30ms, [this] { return m_finished || m_task.valid(); });
        // Moving the task out empties the slot, so the same call cannot run twice.
        auto task = std::move(m_task);
        const bool running = !m_finished;
        // The task may take long, and the script goes on as soon as it has its result, so the
        // mutex must be free by then.
        lock.unlock();
        if (task.valid())
            task();
        return running;
    }

private:
    void change(const std::function<void()>& how)
    {
        const std::lock_guard lock(m_mutex);
        how();
        m_changed.notify_one();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::packaged_task<QVariant()> m_task;
    QJSEngine* m_engine = nullptr;
    bool m_finished = false;
};

/// A thread that makes its engine at once, and then waits for the script to run on it.
class EngineAhead {
public:
    using Job = std::function<void(QJSEngine&)>;

    EngineAhead()
        : m_thread(QThread::create([this] {
              QJSEngine engine;
              // The engine is made, used and destroyed on this one thread. It waits here for a
              // job; an empty one just ends the thread.
              if (const Job job = m_job.get_future().get())
                  job(engine);
          }))
    {
        m_thread->start();
    }
    /// Waits for the job, or for the engine of none.
    ~EngineAhead()
    {
        // Without this the thread would wait for a job forever, and so would the wait below.
        if (!m_isTaken)
            m_job.set_value({});
        m_thread->wait();
    }

    void run(Job job)
    {
        m_isTaken = true;
        m_job.set_value(std::move(job));
    }

private:
    std::promise<Job> m_job;
    bool m_isTaken = false;
    const std::unique_ptr<QThread> m_thread;
};

std::unique_ptr<EngineAhead> engineAhead;

/// A stack frame reads "function:line:column:file".
int lineIn(const QStringList& trace, const QString& fileName, const QJSValue& thrown)
{
    // Takes the first frame that lies in the script's own file: "total:12:5:export.prg" gives 12.
    // Failing that, the error's own lineNumber is used, or 0 if it has none.
    for (const QString& frame : trace)
        if (const int line = frame.section(':', 1, 1).toInt(); line > 0 && frame.endsWith(fileName))
            return line;
    return thrown.property("lineNumber").toInt();
}

} // namespace

QVariant ScriptBridge::call(const QString& name, const QVariantList& arguments)
{
    try {
        QVariantList plain;
        // A QJSValue belongs to the engine, so it is turned into plain data here, before the
        // handler passes it to another thread.
        for (const QVariant& argument : arguments)
            plain << (argument.metaType() == QMetaType::fromType<QJSValue>()
                          ? argument.value<QJSValue>().toVariant()
                          : argument);
        return m_handler(name, plain);
    } catch (const std::exception& error) {
        // The engine raises this in the script once the call returns, and the empty value is then
        // ignored.
        qjsEngine(this)->throwError(QString::fromUtf8(error.what()));
        return {};
    }
}

// A line of 0 means that none is known and leaves it out of the message. The three texts go into
// one arg() call, so a %1 inside the cause is not replaced.
ScriptError::ScriptError(const QString& file, int line, const QString& cause)
    : Error(line > 0 ? QString("%1 第 %2 行: %3").arg(file, QString::number(line), cause)
                     : file + ": " + cause),
      line(line)
{
}

void Script::define(const QString& name, Function function)
{
    m_functions[name] = std::move(function);
}

void Script::set(const QString& name, const QVariant& value)
{
    m_variables[name] = value;
}

void Script::prepare(const QString& source)
{
    // The line break keeps a closing // comment from swallowing the next piece.
    m_prelude += source + '\n';
}

QVariant Script::run(const QString& source, const QString& fileName)
{
    Exchange exchange;
    QVariant result;
    std::optional<ScriptError> failure;

    // The job works on locals of run(), so run() has to wait for the thread before it returns.
    const EngineAhead::Job job = [&](QJSEngine& engine) {
        ScriptBridge bridge([&](const QString& name, const QVariantList& arguments) {
            return exchange.call([&] { return m_functions.at(name)(arguments); });
        });
        exchange.attach(&engine);
        // The bridge lives on the stack, so the engine's garbage collector must not delete it.
        QJSEngine::setObjectOwnership(&bridge, QJSEngine::CppOwnership);
        const QJSValue caller = engine.newQObject(&bridge);
        // Gives each defined name a JavaScript function that remembers the name and passes its
        // arguments on as one list.
        const QJSValue bind = engine.evaluate("(bridge, name) => (...values) => bridge.call(name, values)");
        for (const auto& [name, function] : m_functions)
            engine.globalObject().setProperty(name, bind.call({caller, name}));
        for (const auto& [name, value] : m_variables.asKeyValueRange())
            engine.globalObject().setProperty(name, engine.toScriptValue(value));
        engine.evaluate(m_prelude);

        QStringList trace;
        const QJSValue value = engine.evaluate(source, fileName, 1, &trace);
        // Asked first, because an interrupted script also ends with an error value. The trace is
        // needed beside isError(), since a script can throw something that is no Error, such as a
        // text.
        if (engine.isInterrupted())
            failure.emplace(fileName, 0, "已停止執行");
        else if (value.isError() || !trace.isEmpty())
            failure.emplace(fileName, lineIn(trace, fileName, value), value.toString());
        else
            result = value.toVariant();
        // Must stay last: it lets the loop in run() end and keeps interrupt() away from an engine
        // about to be destroyed.
        exchange.attach(nullptr);
    };
    std::unique_ptr<QThread> thread;
    // Taking it leaves the global empty, so a script started from within this one gets a thread of
    // its own.
    std::unique_ptr<EngineAhead> ahead = std::move(engineAhead);
    if (ahead) {
        ahead->run(job);
    } else {
        thread.reset(QThread::create([&] {
            QJSEngine engine;
            job(engine);
        }));
        thread->start();
    }

    // Time spent in a window that the script opened is not time spent waiting for the script.
    std::unique_ptr<Progress> progress;
    QElapsedTimer round;
    qint64 waited = 0;
    for (round.start(); exchange.serve(); round.restart()) {
        // A round counts for at most 30 ms, however long its call took: a window open for five
        // seconds adds 30 ms. Ten full rounds make exactly 300 ms, so the progress appears after
        // the eleventh.
        waited += std::min<qint64>(round.nsecsElapsed(), 30'000'000);
        if (!progress && waited > 300'000'000)
            progress = m_installation.prompter.progress("執行 " + fileName);
        if (progress && !progress->report(0, 0))
            exchange.interrupt();
    }
    if (thread)
        thread->wait();
    ahead.reset(); // waits for its thread

    if (failure)
        throw *failure;
    return result;
}

void Script::makeEngineAhead()
{
    if (!engineAhead)
        engineAhead = std::make_unique<EngineAhead>();
}

void Script::dropEngineAhead()
{
    engineAhead.reset();
}

QVariant Script::runFile(const QString& path)
{
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly))
        throw ScriptError(name, 0, file.errorString());
    return run(QString::fromUtf8(file.readAll()), name);
}

bool Script::hasStatements(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true; // running it will say what is wrong
    return std::ranges::any_of(file.readAll().split('\n'), [](const QByteArray& line) {
        return !line.trimmed().isEmpty() && !line.trimmed().startsWith("//");
    });
}

std::optional<ScriptError> Script::checkSyntax(const QString& source, const QString& fileName)
{
    // The whole text is compiled before its first statement runs, and that statement ends the run.
    QJSEngine engine;
    // The added statement stays on the first line, so line numbers still fit. Sound syntax ends
    // with the thrown 0, which is no Error; a syntax mistake gives an Error instead.
    const QJSValue value = engine.evaluate("throw 0;" + source, fileName);
    if (!value.isError())
        return std::nullopt;
    return ScriptError(fileName, value.property("lineNumber").toInt(), value.toString());
}

} // namespace workshop
