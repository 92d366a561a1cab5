// What the program asks of the machine. Tests answer in its place.
#pragma once

#include "platform/desktop.h"

#include <QDateTime>
#include <QStringList>
#include <QUrl>
#include <memory>
#include <optional>

namespace workshop {

class Platform {
public:
    virtual ~Platform() = default;

    virtual QDateTime now() const = 0;
    virtual QString hostName() const = 0;
    virtual QString userName() const = 0;
    /// The folder of the running program, which only whoever installed it can write; not the installation's
    /// shared folder. Other firms' libraries that the program calls are looked for here.
    virtual QString programFolder() const = 0;

    /// Each of these is false when it could not be done. None goes through a shell.
    virtual bool openFile(const QString& path) = 0; ///< with the program that the system keeps for it
    virtual bool openAddress(const QString& url) = 0;
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
    virtual bool startCalculator() = 0;
    virtual bool playSound(const QString& path) = 0;
    virtual bool composeMail(const MailDraft& draft) = 0; ///< the person finishes it and sends it
    virtual bool createShortcut(const Shortcut& shortcut) = 0;
    virtual bool activateKeyboard(Keyboard keyboard) = 0;
    virtual bool reachFaxServer(const QString& server) = 0;
    /// The number that the server gave the job.
    virtual std::optional<int> sendFax(const FaxJob& job) = 0;
    /// The SMS gateway: the provider's fixed host on its port, over plain HTTP, which is its protocol.
    virtual QUrl smsGateway() const { return QUrl("http://smsgateway.isp1.com.tw:9600"); }
};

std::unique_ptr<Platform> makeSystemPlatform();

} // namespace workshop
