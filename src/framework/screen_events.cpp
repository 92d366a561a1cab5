// How a screen deals with keys and clicks, before any widget sees them.
#include "framework/edit_menu.h"
#include "framework/screen.h"
#include "framework/script.h"

#include <QAbstractButton>
#include <QScrollBar>

namespace workshop {
namespace {

// True for F1 to F12 with or without modifiers, and for any key while Alt is held: Ctrl+F5 and
// Alt+Down count, Ctrl+C does not.
bool isScreenKey(const QKeyEvent& event)
{
    return (event.key() >= Qt::Key_F1 && event.key() <= Qt::Key_F12) || event.modifiers() & Qt::AltModifier;
}

/// Not on a scroll bar, a tick, a column's heading or the empty room below the last row.
bool isOnValue(const QWidget* widget, const QMouseEvent& click)
{
    // Clicks in a table arrive at its viewport, so the parent tells where they fell: a QHeaderView
    // for a heading, a QTableView for the cells.
    if (click.button() != Qt::LeftButton || qobject_cast<const QScrollBar*>(widget) ||
        qobject_cast<const QAbstractButton*>(widget) || qobject_cast<QHeaderView*>(widget->parent()))
        return false;
    const auto* table = qobject_cast<QTableView*>(widget->parent());
    // A widget outside a table counts as a value as a whole; in a table the click must hit a cell,
    // as indexAt gives an invalid index below the last row.
    return !table || table->indexAt(click.position().toPoint()).isValid();
}

} // namespace

bool Screen::event(QEvent* event)
{
    if (m_running && event->type() == QEvent::Close) {
        // Ignoring the event keeps the window open, and dismiss() decides what follows. While the
        // workspace is waiting, the request is simply dropped.
        event->ignore();
        if (!workspace().isWaiting())
            guard([this] { dismiss(); });
        return true;
    }
    if (m_running && route(m_focus.current(), this, *event))
        return true;
    // QDialog has its own ideas about Enter and Escape.
    return event->type() == QEvent::KeyPress ? (event->ignore(), false) : QDialog::event(event);
}

// An object that is not in m_watched gives a null control and passes untouched. Returning true
// keeps the event from the widget, so the result of route() decides whether the widget sees it.
bool Screen::eventFilter(QObject* watched, QEvent* event)
{
    Control* control = m_watched.value(watched);
    return control && m_running && route(control, static_cast<QWidget*>(watched), *event);
}

bool Screen::route(Control* control, QWidget* widget, QEvent& event)
{
    bool handled = true;
    // If the action throws and guard() returns normally, handled keeps its initial true, so the
    // widget does not act on a key or click that failed halfway.
    const auto attempt = [&](const auto& action) {
        event.accept();
        guard([&] { handled = action(); });
        return handled;
    };
    const bool isOwn = widget != this;
    switch (event.type()) {
    case QEvent::InputMethod:
        // While the input method holds unfinished text, key presses belong to it, and the KeyPress
        // case below leaves them alone. Losing the focus ends that state.
        m_composing = !static_cast<QInputMethodEvent&>(event).preeditString().isEmpty();
        return false;
    case QEvent::FocusOut:
        m_composing = false;
        return false;
    case QEvent::ShortcutOverride: // inside a screen these keys are the screen's, not the menu's
        // Accepting the override makes Qt deliver the key as an ordinary KeyPress instead of
        // triggering a shortcut.
        if (isWindow() && isScreenKey(static_cast<QKeyEvent&>(event)))
            event.accept();
        return event.isAccepted();
    case QEvent::KeyPress: {
        // A key that a widget passed on to its parents has been here already.
        const bool isFirst =
            widget == focusWidget() || !focusWidget() || (!isOwn && !m_watched.contains(focusWidget()));
        // An unhandled key climbs from the focused widget through its parents to the screen. It is
        // tried at the focused widget, or at the screen when that widget is not watched, so one
        // press does not move the focus twice.
        return isFirst && !m_composing &&
               attempt([&] { return keyPressed(m_focus.current(), static_cast<QKeyEvent&>(event)); });
    }
    case QEvent::MouseButtonPress:
        return isOwn && !qobject_cast<QScrollBar*>(widget) && attempt([&] {
                   // The click is withheld from the widget when the control took it, or when the
                   // control can be entered but focus() refused.
                   return control->mousePressed(widget, static_cast<QMouseEvent&>(event)) ||
                          (control->canEnter() && !focus(*control));
               });
    case QEvent::MouseButtonDblClick:
        return isOwn && isOnValue(widget, static_cast<QMouseEvent&>(event)) &&
               attempt([&] { return control->doubleClicked(); });
    case QEvent::Wheel: // a drop-down list must not change while the focus is elsewhere
        return isOwn && qobject_cast<QComboBox*>(widget) && control != m_focus.current();
    case QEvent::ContextMenu:
        return attempt([&] {
            // The screen's own shortcuts are offered for a click on its background, not for one on
            // a control.
            if (!isOwn || !control->rightClicked())
                showEditMenu(static_cast<QContextMenuEvent&>(event).globalPos(), !isOwn);
            return true;
        });
    default:
        return false;
    }
}

// The focused control comes first, then buttons, focus keys and last the moves between controls.
// True means that the widget must not get the key.
bool Screen::keyPressed(Control* control, const QKeyEvent& event)
{
    if (control && control->keyPressed(event))
        return true;
    // The control leaves this key to its widget, so neither a button nor the focus may react to
    // it.
    if (control && control->wantsKey(event))
        return false;

    for (const auto& owned : m_controls) {
        if (auto* button = dynamic_cast<ButtonControl*>(owned.get());
            button && button->answersTo(event) && button->isEnabled()) {
            button->press();
            return true;
        }
    }
    for (Control* target : m_focus.controls())
        if (target->focusKey && target->focusKey == event.key() && target->canEnter())
            focus(*target);
    // A screen that is a window swallows these keys even if nothing answered; an embedded one
    // returns false and lets them travel on.
    if (isScreenKey(event))
        return isWindow() && event.key() != Qt::Key_Down; // Alt+Down opens a drop-down list

    // Escape works without a control to focus; the moves below need at least one.
    if (event.key() == Qt::Key_Escape)
        dismiss();
    else if (m_focus.controls().empty())
        return false;
    else if (event.key() == Qt::Key_Tab)
        m_focus.step(Focus::Forward);
    else if (event.key() == Qt::Key_Backtab || event.key() == Qt::Key_Up)
        m_focus.step(Focus::Backward);
    else if (isEnter(event) || event.key() == Qt::Key_Down)
        m_focus.step(Focus::ByEnter);
    else
        return false;
    return true;
}

void Screen::showEditMenu(const QPoint& position, bool withShortcuts)
{
    QStringList prompts;
    for (const QString& shortcut : m_shortcuts) {
        // Stopping at the first blank, rather than skipping it, keeps the places in prompts equal
        // to those in m_shortcuts, which the chosen number relies on.
        if (!withShortcuts || isBlank(shortcut))
            break;
        prompts << shortcut.section('@', 0, 0);
    }
    const QString edits = installation().wording("剪  下|複  製|貼 上|全 選", "Cut|Copy|Paste|Select all");
    if (const int chosen = runEditMenu(focusWidget(), position, edits.split('|'), prompts); chosen >= 0) {
        // "Print@go('a@b')" shows "Print" and runs "go('a@b')", since all that follows the first @
        // is script. The prompt serves as the file name in error messages.
        makeScript()->run(m_shortcuts[chosen].section('@', 1).trimmed(), prompts[chosen]);
        refresh();
    }
}

} // namespace workshop
