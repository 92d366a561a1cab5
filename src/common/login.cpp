/*
 * Checks a login against the user table or, without logins per user, against the one id and
 * password of the settings. Either way the stored password may be a hash or still in clear; one in
 * clear is replaced by its hash after the first login that matches it. A wrong entry is thrown as
 * Refusal, a failure of the password library as Error. The user's rights are read only after the
 * password has matched.
 */
#include "common/login.h"

#include "common/installation.h"
#include "common/options/general.h"
#include "schema/trade/users.h"

#include <array>
#include <sodium.h>

namespace workshop {
namespace {

// The leading W is the letter by which Installation::msgbox() chooses the stop box.
constexpr char wrongPassword[] = "W密碼不符;請重新輸入";

QString normalised(const QString& typed, int width)
{
    // Cutting to the width can leave a blank at the new end, so the right side is trimmed once
    // more.
    return trimmedRight(big5::left(typed.trimmed(), width));
}

QByteArray secretOf(const QString& typed)
{
    // Each use of the library here comes after this call. Repeating it does no harm: it then
    // returns 1, and only a negative result is a failure.
    if (sodium_init() < 0)
        throw Error("無法啟動密碼功能");
    return normalised(typed, passwordWidth).toUtf8();
}

/// Compares digests of equal length, so that the time taken tells nothing of where the two first differ,
/// nor how long the stored one is.
bool sameInConstantTime(const QByteArray& typed, const QByteArray& stored)
{
    std::array<unsigned char, crypto_generichash_BYTES> digests[2];
    for (const auto& [text, digest] : {std::pair{&typed, &digests[0]}, {&stored, &digests[1]}})
        crypto_generichash(digest->data(), digest->size(),
                           reinterpret_cast<const unsigned char*>(text->constData()), text->size(), nullptr,
                           0);
    return sodium_memcmp(digests[0].data(), digests[1].data(), digests[0].size()) == 0;
}

bool isInClear(const QString& stored)
{
    // A blank value is neither in clear nor a hash, so callers have to treat it separately.
    return !isBlank(stored) && !stored.startsWith(crypto_pwhash_argon2id_STRPREFIX);
}

QString storedSinglePassword(const Settings& settings)
{
    // The hash goes before the field in clear. A field filled with zeros over its whole width
    // counts as no password.
    if (!isBlank(settings._xPwdhash))
        return settings._xPwdhash;
    const QString inClear = settings[option::singlePasswordInClear];
    const bool neverSet = inClear == QString(option::singlePasswordInClear.width, '0');
    return neverSet ? QString() : inClear;
}

void checkSingleUser(Settings& settings, const QString& id, const QString& password)
{
    const QString stored = storedSinglePassword(settings);
    // A wrong id and a wrong password give the same message, which does not tell which of the two
    // it was.
    if (!passwordMatches(password, stored) || id != settings[option::singleUserId])
        throw Refusal(wrongPassword);
    if (isInClear(stored)) {
        setSinglePassword(settings, password);
        settings.save();
    }
}

Row accountOf(const Reader& reader, const QString& id)
{
    // The prefix search may bring longer names as well: for "AB" also "ABC". Only the account
    // whose name, cut to the id's width, equals the id is taken.
    for (const Row& account : reader.rows(from(st::usermark).where(beginsWith(st::usermark.logno, id))))
        if (trimmedRight(big5::left(account[st::usermark.logno], userIdWidth)) == id)
            return account;
    throw Refusal("W無此使用識別碼,請重新輸入");
}

std::map<RightsKey, Rights> rightsOf(const Reader& reader, const QString& logno)
{
    std::map<RightsKey, Rights> rights;
    for (const Row& row : reader.rows(from(st::useritem).where(st::useritem.logno == logno))) {
        const QString funno = row[st::useritem.funno];
        // Two digits, one character passed over, two digits: "03-12" gives the key {3, 12}.
        rights[{funno.left(2).toInt(), funno.mid(3, 2).toInt()}] = {row[st::useritem.usright]};
    }
    // Installation::rights() gives a function without a row its default of full rights, so an
    // account without any rows must not get in.
    if (rights.empty())
        throw Refusal("W使用等級未建立,請洽系統管理員");
    return rights;
}

User checkedUser(Store& store, const QString& id, const QString& password)
{
    const Row account = accountOf(store, id);
    const QString logno = account[st::usermark.logno];
    const QString stored = account[st::usermark.logid];
    if (!passwordMatches(password, stored))
        throw Refusal(wrongPassword);
    // Read before the password is rewritten, so that an account refused for missing rights stays
    // unchanged.
    const User user{id, rightsOf(store, logno), logno};
    if (isInClear(stored)) {
        // The hash is slow on purpose, so it is made before the transaction begins.
        const QString hash = hashPassword(password);
        Transaction tx(store);
        // Also asks for the password just checked: if another workstation has changed it
        // meanwhile, no row matches and the newer one stays.
        tx.update({{st::usermark.logid, hash}},
                  hasId(st::usermark, account.id()) && st::usermark.logid == stored);
        tx.commit();
    }
    return user;
}

} // namespace

QString hashPassword(const QString& typed)
{
    const QByteArray secret = secretOf(typed);
    char hash[crypto_pwhash_STRBYTES];
    // The text carries its own random salt and cost settings. The same password therefore gives
    // another text each time and can be checked only through passwordMatches(), not by comparing
    // two hashes.
    if (crypto_pwhash_str_alg(hash, secret.constData(), secret.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw Error("記憶體不足,無法處理密碼");
    return hash;
}

bool passwordMatches(const QString& typed, const QString& stored)
{
    const QByteArray secret = secretOf(typed);
    // A blank stored password is matched by a blank entry only. One in clear is trimmed and cut
    // like the typed one before the two are compared.
    if (isBlank(stored) || isInClear(stored))
        return sameInConstantTime(secret, secretOf(stored));
    return crypto_pwhash_str_verify(stored.toLatin1().constData(), secret.constData(), secret.size()) == 0;
}

void setSinglePassword(Settings& settings, const QString& typed)
{
    const QString stored = storedSinglePassword(settings);
    // A blank entry keeps the password there is: one in clear is hashed, a hash stays as it is.
    // `stored` must be read before the field in clear is emptied below. Saving the settings is
    // left to the caller.
    if (!isBlank(typed) || isInClear(stored))
        settings._xPwdhash = hashPassword(isBlank(typed) ? stored : typed);
    settings.set(option::singlePasswordInClear, {});
}

void logIn(Installation& installation, const QString& userId, const QString& password)
{
    const QString id = normalised(userId, userIdWidth);
    // For a single-user login this is the only field of the user that is set; a login per user
    // replaces the whole user once it has succeeded.
    installation.user.id = id;
    if (installation.settings[option::perUserLogin])
        installation.user = checkedUser(installation.store, id, password);
    else
        checkSingleUser(installation.settings, id, password);
}

} // namespace workshop
