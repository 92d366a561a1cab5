/*
 * Tests the rules that keep a user's function rights and user id in order. The first four tests
 * run on row sets built in memory: rights are rebuilt from a menu list, ticked, copied and packed
 * into a ten-character string, and flagsOf turns the result back into text for comparison. The
 * Users tests put user and rights rows into a store and ask the checks for a refusal text, where
 * an empty text means the action is allowed. In both groups the flags are read by position, so
 * "1000000000" is the first right alone.
 */
#include "admin/rules/users_rights.h"

#include "common/options/general.h"
#include "schema/trade/users.h"
#include "support/installation_test.h"

namespace workshop {
namespace {

using namespace testing;
const auto& right = st::useritem;
const auto& user = st::usermark;

// Builds one rights row for each code and name pair, all with the same flags. The flags text needs
// ten characters, one for each place the loop reads; the default ticks the first flag alone.
RowSet rightsRows(const std::vector<std::pair<QString, QString>>& rows, const QString& flags = "1000000000")
{
    RowSet rights(right);
    for (const auto& [funno, funname] : rows) {
        Row& row = rights.append();
        row.set(right.funno, funno).set(right.funname, funname);
        for (int place = 0; place < 10; ++place)
            row.set(*rightFlags()[place], flags[place] == '1');
    }
    return rights;
}

// The reverse of the loop in rightsRows: it walks the same rightFlags() order, so a text given
// there comes back unchanged unless a rule altered the row.
QString flagsOf(const Row& row)
{
    QString flags;
    for (const Logical* flag : rightFlags())
        flags += row[*flag] ? '1' : '0';
    return flags;
}

FunctionList functions(const std::vector<std::pair<QString, QString>>& list)
{
    FunctionList made;
    for (const auto& [funno, funname] : list)
        made.push_back({.funno = funno, .funname = funname});
    return made;
}

// A rebuild looks for an old row with the function's name first and falls back to its code. A
// match by code counts only if the old row's name has left the menu, otherwise one old row would
// serve two functions.
TEST(UsersRights, ARebuildKeepsFlagsByNameThenByCodeAndTicksOnlyWhatIsNew)
{
    RowSet rights = rightsRows({{"11-01", "片語"}, {"11-02", "索引"}, {"11-03", "抬頭"}, {"11-04", "備份"}});
    // Makes the second row differ from the others, 1001000000, so the result shows which old row
    // its flags came from.
    rights[1].set(right.ok3, true);
    const FunctionList menu = functions({
        {"11-01", "片語"},     // unchanged
        {"11-02", "資料索引"}, // renamed: keeps the flags of its code
        {"11-07", "抬頭"},     // moved: keeps the flags of its name
        {"11-03", "還原"},     // new under the moved one's old code: its old name is still in the menu
        {"11-09", "新功能"},   // new
    });
    ASSERT_TRUE(needsRebuild(rights, menu));
    rebuildRights(rights, menu);
    // Rows are compared in order, which pins that the rebuilt set follows the menu. 備份 has no
    // place in the menu, so its row is gone afterwards.
    QStringList rows;
    for (const Row& row : rights)
        rows << row[right.funno] + ' ' + row[right.funname] + ' ' + flagsOf(row);
    EXPECT_THAT(rows,
                ElementsAre("11-01 片語 1000000000", "11-02 資料索引 1001000000", "11-07 抬頭 1000000000",
                            "11-03 還原 1111111111", "11-09 新功能 1111111111"));
}

// The check runs from the menu to the rows: a function needs a row with both its code and its
// name. Rows without a function are not a reason to rebuild.
TEST(UsersRights, OnlyAnAddedOrRenamedFunctionCallsForARebuild)
{
    const RowSet rights = rightsRows({{"11-01", "片語"}, {"11-02", "索引"}});
    EXPECT_FALSE(needsRebuild(rights, functions({{"11-01", "片語"}, {"11-02", "索引"}})));
    EXPECT_FALSE(needsRebuild(rights, functions({{"11-02", "索引"}}))) << "a removed function keeps its row";
    EXPECT_TRUE(needsRebuild(rights, functions({{"11-01", "片語"}, {"11-02", "索引2"}})));
    EXPECT_TRUE(needsRebuild(rights, functions({{"11-01", "片語"}, {"11-02", "索引"}, {"11-03", "抬頭"}})));
}

// The rule runs after the first flag has changed, so each case starts from the new state. With the
// first flag off, the remaining rights are cleared; with it on, the others are filled in only if
// none of them was set.
TEST(UsersRights, TheOpenRightClearsTheRowOrTicksAnEmptyOne)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0110000000", "0000000000"}, // unticked: everything goes
        {"1000000000", "1111111111"}, // ticked alone: everything comes
        {"1010000000", "1010000000"}, // ticked beside others: they stay
    };
    for (const auto& [before, after] : cases) {
        RowSet rights = rightsRows({{"01-01", "客戶"}}, before);
        openRightChanged(rights[0]);
        EXPECT_EQ(flagsOf(rights[0]), after) << before;
    }
}

// 客戶 finds its source by name although the code there is 01-09, 廠商 finds 01-02 by code although
// the name differs, and 零件 has no counterpart and keeps its own flags.
TEST(UsersRights, CopiedRightsFollowTheFunctionByNameThenCode)
{
    RowSet rights = rightsRows({{"01-01", "客戶"}, {"01-02", "廠商"}, {"01-03", "零件"}}, "1111111111");
    const RowSet source = rightsRows({{"01-09", "客戶"}, {"01-02", "舊名"}}, "1000010000");
    copyRights(rights, source);
    EXPECT_EQ(flagsOf(rights[0]), "1000010000");
    EXPECT_EQ(flagsOf(rights[1]), "1000010000");
    EXPECT_EQ(flagsOf(rights[2]), "1111111111");
    // Completing packs the ten flags into usright and writes the user's id into the rows. It comes
    // after the copy, so usright holds the copied flags and not the earlier ones.
    completeRights(rights, "amy");
    EXPECT_EQ(rights[0][right.usright], "1000010000");
    EXPECT_EQ(rights[2][right.logno], "amy");
}

struct Users : InstallationTest {
    // Without rights the user has no row in the rights table, which is how these tests make a user
    // who cannot log in.
    void addUser(const QString& logno, bool withRights = true)
    {
        add(user, {{user.logno, logno}});
        if (withRights)
            add(right, {{right.logno, logno}, {right.funno, "01-01"}, {right.usright, "1111111111"}});
    }
};

// Ids count as the same when their first ten characters agree: supervisor1 and supervisor2 differ
// in the eleventh. The last argument is the id of the row being edited, which is left out of the
// comparison; 0 stands for a new user.
TEST_F(Users, AnIdThatTheLoginCannotTellFromAnotherIsRefused)
{
    addUser("supervisor1");
    const Row stored = *store.find(user.logno, "supervisor1");
    EXPECT_THAT(refusalOf([&] { checkUserId(store, "supervisor2", 0); }).toStdString(),
                HasSubstr("supervisor1"));
    EXPECT_EQ(refusalOf([&] { checkUserId(store, "supervisor1", stored.id()); }), "") << "the user itself";
    // Differs in the tenth character by case alone, and that is enough: the comparison is
    // case-sensitive.
    EXPECT_EQ(refusalOf([&] { checkUserId(store, "supervisoR2", 0); }), "");
    EXPECT_EQ(normalisedUserId("  amy "), "amy");
}

// The order matters here: the store starts empty, then holds amy with rights and bob without, and
// cat comes last. Amy may go only once cat can log in too.
TEST_F(Users, TheLastUserWhoCanLogInIsKeptWhileTheLoginAsksForUsers)
{
    EXPECT_NE(refusalOf([&] { checkPerUserLoginPossible(store); }), "");
    addUser("amy");
    addUser("bob", false);
    settings.set(option::perUserLogin, true);
    const Row amy = *store.find(user.logno, "amy");
    const Row bob = *store.find(user.logno, "bob");
    EXPECT_NE(refusalOf([&] { checkMayDelete(store, settings, amy); }), "");
    EXPECT_EQ(refusalOf([&] { checkMayDelete(store, settings, bob); }), "") << "bob cannot log in anyway";
    EXPECT_EQ(refusalOf([&] { checkPerUserLoginPossible(store); }), "");
    addUser("cat");
    EXPECT_EQ(refusalOf([&] { checkMayDelete(store, settings, amy); }), "");
    settings.set(option::perUserLogin, false);
    // Counts amy and cat but not bob, and the count does not depend on the option that was just
    // switched off.
    EXPECT_EQ(usersWhoCanLogIn(store), 2);
}

// The rights are added in the order 02-01, 01-01 and printed as 01-01, 02-01, so the print sorts
// them by code.
TEST_F(Users, ThePrintCarriesTheUserButNoPassword)
{
    add(user, {{user.logno, "amy"}, {user.logname, "艾美"}, {user.logid, "$argon2id$secret"}});
    add(right, {{right.logno, "amy"}, {right.funno, "02-01"}});
    add(right, {{right.logno, "amy"}, {right.funno, "01-01"}});
    const Listed listed = userPrint(store, {"amy"});
    EXPECT_EQ(fieldsOf(listed.rows, {right.funno}), "01-01 | 02-01");
    EXPECT_EQ(std::get<QString>(listed.variables.at("cLogname")), "艾美");
    // Goes through the whole set of print variables, so a variable added later that carries the
    // stored hash fails here as well.
    for (const auto& [name, value] : listed.variables)
        EXPECT_FALSE(toText(value).contains("argon")) << name.toStdString();
}

} // namespace
} // namespace workshop
