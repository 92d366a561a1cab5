/*
 * Keeps a table of screens reached from outside the main menu and merges them into the list of
 * functions that rights are given for. addOffMenuFunctions() hands the table's keys to the
 * registry, so the screens must be registered by then. functionList() starts from the main menu's
 * functions and adds those of the trading desktop's tiles and menus, then those of the off-menu
 * screens, whose keys it asks of the registry. A key enters the list once, under the first source
 * that has it.
 */
#include "shell/ways_in.h"

#include "admin/rules/users_rights.h"
#include "core/big5.h"
#include "schema/trade/users.h"
#include "shell/menu_table.h"
#include "shell/trading_desktop.h"

#include <set>

namespace workshop {
namespace {

/// The repair desktop's button that opens the trading desktop.
const QString tradingDesktop = "商業進銷存";

/// The trading desktop's own functions, for screens that only its buttons open.
constexpr int tradingPad = 13;

// trading(2) is the key {13, 2}. The table below uses every bar from 2 to 20 once; a bar used
// twice would put two screens under one function, and functionList() would show just the first.
constexpr RightsKey trading(int bar)
{
    return {tradingPad, bar};
}

} // namespace

const std::vector<OffMenuScreen>& offMenuScreens()
{
    // Where a screen is reached: the repair desktop's 商業進銷存, then the trading desktop's tile or button.
    static const QString postingSetup = "商業進銷存/轉帳設定", parameters = "商業進銷存/參數設定",
                         sales = "商業進銷存/銷售報表", receivables = "商業進銷存/應收報表",
                         stock = "商業進銷存/採購庫存報表", ledger = "商業進銷存/總帳作業";
    // The first eleven entries give no key, so addOffMenuFunctions() leaves theirs as registered.
    static const std::vector<OffMenuScreen> screens{
        {"model", "傳票分錄管理系統", postingSetup},
        {"ctmitem", "客戶科目設定", postingSetup},
        {"supitem", "廠商科目設定", postingSetup},
        {"pitems", "會計科目資料列印", "會計科目/列印"},
        {"totst", "庫存總值建立處理", ledger},
        {"trans", "期末結轉開帳處理", ledger},
        {"setgamark", "系統參數設定處理", parameters},
        {"ppriacc", "連續傳票列印", ledger},
        {"pditem1", "連續分類明細帳查詢", ledger},
        {"accin", "澄岳會計總帳匯入系統", ledger},
        {"sig", "單尾說明建立系統", parameters},
        {"pdayqc", "客戶歷史報價明細列印", sales, trading(2)},
        {"pdayoc", "客戶銷貨明細列印", sales, trading(3)},
        {"pdayob", "期間銷退資料列印", sales, trading(4)},
        {"pdcgpro", "期間銷貨總計報表", sales, trading(5)},
        {"pdayos", "業務銷貨明細列印", sales, trading(6)},
        {"pdayog", "貨品銷貨明細列印", sales, trading(7)},
        {"pprofit", "鎖貨毛利分析表列印", sales, trading(8)},
        {"pctmtotc", "客戶毛利總計分析表", sales, trading(9)},
        {"psaltot1", "業務銷售利潤統計表", sales, trading(10)},
        {"pdsender", "送貨人員送貨明細表列印", sales, trading(11)},
        {"pdayoc2", "每日銷貨檢貨報表列印", sales, trading(12)},
        {"pdayci", "期間收款明細表", receivables, trading(13)},
        {"ptctmde", "客戶應收對帳總表", receivables, trading(14)},
        {"ptctmde1", "應收帳款統計表", receivables, trading(15)},
        {"ptctmde2", "期間應收帳款明細表", receivables, trading(16)},
        {"pctmded", "期間客戶應收對帳單列印", receivables, trading(17)},
        {"penvelop", "帳款信封列印", receivables, trading(18)},
        {"pdayprepo", "期間廠商採購明細列印", stock, trading(19)},
        {"pmonthg", "貨品存貨進銷存明細表", stock, trading(20)},
    };
    return screens;
}

void addOffMenuFunctions(Registry& registry)
{
    for (const OffMenuScreen& screen : offMenuScreens())
        if (screen.key)
            registry.setMenuKey(screen.screen, *screen.key);
    // The extra demand is made only if setstmark is registered with a key; otherwise setgamark
    // keeps just its own.
    if (const auto* parameters = registry.find("setstmark"); parameters && parameters->key)
        registry.requireAlso("setgamark", *parameters->key);
}

FunctionList functionList(const Registry& registry)
{
    FunctionList functions = menuFunctions();
    std::set<RightsKey> carried;
    for (const MenuFunction& function : functions)
        carried.insert({function.menucol, function.menurow});
    const auto add = [&](RightsKey key, const QString& funname, const QString& rem) {
        // insert() reports whether the key is new, so a key that the main menu carries keeps the
        // menu's name and remark.
        if (carried.insert(key).second)
            functions.push_back({.funno = funnoOf(key),
                                 .funname = funname,
                                 .menucol = key.pad,
                                 .menurow = key.bar,
                                 .rem = big5::left(rem, st::useritem.rem.width())});
    };
    // The trading desktop's tiles and menus mostly share the main menu's keys; the rest are its own.
    for (const TradingArea& area : tradingAreas()) {
        // An area without a key is a menu, and its entries are listed in its place.
        if (area.key != RightsKey{})
            add(area.key, area.caption, tradingDesktop);
        else
            for (const TradingEntry& entry : tradingMenu(area.name))
                add(entry.key, entry.prompt.simplified().remove(' '), tradingDesktop + "/" + area.caption);
    }
    // Screens that are not registered, or have no key from the menu, are passed over, so the list
    // offers no function for them.
    for (const OffMenuScreen& screen : offMenuScreens())
        if (const auto* registered = registry.find(screen.screen))
            if (const auto key = registered->keyFromMenu())
                add(*key, screen.funname, screen.rem);
    return functions;
}

} // namespace workshop
