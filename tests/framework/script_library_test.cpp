#include "common/change_log.h"
#include "common/server/server.h"
#include "framework/script.h"
#include "framework/script_library.h"
#include "framework/window_prompter.h"
#include "schema/trade/customers.h"
#include "support/database_server.h"

#include <qtest_widgets.h>

namespace workshop {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct SharedProcedures : InstallationTest {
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
    EXPECT_THAT([&] { run("getfldname('C1', 'ctm', 'nothing', 'ctmname')"); },
                ThrowsMessage<ScriptError>(HasSubstr("nothing")));
}

TEST_F(SharedProcedures, ReachTheServer)
{
    DatabaseServer postgres;
    postgres.connect(installation, {"CREATE TABLE part (code text, price numeric(8, 2))"});
    EXPECT_EQ(
        run("[sqlsettrans(1, 2), !!sqlrun('INSERT INTO part VALUES (?, ?)', 'OIL', 1.5), sqlsetcomi(1)]"),
        "1,true,1");
    EXPECT_EQ(run("sqlrun('SELECT * FROM part')[0].price + getsqlname('OIL', 'part', 'code', '*', 'price')"),
              "3");
}

TEST_F(InstallationTest, TheTabKeyEndsTheRetriesOfAServerLookup)
{
    WindowPrompter person;
    Installation shop(folder.path(), platform, person);
    QLineEdit box;
    box.show();
    // The timer fires only if the window is kept alive.
    QTimer::singleShot(700, [&] { QTest::keyClick(&box, Qt::Key_Tab); });
    EXPECT_EQ(shop.server().getsqlname("OIL", "part", "code", "name", "name"), Value(" "));
}

} // namespace
} // namespace workshop
