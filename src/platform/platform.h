// What the program asks of the machine. Tests answer in its place.
#pragma once

#include <QDateTime>
#include <QStringList>
#include <memory>

namespace workshop {

class Platform {
public:
    virtual ~Platform() = default;

    virtual QDateTime now() const = 0;
    virtual QString hostName() const = 0;
    virtual QString userName() const = 0;

    /// Each of these is false when it could not be done. None goes through a shell.
    virtual bool openFile(const QString& path) = 0; ///< with the program that the system keeps for it
    virtual bool openAddress(const QString& url) = 0;
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
    virtual bool startCalculator() = 0;
    virtual bool playSound(const QString& path) = 0;
};

std::unique_ptr<Platform> makeSystemPlatform();

} // namespace workshop
