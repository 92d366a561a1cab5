// The settings file: one JSON object, with an entry for each saved setting.
#include "common/files.h"
#include "common/options/library.h"
#include "common/secrets.h"
#include "common/settings.h"
#include "core/error.h"
#include "platform/file_lock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <span>

namespace workshop {
namespace {

// Each name is also the key in the JSON file. A text member that is in neither table is not saved,
// and a changed name makes the value under the old key go unread.
constexpr std::pair<const char*, QString Settings::*> textSettings[] = {
    {"_xTitle", &Settings::_xTitle},
    {"_xAddress", &Settings::_xAddress},
    {"_xTel", &Settings::_xTel},
    {"_xFax", &Settings::_xFax},
    {"_xMail", &Settings::_xMail},
    {"_xIp", &Settings::_xIp},
    {"_xEtitle", &Settings::_xEtitle},
    {"_xEaddress1", &Settings::_xEaddress1},
    {"_xEaddress2", &Settings::_xEaddress2},
    {"_xTemppath", &Settings::_xTemppath},
    {"_xsyspath", &Settings::_xsyspath},
    {"_xBkdisk", &Settings::_xBkdisk},
    {"_xBkdir", &Settings::_xBkdir},
    {"_xOldVerno", &Settings::_xOldVerno},
    {"_xPrgver", &Settings::_xPrgver},
    {"_xLog_Head", &Settings::_xLog_Head},
    {"_xTouchmode", &Settings::_xTouchmode},
    {"_xPwdhash", &Settings::_xPwdhash},
    {"makerTelephone", &Settings::makerTelephone},
    {"makerAddress", &Settings::makerAddress},
    {"makerMail", &Settings::makerMail},
    {"vehicleOfficeAddress", &Settings::vehicleOfficeAddress},
    {"serverDriver", &Settings::serverDriver},
    {"smtpServer", &Settings::smtpServer},
    {"smtpAccount", &Settings::smtpAccount},
};
/// Kept in the secrets file, never in the settings file.
constexpr std::pair<const char*, QString Settings::*> secretSettings[] = {
    {"smtpPassword", &Settings::smtpPassword},
    {"smsPassword", &Settings::smsPassword},
};
using NamedSettings = std::span<const std::pair<const char*, QString Settings::*>>;
// Lookups by name and copies between settings go through both tables. Reading and writing the JSON
// entries use textSettings alone, which keeps the passwords out of the file.
const NamedSettings namedSettings[] = {textSettings, secretSettings};

// A missing entry gives `otherwise`; one of another type, null included, is an error rather than a
// default.
QString textEntry(const QJsonObject& entries, const QString& name, const QString& otherwise = {})
{
    const QJsonValue entry = entries[name];
    if (!entry.isString() && !entry.isUndefined())
        throw Error(name + " 不是文字");
    return entry.toString(otherwise);
}

/// Keeps two workstations from writing the file at once. A save takes milliseconds, so the wait is short.
class SettingsFileLock {
public:
    explicit SettingsFileLock(const QString& path)
    {
        // Settings without a path live in memory only, so there is nothing to guard.
        if (path.isEmpty())
            return;
        const QFileInfo file(path);
        // The lock is a file beside the settings, since the settings file itself gets replaced:
        // "sysinit.ovl" is guarded by ".sysinit.lock".
        m_lock.emplace(file.dir().filePath('.' + file.completeBaseName() + ".lock"));
        QElapsedTimer waited;
        waited.start();
        // Tries without blocking every 5 ms, and gives up with an error once 30 seconds have
        // passed.
        while (!m_lock->tryLock(0, FileLock::Exclusive)) {
            if (waited.elapsed() > waitLimit)
                throw Error(QString("設定檔 %1 一直被其他工作站寫入中,請稍後再試")
                                .arg(QDir::toNativeSeparators(path)));
            QThread::msleep(5);
        }
    }

private:
    static constexpr int waitLimit = 30'000;
    std::optional<FileLock> m_lock;
};

} // namespace

// The main string has the bare stem; the others add their enum value as a character. The server's
// column names are cut from these names, so a change here changes those too.
QString Settings::nameOf(Sysmark which)
{
    const QString stem = "_xSysmark";
    return which == Sysmark::Main ? stem : stem + static_cast<char>(which);
}

// The pointer leads into this object and is valid only as long as it lives. Passwords are found
// too; parameter strings are in neither table and give null.
QString* Settings::findText(const QString& name)
{
    for (const auto& list : namedSettings)
        for (const auto& [known, setting] : list)
            if (name.compare(known, Qt::CaseInsensitive) == 0)
                return &(this->*setting);
    return nullptr;
}

QString Settings::nameOf(QString Settings::*setting)
{
    for (const auto& list : namedSettings)
        for (const auto& [name, known] : list)
            if (known == setting)
                return name;
    throw Error("不明的設定");
}

// Starts from the first-start values, so an entry that the file lacks keeps its default. The
// object is local until the end, so a failed read hands out nothing half filled.
Settings Settings::open(const QString& path)
{
    Settings settings;
    settings.m_path = path;
    // A link whose target is gone does not count as existing. It must not pass for a first start,
    // so it goes on to the read.
    if (const QFileInfo file(path); !file.exists() && !file.isSymLink()) {
        settings.save();
        return settings;
    }
    const QByteArray file = readFile(path);
    try {
        settings.read(file);
    } catch (const Error& error) {
        // The inner message says what is wrong; this adds which file.
        throw Error(QString("設定檔 %1 已損毀 (%2),請修正或由備份還原後再啟動")
                        .arg(QDir::toNativeSeparators(path), error.message()));
    }
    return settings;
}

// The checks for broken JSON and a blank main string come before the first change to a member. A
// wrong type in a later entry can still throw halfway, so callers read into an object they can
// throw away.
void Settings::read(const QByteArray& file)
{
    QJsonParseError fault;
    const QJsonObject entries = QJsonDocument::fromJson(file, &fault).object();
    // The line number is the count of line ends before the fault, plus one.
    if (fault.error != QJsonParseError::NoError)
        throw Error(
            QString("第 %1 行: %2").arg(file.left(fault.offset).count('\n') + 1).arg(fault.errorString()));
    // Also catches valid JSON that is no object, such as a list, because it yields no entries.
    if (isBlank(textEntry(entries, nameOf(Sysmark::Main))))
        throw Error("缺少 " + nameOf(Sysmark::Main));

    for (const Sysmark which : everySysmark)
        setString(which, textEntry(entries, nameOf(which)));
    _xOldVerno.clear(); // a file that names no version is due for the version check
    // The present value is the fallback: the default when opening, the value in memory when
    // saveChange reads the file again.
    for (const auto& [name, setting] : textSettings)
        this->*setting = textEntry(entries, name, this->*setting);
    // A missing or non-numeric colour reads as 0, which fillEmptySettings replaces with the
    // default.
    _xformrgb = entries[formColourName].toInt();
    fillEmptySettings();
    // Comes after the parameter strings are set, because it looks for an old password in one of
    // them.
    readSecrets(entries);
}

QString Settings::secretsPath() const
{
    return QFileInfo(m_path).dir().filePath(secrets::fileName);
}

void Settings::readSecrets(const QJsonObject& entries)
{
    // A file of an older version holds the mail password in clear, and the string of the optional modules the
    // SMS password; both move to the secrets file at the next save.
    const auto stored = secrets::read(secretsPath());
    // Holds only what the secrets file had. A password found in an older place therefore differs
    // from it, and that makes the next save write the secrets file.
    m_secretsAsRead = stored.value_or(std::map<QString, QString>{});
    // The secrets file wins for each name it holds; otherwise the entry in the settings file
    // counts.
    for (const auto& [name, setting] : secretSettings)
        this->*setting = stored && stored->contains(name) ? stored->at(name) : textEntry(entries, name);
    // The zeros of a string that nobody has set are no password.
    if (const QString old = (*this)[option::smsPassword]; !old.isEmpty()) {
        // A password already found is kept over the one in the string. Either way the run is
        // blanked, so the next save leaves it out of the settings file.
        if (smsPassword.isEmpty() && old != QString(old.size(), '0'))
            smsPassword = old;
        set(option::smsPassword, QString());
    }
}

// Empty passwords are left out of the map. Clearing the last one gives an empty map, which differs
// from what was read and so is still written.
void Settings::saveSecrets() const
{
    std::map<QString, QString> now;
    for (const auto& [name, setting] : secretSettings)
        if (!(this->*setting).isEmpty())
            now[name] = this->*setting;
    if (now == m_secretsAsRead || m_path.isEmpty())
        return;
    secrets::write(secretsPath(), now);
    // Updated only after the write, so that a write that throws is tried again at the next save.
    m_secretsAsRead = now;
}

void Settings::save() const
{
    const SettingsFileLock lock(m_path);
    saveUnlocked();
}

// The caller must hold the settings file's lock.
void Settings::saveUnlocked() const
{
    // The secrets go first: if writing them throws, the old settings file, perhaps the only place
    // that still holds a password, has not been replaced.
    saveSecrets();
    QJsonObject entries;
    for (const Sysmark which : everySysmark)
        entries[nameOf(which)] = string(which);
    for (const auto& [name, setting] : textSettings)
        entries[name] = this->*setting;
    entries[formColourName] = _xformrgb;
    replaceFile(m_path, QJsonDocument(entries).toJson());
}

// Names must match exactly here, letter case included, and an unknown one is passed over without
// an error. A run outside the string's range throws.
void Settings::take(const Settings& source, const SettingsChange& change)
{
    for (const TextOption& run : change.runs)
        set(run, source.run(run.string, run.position, run.width));
    for (const QString& name : change.settings) {
        if (name == formColourName)
            _xformrgb = source._xformrgb;
        for (const auto& list : namedSettings)
            for (const auto& [known, setting] : list)
                if (name == known)
                    this->*setting = source.*setting;
    }
}

void Settings::saveChange(const Settings& source, const SettingsChange& change)
{
    // All work that can fail happens on this copy, so an error leaves the present object
    // unchanged.
    Settings merged = *this;
    {
        const SettingsFileLock lock(m_path);
        // Without a file, the copy of the settings in memory is what gets written.
        if (QFileInfo::exists(m_path))
            merged.read(readFile(m_path));
        merged.take(source, change);
        // The lock is already held here, so this must not be save(), which would ask for it again.
        merged.saveUnlocked();
    }
    // Only the named settings change in memory. What another workstation saved is kept in the file
    // but is not taken over here.
    take(source, change);
}

} // namespace workshop
