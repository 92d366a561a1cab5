/*
 * A worker thread owns the ODBC session and runs queued requests in order. The caller queues a
 * packaged task, then polls its future and may give up at any poll. Thread and object share the
 * queue, so a thread left behind still has it.
 */
#include "common/server/server_thread.h"

#include "common/server/odbc_session.h"

#include <condition_variable>
#include <deque>

namespace workshop {

using namespace std::chrono_literals;

struct ServerThread::Queue {
    using Task = std::packaged_task<Outcome(OdbcSession&)>;

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::weak_ptr<Task>> tasks; ///< a task is gone once nobody waits for it
    bool isClosed = false;

    void change(const std::function<void()>& how)
    {
        const std::lock_guard lock(mutex);
        how();
        changed.notify_one();
    }

    /// Null when the queue is closed.
    std::shared_ptr<Task> next()
    {
        std::unique_lock lock(mutex);
        std::shared_ptr<Task> task;
        // A task whose caller gave up locks to null and is dropped, and the wait goes on.
        while (!task) {
            changed.wait(lock, [this] { return isClosed || !tasks.empty(); });
            // Closing comes before tasks still queued, which then do not run.
            if (isClosed)
                break;
            task = tasks.front().lock();
            tasks.pop_front();
        }
        return task;
    }
};

ServerThread::ServerThread() : m_queue(std::make_shared<Queue>())
{
    // std::thread has no join with a time limit, but this future can be waited for with one.
    std::packaged_task<void(std::shared_ptr<Queue>)> life(serve);
    m_ended = life.get_future();
    m_thread = std::thread(std::move(life), m_queue);
}

ServerThread::~ServerThread()
{
    m_queue->change([this] { m_queue->isClosed = true; });
    if (m_ended.wait_for(500ms) == std::future_status::ready)
        m_thread.join();
    else
        m_thread.detach();
}

void ServerThread::serve(std::shared_ptr<Queue> queue)
{
    OdbcSession session;
    while (const auto task = queue->next())
        (*task)(session);
}

ServerThread::Outcome ServerThread::run(Request request, const std::function<bool()>& goOn)
{
    const auto task = std::make_shared<Queue::Task>(std::move(request));
    auto outcome = task->get_future();
    m_queue->change([&] { m_queue->tasks.push_back(task); });
    // Giving up releases the sole owner of a task not yet begun; a running one is kept alive by
    // the worker.
    while (outcome.wait_for(30ms) != std::future_status::ready)
        if (!goOn())
            return std::nullopt;
    // An exception from the request comes out here, in the caller's thread.
    return outcome.get();
}

} // namespace workshop
