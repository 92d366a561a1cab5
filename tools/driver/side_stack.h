// A second call stack on the same thread. The program's event loops run on it, so that whoever drives the
// program can go on line by line while a modal window is open.
#pragma once

#include <functional>
#include <memory>
#include <ucontext.h>

namespace workshop {

class SideStack {
public:
    explicit SideStack(std::function<void()> body);

    /// From outside: runs the body until it yields or ends.
    void resume();
    /// From the body: back to whoever resumed it.
    void yield();
    bool isRunning() const { return m_running; }
    bool hasEnded() const { return m_ended; }

private:
    static void enter(SideStack* self);

    std::function<void()> m_body;
    std::unique_ptr<char[]> m_memory;
    ucontext_t m_inside{};
    ucontext_t m_outside{};
    const void* m_outsideBottom = nullptr;
    size_t m_outsideSize = 0;
    bool m_running = false;
    bool m_ended = false;
};

} // namespace workshop
