/*
 * Turns calls made line by line into key and mouse events, and lets the program react before the
 * next call. Interactions go through act(), which queues an action for the event loop and calls
 * settle(); that switches to the side stack, where the loop runs the action. Once the loop has had
 * nothing to do for a few turns, idle() switches back to the caller, even if the action is still
 * waiting in a modal window. An exception in an action travels back through m_failure. Lookups
 * such as field() and grid() throw Error where nothing matches.
 */
#include "driver/driver.h"

// QTest offers its key and mouse input only where these are defined.
#define QT_GUI_LIB
#define QT_WIDGETS_LIB

#include <QAbstractEventDispatcher>
#include <QDeadlineTimer>
#include <QRadioButton>
#include <QTest>
#include <QThread>

namespace workshop {
namespace {

/// Turns of the event loop after which layouts, focus and painting have caught up.
constexpr int turnsToSettle = 3;

QString squeezed(const QString& caption)
{
    // simplified() first turns tabs and line breaks into single spaces, which remove() then takes
    // out: "Order \n No" becomes "OrderNo". Both sides of a comparison need this treatment.
    return caption.simplified().remove(' ');
}

/// Leaves out what the offscreen platform and QTest say at every window and key.
void sayWhatMatters(QtMsgType, const QMessageLogContext&, const QString& message)
{
    for (const char* noise : {"This plugin does not support", "not accepted by receiving", "XDG_RUNTIME_DIR"})
        if (message.contains(noise))
            return;
    fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

Driver::Driver(Workspace& workspace) : m_workspace(workspace), m_stack([this] { m_loop.exec(); })
{
    // The handler holds for the whole process, and stays installed after the Driver is gone.
    qInstallMessageHandler(sayWhatMatters);
    // Closing the last window would otherwise make Qt quit, which ends the running event loops,
    // m_loop among them.
    QApplication::setQuitOnLastWindowClosed(false);
    // With m_loop as the context object, the connection ends when the loop is destroyed, so idle()
    // is not called on a Driver that is gone.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &m_loop,
                     [this] { idle(); });
    // The first switch to the side stack is what enters m_loop.exec(); act() relies on a loop
    // being there.
    settle();
}

Driver::~Driver()
{
    // Windows go first, because their nested loops lie above m_loop.exec() on the side stack and
    // must return before it can.
    closeAll();
    m_loop.quit();
    // quit() only asks the loop to end; the side stack has to run again to leave exec().
    // hasEnded() is tested before each turn, since a stack that has ended must not be resumed.
    for (int tries = 0; tries < 100 && !m_stack.hasEnded(); ++tries)
        settle();
}

// Called whenever the dispatcher is about to sleep, which means that no event is waiting. It does
// nothing for a loop that runs outside the side stack, where there is nobody to yield to.
void Driver::idle()
{
    if (!m_stack.isRunning())
        return;
    // From 3 the count goes to 2, 1 and 0, and the fourth call yields. yield() returns here at the
    // next settle(), which has set the count anew.
    if (--m_turnsLeft < 0)
        m_stack.yield();
    // Without this the dispatcher would sleep until some outside event came, while the caller
    // waits for the countdown.
    QAbstractEventDispatcher::instance()->wakeUp();
}

void Driver::settle()
{
    // The count must be set before the switch, because idle() starts counting it down as soon as
    // the loop runs.
    m_turnsLeft = turnsToSettle;
    m_stack.resume();
}

// Runs the action from whichever loop is innermost on the side stack, so it also works inside a
// modal window. If the action itself opens one, act() returns while the action is still under way.
Driver& Driver::act(std::function<void()> action)
{
    const auto run = [this, action] {
        m_turnsLeft = turnsToSettle;
        try {
            action();
        } catch (...) {
            // An exception must not unwind through Qt's event loop or off the end of the side
            // stack, so it is kept for the caller's side to throw.
            m_failure = std::current_exception();
        }
        // The action may have spent turns in a nested loop, so what follows it gets a full count
        // too.
        m_turnsLeft = turnsToSettle;
    };
    QMetaObject::invokeMethod(&m_loop, run, Qt::QueuedConnection);
    settle();
    // No window manager does this offscreen.
    if (QWidget* front = window(); front && !front->isActiveWindow() && !QApplication::activePopupWidget()) {
        // A popup is left alone by the condition above, as activating the window behind it could
        // disturb it.
        front->activateWindow();
        settle();
    }
    // The exchange empties m_failure, so that one failure is thrown once. An action that fails
    // after its modal window closes is reported by the act() during which it ends.
    if (m_failure)
        std::rethrow_exception(std::exchange(m_failure, {}));
    return *this;
}

Driver& Driver::open(const QString& name, const QString& value)
{
    // Cleared first, so that an earlier screen's answer is not read while the new one is still
    // open.
    result.reset();
    // The arguments are captured by value, because the action can outlast this call.
    return act([=, this] { result = m_workspace.open(name, value); });
}

Driver& Driver::waitUntil(const Predicate& condition)
{
    // The condition is tested on the caller's stack before the deadline, so one that already holds
    // returns at once. The short sleep gives other threads time, and the turns of act() serve the
    // timers.
    for (const QDeadlineTimer deadline(10'000); !condition(); act([] { QThread::msleep(5); }))
        if (deadline.hasExpired())
            throw Error("waited in vain");
    return *this;
}

Driver& Driver::closeAll()
{
    // The limit ends the loop if windows refuse to close or keep opening others. Each is closed in
    // an act() of its own, so that its nested loop can return before window() looks again.
    for (int tries = 0; tries < 50; ++tries) {
        QWidget* front = window();
        // The active modal widget belongs to the whole application, so it may be a screen of a
        // different Workspace.
        if (const auto* other = dynamic_cast<Screen*>(front); other && &other->workspace() != &m_workspace)
            break; // another workstation's
        if (auto* dialog = qobject_cast<QDialog*>(front))
            act([dialog] { dialog->done(QDialog::Rejected); });
        else if (front && front == QApplication::activePopupWidget())
            act([front] { front->close(); });
        else
            break;
    }
    return *this;
}

QWidget* Driver::window() const
{
    // The order is that in which input is taken: a popup before a modal window, and that before
    // the top screen.
    for (QWidget* front : {QApplication::activePopupWidget(), QApplication::activeModalWidget(),
                           static_cast<QWidget*>(m_workspace.topScreen())})
        if (front)
            return front;
    return m_workspace.mainWindow;
}

QString Driver::top() const
{
    return m_workspace.topScreen() ? m_workspace.topScreen()->name() : QString();
}

Screen& Driver::screen() const
{
    if (Screen* front = m_workspace.topScreen())
        return *front;
    if (m_workspace.screens().empty())
        throw Error("no screen is open");
    return *m_workspace.screens().front(); // the desktop
}

QWidget* Driver::focusWidget() const
{
    if (!window())
        throw Error("no window is open");
    // Where nothing inside the window has the focus, the window itself gets the keys.
    return window()->focusWidget() ? window()->focusWidget() : window();
}

Driver& Driver::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    return act([=, this] { QTest::keyClick(focusWidget(), key, modifiers); });
}

// Splits the text at Enter and Tab: "ab\tcd\n" becomes the run "ab", Tab, the run "cd" and Return.
// Each piece is a separate act(), so a change of focus has settled before the next piece is typed.
Driver& Driver::keys(const QString& text)
{
    for (qsizetype start = 0, end = 0; start < text.size(); start = end) {
        while (end < text.size() && text[end] != '\n' && text[end] != '\t')
            ++end;
        if (end == start) {
            key(text[end++] == '\n' ? Qt::Key_Return : Qt::Key_Tab);
            continue;
        }
        // The focus is looked up again for each letter, as a letter may move it. ASCII letters
        // share one key code for both cases, 'a' giving Key_A, and the text tells them apart;
        // other characters travel as text alone.
        act([this, run = text.mid(start, end - start)] {
            for (const QChar letter : run)
                QTest::sendKeyEvent(QTest::Click, focusWidget(),
                                    letter.unicode() < 128 ? Qt::Key(letter.toUpper().unicode())
                                                           : Qt::Key_unknown,
                                    QString(letter), {});
        });
    }
    return *this;
}

FieldControl& Driver::field(const QString& name) const
{
    for (Control* control : screen().focusChain().controls())
        if (auto* found = dynamic_cast<FieldControl*>(control); found && found->entry.isCalled(name))
            return *found;
    throw Error(top() + " has no field " + name);
}

Driver& Driver::click(const QString& name)
{
    QWidget* box = field(name).widget();
    // A QPlainTextEdit takes its mouse events through its viewport, not through its own frame.
    const auto* memo = qobject_cast<QPlainTextEdit*>(box);
    return act([=] {
        QTest::mouseClick(memo ? memo->viewport() : box, Qt::LeftButton, {}, {6, box->height() / 2});
    });
}

Driver& Driver::replaceText(const QString& text)
{
    key(Qt::Key_A, Qt::ControlModifier);
    // Typing replaces the selection made by Ctrl+A, but an empty text types nothing and so needs
    // Delete to clear it.
    return text.isEmpty() ? key(Qt::Key_Delete) : keys(text);
}

Driver& Driver::type(const QString& name, const QString& text)
{
    const Control* wanted = &field(name);
    if (screen().focusChain().current() != wanted)
        click(name);
    // The click may not have moved the focus, and typing on would change another field.
    if (screen().focusChain().current() != wanted)
        throw Error("the focus did not reach " + name + " but is in " + focused());
    return replaceText(text);
}

Driver& Driver::enter(const QString& name, const QString& text)
{
    FieldControl& control = field(name);
    const InputSpec& spec = control.entry.spec();
    // In a memo Return would add a line, so Tab leaves it instead.
    if (spec.kind != InputSpec::DropDown && spec.kind != InputSpec::Options)
        return type(name, text).key(spec.kind == InputSpec::Memo ? Qt::Key_Tab : Qt::Key_Return);
    // Checked before the focus moves, so that a choice that is not on offer leaves the screen as
    // it was.
    if (!spec.options.contains(text) || !control.canEnter())
        throw Error(name + " does not offer " + text);
    act([&] { screen().focus(control); });
    if (spec.kind == InputSpec::DropDown)
        key(Qt::Key_Home);
    // Steps until the editor shows the wanted text. With options A, B and C, Home goes to A and
    // two Downs reach C. The number of options limits the steps.
    for (int tries = 0; tries < spec.options.size() && control.entry.editor().text() != text; ++tries)
        key(spec.kind == InputSpec::DropDown ? Qt::Key_Down : Qt::Key_Right);
    return key(Qt::Key_Return);
}

Driver& Driver::doubleClick(const QString& name)
{
    return clickAt(field(name).widget(), {6, 6}, Double);
}

Driver& Driver::rightClick(const QString& name)
{
    const auto* button = dynamic_cast<ButtonControl*>(screen().part(name));
    if (!button)
        return clickAt(field(name).widget(), {6, 6}, Right);
    // Even a hidden button gets the event, so that a test can see its action refuse.
    return act([widget = button->widget()] {
        QContextMenuEvent menu(QContextMenuEvent::Mouse, {}, widget->mapToGlobal(QPoint()));
        QApplication::sendEvent(widget, &menu);
    });
}

Driver& Driver::clickAt(QWidget* widget, const QPoint& place, Click click)
{
    // The first click may close or delete the widget. The second half is sent only if it still
    // exists, is visible and lies in the window in front.
    const QPointer<QWidget> target(widget);
    const auto isReachable = [&] { return target && target->isVisible() && target->window() == window(); };
    act([=] { QTest::mouseClick(widget, click == Right ? Qt::RightButton : Qt::LeftButton, {}, place); });
    if (click == Single || !isReachable())
        return *this;
    return act([=] {
        QContextMenuEvent menu(QContextMenuEvent::Mouse, place, widget->mapToGlobal(place));
        click == Right ? void(QApplication::sendEvent(widget, &menu))
                       : QTest::mouseDClick(widget, Qt::LeftButton, {}, place);
    });
}

Driver& Driver::contextMenu()
{
    return act([box = focusWidget()] {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, {}, box->mapToGlobal(QPoint()));
        QApplication::sendEvent(box, &event);
    });
}

Driver& Driver::press(const QString& name)
{
    for (Adjustable* part : screen().parts()) {
        const auto* button = dynamic_cast<ButtonControl*>(part);
        // A button that cannot be pressed is passed over, so another one of the same name can
        // still match. isHidden() tells whether the button itself was hidden, not whether a parent
        // is.
        if (button && (button->isCalled(name) || button->tip == name) && button->widget()->isEnabled() &&
            !button->widget()->isHidden())
            return act([widget = button->widget()] { QTest::mouseClick(widget, Qt::LeftButton); });
    }
    // The tiles of a desktop.
    for (auto* button : screen().findChildren<QAbstractButton*>())
        if ((squeezed(button->text()) == squeezed(name) || button->objectName() == name) &&
            button->isVisible() && button->isEnabled() && button->window() == screen().window())
            return act([button] { QTest::mouseClick(button, Qt::LeftButton); });
    throw Error(top() + " has no button " + name + " that can be pressed");
}

Grid& Driver::grid(const QString& column) const
{
    for (Control* control : screen().focusChain().controls())
        if (auto* found = dynamic_cast<Grid*>(control); found && found->columnOf(column) >= 0)
            return *found;
    throw Error(top() + " has no column " + column);
}

QPoint Driver::reach(Grid& grid, int row, const QString& column)
{
    const QModelIndex index = grid.view().model()->index(row, grid.columnOf(column));
    if (!index.isValid() || grid.view().isColumnHidden(index.column()))
        throw Error(QString("row %1 of %2 is not shown").arg(row).arg(column));
    // Scrolling comes first, because visualRect() is relative to the viewport and a cell out of
    // view would give a point outside it.
    grid.view().scrollTo(index);
    return grid.view().visualRect(index).center();
}

Driver& Driver::clickCell(int row, const QString& column)
{
    Grid& found = grid(column);
    return act(
        [&] { QTest::mouseClick(found.view().viewport(), Qt::LeftButton, {}, reach(found, row, column)); });
}

Driver& Driver::enterCell(int row, const QString& column, const QString& text)
{
    const Grid& found = grid(column);
    // Both column and row must match, since focused() names only the column.
    const auto isThere = [&] {
        return focused() == squeezed(found.entryAt(found.columnOf(column)).caption) &&
               found.currentRow() == row;
    };
    if (!isThere())
        clickCell(row, column);
    if (!isThere())
        throw Error("the focus did not reach " + column + " but is in " + focused());
    return replaceText(text).key(Qt::Key_Return);
}

Driver& Driver::doubleClickCell(int row, const QString& column)
{
    Grid& found = grid(column);
    // The position is worked out again for the double click, as the first click may have scrolled
    // the grid.
    return clickCell(row, column).act([&] {
        QTest::mouseDClick(found.view().viewport(), Qt::LeftButton, {}, reach(found, row, column));
    });
}

Driver& Driver::rightClickCell(int row, const QString& column)
{
    return clickCell(row, column).contextMenu();
}

Driver& Driver::addLine(const Cells& cells)
{
    // The list of cells must not be empty. Its first entry decides which grid and which line are
    // used.
    const QString& first = cells.front().first;
    Grid& found = grid(first);
    act([&] { screen().focus(found); });
    int row = column(first).indexOf(QString(""));
    if (row < 0) {
        // The count before Down is pressed is the index of the new line: with 3 lines, row 2 is
        // clicked and row 3 filled. A grid without lines gives row -1, which reach() refuses.
        row = found.rowCount();
        clickCell(row - 1, first).key(Qt::Key_Down);
    }
    for (const auto& [name, text] : cells)
        enterCell(row, name, text);
    return *this;
}

QString Driver::text(const QString& name) const
{
    return field(name).entry.editor().text();
}

QString Driver::cell(int row, const QString& column) const
{
    const Grid& found = grid(column);
    return found.textAt(row, found.columnOf(column));
}

QStringList Driver::column(const QString& name) const
{
    QStringList texts;
    for (int row = 0; row < grid(name).rowCount(); ++row)
        texts << cell(row, name);
    return texts;
}

QString Driver::focused() const
{
    const Control* control = screen().focusChain().current();
    if (const auto* found = dynamic_cast<const FieldControl*>(control))
        return squeezed(found->entry.caption);
    if (const auto* found = dynamic_cast<const Grid*>(control))
        return squeezed(found->entryAt(found->currentColumn()).caption);
    // With no current control all three casts give null, and the answer is an empty string.
    const auto* button = dynamic_cast<const ButtonControl*>(control);
    return button ? squeezed(button->caption) : QString();
}

bool Driver::isEnabled(const QString& part) const
{
    // An unknown name throws here, so that it cannot pass for a disabled part.
    if (!screen().part(part))
        throw Error(top() + " has nothing called " + part);
    return screen().scriptValue(part, "enabled").toBool();
}

bool Driver::isShown(const QString& part) const
{
    return screen().scriptValue(part, "visible").toBool();
}

Driver& Driver::picture(const QString& path)
{
    // Inside act(), so that the window is painted on the program's side; the Error comes back
    // through m_failure.
    return act([&] {
        if (!window() || !window()->grab().save(path))
            throw Error("cannot write " + path);
    });
}

} // namespace workshop
