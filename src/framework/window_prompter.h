// The Prompter of the running program: message boxes, notes, progress and file dialogs.
#pragma once

#include "common/prompter.h"

#include <QPointer>

class QLabel;

namespace workshop {

class WindowPrompter : public Prompter {
public:
    ~WindowPrompter() override;

    Answer ask(const Message& message) override;
    void note(const QString& text, bool wait) override;
    void bell() override;
    std::unique_ptr<Progress> progress(const QString& what) override;
    std::optional<QString> fileToOpen(const FileQuestion& question) override;
    std::optional<QString> fileToSave(const FileQuestion& question) override;
    std::optional<QString> folder(const FileQuestion& question) override;
    std::optional<int> colour(int preselected) override;

private:
    QPointer<QLabel> m_note;
};

} // namespace workshop
