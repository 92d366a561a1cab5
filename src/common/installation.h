// One running workstation: its folder, settings, data and user. It is passed to whatever needs them.
#pragma once

#include "common/prompter.h"
#include "common/rights.h"
#include "common/settings.h"
#include "platform/platform.h"
#include "store/store.h"

namespace workshop {

class ChangeLog;
class Printer;
class Server;

class Installation {
public:
    /// Reads the settings and opens the data; in a new folder it makes both. Throws Error when it cannot.
    Installation(const QString& folder, Platform& platform, Prompter& prompter);
    ~Installation();

    Platform& platform;
    Prompter& prompter;
    Settings settings;
    Store store;
    User user;
    /// `_xToday`: the working date.
    Date today;
    /// Fresh names for this run: one ends each row of the change log, the other keys its start and end rows.
    const QString _xsysrunid;
    const QString _xsysidkey;
    /// This workstation's extension for caller identification.
    QString _xTelidno;
    /// Reach it through printerOf(), which makes the system's when it is first needed.
    std::shared_ptr<Printer> printer;
    /// The parameter strings as `chksysMark` last noted them.
    std::map<Sysmark, QString> _ysysmark;

    /// The file or folder that a stored path means: relative to the program folder, with either slash and in
    /// any letter case.
    QString path(const QString& stored) const;
    /// With this file in the folder, the start runs the service console.
    static constexpr char consoleMarker[] = "sysinit.exe";
    /// Whether a marker file asks for the installation's own pictures in place of the maker's.
    bool hasOwnBranding() const;
    /// Takes the working date from the clock again.
    void renewToday();
    DateFormat dateFormat() const;
    /// The English switch, and the text that goes with its position.
    bool isEnglish() const;
    QString wording(const char* chinese, const char* english) const;

    /// Shows the box or note that the first letter of the text selects.
    Answer msgbox(const QString& text) const;
    /// Whether a "Y…" question was answered Yes.
    bool confirms(const QString& text) const { return msgbox(text) == Answer::Yes; }

    /// Everything, while rights are off or the user has no row for the function.
    Rights rights(RightsKey key) const;
    /// True when the user may NOT open the function.
    bool isgetright(RightsKey key) const { return !rights(key).allows(Right::Open); }
    /// False when rights are on and the user's `costmark` is 0.
    bool maySeeCosts() const;

    /// One row of the change log, unless the log is off.
    void insertlog(const QString& sysname, const QString& tradeno, const QString& cmdname,
                   const QString& okmark = {}, const QString& note = {});
    ChangeLog& log();
    /// `_xConnectionid`: the database server. It is not connected until somebody connects it.
    Server& server();

private:
    QString m_folder;
    std::unique_ptr<ChangeLog> m_log;
    std::unique_ptr<Server> m_server;
};

} // namespace workshop
