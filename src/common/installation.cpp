/*
 * Starts a workstation and then serves the rest of the program from its settings, data and user.
 * The constructor reads the settings, opens the data, makes the working folders and has the
 * databases set up. After that the methods resolve paths, choose wording and date format, show
 * messages and answer questions about rights. The connection object for the database server is
 * made only when it is first asked for.
 */
#include "common/installation.h"

#include "common/change_log.h"
#include "common/files.h"
#include "common/options/general.h"
#include "common/scratch.h"
#include "common/server/server.h"
#include "schema/builder.h"
#include "schema/trade/users.h"

#include <QDir>

namespace workshop {
namespace {

/// The path of a file whose folder may have to be made first.
QString preparedPath(const QString& folder, const QString& stored)
{
    const QString path = resolvePath(folder, stored);
    makeFolder(QFileInfo(path).path());
    return path;
}

constexpr char dataFile[] = "data/workshop.db";

/// The settings, which only a first start makes: an installation that has its data and has lost its settings
/// would otherwise start on blank ones and save them over what every workstation shares.
Settings settingsOf(const QString& folder)
{
    const QString path = resolvePath(folder, Settings::fileName);
    // A symbolic link whose target is out of reach does not count as missing here;
    // Settings::open() then deals with it.
    if (const QFileInfo file(path);
        !file.exists() && !file.isSymLink() && QFile::exists(resolvePath(folder, dataFile)))
        throw Error(QString("設定檔 %1 不見了,資料檔卻還在,請由備份還原設定檔後再啟動")
                        .arg(QDir::toNativeSeparators(path)));
    return Settings::open(preparedPath(folder, Settings::fileName));
}

struct BoxKind {
    char letter;
    Message::Icon icon;
    Message::Buttons buttons;
    const char* title;
};

// The letters C and D are not in this table, because msgbox() passes them to the prompter as
// notes.
constexpr BoxKind boxKinds[] = {
    {'S', Message::Information, Message::Ok, "訊息視窗"},
    {'W', Message::Stop, Message::Ok, "警示視窗"},
    {'X', Message::Stop, Message::OkCancel, "警示視窗"},
    {'Y', Message::Question, Message::YesNo, "選擇視窗"},
    {'Z', Message::Question, Message::YesNoCancel, "選擇視窗"},
    {'R', Message::Question, Message::RetryCancel, "訊息視窗"},
    {'I', Message::Question, Message::AbortRetryIgnore, "訊息視窗"},
};

} // namespace

// Members are set in the order in which the class declares them. The settings come before the
// store, so lost settings stop the start before the data is opened. `m_folder` comes late: the
// initialisers before it must use the `folder` argument and not path(). The log is given this
// object last, when the public members are ready.
Installation::Installation(const QString& folder, Platform& platform, Prompter& prompter)
    : platform(platform), prompter(prompter), settings(settingsOf(folder)),
      store(preparedPath(folder, dataFile)), today(platform.now().date()), _xsysrunid(tempfile()),
      _xsysidkey(tempfile()), _xTelidno(settings[option::callerExtension].trimmed()),
      m_folder(QDir(folder).absolutePath()), m_log(std::make_unique<ChangeLog>(*this))
{
    // A scratch folder that cannot be made must not keep out the console, which is where it is put right.
    if (!QFile::exists(path(consoleMarker)))
        makeFolder(path(settings._xTemppath));
    // Made on each start, for the console as well.
    for (const char* name : {"upd", "bak", "jpg", "prg"})
        makeFolder(path(name));
    ensureDatabases(store);
}

// Defined here because deleting ChangeLog and Server needs their full types, which the header only
// declares.
Installation::~Installation() = default;

QString Installation::path(const QString& stored) const
{
    // `m_folder` is absolute, so a later change of the process's current folder does not move the
    // installation's files.
    return resolvePath(m_folder, stored);
}

bool Installation::hasOwnBranding() const
{
    return QFile::exists(path("odm.ini")) || QFile::exists(path("ROZ.INI"));
}

void Installation::renewToday()
{
    today = Date(platform.now().date());
}

DateFormat Installation::dateFormat() const
{
    // A setting outside the known range falls back to Roc, so callers get only formats up to
    // DayMonthYear.
    const DateFormat chosen = settings[option::dateFormat];
    return chosen > DateFormat::Roc && chosen <= DateFormat::DayMonthYear ? chosen : DateFormat::Roc;
}

bool Installation::isEnglish() const
{
    return settings[option::english];
}

QString Installation::wording(const char* chinese, const char* english) const
{
    return isEnglish() ? english : chinese;
}

Answer Installation::msgbox(const QString& text) const
{
    // The letter may be small or capital and is not shown: "W…" gives a stop box with the rest of
    // the text. An empty text or an unknown letter shows nothing and answers None, so confirms()
    // takes it as a no.
    const QChar letter = text.isEmpty() ? QChar() : text[0].toUpper();
    const QString shown = text.mid(1).trimmed();
    for (const BoxKind& kind : boxKinds)
        if (letter == kind.letter)
            return prompter.ask({shown, wording(kind.title, "Message window"), kind.icon, kind.buttons});
    if (letter == 'C' || letter == 'D')
        prompter.note(shown, letter == 'D');
    return Answer::None;
}

Rights Installation::rights(RightsKey key) const
{
    // Works from the rights held in `user` since the login, while maySeeCosts() asks the store at
    // each call.
    const auto found = user.rights.find(key);
    return settings[option::rightsOn] && found != user.rights.end() ? found->second : Rights{};
}

bool Installation::maySeeCosts() const
{
    if (!settings[option::rightsOn])
        return true;
    // A single-user login fills in no `logno`, so the id stands in for it. A user without an
    // account row may see costs.
    const auto account = store.find(st::usermark.logno, user.logno.isEmpty() ? user.id : user.logno);
    return !account || !isBlank(account->value(st::usermark.costmark));
}

void Installation::insertlog(const QString& sysname, const QString& tradeno, const QString& cmdname,
                             const QString& okmark, const QString& note)
{
    m_log->insertlog({sysname, tradeno, cmdname, okmark, note});
}

ChangeLog& Installation::log()
{
    return *m_log;
}

Server& Installation::server()
{
    // Kept after the first call, so that all callers share one connection object.
    if (!m_server)
        m_server = std::make_unique<Server>(*this);
    return *m_server;
}

} // namespace workshop
