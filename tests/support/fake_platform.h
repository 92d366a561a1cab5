// A machine for tests: its clock stands still, and it only records what it is asked to open or start.
#pragma once

#include "platform/platform.h"

namespace workshop {

class FakePlatform : public Platform {
public:
    QDateTime clock{QDate(2024, 5, 1), QTime(9, 30, 15)};
    QString host = "DESK1";
    /// Where the program stands; empty, there is no such folder and only the system's libraries are found.
    QString program;
    /// While set, nothing can be opened, started, played or sent.
    bool failing = false;
    /// Where the SMS gateway is played; nothing listens there unless a test starts a listener.
    QUrl smsGatewayAddress{"http://127.0.0.1:9"};

    QStringList openedFiles;
    QStringList openedAddresses;
    /// Each is the program followed by its arguments; the calculator is {"calculator"}.
    QList<QStringList> startedPrograms;
    QStringList playedSounds;
    QList<MailDraft> mailDrafts;
    QList<Shortcut> shortcuts;
    QList<Keyboard> keyboards;
    QList<FaxJob> faxes;

    QDateTime now() const override { return clock; }
    QString hostName() const override { return host; }
    QString userName() const override { return "clerk"; }
    QString programFolder() const override { return program; }
    QUrl smsGateway() const override { return smsGatewayAddress; }

    bool openFile(const QString& path) override { return record(openedFiles, path); }
    bool openAddress(const QString& url) override { return record(openedAddresses, url); }
    bool startProgram(const QString& program, const QStringList& arguments) override
    {
        return record(startedPrograms, QStringList{program} + arguments);
    }
    bool startCalculator() override { return startProgram("calculator", {}); }
    bool playSound(const QString& path) override { return record(playedSounds, path); }
    bool composeMail(const MailDraft& draft) override { return record(mailDrafts, draft); }
    bool createShortcut(const Shortcut& shortcut) override { return record(shortcuts, shortcut); }
    bool activateKeyboard(Keyboard keyboard) override { return record(keyboards, keyboard); }
    bool reachFaxServer(const QString&) override { return !failing; }
    std::optional<int> sendFax(const FaxJob& job) override
    {
        return record(faxes, job) ? std::optional<int>(faxes.size()) : std::nullopt;
    }

private:
    template <class T>
    bool record(QList<T>& done, const T& deed)
    {
        if (!failing)
            done.append(deed);
        return !failing;
    }
};

} // namespace workshop
