// The program without a person or a window, for the command-line tools.
#pragma once

#include "common/installation.h"

namespace workshop {

/// Nobody is there, so a question is an error.
class AbsentPrompter : public Prompter {
public:
    Answer ask(const Message& message) override { throw Error(message.text); }
    void note(const QString&, bool) override {}
    void bell() override {}
    std::unique_ptr<Progress> progress(const QString&) override { return std::make_unique<Unseen>(); }
    std::optional<QString> fileToOpen(const FileQuestion& question) override { throw Error(question.title); }
    std::optional<QString> fileToSave(const FileQuestion& question) override { throw Error(question.title); }
    std::optional<QString> folder(const FileQuestion& question) override { throw Error(question.title); }
    std::optional<int> colour(int) override { throw Error("顏色"); }

private:
    struct Unseen : Progress {
        bool report(int, int) override { return true; }
    };
};

struct Unattended {
    explicit Unattended(const QString& folder) : installation(folder, *platform, prompter) {}

    std::unique_ptr<Platform> platform = makeSystemPlatform();
    AbsentPrompter prompter;
    Installation installation;
};

} // namespace workshop
