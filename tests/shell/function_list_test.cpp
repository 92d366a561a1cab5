// The users screen can grant and deny whatever a screen is opened under.
#include "shell/menu_table.h"
#include "shell/trading_desktop.h"
#include "shell/ways_in.h"
#include "support/screens/screen_test.h"

#include <set>

namespace workshop {
namespace {

using FunctionListTest = ScreenTest;

/// The trading desktop's tiles and menus share these with the main menu's entries of other meanings.
std::set<RightsKey> tradingKeys()
{
    // Areas with the default key are left out, because they only show a menu and the rights lie on
    // its entries. A key that several tiles or entries use counts once.
    std::set<RightsKey> keys;
    for (const TradingArea& area : tradingAreas())
        if (area.key != RightsKey{})
            keys.insert(area.key);
    for (const char* menu : {"sgsubmenu", "ctmdemenu", "supdemenu", "gamenu", "gamenu2"})
        for (const TradingEntry& entry : tradingMenu(menu))
            keys.insert(entry.key);
    return keys;
}

std::string named(RightsKey key)
{
    return QString("(%1, %2)").arg(key.pad).arg(key.bar).toStdString();
}

TEST_F(FunctionListTest, EveryKeyLiesInTheRightsTableHasOneMeaningAndIsListed)
{
    // A window opened only from one screen shares its function: the payment of the checkout, the plate change
    // of the data check, the users screen of the password entry, and the trading side's parameters, which set
    // the same options as the repair side's.
    const std::set<std::set<QString>> sharing{{"getrvmoney", "outpay"},
                                              {"chgcarno", "chkqty"},
                                              {"setpass", "usermark"},
                                              {"setrvmark", "setstmark"}};
    // A key in this set may have several screens, since the trading side gives the same number
    // another meaning.
    const std::set<RightsKey> shared = tradingKeys();

    // Screen names are lowered so that they compare equal to the names in the sharing sets.
    std::map<RightsKey, std::set<QString>> screensOf;
    for (const QString& name : registry.names())
        if (const auto key = registry.find(name)->keyFromMenu())
            screensOf[*key].insert(name.toLower());
    std::set<RightsKey> listed;
    std::set<QString> funnames;
    for (const MenuFunction& function : registry.menuFunctions()) {
        // The insertion reports false for a pair or a name that was there already, so duplicates
        // fail here with the function they belong to.
        EXPECT_TRUE(listed.insert({function.menucol, function.menurow}).second)
            << function.funno.toStdString();
        EXPECT_TRUE(funnames.insert(function.funname).second) << function.funname.toStdString();
    }

    for (const auto& [key, screens] : screensOf) {
        SCOPED_TRACE(named(key) + " " + QStringList(screens.begin(), screens.end()).join(' ').toStdString());
        EXPECT_TRUE(key.pad >= 1 && key.pad <= 60 && key.bar >= 1 && key.bar <= 200);
        EXPECT_TRUE(listed.contains(key)) << "no function grants it";
        // The set of screens must equal one of the sharing sets as a whole. The pair getrvmoney
        // and outpay passes, but a third screen under their key would fail unless the trading
        // desktop uses that key too.
        EXPECT_TRUE(screens.size() == 1 || shared.contains(key) || sharing.contains(screens))
            << "two screens of different meanings share one function";
    }
    // The trading keys are checked by themselves, because a tile or an entry can have a key that
    // no registered screen has.
    for (const RightsKey key : shared)
        EXPECT_TRUE(listed.contains(key)) << named(key) << " of the trading desktop";
}

TEST_F(FunctionListTest, AScreenOffTheMenuIsListedUnderItsCaption)
{
    for (const OffMenuScreen& off : offMenuScreens()) {
        if (!workspace.has(off.screen))
            continue;
        SCOPED_TRACE(off.screen.toStdString());
        const auto key = registry.find(off.screen)->keyFromMenu();
        // The key is dereferenced in the search below, so the test has to stop here without one.
        ASSERT_TRUE(key) << "opened without a function, it would hold every right";
        const auto& functions = registry.menuFunctions();
        const auto row = std::ranges::find_if(functions, [&](const MenuFunction& function) {
            return function.menucol == key->pad && function.menurow == key->bar;
        });
        ASSERT_NE(row, functions.end());
        person.act([&] { workspace.open(off.screen); });
        EXPECT_EQ(person.top(), off.screen);
        // The menu's functions take the first places of the registry's list. With three of them,
        // rows 0 to 2 are the menu's and row 3 is the first whose name must be the title of its
        // window.
        if (row - functions.begin() >= static_cast<int>(menuFunctions().size())) { // not one of the menu's
            EXPECT_EQ(person.window()->windowTitle(), row->funname);
        }
        person.closeAll();
        // What a screen says on opening does not matter here and must not pile up for the next
        // one.
        prompter.takeMessages();
    }
}

TEST_F(FunctionListTest, TheAccountingParametersNeedTheRightOfTheTradingParametersToo)
{
    const RightsKey own = *registry.find("setgamark")->key, parameters = *registry.find("setstmark")->key;
    // With one key for both, the mixed cases below would grant and deny the same right.
    ASSERT_NE(own, parameters);
    const struct {
        const char* ownRight;
        const char* parameterRight;
        bool opens;
    } cases[] = {{"1111111111", "1111111111", true},
                 {"1111111111", "0111111111", false},
                 {"0111111111", "1111111111", false}};
    // The first of the ten digits is the right to open. A 0 there in either string is enough to
    // refuse, though the other nine are granted, and the question mayOpen and the opening from a
    // script must agree on it.
    for (const auto& [ownRight, parameterRight, opens] : cases) {
        grant(own, ownRight);
        grant(parameters, parameterRight);
        EXPECT_EQ(workspace.mayOpen("setgamark"), opens) << ownRight << " " << parameterRight;
        person.act([&] { workspace.openFromScript("setgamark"); });
        EXPECT_EQ(person.top(), opens ? "setgamark" : "");
        if (!opens) {
            EXPECT_EQ(prompter.takeMessages(), QStringList("使用權限不足,不可使用此功能"));
        }
        person.closeAll();
    }
}

} // namespace
} // namespace workshop
