/*
 * Tracks the control the person is in and decides whether they may leave it. Checked moves go
 * through leaveFor(): commit() runs the current control's check under guard(), then enter() leaves
 * the old control, brings the new one's tab page to the front and enters it. While a check runs,
 * m_checking holds back nested moves, and moveTo() notes its target in m_redirected for leaveFor()
 * to use instead.
 */
#include "framework/focus.h"

#include "framework/screen.h"

#include <QStackedWidget>
#include <QTabWidget>

namespace workshop {
namespace {

/// Brings the page that holds the widget to the front.
void reveal(QWidget* widget)
{
    // Climbs up to the window, so that with tabs inside tabs a page is turned at each level.
    for (; widget->parentWidget() && !widget->isWindow(); widget = widget->parentWidget())
        if (const auto* stack = qobject_cast<QStackedWidget*>(widget->parentWidget()))
            if (auto* pages = qobject_cast<QTabWidget*>(stack->parentWidget()))
                pages->setCurrentWidget(widget);
}

} // namespace

bool Focus::commit()
{
    if (!m_current || m_checking)
        return true;
    QGuiApplication::inputMethod()->commit();
    m_redirected = nullptr;
    m_checking = true;
    const bool accepted = m_screen.guard([this] { m_current->check(); });
    m_screen.refresh();
    m_checking = false;
    // A hook in the check may itself have abandoned the control, hence the null test.
    if (!accepted && m_current)
        m_current->resume();
    return accepted;
}

bool Focus::leaveFor(const std::function<Control*()>& target)
{
    if (!commit())
        return false;
    // The target is chosen after the check, whose hooks may have changed which controls can be
    // entered.
    Control* wanted = target();
    Control* next = m_redirected ? std::exchange(m_redirected, nullptr) : wanted;
    if (!next || !next->canEnter()) {
        settle();
        return false;
    }
    enter(next);
    return next == wanted;
}

bool Focus::moveTo(Control& target)
{
    if (m_checking) {
        m_redirected = &target;
        return true;
    }
    if (&target != m_current)
        return leaveFor([&] { return &target; });
    target.resume();
    return true;
}

void Focus::step(Step step)
{
    if (!m_checking)
        leaveFor([&] { return neighbour(step); });
}

void Focus::restart()
{
    abandon();
    enter(neighbour(ByEnter));
}

void Focus::abandon()
{
    if (Control* control = std::exchange(m_current, nullptr))
        control->left();
    m_screen.setFocus();
}

void Focus::settle()
{
    if (m_checking || !m_current || m_current->canEnter())
        return;
    enter(m_screen.isEditing() ? neighbour(ByEnter) : nullptr);
}

Control* Focus::neighbour(Step step) const
{
    const int count = static_cast<int>(m_controls.size());
    const int direction = step == Backward ? -1 : 1;
    // Starting at -1 lets a forward search begin at 0; with three controls a backward one begins
    // at (0 - 1 + 3) % 3 = 2. A current control is tried last, so it can be found again.
    int place = m_current          ? std::ranges::find(m_controls, m_current) - m_controls.begin()
                : step == Backward ? 0
                                   : -1;
    for (int tried = 0; tried < count; ++tried) {
        place = (place + direction + count) % count;
        if (Control* control = m_controls[place];
            control->canEnter() && (step != ByEnter || control->takesEnter()))
            return control;
    }
    return nullptr;
}

void Focus::enter(Control* target)
{
    abandon();
    m_current = target;
    if (target) {
        reveal(target->widget());
        m_screen.guard([target] { target->enter(); });
    }
    m_screen.refresh();
}

} // namespace workshop
