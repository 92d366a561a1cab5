/*
 * Puts questions, notes, progress and file choices on the screen, in front of whichever window is
 * active. A question or file dialog holds the caller until it is answered, while a note normally
 * stays up as the work goes on. At most one note is kept, and the next note or question deletes
 * it. Progress is driven by the caller's reports, which also give the event loop its turns, so
 * cancelling takes effect only through the value that report() returns.
 */
#include "framework/window_prompter.h"

#include "framework/theme.h"

#include <QColorDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScreen>
#include <QTimer>

namespace workshop {
namespace {

// Read in both directions by ask(). Every answer that answersOf() can offer must be here, because
// ask() uses the pair it finds without a check.
constexpr std::pair<Answer, QMessageBox::StandardButton> answers[] = {
    {Answer::Ok, QMessageBox::Ok},         {Answer::Cancel, QMessageBox::Cancel},
    {Answer::Abort, QMessageBox::Abort},   {Answer::Retry, QMessageBox::Retry},
    {Answer::Ignore, QMessageBox::Ignore}, {Answer::Yes, QMessageBox::Yes},
    {Answer::No, QMessageBox::No}};

QWidget* frontWindow()
{
    // This can be null when no window of the program is active; dialogs then have no parent, and a
    // note is centred on its screen.
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

std::vector<Answer> answersOf(Message::Buttons buttons)
{
    using enum Answer;
    // The sets are indexed by the value of `buttons`, so their order must match that enumeration.
    // The last answer of a set is also what ask() returns when no known button was pressed.
    const std::vector<Answer> sets[] = {
        {Ok}, {Ok, Cancel}, {Yes, No}, {Yes, No, Cancel}, {Retry, Cancel}, {Abort, Retry, Ignore}};
    return sets[buttons];
}

constexpr char noteName[] = "passingNote";

/// In the middle of the window in front; below a progress window, whose bar it would hide.
void placeNote(QWidget& note, const QWidget* front)
{
    // A note of 200 by 40 over a frame of 800 by 600 at the origin goes to (300, 280). Over a
    // progress window of that size it would go to y = 599 + 12 = 611.
    constexpr int gap = 12;
    const QRect around = front ? front->frameGeometry() : note.screen()->availableGeometry();
    QPoint corner = around.center() - note.rect().center();
    if (qobject_cast<const QProgressDialog*>(front))
        corner.setY(around.bottom() + gap);
    note.move(corner);
}

/// Goes away at the next key or click; with a loop, it ends that loop instead and stays.
class Note : public QLabel {
public:
    explicit Note(const QString& text) : QLabel(text, nullptr, Qt::ToolTip)
    {
        setObjectName(noteName);
        setTextFormat(Qt::PlainText);
        // The size must be settled before placeNote() computes the centre from it.
        adjustSize();
        placeNote(*this, frontWindow());
        show();
        qApp->installEventFilter(this);
        // A window reports a move of the mouse only while it tracks the mouse, so the pointer is watched.
        QObject::connect(&m_watch, &QTimer::timeout, this, [this, from = QCursor::pos()] {
            if (!waiting && QCursor::pos() != from)
                end();
        });
        m_watch.start(100);
    }

    // Set by note() while it holds its caller; the loop lives on the stack of that call.
    QEventLoop* waiting = nullptr;

private:
    // Only hides the note. The prompter still points to it and deletes it later.
    void end()
    {
        m_watch.stop();
        qApp->removeEventFilter(this);
        hide();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        const bool pressed = event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress;
        if (!pressed && (waiting || event->type() != QEvent::MouseMove))
            return false;
        if (!waiting) {
            end();
            // The key or click goes on to its target, since the person was not asked to dismiss
            // anything.
            return false;
        }
        // The filter comes off before the loop ends, because `waiting` points to a loop that is
        // gone soon after. The key or click is swallowed, so that it does not also act on the
        // window behind.
        qApp->removeEventFilter(this);
        waiting->quit();
        return true;
    }

    QTimer m_watch;
};

class ProgressWindow : public Progress, QObject {
public:
    explicit ProgressWindow(QString what) : m_what(std::move(what))
    {
        m_clock.start();
        qApp->installEventFilter(this);
    }

    bool report(int done, int total) override
    {
        // Nothing appears during the first 500 ms, and after that there are at least 50 ms between
        // updates. Of reports at 100, 520, 540 and 580 ms, the second opens the window and sets
        // the next update to 570, the third is skipped and the fourth moves the bar.
        if (m_clock.elapsed() < m_nextUpdate)
            return !isCancelled();
        m_nextUpdate = m_clock.elapsed() + 50;
        if (!m_window) {
            m_window = std::make_unique<QProgressDialog>(m_what, "取消", 0, total, frontWindow());
            m_window->setWindowTitle("處理中");
            m_window->setWindowModality(Qt::ApplicationModal);
            // Otherwise the window would close itself on reaching the total, although the work may
            // go on with another total.
            m_window->setAutoReset(false);
            m_window->setMinimumWidth(340);
            // Shown explicitly, because QProgressDialog would otherwise wait for its own minimum
            // duration.
            m_window->show();
            for (QWidget* note : QApplication::topLevelWidgets())
                if (note->objectName() == noteName && note->isVisible())
                    placeNote(*note, m_window.get());
        }
        // Cancelling hides the window, and the screen behind it must take no input until the work has ended.
        if (isCancelled()) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            return false;
        }
        m_window->setMaximum(total);
        m_window->setValue(std::min(done, total));
        // User input is let in here so that the cancel button works; the window's modality keeps
        // it from the other windows.
        QCoreApplication::processEvents();
        return !isCancelled();
    }

private:
    // Tab can cancel before there is a window, because the filter is in place from the start.
    bool isCancelled() const { return m_sawTab || (m_window && m_window->wasCanceled()); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!tabCancels || event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent*>(event)->key() != Qt::Key_Tab)
            return false;
        m_sawTab = true;
        return true;
    }

    bool m_sawTab = false;
    QString m_what;
    QElapsedTimer m_clock;
    qint64 m_nextUpdate = 500;
    std::unique_ptr<QProgressDialog> m_window;
};

std::optional<QString> choose(const FileQuestion& question, QFileDialog::FileMode mode)
{
    QFileDialog dialog(frontWindow(), question.title, question.start, question.filter);
    dialog.setFileMode(mode);
    dialog.setAcceptMode(mode == QFileDialog::AnyFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (!question.button.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, question.button);
    // A cancelled dialog gives nothing, which callers can tell from a chosen path.
    return dialog.exec() ? std::optional(dialog.selectedFiles().value(0)) : std::nullopt;
}

} // namespace

WindowPrompter::~WindowPrompter()
{
    delete m_note;
}

Answer WindowPrompter::ask(const Message& message)
{
    delete m_note;
    // Indexed by `message.icon`, so the order must match that enumeration.
    const QIcon pictures[] = {icon("info"), icon("warning", QColor(0xc7, 0x7c, 0x02)),
                              icon("cancel", QColor(0xc0, 0x39, 0x2b)), icon("help")};
    QMessageBox box(QMessageBox::NoIcon, message.title, message.text, QMessageBox::NoButton, frontWindow());
    box.setIconPixmap(pictures[message.icon].pixmap(40));
    auto* layout = static_cast<QGridLayout*>(box.layout());
    layout->setContentsMargins(20, 18, 20, 14);
    layout->setColumnMinimumWidth(layout->columnCount() - 1, 180); // or a short text cuts the title off
    box.setTextFormat(Qt::PlainText);
    const auto offered = answersOf(message.buttons);
    const Answer preselected = message.preselected == Answer::None ? offered.front() : message.preselected;
    for (const Answer answer : offered) {
        QPushButton* button = box.addButton(
            std::ranges::find(answers, answer, [](const auto& pair) { return pair.first; })->second);
        if (answer == preselected)
            box.setDefaultButton(button);
    }
    const auto* pressed =
        std::ranges::find(answers, box.exec(), [](const auto& pair) { return int(pair.second); });
    return pressed == std::end(answers) ? offered.back() : pressed->first;
}

void WindowPrompter::note(const QString& text, bool wait)
{
    delete m_note;
    auto* note = new Note(text);
    m_note = note;
    // Paints the note now, since the caller may go on working without returning to the event loop.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (wait) {
        QEventLoop loop;
        note->waiting = &loop;
        // If something else deletes the note during the wait, such as a question asked from a
        // timer, this still releases the caller.
        QObject::connect(note, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void WindowPrompter::bell()
{
    QApplication::beep();
}

std::unique_ptr<Progress> WindowPrompter::progress(const QString& what)
{
    return std::make_unique<ProgressWindow>(what);
}

std::optional<QString> WindowPrompter::fileToOpen(const FileQuestion& question)
{
    return choose(question, QFileDialog::ExistingFile);
}

std::optional<QString> WindowPrompter::fileToSave(const FileQuestion& question)
{
    return choose(question, QFileDialog::AnyFile);
}

std::optional<QString> WindowPrompter::folder(const FileQuestion& question)
{
    return choose(question, QFileDialog::Directory);
}

std::optional<int> WindowPrompter::colour(int preselected)
{
    const QColor start(preselected & 0xFF, (preselected >> 8) & 0xFF, (preselected >> 16) & 0xFF);
    const QColor chosen = QColorDialog::getColor(start, frontWindow());
    if (!chosen.isValid())
        return std::nullopt;
    // Packs the colour as it was unpacked above, with red lowest: red 255, green 128 and blue 0
    // give 255 + 256 * 128 = 33023.
    return chosen.red() + 256 * chosen.green() + 65536 * chosen.blue();
}

} // namespace workshop
