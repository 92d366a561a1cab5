/*
 * Runs short script commands against the procedures that an installation lends to its scripts, and
 * compares the text that comes back. Most tests go through a helper that makes a new script for
 * each command, while data, settings, user and log stay with the installation and carry over from
 * one command to the next. Other tests check that passwords and hidden costs do not come out, that
 * commands reach a real database server, and how a script gets its engine.
 */
#include "common/change_log.h"
#include "common/options/general.h"
#include "common/options/library.h"
#include "common/server/server.h"
#include "framework/script.h"
#include "framework/script_library.h"
#include "framework/window_prompter.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/users.h"
#include "support/database_server.h"

#include <qtest_widgets.h>

namespace workshop {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct SharedProcedures : InstallationTest {
    // String() turns every result into text inside the script itself, so an array arrives joined
    // by commas, and null or undefined within it as nothing: true,, is an array of three.
    QString run(const QString& command)
    {
        Script script(installation);
        addSharedProcedures(script, installation);
        return script.run("String(" + command + ')', "command").toString();
    }
};

TEST_F(SharedProcedures, TakeAndGiveTheValuesOfAScript)
{
    add(st::ctm, {{st::ctm.ctmno, "C1"}, {st::ctm.ctmname, "順發"}, {st::ctm.usecredit, 12300}});
    // The commands run in this order on one installation, and some leave traces that are checked
    // after the loop. In the first, 12300 + 5 is written out in full; further down, February of
    // year 113, which is 2024, has 29 days.
    const std::pair<const char*, const char*> cases[] = {
        {"capprice(getfldname('C1', 'CTM', 'ctmno', 'usecredit') + 5)", "壹萬貳仟參佰伍圓整"},
        {"get2fldname('C1', 12300, 'ctm', 'ctmno', 'usecredit', 'ctmname')", "順發"},
        {"getname1('C2', 'ctm', 'ctmno', 'usecredit')", ""},
        {"getbfldname('C1', 'ctm', 'ctmno', 'ctmno+ctmname', 'C', 2)", "C1順發,"},
        {"getcomma(1234.565, 8, 2)", " 1,234.57"},
        {"capdate(new Date(2024, 0, 5)) + capdate('113.05.01')", "JAN. 5 ,2024MAY 1 ,2024"},
        {"GetMmaxday('7', '113', '02')", "29"},
        {"getmark(335, 3) + chkid('C', '04595257')", "NTDtrue"},
        {"big2gb('機油', true) + M_Carray('a;b', ';', 3).length", "机油3"},
        {"getsqlname(null, 'part', 'code', 'name', 'name')", " "},
        {"[MSFaxon(), MSFaxSetdoc('sysinit.ovl'), MSFaxsend('王', '1234'), njobno()]", "1,2,3,1"},
        {"genlnk(' 修護 ', 'run', '', '')", "undefined"},
        {"[decl_activekb(), Crtvxlog(), insertlog('甲', '', '', '', '', '')]", "true,,"},
    };
    for (const auto& [command, result] : cases)
        EXPECT_EQ(run(command), result) << command;
    EXPECT_EQ(platform.shortcuts.at(0).target, folder.filePath("run"));
    EXPECT_EQ(platform.keyboards.at(0), Keyboard::Chinese);
    EXPECT_EQ(installation.log().rows().size(), 1);
    // An unknown column is an error that names it. An unknown code, such as C2 above, merely gives
    // an empty text.
    EXPECT_THAT([&] { run("getfldname('C1', 'ctm', 'nothing', 'ctmname')"); },
                ThrowsMessage<ScriptError>(HasSubstr("nothing")));
}

TEST_F(SharedProcedures, GiveNoPasswordHashSecretSettingOrHiddenCost)
{
    // One password is stored as a hash and one in clear, and neither may come out, whether read by
    // itself, joined to another column or used as the key of a search.
    add(st::usermark, {{st::usermark.logno, "boss"}, {st::usermark.logid, "$argon2id$v=19$secret"}});
    add(st::usermark,
        {{st::usermark.logno, "clerk"}, {st::usermark.logid, "plain"}, {st::usermark.costmark, 0}});
    add(st::goods, {{st::goods.goodno, "OIL"}, {st::goods.goodname, "機油"}, {st::goods.cost, 80}});
    settings.set(option::smsPassword, "sms-pass");
    settings.set(option::singlePasswordInClear, "one-pass");
    // Collects all the readings anew, so that they can be repeated once rights are switched on.
    const auto readings = [&] {
        QStringList read;
        for (const char* command :
             {"getfldname('boss', 'usermark', 'logno', 'logid')",
              "get2fldname('clerk', 0, 'usermark', 'logno', 'costmark', 'logid')",
              "getname1('boss', 'usermark', 'logno', 'logid')",
              "getbfldname('boss', 'usermark', 'logno', 'logno+logid', 'C', 2)",
              "getfldname('plain', 'usermark', 'logid', 'logno')", // a guess at a password
              "getfldname('OIL', 'goods', 'goodno', 'cost')", "getNmark('7', 71, 25)", "get2mark(9, 20)",
              "getfldname('OIL', 'goods', 'goodno', 'goodname')"})
            read << run(command);
        return read;
    };
    const QStringList read = readings();
    // Five empty texts and then the cost, which is still visible because rights are off.
    EXPECT_EQ(read.mid(0, 6).join('|'), "|||||80");
    // The place is read with its neighbours; the twenty characters from the third on would hold
    // the password and come back as blanks.
    EXPECT_EQ(read.at(6).mid(2, 20), QString(20, ' ')) << read.at(6).toStdString();
    EXPECT_EQ(read.at(7).mid(2, 15), QString(15, ' ')) << read.at(7).toStdString();
    // An ordinary column is still read, so the empty texts above come from withholding and not
    // from a lookup that fails.
    EXPECT_EQ(read.at(8), "機油");

    const auto chart = [&] { return run("Gengraph('goods', '零件', 'goodno', 'cost', 2)").toStdString(); };
    EXPECT_THAT(chart(), HasSubstr("80"));
    // The clerk's costmark is 0, which counts once rights are on: the cost reads as 0 and
    // disappears from the chart too.
    settings.set(option::rightsOn, true);
    installation.user.logno = "clerk";
    EXPECT_EQ(readings().at(5), "0") << "a cost that the user may not see";
    EXPECT_THAT(chart(), testing::Not(HasSubstr("80")));
}

TEST_F(SharedProcedures, ReachTheServer)
{
    DatabaseServer postgres;
    postgres.connect(installation, {"CREATE TABLE part (code text, price numeric(8, 2))"});
    // The double negation reduces the result of the insertion to true. The next run uses another
    // script and still finds the row.
    EXPECT_EQ(
        run("[sqlsettrans(1, 2), !!sqlrun('INSERT INTO part VALUES (?, ?)', 'OIL', 1.5), sqlsetcomi(1)]"),
        "1,true,1");
    // The sum shows that both ways give numbers: 1.5 + 1.5 is 3, where texts would have been
    // joined end to end.
    EXPECT_EQ(run("sqlrun('SELECT * FROM part')[0].price + getsqlname('OIL', 'part', 'code', '*', 'price')"),
              "3");
}

TEST_F(InstallationTest, TheTabKeyEndsTheRetriesOfAServerLookup)
{
    WindowPrompter person;
    // An installation with a real window prompter and no server connected, so the lookup has to
    // retry until the key arrives.
    Installation shop(folder.path(), platform, person);
    QLineEdit box;
    box.show();
    // The timer fires only if the window is kept alive.
    QTimer::singleShot(700, [&] { QTest::keyClick(&box, Qt::Key_Tab); });
    // Events are handled during the retries, or the timer could not deliver the Tab after 700
    // milliseconds. The lookup then gives up with a single blank and throws nothing.
    EXPECT_EQ(shop.server().getsqlname("OIL", "part", "code", "name", "name"), Value(" "));
}

TEST_F(InstallationTest, AScriptRunsOnTheEngineMadeAheadAndTheNextOnANewOne)
{
    // The first script takes the engine prepared here; the second finds none waiting and makes its
    // own.
    Script::makeEngineAhead();
    Script first(installation);
    first.define("twice", [](const QVariantList& values) { return values.value(0).toInt() * 2; });
    EXPECT_EQ(first.run("twice(21)", "first").toInt(), 42);
    Script second(installation);
    // The message carries the name given to run and the line within the script, so the user can
    // find the place.
    EXPECT_THAT([&] { second.run("throw new Error('no')", "second"); },
                ThrowsMessage<ScriptError>(HasSubstr("second 第 1 行: Error: no")));
    Script::makeEngineAhead();
    Script::dropEngineAhead(); // one that nothing took
}

} // namespace
} // namespace workshop
