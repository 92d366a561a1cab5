// The two kinds of exception in the program: something went wrong, and a rule said no.
#pragma once

#include <QString>
#include <stdexcept>

namespace workshop {

/// A failure, with its cause in words that can be shown to the person.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& cause) : std::runtime_error(cause.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

/// A rule declines to go on. The text is a `msgbox` text, led by its kind letter: "W日期未輸入".
/// A screen shows it as it stands and keeps what was typed.
class Refusal : public Error {
public:
    using Error::Error;
};

} // namespace workshop
