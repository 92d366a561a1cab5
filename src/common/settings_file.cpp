// The settings file: one JSON object, with an entry for each saved setting.
#include "common/files.h"
#include "common/settings.h"
#include "core/error.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace workshop {
namespace {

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
    {"smtpPassword", &Settings::smtpPassword},
};
constexpr char formColourName[] = "_xformrgb";

QString textEntry(const QJsonObject& entries, const QString& name, const QString& otherwise = {})
{
    const QJsonValue entry = entries[name];
    if (!entry.isString() && !entry.isUndefined())
        throw Error(name + " 不是文字");
    return entry.toString(otherwise);
}

} // namespace

QString Settings::nameOf(Sysmark which)
{
    const QString stem = "_xSysmark";
    return which == Sysmark::Main ? stem : stem + static_cast<char>(which);
}

QString* Settings::findText(const QString& name)
{
    for (const auto& [known, setting] : textSettings)
        if (name.compare(known, Qt::CaseInsensitive) == 0)
            return &(this->*setting);
    return nullptr;
}

Settings Settings::open(const QString& path)
{
    Settings settings;
    settings.m_path = path;
    if (const QFileInfo file(path); !file.exists() && !file.isSymLink()) {
        settings.save();
        return settings;
    }
    const QByteArray file = readFile(path);
    try {
        settings.read(file);
    } catch (const Error& error) {
        throw Error(QString("設定檔 %1 已損毀 (%2),請修正或由備份還原後再啟動")
                        .arg(QDir::toNativeSeparators(path), error.message()));
    }
    return settings;
}

void Settings::read(const QByteArray& file)
{
    QJsonParseError fault;
    const QJsonObject entries = QJsonDocument::fromJson(file, &fault).object();
    if (fault.error != QJsonParseError::NoError)
        throw Error(
            QString("第 %1 行: %2").arg(file.left(fault.offset).count('\n') + 1).arg(fault.errorString()));
    if (isBlank(textEntry(entries, nameOf(Sysmark::Main))))
        throw Error("缺少 " + nameOf(Sysmark::Main));

    for (const Sysmark which : everySysmark)
        setString(which, textEntry(entries, nameOf(which)));
    _xOldVerno.clear(); // a file that names no version is due for the version check
    for (const auto& [name, setting] : textSettings)
        this->*setting = textEntry(entries, name, this->*setting);
    _xformrgb = entries[formColourName].toInt();
    fillEmptySettings();
}

void Settings::save() const
{
    QJsonObject entries;
    for (const Sysmark which : everySysmark)
        entries[nameOf(which)] = string(which);
    for (const auto& [name, setting] : textSettings)
        entries[name] = this->*setting;
    entries[formColourName] = _xformrgb;
    replaceFile(m_path, QJsonDocument(entries).toJson());
}

} // namespace workshop
