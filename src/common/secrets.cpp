/*
 * Keeps a map of names and texts in one encrypted file. write turns the map into JSON, seals it
 * with libsodium's secretbox and stores header, nonce and sealed bytes in that order; read takes
 * the same layout apart. Both use the account key from its own file, which write makes when it is
 * missing and read does not. Each starts libsodium before it uses the library.
 */
#include "common/secrets.h"

#include "common/files.h"
#include "core/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <sodium.h>

namespace workshop::secrets {
namespace {

constexpr QByteArrayView header = "WSEC1";
constexpr auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

void startSodium()
{
    // A repeated start returns 1, so only a negative result is a failure.
    if (sodium_init() < 0)
        throw Error("無法啟動加密程式庫");
}

/// Writes the file so that at no moment can another account read it.
void writePrivately(const QString& path, const QByteArray& content)
{
    replaceFileBy(path, [&](const QString& aside) {
        QFile file(aside);
        // NewOnly refuses a file that is already there, and the permissions are narrowed while the
        // file is still empty. The size check and the flush turn an incomplete write into an
        // error.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || !file.setPermissions(ownerOnly) ||
            file.write(content) != content.size() || !file.flush())
            throw Error(
                QString("無法寫入檔案 %1 (%2)").arg(QDir::toNativeSeparators(path), file.errorString()));
    });
}

std::optional<QByteArray> existingKey()
{
    // Only a missing key gives nothing. One that is unreadable or of the wrong size throws, so
    // that keyToWrite does not replace it with a new key, under which the existing secrets could
    // no longer be opened.
    QFile file(keyFile());
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QString("無法讀取金鑰 %1").arg(QDir::toNativeSeparators(file.fileName())));
    const QByteArray key = file.readAll();
    if (key.size() != crypto_secretbox_KEYBYTES)
        throw Error(QString("金鑰 %1 已損毀").arg(QDir::toNativeSeparators(file.fileName())));
    return key;
}

QByteArray keyToWrite()
{
    if (const auto key = existingKey())
        return *key;
    QByteArray key(crypto_secretbox_KEYBYTES, '\0');
    randombytes_buf(key.data(), key.size());
    // Only a folder made here has its permissions set. It needs the execute right too, without
    // which its owner could not enter it.
    if (const QString folder = QFileInfo(keyFile()).path(); !QFileInfo::exists(folder)) {
        makeFolder(folder);
        QFile::setPermissions(folder, ownerOnly | QFile::ExeOwner);
    }
    writePrivately(keyFile(), key);
    return key;
}

} // namespace

QString keyFile()
{
    // A variable that is set but empty counts as not set.
    if (const QString chosen = qEnvironmentVariable(keyFileVariable); !chosen.isEmpty())
        return chosen;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath("workshop/secrets.key");
}

std::optional<std::map<QString, QString>> read(const QString& file)
{
    if (!QFileInfo::exists(file))
        return std::map<QString, QString>{};
    startSodium();
    const QByteArray content = readFile(file);
    const auto key = existingKey();
    // 5 bytes of header, 24 of nonce and 16 of authentication code make 45. Anything shorter would
    // give the buffer for the opened text a negative size.
    const qsizetype least = header.size() + crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    if (!key || content.size() < least || !content.startsWith(header))
        return std::nullopt;
    const auto* nonce = reinterpret_cast<const unsigned char*>(content.constData() + header.size());
    const QByteArray sealed = content.mid(header.size() + crypto_secretbox_NONCEBYTES);
    QByteArray opened(sealed.size() - crypto_secretbox_MACBYTES, '\0');
    // Fails alike for a wrong key and for altered bytes, so nothing is parsed that this key did
    // not seal.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(opened.data()),
                                   reinterpret_cast<const unsigned char*>(sealed.constData()), sealed.size(),
                                   nonce, reinterpret_cast<const unsigned char*>(key->constData())) != 0)
        return std::nullopt;
    std::map<QString, QString> texts;
    const QJsonObject entries = QJsonDocument::fromJson(opened).object();
    for (auto entry = entries.begin(); entry != entries.end(); ++entry)
        texts[entry.key()] = entry.value().toString();
    sodium_memzero(opened.data(), opened.size());
    return texts;
}

void write(const QString& file, const std::map<QString, QString>& texts)
{
    startSodium();
    const QByteArray key = keyToWrite();
    QJsonObject entries;
    for (const auto& [name, text] : texts)
        entries[name] = text;
    QByteArray plain = QJsonDocument(entries).toJson(QJsonDocument::Compact);
    QByteArray nonce(crypto_secretbox_NONCEBYTES, '\0');
    // The key stays the same from write to write, so each write needs a new nonce. It is no
    // secret, and read needs it, so it is stored unencrypted.
    randombytes_buf(nonce.data(), nonce.size());
    QByteArray sealed(plain.size() + crypto_secretbox_MACBYTES, '\0');
    crypto_secretbox_easy(reinterpret_cast<unsigned char*>(sealed.data()),
                          reinterpret_cast<const unsigned char*>(plain.constData()), plain.size(),
                          reinterpret_cast<const unsigned char*>(nonce.constData()),
                          reinterpret_cast<const unsigned char*>(key.constData()));
    sodium_memzero(plain.data(), plain.size());
    writePrivately(file, header.toByteArray() + nonce + sealed);
}

} // namespace workshop::secrets
