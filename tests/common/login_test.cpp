/*
 * Logs in against one shared password or against user rows, and checks which refusal or which
 * rights follow. The attempts go through one helper that turns the outcome into text, where an
 * empty text means success. Adding a user also switches the installation to logins per user, so a
 * test that covers both ways tries the single password first.
 */
#include "common/files.h"
#include "common/login.h"
#include "common/options/general.h"
#include "schema/trade/users.h"
#include "support/installation_test.h"

namespace workshop {
namespace {

constexpr char wrongPassword[] = "W密碼不符;請重新輸入";

struct Login : InstallationTest {
    Login() { settings.set(option::rightsOn, true); }

    QString attempt(const QString& id, const QString& password)
    {
        return refusalOf([&] { logIn(installation, id, password); });
    }
    void addUser(const QString& logno, const QString& logid)
    {
        settings.set(option::perUserLogin, true);
        add(st::usermark, {{st::usermark.logno, logno}, {st::usermark.logid, logid}});
    }
    void grant(const QString& logno, const QString& funno, const QString& usright)
    {
        add(st::useritem,
            {{st::useritem.logno, logno}, {st::useritem.funno, funno}, {st::useritem.usright, usright}});
    }
};

TEST_F(Login, HashesAreSaltedAndCountTheFirstFifteenPlaces)
{
    // The leading blank is dropped before fifteen places are counted, leaving 123456789012345. A
    // longer password with the same start therefore matches, and one of fourteen places does not.
    const QString hash = hashPassword(" 123456789012345678");
    EXPECT_TRUE(hash.startsWith("$argon2id$"));
    EXPECT_NE(hash, hashPassword("123456789012345"));
    EXPECT_TRUE(passwordMatches("123456789012345xyz", hash));
    EXPECT_FALSE(passwordMatches("12345678901234", hash));
    // A stored hash must not work as a password, which a plain comparison of texts would allow.
    EXPECT_FALSE(passwordMatches(hash, hash));
    EXPECT_FALSE(passwordMatches("", "$argon2id$damaged"));
}

TEST_F(Login, TheSinglePasswordIsBlankUntilOneIsSet)
{
    settings.set(option::singleUserId, "boss");
    EXPECT_EQ(attempt("boss", "x"), wrongPassword);
    EXPECT_EQ(attempt("  boss", ""), "");

    setSinglePassword(settings, "secret");
    // A blank new password changes nothing: below, secret still logs in and the empty password is
    // refused.
    setSinglePassword(settings, " ");
    EXPECT_EQ(attempt("boss", ""), wrongPassword);
    EXPECT_EQ(attempt("bos", "secret"), wrongPassword);
    EXPECT_EQ(attempt("boss", "secret"), "");
    EXPECT_FALSE(installation.isgetright({3, 1}));
}

TEST_F(Login, APasswordInClearBecomesAHashAtItsFirstSuccessfulLogin)
{
    settings.set(option::singlePasswordInClear, "secret");
    // Saved before any login, so the file read below shows what the login itself wrote.
    settings.save();
    EXPECT_EQ(attempt("", ""), wrongPassword);
    EXPECT_EQ(attempt("", "secret"), "");
    EXPECT_FALSE(readFile(installation.path(Settings::fileName)).contains("secret"));
    // A separate start finds the hash, so it was saved and not just held in memory.
    EXPECT_TRUE(passwordMatches("secret", anotherWorkstation().installation.settings._xPwdhash));

    addUser("amy", "pass");
    grant("amy", "03-01", "1111111111");
    EXPECT_EQ(attempt("amy", "pass"), "");
    EXPECT_TRUE(stored(st::usermark.logid)[0].startsWith("$argon2id$"));
    // The second login is checked against the hash that the first one stored.
    EXPECT_EQ(attempt("amy", "pass"), "");
}

TEST_F(Login, EachFailureOfAUserHasItsMessage)
{
    addUser("amy", hashPassword("pass"));
    // An id must match whole: am does not find amy.
    EXPECT_EQ(attempt("am", "pass"), "W無此使用識別碼,請重新輸入");
    EXPECT_EQ(attempt("", ""), "W無此使用識別碼,請重新輸入");
    EXPECT_EQ(attempt("amy", "Pass"), wrongPassword);
    // The password is right, but no useritem row exists, and that alone stops the login.
    EXPECT_EQ(attempt("amy", "pass"), "W使用等級未建立,請洽系統管理員");
}

TEST_F(Login, ALongIdGetsOnlyTheRightsOfTheAccountWhosePasswordWasChecked)
{
    // Both ids begin with the ten characters mechanic01, all that user.id keeps. The password that
    // counts is the blank one of the first account, so other is refused below even when the second
    // id is typed in full.
    addUser("mechanic01-a", "");
    addUser("mechanic01-b", "other");
    grant("mechanic01-a", "03-01", "1111111111");
    grant("mechanic01-a", "03-01", "0111111111");
    grant("mechanic01-b", "03-01", "1111111111");

    EXPECT_EQ(attempt("mechanic01-b", "other"), wrongPassword);
    EXPECT_EQ(attempt("mechanic01-b", ""), "");
    EXPECT_EQ(installation.user.id, "mechanic01");
    // The funno text 03-01 is looked up as the pair {3, 1}.
    EXPECT_TRUE(installation.isgetright({3, 1}));
    EXPECT_FALSE(installation.maySeeCosts());
}

} // namespace
} // namespace workshop
