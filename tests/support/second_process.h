// A real second process, for tests of what workstations do to each other.
#pragma once

#include <csignal>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace workshop {

/// Runs `work` in a forked copy of the test. Start it before the test takes any lock, which the copy would
/// share, and let it open its own Store. It fails by throwing: its expectations are not reported.
class SecondProcess {
public:
    explicit SecondProcess(const std::function<void(SecondProcess&)>& work)
    {
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0 || (m_id = fork()) < 0)
            throw std::runtime_error("no second process");
        m_line = ends[m_id == 0];
        close(ends[m_id != 0]);
        if (m_id != 0)
            return;
        try {
            work(*this);
            _exit(0);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "second process: %s\n", error.what());
            _exit(1);
        }
    }
    SecondProcess(const SecondProcess&) = delete;
    ~SecondProcess()
    {
        kill();
        close(m_line);
    }

    /// Each side can tell the other to go on. Waiting is false when the other side has ended instead.
    void tell() const { send(m_line, "!", 1, MSG_NOSIGNAL); }
    bool await() const
    {
        char mark;
        return read(m_line, &mark, 1) == 1;
    }

    /// Waits for the end of the work.
    bool succeeds()
    {
        int status = -1;
        waitpid(m_id, &status, 0);
        m_id = 0;
        return status == 0;
    }
    void kill()
    {
        if (m_id > 0 && ::kill(m_id, SIGKILL) == 0)
            succeeds();
    }

private:
    pid_t m_id = 0;
    int m_line = -1;
};

} // namespace workshop
