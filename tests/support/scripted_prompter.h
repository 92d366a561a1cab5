// A person for tests, who gives answers that were queued beforehand. A question that has no answer fails the
// test, and so does an answer that was never asked for.
#pragma once

#include "common/prompter.h"

#include <QStringList>
#include <deque>
#include <functional>

namespace workshop {

class ScriptedPrompter : public Prompter {
public:
    ScriptedPrompter() = default;
    ScriptedPrompter(const ScriptedPrompter&) = delete;
    ~ScriptedPrompter() override;

    /// Answers, once, the next box whose text contains `text`. A box with only OK needs no answer.
    /// `meanwhile` runs while the box is up: what another workstation does as the person thinks.
    ScriptedPrompter& answer(const QString& text, Answer answer, std::function<void()> meanwhile = {});
    /// Answers the next question for a file or a folder; std::nullopt cancels it.
    ScriptedPrompter& answerFile(std::optional<QString> path);
    /// Answers the next colour dialog; std::nullopt cancels it.
    ScriptedPrompter& answerColour(std::optional<int> colour);
    /// The colour that each colour dialog opened on.
    std::vector<int> coloursOffered;
    /// Cancels work in progress once it has reported so many times.
    void cancelProgressAfter(int reports) { m_reportsLeft = reports; }

    /// The texts of the boxes and notes since the last call, as they were shown: without the kind letter.
    QStringList takeMessages() { return std::exchange(m_texts, {}); }

    std::vector<Message> boxes;
    std::vector<FileQuestion> fileQuestions;
    QStringList progressShown;
    int progressReports = 0;
    int bells = 0;
    /// Runs whenever the program would wait for the person.
    std::function<void(const QString& text)> onWaiting;

    Answer ask(const Message& message) override;
    void note(const QString& text, bool wait) override;
    void bell() override { ++bells; }
    std::unique_ptr<Progress> progress(const QString& what) override;
    std::optional<QString> fileToOpen(const FileQuestion& question) override { return nextFile(question); }
    std::optional<QString> fileToSave(const FileQuestion& question) override { return nextFile(question); }
    std::optional<QString> folder(const FileQuestion& question) override { return nextFile(question); }
    std::optional<int> colour(int preselected) override;

private:
    class ScriptedProgress;
    struct Queued {
        QString text;
        Answer answer;
        std::function<void()> meanwhile;
    };

    std::optional<QString> nextFile(const FileQuestion& question);

    std::deque<Queued> m_answers;
    std::deque<std::optional<QString>> m_files;
    std::deque<std::optional<int>> m_colours;
    QStringList m_texts;
    std::optional<int> m_reportsLeft;
};

} // namespace workshop
