// The thread that talks to the database server, so that the window's thread can stop waiting for it.
#pragma once

#include "common/server/server_rows.h"

#include <future>

namespace workshop {

class OdbcSession;

class ServerThread {
public:
    /// Nothing stands for failure.
    using Outcome = std::optional<ServerRows>;
    using Request = std::function<Outcome(OdbcSession&)>;

    ServerThread();
    ServerThread(const ServerThread&) = delete;
    /// Closes the connection. A thread that hangs on a silent server is left behind.
    ~ServerThread();

    /// Runs the request after those before it, asking `goOn` many times a second. When that says no, the
    /// request has failed; if it had not begun, it never will.
    Outcome run(Request request, const std::function<bool()>& goOn);

private:
    struct Queue;
    static void serve(std::shared_ptr<Queue> queue);

    std::shared_ptr<Queue> m_queue;
    std::future<void> m_ended;
    std::thread m_thread;
};

} // namespace workshop
