/*
 * Gives a function its own stack and switches between it and the caller on one thread. resume()
 * saves the outside context and enters the inside one; yield() does the reverse, so the two must
 * alternate. The sanitizer is told before and after each switch.
 */
#include "driver/side_stack.h"

// The address sanitizer must be told when the stack changes.
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#else
static void __sanitizer_start_switch_fiber(void**, const void*, size_t) {}
static void __sanitizer_finish_switch_fiber(void*, const void**, size_t*) {}
#endif

namespace workshop {
namespace {

constexpr size_t stackSize = 16 << 20;

/// Not swapcontext(), which the sanitizer takes as a reason to clear its record of the whole stack.
void switchContext(ucontext_t& from, const ucontext_t& to)
{
    // getcontext() returns a second time when this context is set again. The flag then reads true
    // and the function returns; volatile keeps it in memory, where a restored register cannot undo
    // it.
    volatile bool returned = false;
    getcontext(&from);
    if (!returned) {
        returned = true;
        setcontext(&to);
    }
}

} // namespace

SideStack::SideStack(std::function<void()> body) : m_body(std::move(body)), m_memory(new char[stackSize])
{
    getcontext(&m_inside);
    m_inside.uc_stack = {m_memory.get(), 0, stackSize};
    makecontext(&m_inside, reinterpret_cast<void (*)()>(&enter), 1, this);
}

void SideStack::enter(SideStack* self)
{
    __sanitizer_finish_switch_fiber(nullptr, &self->m_outsideBottom, &self->m_outsideSize);
    self->m_body();
    self->m_ended = true;
    // No uc_link is set, so the body leaves by this last yield() and not by returning.
    self->yield();
}

void SideStack::resume()
{
    void* saved = nullptr;
    m_running = true;
    __sanitizer_start_switch_fiber(&saved, m_memory.get(), stackSize);
    switchContext(m_outside, m_inside);
    __sanitizer_finish_switch_fiber(saved, nullptr, nullptr);
    m_running = false;
}

void SideStack::yield()
{
    void* saved = nullptr;
    // Null tells the sanitizer that this stack will not be entered again.
    __sanitizer_start_switch_fiber(m_ended ? nullptr : &saved, m_outsideBottom, m_outsideSize);
    switchContext(m_inside, m_outside);
    __sanitizer_finish_switch_fiber(saved, &m_outsideBottom, &m_outsideSize);
}

} // namespace workshop
