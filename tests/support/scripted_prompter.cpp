/*
 * Plays the person at the screen from queues that a test fills beforehand. Boxes look up their
 * answer by text, while files and colours are served strictly in order. Each request is recorded
 * before it is answered, so a test can also check what was asked. Leftover answers fail the test
 * when the prompter is destroyed.
 */
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace workshop {
namespace {

/// The answers that a box has buttons for. The last one gives up.
std::vector<Answer> offered(Message::Buttons buttons)
{
    switch (buttons) {
    case Message::OkCancel:
        return {Answer::Ok, Answer::Cancel};
    case Message::YesNo:
        return {Answer::Yes, Answer::No};
    case Message::YesNoCancel:
        return {Answer::Yes, Answer::No, Answer::Cancel};
    case Message::RetryCancel:
        return {Answer::Retry, Answer::Cancel};
    case Message::AbortRetryIgnore:
        return {Answer::Retry, Answer::Ignore, Answer::Abort};
    default:
        return {Answer::Ok};
    }
}

} // namespace

// Holds a reference to the prompter, so it must not outlive it. The countdown lives in the
// prompter, the cancelled state in each piece of work.
class ScriptedPrompter::ScriptedProgress : public Progress {
public:
    explicit ScriptedProgress(ScriptedPrompter& prompter) : m_prompter(prompter) {}

    bool report(int, int) override
    {
        ++m_prompter.progressReports;
        auto& left = m_prompter.m_reportsLeft;
        // With cancelProgressAfter(2), the first two reports see 2 and 1 and go on, and the third
        // sees 0 and cancels. Clearing the countdown spares later work, while m_cancelled keeps
        // this one refusing.
        if (left && (*left)-- <= 0) {
            left.reset();
            m_cancelled = true;
        }
        return !m_cancelled;
    }

private:
    ScriptedPrompter& m_prompter;
    bool m_cancelled = false;
};

ScriptedPrompter::~ScriptedPrompter()
{
    for (const Queued& queued : m_answers)
        ADD_FAILURE() << "Never asked: " << queued.text.toStdString();
    EXPECT_TRUE(m_files.empty()) << "A file was never asked for";
    EXPECT_TRUE(m_colours.empty()) << "A colour was never asked for";
}

ScriptedPrompter& ScriptedPrompter::answer(const QString& text, Answer answer,
                                           std::function<void()> meanwhile)
{
    m_answers.push_back({text, answer, std::move(meanwhile)});
    return *this;
}

ScriptedPrompter& ScriptedPrompter::answerFile(std::optional<QString> path)
{
    m_files.push_back(std::move(path));
    return *this;
}

ScriptedPrompter& ScriptedPrompter::answerColour(std::optional<int> colour)
{
    m_colours.push_back(colour);
    return *this;
}

std::optional<int> ScriptedPrompter::colour(int preselected)
{
    coloursOffered.push_back(preselected);
    // An empty queue is a failure, whereas a queued std::nullopt is a deliberate cancel.
    if (m_colours.empty()) {
        ADD_FAILURE() << "Nobody chose a colour";
        return std::nullopt;
    }
    const std::optional<int> chosen = m_colours.front();
    m_colours.pop_front();
    return chosen;
}

Answer ScriptedPrompter::ask(const Message& message)
{
    boxes.push_back(message);
    // Comes before the search, so an onWaiting callback can still queue the answer to this very
    // box.
    note(message.text, true);
    const std::vector<Answer> buttons = offered(message.buttons);
    // The earliest queued text that the message contains wins, even if other answers stand before
    // it. Put the more specific text first when two could match.
    const auto found = std::ranges::find_if(
        m_answers, [&](const Queued& queued) { return message.text.contains(queued.text); });
    if (found == m_answers.end()) {
        // A plain OK box passes unanswered. Others fail the test and get the button that gives up,
        // such as No for YesNo, so the program can run on.
        EXPECT_EQ(message.buttons, Message::Ok) << "Nobody answered: " << message.text.toStdString();
        return buttons.back();
    }
    // Copied because erasing invalidates the iterator, and removed before `meanwhile` runs, since
    // that callback may queue answers or open boxes itself.
    const Queued queued = *found;
    m_answers.erase(found);
    EXPECT_EQ(std::ranges::count(buttons, queued.answer), 1)
        << "No such button: " << message.text.toStdString();
    if (queued.meanwhile)
        queued.meanwhile();
    return queued.answer;
}

void ScriptedPrompter::note(const QString& text, bool wait)
{
    m_texts << text;
    if (wait && onWaiting)
        onWaiting(text);
}

std::unique_ptr<Progress> ScriptedPrompter::progress(const QString& what)
{
    progressShown << what;
    return std::make_unique<ScriptedProgress>(*this);
}

// Opening, saving and choosing a folder all draw from this one queue, so answers must be queued in
// the order the program asks, whatever the kind of question.
std::optional<QString> ScriptedPrompter::nextFile(const FileQuestion& question)
{
    fileQuestions.push_back(question);
    if (onWaiting)
        onWaiting(question.title);
    if (m_files.empty()) {
        ADD_FAILURE() << "Nobody chose a file: " << question.title.toStdString();
        return std::nullopt;
    }
    const std::optional<QString> path = m_files.front();
    m_files.pop_front();
    return path;
}

} // namespace workshop
