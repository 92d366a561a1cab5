// The saved settings of an installation, as the file `sysinit.ovl` holds them.
#pragma once

#include "common/option.h"
#include "core/value.h"

#include <QJsonObject>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace workshop {

/// What one screen writes of the settings: runs of the parameter strings, and settings by their names.
struct SettingsChange {
    std::vector<TextOption> runs;
    std::vector<QString> settings;
};

/// The version of the program.
inline constexpr char _xVerno[] = "07.00.0134";

class Settings {
public:
    static constexpr char fileName[] = "sysinit.ovl";
    static constexpr int stringLength = 500;
    static constexpr int defaultFormColour = 14215660;
    static constexpr char formColourName[] = "_xformrgb";

    /// Those of a first start, in memory only.
    Settings();
    /// Reads the file, or writes that of a first start when there is none. One that cannot be read throws
    /// Error and is left as it is: going on with the defaults would switch the login off.
    static Settings open(const QString& path);

    bool operator[](Flag option) const;
    bool operator[](FlagUnless option) const;
    QString operator[](TextOption option) const;
    Decimal operator[](NumberOption option) const;
    template <class Enum>
    Enum operator[](Choice<Enum> option) const
    {
        return static_cast<Enum>(digitAt(option.string, option.position));
    }

    void set(Flag option, bool on);
    void set(FlagUnless option, bool on);
    void set(TextOption option, const QString& text);
    void set(NumberOption option, const Decimal& number);
    template <class Enum>
    void set(Choice<Enum> option, Enum value)
    {
        set(NumberOption{option.string, option.position}, static_cast<int>(value));
    }

    /// The code of the currency that the books are kept in.
    QString homeCurrency() const;

    /// Positions as they stand, for scripts and the service console; the program reads options by name.
    /// The text is shorter where the string ends first, and empty for a key that names no string.
    QString getmark(int position, int length) const;
    QString get2mark(int position, int length) const;
    QString getNmark(const QString& key, int position, int length) const;
    /// Positions as they stand, but blank wherever one of `secrets` lies: what a script may read.
    QString withoutSecrets(Sysmark string, int position, int length,
                           std::span<const TextOption> secrets) const;
    /// The string that a key of getNmark names, if any.
    static std::optional<Sysmark> stringOf(const QString& key);

    /// "_xSysmark", "_xSysmark2" and so on.
    static QString nameOf(Sysmark which);
    /// A whole parameter string. Setting one fills, cuts and pads it as reading the file does.
    QString string(Sysmark which) const;
    void setString(Sysmark which, const QString& text);

    /// The saved setting of that name, in any letter case, when it is a text and no parameter string.
    QString* findText(const QString& name);
    /// The name in the file of a text setting.
    static QString nameOf(QString Settings::*setting);

    /// Replaces the file, whole or not at all. Throws Error when it cannot.
    void save() const;
    /// Takes what `change` names from `source`, here and in the file. The file is read again under its
    /// lock, so that what another workstation saved meanwhile stays, and is then replaced whole. Throws
    /// Error when it cannot; these settings are then as they were.
    void saveChange(const Settings& source, const SettingsChange& change);

    QString _xTitle;             ///< company name
    QString _xAddress;           ///< company address
    QString _xTel;               ///< company telephone
    QString _xFax;               ///< company fax
    QString _xMail;              ///< company e-mail address
    QString _xIp;                ///< company web address
    QString _xEtitle;            ///< company name in English
    QString _xEaddress1;         ///< company address in English
    QString _xEaddress2;         ///< its second line
    QString _xTemppath;          ///< scratch folder, with a trailing backslash
    QString _xsyspath;           ///< application folders, between commas or semicolons
    QString _xBkdisk;            ///< backup drive
    QString _xBkdir = "VA_ZURU"; ///< backup folder on that drive
    QString _xOldVerno;          ///< the version that the data was last brought up to
    QString _xPrgver;            ///< "DBF": local tables; "SQL": a database server
    QString _xLog_Head;          ///< suffix of the change log's table on the server
    QString _xTouchmode;         ///< "!": a refused key is also emptied
    QString _xPwdhash;           ///< hash of the single password; empty: it is blank
    QString makerTelephone;      ///< shown on the desktop
    QString makerAddress;        ///< the maker's web page
    QString makerMail;           ///< the maker's sales mail address, for the about box
    QString vehicleOfficeAddress = "https://www.mvdis.gov.tw/"; ///< the portal behind "監理站"
    QString serverDriver = "SQL SERVER"; ///< the name of the database server's ODBC driver
    QString smtpServer;                  ///< for mail that the program sends itself: "host" or "host:port"
    QString smtpAccount;
    /// The two passwords are kept apart from the file, encrypted; see common/secrets.h.
    QString smtpPassword;
    QString smsPassword;               ///< of the SMS gateway
    int _xformrgb = defaultFormColour; ///< form colour: red + 256 * green + 65536 * blue

private:
    void read(const QByteArray& file);
    void take(const Settings& source, const SettingsChange& change);
    void saveUnlocked() const;
    QString secretsPath() const;
    void readSecrets(const QJsonObject& entries);
    void saveSecrets() const;
    void fillEmptySettings();
    int digitAt(Sysmark string, int position) const;
    QChar markAt(Sysmark string, int position) const;
    QString run(Sysmark string, int position, int length) const;

    QString m_path;
    /// The passwords as the secrets file held them; a save writes that file only when they have changed.
    mutable std::map<QString, QString> m_secretsAsRead;
    /// One UTF-16 unit for each position, so that an option is found without counting widths.
    std::map<Sysmark, QString> m_places;
};

} // namespace workshop
