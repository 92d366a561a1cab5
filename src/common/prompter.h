// Everything that the program asks of, or tells, the person outside a screen. Tests answer in the person's
// place.
#pragma once

#include <QString>
#include <memory>
#include <optional>

namespace workshop {

enum class Answer { None, Ok, Cancel, Abort, Retry, Ignore, Yes, No };

struct Message {
    enum Icon { Information, Warning, Stop, Question };
    enum Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };

    QString text;
    QString title;
    Icon icon = Information;
    Buttons buttons = Ok;
    Answer preselected = Answer::None; ///< None: the first button
};

/// Shown once the work has taken half a second, and gone when this is destroyed.
class Progress {
public:
    virtual ~Progress() = default;
    /// Keeps the window alive. `total` 0: not known. False once the person has cancelled.
    virtual bool report(int done, int total) = 0;

    /// The Tab key cancels too, as it does wherever the program waits for the database server.
    bool tabCancels = false;
};

struct FileQuestion {
    QString title;
    QString filter; ///< "JPG (*.jpg *.jpeg)"
    QString start;  ///< the folder or file to offer
    QString button; ///< empty: the usual caption
};

class Prompter {
public:
    virtual ~Prompter() = default;

    virtual Answer ask(const Message& message) = 0;
    /// A small note without buttons. With `wait`, returns at the next key or click.
    virtual void note(const QString& text, bool wait) = 0;
    virtual void bell() = 0;
    virtual std::unique_ptr<Progress> progress(const QString& what) = 0;

    virtual std::optional<QString> fileToOpen(const FileQuestion& question) = 0;
    virtual std::optional<QString> fileToSave(const FileQuestion& question) = 0;
    virtual std::optional<QString> folder(const FileQuestion& question) = 0;
    /// The system's colour dialog, opened on `preselected`: red + 256 * green + 65536 * blue.
    virtual std::optional<int> colour(int preselected) = 0;
};

} // namespace workshop
