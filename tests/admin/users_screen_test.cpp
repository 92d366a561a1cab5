/*
 * Drives the user screen from adding to deleting and checks the outcome by logging in and by
 * reading the stored rights. Questions on the screen are answered from a queue, so answers have to
 * be prepared before the key press that raises them. A successful logIn also changes the current
 * user, and the checks on opening a function depend on who logged in last. The final test guards
 * the menu list itself, on which the matching of rights relies.
 */
#include "admin/rules/users_rights.h"
#include "common/login.h"
#include "common/options/general.h"
#include "schema/trade/users.h"
#include "shell/menu_table.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using namespace testing;
const auto& user = st::usermark;
const auto& right = st::useritem;

struct UsersScreen : ScreenTest {
    // With both options on, a login asks for a user from the table and the rights decide what
    // opens.
    UsersScreen()
    {
        settings.set(option::perUserLogin, true);
        settings.set(option::rightsOn, true);
    }

    // Prepares one No for each save, as the screen asks after a save whether to go on with another
    // entry.
    void noFurtherEntry(int saves = 1)
    {
        for (int save = 0; save < saves; ++save)
            prompter.answer("是否繼續", Answer::No);
    }

    // The position in the menu is used as the grid row to click. A name that is not in the menu
    // gives the number of functions, one past the last row.
    int rowOf(const QString& funname)
    {
        const FunctionList functions = menuFunctions();
        const auto found = std::ranges::find(functions, funname, &MenuFunction::funname);
        return static_cast<int>(found - functions.begin());
    }

    /// As the login by users would see it.
    bool logsIn(const QString& id, const QString& password)
    {
        return refusalOf([&] { logIn(installation, id, password); }).isEmpty();
    }

    // Gives an empty text when the user has no row for the function, which differs from ten zeros,
    // the row with no rights.
    QString rightsOf(const QString& logno, const QString& funno)
    {
        const auto row = store.first(from(right).where(right.logno == logno && right.funno == funno));
        return row ? (*row)[right.usright] : QString();
    }
};

TEST_F(UsersScreen, UsersAreAddedEditedCopiedPrintedAndDeletedAndEachLogsInWithTheirOwnRights)
{
    const int repairs = rowOf("車輛維修管理系統");
    // Three saves follow: amy, bob and the edit of bob.
    noFurtherEntry(3);
    person.open("usermark").press("新增").type("使用識別碼", "  amy").type("名    稱", "艾美");
    person.type("使用者密碼", "s3cret").key(Qt::Key_F3);
    // A new user starts with all rights. The click unticks 可用 in the repairs row, and that clears
    // the other nine flags of the row too, so 03-01 ends as 0000000000.
    person.press("新增").type("使用識別碼", "bob").clickCell(repairs, "可用").key(Qt::Key_F3);
    EXPECT_THAT(stored(user.logno), ElementsAre("amy", "bob")) << "the blanks in front are the login's too";
    EXPECT_EQ(store.count(from(right).where(right.logno == "bob")),
              static_cast<int>(registry.menuFunctions().size()));
    EXPECT_EQ(rightsOf("bob", "03-01"), "0000000000");
    EXPECT_EQ(rightsOf("amy", "03-01"), "1111111111");

    EXPECT_TRUE(logsIn("amy", " s3cret"));
    EXPECT_FALSE(logsIn("amy", ""));
    // This has to be the last login before the checks on outrv, because it makes bob the current
    // user.
    EXPECT_TRUE(logsIn("bob", "")) << "saved without a password: the blank one";
    EXPECT_FALSE(workspace.mayOpen("outrv"));
    person.open("outrv");
    EXPECT_EQ(person.top(), "usermark");
    EXPECT_THAT(prompter.takeMessages(), Contains("使用權限不足,不可使用此功能"));

    // An edit with a blank password keeps the password; amy's rights are copied over bob's.
    person.press("修改").press("複製權限").key(Qt::Key_Home).key(Qt::Key_Return);
    person.key(Qt::Key_F3);
    EXPECT_EQ(rightsOf("bob", "03-01"), "1111111111");
    // Logging in again comes before the second check of outrv, which now opens with the copied
    // rights.
    EXPECT_TRUE(logsIn("bob", ""));
    EXPECT_TRUE(workspace.mayOpen("outrv"));

    person.closeAll().open("usermark", "amy").press("列印");
    const std::string print = printed();
    EXPECT_THAT(print, HasSubstr("amy"));
    EXPECT_THAT(print, HasSubstr("車輛維修管理系統"));
    EXPECT_THAT(print, Not(HasSubstr("argon")));
    EXPECT_THAT(print, Not(HasSubstr("s3cret")));
    person.closeAll();

    // One Yes for one deletion. The second press is refused with a message, since amy is the last
    // user left.
    prompter.answer("是否確定刪除", Answer::Yes);
    person.open("usermark", "bob").press("刪除");
    EXPECT_THAT(stored(user.logno), ElementsAre("amy"));
    EXPECT_EQ(store.count(from(right).where(right.logno == "bob")), 0);
    person.press("刪除");
    EXPECT_THAT(prompter.takeMessages().filter("最後一位"), Not(IsEmpty()));
    EXPECT_THAT(stored(user.logno), ElementsAre("amy"));
}

// Both ids begin with the ten characters workshop01, so the new one is refused on saving and no
// second row appears.
TEST_F(UsersScreen, AnIdThatTheLoginCannotTellFromAnotherIsRefused)
{
    add(user, {{user.logno, "workshop01"}});
    person.open("usermark").press("新增").type("使用識別碼", "workshop012").key(Qt::Key_F3);
    EXPECT_THAT(prompter.takeMessages().filter("workshop01"), Not(IsEmpty()));
    EXPECT_THAT(stored(user.logno), ElementsAre("workshop01"));
}

// The stored row of 11-01 has an old name and no rights, while the other functions have theirs.
// Starting the edit rebuilds the rows: 11-01 is matched by its code, keeps 0000000000 and takes
// the current name.
TEST_F(UsersScreen, AnEditAfterTheMenuChangedKeepsTheRightsOfARenamedFunction)
{
    add(user, {{user.logno, "amy"}});
    for (const MenuFunction& function : menuFunctions()) {
        const bool index = function.funno == "11-01";
        add(right, {{right.logno, "amy"},
                    {right.funno, function.funno},
                    {right.funname, index ? "舊的索引名稱" : function.funname},
                    {right.ok0, !index},
                    {right.usright, index ? "0000000000" : "1111111111"}});
    }
    noFurtherEntry();
    person.open("usermark", "amy").press("修改");
    EXPECT_THAT(prompter.takeMessages(), Contains("檢核項目有更新,請再定義權限"));
    person.key(Qt::Key_F3);
    EXPECT_EQ(rightsOf("amy", "11-01"), "0000000000");
    EXPECT_EQ(store.lookUp(right.funname, right.funno, "11-01"), "系統資料索引");
    // After the save the names agree with the menu again, so a second edit reports nothing to
    // redefine.
    person.press("修改");
    EXPECT_THAT(prompter.takeMessages(), Contains("檢核項目完成"));
}

// Rights are matched to functions by name and then by code. Two functions sharing either one could
// pick up each other's rights.
TEST(MenuFunctions, EveryFunctionOfTheMenuHasItsOwnNameAndCode)
{
    QSet<QString> names, codes;
    for (const MenuFunction& function : menuFunctions()) {
        EXPECT_FALSE(names.contains(function.funname)) << function.funname.toStdString();
        EXPECT_FALSE(codes.contains(function.funno)) << function.funno.toStdString();
        names.insert(function.funname);
        codes.insert(function.funno);
    }
    EXPECT_TRUE(codes.contains("11-03"));
}

} // namespace
} // namespace workshop
