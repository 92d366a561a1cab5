// The passwords that the program keeps: apart from the shared settings file, encrypted, for this account
// only.
#include "common/files.h"
#include "common/options/library.h"
#include "common/secrets.h"
#include "support/installation_test.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace workshop {
namespace {

// Settings are opened straight from the folder, without an installation, so that one test can play
// several starts in turn.
struct Secrets : testing::Test {
    TestFolder folder;
    QString path = folder.filePath(Settings::fileName);
    QString secretsPath = folder.filePath(secrets::fileName);

    /// Each test has a key of its own, as if it ran under an account of its own.
    QTemporaryDir account;
    // Must be set before the first Settings::open of a test, since the key's place is taken from
    // this variable.
    Secrets() { qputenv(secrets::keyFileVariable, account.filePath("secrets.key").toUtf8()); }
    // Keeps later tests in this process from pointing at a folder that is deleted with the
    // fixture.
    ~Secrets() override { qunsetenv(secrets::keyFileVariable); }
};

TEST_F(Secrets, PasswordsStayOutOfTheSettingsFileAndComeBackAtTheNextStart)
{
    Settings settings = Settings::open(path);
    settings.smtpPassword = "mail-pw-1";
    settings.smsPassword = "sms-pw-2";
    settings.save();

    for (const QString& file : {path, secretsPath})
        for (const char* password : {"mail-pw-1", "sms-pw-2"})
            EXPECT_FALSE(readFile(file).contains(password)) << file.toStdString();
    // Neither the encrypted file nor the key may be read or written by the group or by others.
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    for (const QString& file : {secretsPath, secrets::keyFile()})
        EXPECT_FALSE(QFile::permissions(file) & others) << file.toStdString();
    EXPECT_NE(QFileInfo(secrets::keyFile()).path(), folder.path()) << "the key is not kept beside the file";

    // A new object, so the passwords can have come from the disk alone.
    const Settings again = Settings::open(path);
    EXPECT_EQ(again.smtpPassword, "mail-pw-1");
    EXPECT_EQ(again.smsPassword, "sms-pw-2");
    // The password lives in the member; the option inside the settings strings stays blank and so
    // cannot carry it into the shared file.
    EXPECT_EQ(again[option::smsPassword], "");
}

TEST_F(Secrets, AnotherAccountsKeyReadsNoPasswordAndLeavesTheFileAlone)
{
    Settings settings = Settings::open(path);
    settings.smtpPassword = "mail-pw-1";
    settings.save();
    const QByteArray sealed = readFile(secretsPath);
    // Removing the key plays another account: the encrypted file is still there, but nothing can
    // open it.
    QFile::remove(secrets::keyFile());

    Settings elsewhere = Settings::open(path);
    EXPECT_EQ(elsewhere.smtpPassword, "");
    EXPECT_EQ(elsewhere.smsPassword, "");
    // Changes something unrelated, so the save has a reason to write. It must not replace
    // passwords it could not read with the blanks it holds.
    elsewhere._xTitle = "順發";
    elsewhere.save();
    EXPECT_EQ(readFile(secretsPath), sealed);
}

TEST_F(Secrets, PasswordsOfAnOlderFileMoveOutOfItAtTheNextSave)
{
    // Opening writes a settings file where none exists, which the next lines then turn into an
    // older one.
    Settings::open(path);
    QJsonObject entries = QJsonDocument::fromJson(readFile(path)).object();
    entries["smtpPassword"] = "old-mail";
    // The SMS password sits in this string from place 72. Eight characters replace eight, so
    // whatever follows keeps its place, and the padding blank is dropped when it is read.
    entries["_xSysmark7"] = entries["_xSysmark7"].toString().replace(72, 8, "old-sms ");
    replaceFile(path, QJsonDocument(entries).toJson());

    Settings settings = Settings::open(path);
    EXPECT_EQ(settings.smtpPassword, "old-mail");
    EXPECT_EQ(settings.smsPassword, "old-sms");
    // Until this save the passwords are still in the old file; the checks after it show that they
    // left it without being lost.
    settings.save();
    EXPECT_FALSE(readFile(path).contains("old-mail"));
    EXPECT_FALSE(readFile(path).contains("old-sms"));
    const Settings again = Settings::open(path);
    EXPECT_EQ(again.smtpPassword, "old-mail");
    EXPECT_EQ(again.smsPassword, "old-sms");

    // Builds on the entries read before the save, so the file is an older one again, now with
    // zeros in the password's place.
    entries["_xSysmark7"] = entries["_xSysmark7"].toString().replace(72, 20, QString(20, '0'));
    entries.remove("smtpPassword");
    replaceFile(path, QJsonDocument(entries).toJson());
    // Otherwise the password saved above would be found there and hide how the zeros are read.
    QFile::remove(secretsPath);
    EXPECT_EQ(Settings::open(path).smsPassword, "") << "the zeros of a string that was never set";
}

} // namespace
} // namespace workshop
