// Which control of a screen the person is in, and the rules for moving on.
#pragma once

#include "framework/control.h"

#include <functional>
#include <vector>

namespace workshop {

class Screen;

class Focus {
public:
    enum Step { Forward, Backward, ByEnter };

    explicit Focus(Screen& screen) : m_screen(screen) {}

    /// Controls are added in the order in which Tab visits them.
    void add(Control& control) { m_controls.push_back(&control); }
    const std::vector<Control*>& controls() const { return m_controls; }
    Control* current() const { return m_current; }

    /// Checks the current control and stays in it. False when it refused.
    bool commit();
    /// False when the current control refused to be left, or the target cannot be entered.
    /// A move that a hook asks for while its field is being left takes the place of the person's own.
    bool moveTo(Control& target);
    void step(Step step);
    /// Enters the first control that takes typing, without checking the current one.
    void restart();
    /// Leaves the current control without any check.
    void abandon();
    /// Moves off a control that can no longer be entered.
    void settle();

private:
    Control* neighbour(Step step) const;
    void enter(Control* target);
    bool leaveFor(const std::function<Control*()>& target);

    Screen& m_screen;
    std::vector<Control*> m_controls;
    Control* m_current = nullptr;
    Control* m_redirected = nullptr;
    bool m_checking = false;
};

} // namespace workshop
